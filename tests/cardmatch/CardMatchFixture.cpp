/*
 * Sets up the card game's scene in a test engine and gives tests ways to find, deal and tap cards.
 * prepareEngine() has to run before load(), because it registers the scene and sets the services.
 * Presses are pushed into the engine's input service rather than calling buttons directly, and
 * time moves only when a helper or a test steps it.
 */
#include "CardMatchFixture.hpp"

#include "cardmatch/RecordWriter.hpp"
#include "cardmatch/scene/CardMatchScene.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"

#include <map>
#include <stdexcept>

namespace cardtest {

using PairFlip::Card;

// The fixture shares ownership of the audio device and the voice, so after a restart the same two
// are installed again and their recorded counts carry on.
CardMatchTest::CardMatchTest()
    : audio(std::make_shared<engine::audio::RecordingAudioDevice>()),
      speech(std::make_shared<FakeSpeech>()) {
    prepareEngine();
}

void CardMatchTest::prepareEngine() {
    engine::ui::installUi(engine());
    engine::tween::install(engine());
    engine().services().set<engine::audio::AudioDevice>(audio);
    engine().services().set<platform::TextToSpeech>(speech);
    engine().registerScene("cardmatch", PairFlip::buildCardMatchScene);
}

void CardMatchTest::load() {
    engine().loadScene("cardmatch");
    t.step();
}

PairFlip::GameManager& CardMatchTest::game() {
    auto* found = engine().findObjectOfType<PairFlip::GameManager>();
    if (!found) {
        throw std::runtime_error("no GameManager in the scene");
    }
    return *found;
}

engine::GameObject* CardMatchTest::named(const std::string& name) {
    return engine().find(name);
}

// Not found counts as inactive, so a misspelt name also gives false.
bool CardMatchTest::active(const std::string& name) {
    return named(name) != nullptr;
}

std::string CardMatchTest::textOf(const std::string& name) {
    engine::GameObject* object = named(name);
    auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr;
    // A missing object or text gives a placeholder with the name in it, so a comparison fails
    // readably instead of crashing.
    return text ? text->text : "<no text " + name + ">";
}

void CardMatchTest::startGame() {
    game().Empieza();
    // The last 0.35 s cover the card turn, which takes 0.3 s.
    t.advance(1.5 + 0.35);
}

void CardMatchTest::dealLevel(int level) {
    auto& g = game();
    g.level = level;
    // Levels count from 1 and the table from 0, so level must lie between 1 and the number of
    // rows. A row of 4 and 3 would give 12 card slots.
    const auto& size = g.tileTable[static_cast<std::size_t>(level - 1)];
    g.tileSizeX = size[0];
    g.tileSizeY = size[1];
    g.tileTotal = size[0] * size[1];
    // The old cards are dropped and the slots sized to the new level before InitGrid() runs.
    g.cards.assign(static_cast<std::size_t>(g.tileTotal), nullptr);
    g.InitGrid();
    g.ReadyGrid();
    g.ShowCards();
    t.advance(0.35);
}

std::vector<Card*> CardMatchTest::inPlay() {
    std::vector<Card*> cards;
    for (const auto& card : game().cards) {
        // ok falls as soon as a card begins to turn down, while its face is still drawn, so the
        // face alone would not be enough.
        if (card && card->ok && card->fg && card->fg->enabled()) {
            cards.push_back(card.get());
        }
    }
    return cards;
}

std::pair<Card*, Card*> CardMatchTest::pair() {
    std::map<int, Card*> seen;
    for (Card* card : inPlay()) {
        // Stops at the first repeated type: with types 3, 5, 3 the first and third cards are
        // returned.
        if (auto found = seen.find(card->type); found != seen.end()) {
            return {found->second, card};
        }
        seen[card->type] = card;
    }
    throw std::runtime_error("no pair left in play");
}

std::pair<Card*, Card*> CardMatchTest::mismatch() {
    std::vector<Card*> cards = inPlay();
    // Compares against the first card only. With no cards the loop is skipped, so at(0) is not
    // reached and the error below is thrown.
    for (Card* other : cards) {
        if (other->type != cards.at(0)->type) {
            return {cards[0], other};
        }
    }
    throw std::runtime_error("every card in play shows the same picture");
}

void CardMatchTest::choose(std::pair<Card*, Card*> cards) {
    tap(cards.first->gameObject());
    tap(cards.second->gameObject());
    // The pair resolves 0.1 s after the second press.
    t.advance(0.12);
}

void CardMatchTest::tap(engine::GameObject& object) {
    auto* ui = engine().services().get<engine::ui::UiSystem>();
    auto rect = ui->screenRect(object);
    if (!rect) {
        throw std::runtime_error(object.name() + " is not on the canvas");
    }
    auto* input = engine().services().get<engine::input::Input>();
    // Press and release go into separate frames, so the UI handles one before the other arrives.
    input->push(engine::input::PointerDown{rect->centre()});
    t.step();
    input->push(engine::input::PointerUp{rect->centre()});
    t.step();
}

void CardMatchTest::back() {
    auto* input = engine().services().get<engine::input::Input>();
    input->push(engine::input::BackDown{});
    t.step();
    input->push(engine::input::BackUp{});
    t.step();
}

void CardMatchTest::flushRecords() {
    if (auto* writer = engine().services().get<PairFlip::RecordWriter>()) {
        writer->flush();
    }
}

int CardMatchTest::plays(const std::string& clip) const {
    int count = 0;
    for (const auto& event : audio->events()) {
        if (event.kind == engine::audio::AudioEvent::Kind::Play && event.clip == clip) {
            ++count;
        }
    }
    return count;
}

} // namespace cardtest
