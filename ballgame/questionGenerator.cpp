/*
 * Runs the question loop: a random candidate is announced over the hub, ball-found notifications
 * add up in sumRepeat, and two frames later a routine either shows a wording or goes round again
 * with a new candidate. The wording's language comes from the preferences, while the voice is set
 * up once at start from a separate field. The shown text is kept so that it can be spoken again on
 * request. A game-over notification stops further picks.
 */
#include "ballgame/questionGenerator.hpp"

#include "ballgame/IdiomaPreguntas.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/question.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Animation.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/TextToSpeech.hpp"

namespace ballgame {

void questionGenerator::declareOperations(engine::OperationTable& table) {
    table.add("showQuestion", &questionGenerator::showQuestion);
    table.add(names::kBallFounded, &questionGenerator::ballFounded);
    table.add(names::kGameOverGenerated, &questionGenerator::gameOverGenerated);
    table.add("ActivarVoz", &questionGenerator::ActivarVoz);
    table.add("DesactivarVoz", &questionGenerator::DesactivarVoz);
    table.add("HablaLaPregunta", &questionGenerator::HablaLaPregunta);
}

platform::TextToSpeech* questionGenerator::voice() const {
    return engine().services().get<platform::TextToSpeech>();
}

void questionGenerator::awake() {
    engine::Prefs& prefs = engine().prefs();
    const auto* device = engine().services().get<platform::DeviceInfo>();
    IdiomaPreguntas::ensure(prefs, device ? device->language
                                          : platform::DeviceInfo::languageFromEnvironment());
    int hablar = prefs.getInt("Hablar", 0);
    // A missing key reads as 0 and turns speech off; a stored value other than 0 or 1 leaves the
    // field as it was set.
    if (hablar == 1 || hablar == 0) {
        activarTextoHablado = hablar == 1;
    }
    if (!source) {
        source = getComponent<engine::audio::AudioSource>();
    }
}

void questionGenerator::start() {
    if (platform::TextToSpeech* tts = voice()) {
        if (idiomaTextoHablado == 1) {
            tts->initialise("en-GB");
        } else if (idiomaTextoHablado == 0) {
            tts->initialise("es-ES");
        }
    }
    // The first question comes a second later, when the observers below are in place; without them
    // no count would reach sumRepeat.
    invoke("showQuestion", 1);
    engine().hub().addObserver(*this, names::kBallFounded);
    engine().hub().addObserver(*this, names::kGameOverGenerated);
}

void questionGenerator::onDestroy() {
    // Leaving the level ends what was being read.
    if (platform::TextToSpeech* tts = voice(); tts && activarTextoHablado) {
        tts->stop();
    }
}

void questionGenerator::onApplicationQuit() {
    if (platform::TextToSpeech* tts = voice()) {
        tts->shutdown();
    }
}

void questionGenerator::showQuestion() {
    // Retries pass through here too, so a run of candidates without a ball also ends once the game
    // is over.
    if (pararDeHacerPreguntas) {
        return;
    }
    parts::write(displayText, "");
    // A retry sets this flag, so the frame turns once for a shown question and not again for each
    // candidate tried.
    if (!boleanoParaqueTablonNoDeMasVueltas) {
        if (auto* flip = parts::of<engine::ui::Animation>(marcoPregunta)) {
            flip->play(animacionVueltaMarco);
        }
    }
    startRoutine(chooseQuestion());
}

void questionGenerator::playQuestionSound() {
    if (source && sonidoPregunta) {
        source->playOneShot(sonidoPregunta, 0.5f);
    }
}

engine::Routine questionGenerator::chooseQuestion() {
    if (testQuestion1.empty()) {
        co_return;
    }
    // The pick is used as an index unchecked, so it relies on the range leaving out its upper
    // bound: 20 entries give 0 to 19.
    int pick = engine().random().range(0, static_cast<int>(testQuestion1.size()));
    tempQuestion = testQuestion1[static_cast<std::size_t>(pick)];
    if (auto* candidate = parts::of<question>(tempQuestion)) {
        tempQuestionId = candidate->questionId;
        engine().hub().post(names::kFindBallWithQuestion, this, tempQuestionId);
    }
    engine::showIfAlive(auraMagiaTiempo, false);
    // The count is read two frames after the post, so replies that arrive in between still count.
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // No ball answered, so another candidate is drawn without turning the frame. The frames waited
    // above keep a run of misses from spinning within one frame.
    if (sumRepeat == 0) {
        sumRepeat = 0;
        boleanoParaqueTablonNoDeMasVueltas = true;
        showQuestion();
        co_return;
    }
    if (sumRepeat < 0) {
        co_return;
    }
    co_await engine::seconds(0.1);
    playQuestionSound();
    const int idioma = engine().prefs().getInt(IdiomaPreguntas::kKey, 0);
    auto* current = parts::of<question>(tempQuestion);
    if (idioma == IdiomaPreguntas::kSpanish) {
        int k = engine().random().range(valorInicialRangoPregunta, valorFinalRangoPregunta);
        const std::string* text = k >= 0 && k <= 3 && current ? current->wording(k) : nullptr;
        if (text) {
            display(*text);
        } else {
            boleanoParaqueTablonNoDeMasVueltas = false;
        }
    } else if (idioma == IdiomaPreguntas::kEnglish) {
        co_await engine::seconds(0.1);
        playQuestionSound();
        // Adding 4 to both ends moves the Spanish range onto the English wordings: the default 0
        // and 1 become 4 and 5, which gives wording 4.
        int k = engine().random().range(valorInicialRangoPregunta + 4, valorFinalRangoPregunta + 4);
        tempNumeroPregunta = k;
        // Looked up again because the pointer taken before the wait may no longer be valid.
        current = parts::of<question>(tempQuestion);
        if (const std::string* text = k >= 4 && k <= 7 && current ? current->wording(k) : nullptr) {
            display(*text);
        }
        boleanoParaqueTablonNoDeMasVueltas = false;
    }
    tempMagnets.clear();
    for (engine::GameObject* magnet : engine().findAllWithTag(names::kMagnetTag)) {
        tempMagnets.emplace_back(magnet);
    }
    if (!tempMagnets.empty()) {
        engine().hub().post(names::kDestroyMagnets, this);
    }
}

// Zeroes the count for the next question and lets the frame turn again. The spoken text is read
// back from the display where there is one, so the voice follows what is on screen.
void questionGenerator::display(const std::string& text) {
    parts::write(displayText, text);
    sumRepeat = 0;
    preguntaActiva = displayText ? parts::read(displayText) : text;
    HablaLaPregunta();
    boleanoParaqueTablonNoDeMasVueltas = false;
}

void questionGenerator::ballFounded(const engine::Notification& notification) {
    // This form of any_cast gives null for another type, so a count is added only if it was posted
    // as exactly std::int32_t.
    if (const auto* count = std::any_cast<std::int32_t>(&notification.data)) {
        sumRepeat += *count;
    }
}

void questionGenerator::gameOverGenerated() {
    pararDeHacerPreguntas = true;
}

void questionGenerator::ActivarVoz() {
    activarTextoHablado = true;
}

void questionGenerator::DesactivarVoz() {
    activarTextoHablado = false;
}

void questionGenerator::HablaLaPregunta() {
    if (!activarTextoHablado) {
        return;
    }
    if (platform::TextToSpeech* tts = voice()) {
        tts->stop();
        tts->speak(preguntaActiva);
    }
}

} // namespace ballgame
