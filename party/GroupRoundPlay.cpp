/*
 * Plays a group's round in one category, from the first question to the summary. The phase in
 * fase_ picks the visible view and decides which presses count: a question is answered, the phone
 * is handed over, the next player continues, and after the last answer comes the result, then
 * another question or the summary. GroupRound holds the answers, numbered from the start of this
 * round, while next_ is the question's place in the category; asked_ links the two, so it must
 * grow together with the round. empieza must run first, as it loads the names and sets all of
 * these.
 */
#include "party/GroupRoundPlay.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "party/AnswerSounds.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/GroupGameFigures.hpp"
#include "party/GroupPlayers.hpp"
#include "party/GroupScreens.hpp"
#include "party/GroupSummaryRow.hpp"
#include "party/Idiomas.hpp"
#include "party/ObjectParts.hpp"
#include "party/QuestionPack.hpp"
#include "party/RoundFigures.hpp"
#include "party/ShortName.hpp"
#include "party/cambioTexto.hpp"
#include "shell/ShareScript.hpp"

#include <algorithm>

namespace party {

namespace {

constexpr double kSpeechDelay = 1.0;
// What the summary's name column holds at the smallest size the game draws.
constexpr int kRowNameColumns = 15;
// The longest word of a name that a question or a list of names keeps whole: a longer one would
// shrink the whole text to let it fit on a line at the largest text size.
constexpr int kNameWordColumns = 14;
// The same index under which GroupRound::askedOf writes Chinese.
constexpr int kChinese = 4;

using parts::setFill;
using parts::setShown;
using parts::setText;

// The first character of a name, whole (a name may start with any script).
std::string initialOf(const std::string& name) {
    if (name.empty()) {
        return "?";
    }
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so "Ángel" gives both bytes of "Á".
    // Only a plain a to z is raised to a capital.
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        ++length;
    }
    std::string initial = name.substr(0, length);
    if (initial.size() == 1 && initial[0] >= 'a' && initial[0] <= 'z') {
        initial[0] = static_cast<char>(initial[0] - 'a' + 'A');
    }
    return initial;
}

float share(int part, int whole) {
    // A whole of zero gives an empty bar instead of a division by zero.
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f)
                     : 0.0f;
}

} // namespace

void GroupRoundPlay::declareOperations(engine::OperationTable& table) {
    table.add("PulsaSi", &GroupRoundPlay::PulsaSi);
    table.add("PulsaNo", &GroupRoundPlay::PulsaNo);
    table.add("Continua", &GroupRoundPlay::Continua);
    table.add("Siguiente", &GroupRoundPlay::Siguiente);
    table.add("Termina", &GroupRoundPlay::Termina);
    table.add("Compartir", &GroupRoundPlay::Compartir);
    table.add("PulsaAtras", &GroupRoundPlay::PulsaAtras);
    table.add("OtraCategoria", &GroupRoundPlay::OtraCategoria);
    table.add("PlayPregunta", &GroupRoundPlay::PlayPregunta);
    table.add("EmpiezaHablar", &GroupRoundPlay::EmpiezaHablar);
}

ControlaJuego* GroupRoundPlay::game() const {
    return ControlaJuego::instance.get();
}

const ItemCategoria* GroupRoundPlay::category() const {
    ControlaJuego* g = game();
    // Looked up again on each call, and null without a game or with an index past the end, so
    // callers test it before use.
    return g && category_ < g->categoriaDatos.size() ? &g->categoriaDatos[category_] : nullptr;
}

int GroupRoundPlay::language() const {
    // A stored language out of range is brought to the nearest valid one, which keeps the lookups
    // by language within bounds.
    return std::clamp(idiomas::stored(engine().prefs()), 0, idiomas::kCount - 1);
}

const std::string& GroupRoundPlay::word(const Localised& text) const {
    return text[static_cast<std::size_t>(language())];
}

void GroupRoundPlay::update() {
    // Repeated each frame, so the menu's back key stays held even if something else releases it
    // while this panel shows.
    groupscreens::holdMenuBackKey(game());
    if (groupscreens::takeBack(engine())) {
        PulsaAtras();
    }
    // The read-aloud control follows the voice switch, as in the solo round.
    const ControlaJuego* g = game();
    const bool voice = g && g->activarTextoHablado;
    // Set only on a change, not on each frame.
    if (botonLeer && botonLeer->activeSelf() != voice) {
        botonLeer->setActive(voice);
    }
}

void GroupRoundPlay::onDisable() {
    // Covers ways of hiding the panel that don't pass through its own buttons.
    silence();
}

// --- starting

void GroupRoundPlay::loadNames() {
    names_ = GroupPlayers::load(engine().prefs());
    if (names_.size() < GroupRound::kMinPlayers) {
        engine().log().warning("GroupRoundPlay: " + std::to_string(names_.size()) +
                               " names kept, playing with numbered players");
        while (names_.size() < GroupRound::kMinPlayers) {
            // The number is the player's place: if only "Ana" was kept, the second player gets the
            // word for player and 2.
            names_.push_back(word(textos.jugador) + " " + std::to_string(names_.size() + 1));
        }
    }
}

void GroupRoundPlay::empieza(std::size_t index) {
    // Stops what an earlier round may still be reading, before its state is replaced.
    silence();
    category_ = index;
    const ItemCategoria* record = category();
    if (!record) {
        engine().log().warning("GroupRoundPlay: no category " + std::to_string(index));
        return;
    }
    loadNames();
    // The names number between two and eight here, so GroupRound does not change the count, and a
    // player's index in the round is also the index in names_.
    round_ = GroupRound(names_.size());
    asked_.clear();
    const std::size_t count = groupscreens::questionsOf(*record).size();
    engine::Prefs& prefs = engine().prefs();
    const std::string key = GroupPlayers::progressKey(record->KeyCateBoton);
    const int stored = prefs.getInt(key, 0);
    // A finished category starts again from its first question; a stored number out of range
    // counts as a fresh start.
    next_ = stored > 0 && static_cast<std::size_t>(stored) < count
                ? static_cast<std::size_t>(stored)
                : 0;
    // In a category of 20, a stored 20 starts at 0 and the 0 is written back. A stored 7 is left
    // as it is, and so is a negative number, which also starts at 0.
    if (static_cast<std::size_t>(std::max(stored, 0)) != next_) {
        prefs.setInt(key, static_cast<int>(next_));
    }

    // The order is that of the language index, from Spanish at 0 to Portuguese at 6, as in
    // GroupRound::askedOf.
    const std::string titles[7] = {
        record->textoTituloCategoriaSpain,    record->textoTituloCategoriaIngles,
        record->textoTituloCategoriaFrances,  record->textoTituloCategoriaAleman,
        record->textoTituloCategoriaChino,    record->textoTituloCategoriaItaliano,
        record->textoTituloCategoriaPortugues};
    for (const auto* part : {&titulo, &tituloResumen}) {
        if (auto* text = parts::of<cambioTexto>(*part)) {
            text->setVariants(titles);
            // Called after the variants are set, so that the title is chosen from the new ones.
            text->CompruebaIdioma();
        }
    }
    for (const auto* part : {&fondo, &marcoResumen}) {
        if (auto* image = parts::of<engine::ui::Image>(*part)) {
            image->color = record->colorBotonCat;
        }
    }
    // The round's row and its entry in asked_ are added together. The first question goes straight
    // to ask, with no hand-over, as later questions have.
    round_.nextQuestion();
    asked_.push_back(next_);
    ask();
}

// --- asking

void GroupRoundPlay::show(Fase fase) {
    // Changing the phase and the views in one place keeps them in step: exactly one phase holds,
    // and the other three views are hidden.
    fase_ = fase;
    setShown(vistaPregunta, fase == Fase::Pregunta);
    setShown(vistaRelevo, fase == Fase::Relevo);
    setShown(vistaResultado, fase == Fase::Resultado);
    setShown(vistaResumen, fase == Fase::Resumen);
}

void GroupRoundPlay::ask() {
    const ItemCategoria* record = category();
    // The player comes from the round, not from a counter here, so the question always goes to the
    // one whose answer is due.
    const std::optional<std::size_t> player = round_.turn();
    if (!record || !player) {
        return;
    }
    const auto& questions = groupscreens::questionsOf(*record);
    const std::size_t count = questions.size();
    setText(contador, std::to_string(next_ + 1) + "/" + std::to_string(count));
    // The bar counts the finished questions: on the third of 20 the counter says 3/20 and the bar
    // stands at 2/20.
    setFill(barraProgreso, share(static_cast<int>(next_), static_cast<int>(count)));
    // The shortened name goes into the spoken text as well, since the same string is shown and
    // read aloud.
    const std::string text = GroupRound::askedOf(
        ShortName::words(names_[*player], kNameWordColumns), questions[next_], language());
    setText(textoPregunta, text);
    setText(turno, std::to_string(*player + 1) + "/" + std::to_string(names_.size()));
    show(Fase::Pregunta);
    speak(text);
}

void GroupRoundPlay::PulsaSi() {
    answer(true);
}

void GroupRoundPlay::PulsaNo() {
    answer(false);
}

void GroupRoundPlay::answer(bool yes) {
    const std::optional<std::size_t> player = round_.turn();
    // A second press that comes after the view has changed must not count as the next player's
    // answer.
    if (fase_ != Fase::Pregunta || !player) {
        return;
    }
    silence();
    round_.answer(*player, yes);
    // The answer just stored moves turn() on, so a value here is the next player and none means
    // the question is complete.
    if (const std::optional<std::size_t> following = round_.turn()) {
        handOver(*following);
        return;
    }
    // Complete: the group goes on from the next question next time.
    if (const ItemCategoria* record = category()) {
        // After the last of 20 questions this stores 20, which empieza takes as a finished
        // category. Saving here, before the result shows, keeps the progress even if the group
        // leaves from the result.
        engine().prefs().setInt(GroupPlayers::progressKey(record->KeyCateBoton),
                                static_cast<int>(next_ + 1));
    }
    showResult();
}

void GroupRoundPlay::handOver(std::size_t player) {
    // Only the display changes here. The question stays off screen until Continua, when ask gets
    // the same player from turn().
    setText(nombreRelevo, names_[player]);
    setText(inicialRelevo, initialOf(names_[player]));
    show(Fase::Relevo);
}

void GroupRoundPlay::Continua() {
    if (fase_ == Fase::Relevo) {
        ask();
    }
}

// --- the result

std::string GroupRoundPlay::namesOf(const std::vector<std::size_t>& players) const {
    // Chinese lists with the enumeration comma, straight after the full-width colon.
    const bool chinese = language() == kChinese;
    // In the other languages a space separates the label from the first name.
    std::string joined = chinese ? "" : " ";
    for (std::size_t i = 0; i < players.size(); ++i) {
        joined += (i == 0    ? ""
                   : chinese ? "、"
                             : ", ") +
                  ShortName::words(names_[players[i]], kNameWordColumns);
    }
    return joined;
}

std::string GroupRoundPlay::questionText(std::size_t index) const {
    const ItemCategoria* record = category();
    // An index past the end, or no category, gives an empty text instead of reading outside the
    // list.
    const auto* questions = record ? &groupscreens::questionsOf(*record) : nullptr;
    return questions && index < questions->size()
               ? QuestionPack::shownText((*questions)[index], language())
               : std::string();
}

void GroupRoundPlay::showResult() {
    const ItemCategoria* record = category();
    if (!record) {
        return;
    }
    const std::size_t players = names_.size();
    // The round's latest question, which answer has just found complete, so yes and no add up to
    // the number of players.
    const GroupRound::Split split = round_.split(round_.questions() - 1);
    const bool showNames = engine().prefs().getInt(groupscreens::kShowNamesKey, 0) == 1;
    setText(preguntaResultado, questionText(next_));
    setText(cifraGrupo, std::to_string(split.yes) + "/" + std::to_string(players));
    setFill(barraGrupo, share(split.yes, static_cast<int>(players)));
    if (!showNames) {
        setText(nombresSi, "");
    } else if (split.yes == 0) {
        setText(nombresSi, word(textos.nadieSi));
    } else {
        setText(nombresSi, word(textos.dijeronSi) + namesOf(split.saidYes));
    }
    // The cases run from special to general. With four players, 2 to 2 is a tie, 4 to 0 is all
    // alike, and 3 to 1 names the three or, with names off, says just which side won. The tie must
    // come first, because the last case reads the value of split.majority.
    if (!split.majority) {
        setText(mayoria, word(textos.empate));
    } else if (split.withMajority.size() == players) {
        setText(mayoria, word(textos.todosIgual));
    } else if (showNames) {
        setText(mayoria, word(textos.conMayoria) + namesOf(split.withMajority));
    } else {
        setText(mayoria, word(*split.majority ? textos.mayoriaSi : textos.mayoriaNo));
    }

    auto* solo = parts::of<ControladorJuegoVerdades>(record->popupJuegoCategoria);
    const auto& questions = groupscreens::questionsOf(*record);
    const GroupGameFigures::Shares shares =
        GroupGameFigures::of(engine().prefs(), record->KeyCateBoton, next_, [&] {
            // Without the solo popup or the question, the game's figure is an even 50.
            return solo && next_ < questions.size() ? solo->drawYesShare(questions[next_]) : 50;
        });
    setText(cifraJuego, std::to_string(shares.yes) + "%");
    setFill(barraJuego, share(shares.yes, 100));
    // As in the solo round, with the group's answer for the player's: it matches when the
    // group's majority went the way of the game's figure. A tie gave no answer to match.
    if (ControlaJuego* g = game()) {
        // The majority is tested first, so a tie never reads an empty value and counts as no
        // match.
        playAnswerSound(engine(), *g,
                        split.majority && figures::isMatch(figures::outcomeOf(
                                              *split.majority, shares.yes, shares.no)));
    }
    // After the last question Next is hidden, and the summary is reached by finishing.
    setShown(botonSiguiente, next_ + 1 < questions.size());
    // Now this question counts as done: the result of the third of 20 fills the bar to 3/20.
    setFill(barraProgreso, share(static_cast<int>(next_ + 1), static_cast<int>(questions.size())));
    show(Fase::Resultado);
    // Each result is read from its question down.
    if (auto* scroll = parts::of<engine::ui::ScrollRect>(desplazamientoResultado)) {
        scroll->setVerticalNormalizedPosition(1);
    }
}

void GroupRoundPlay::Siguiente() {
    const ItemCategoria* record = category();
    if (fase_ != Fase::Resultado || !record) {
        return;
    }
    // If Next is pressed at the end all the same, it leads to the summary instead of past the
    // list.
    if (next_ + 1 >= groupscreens::questionsOf(*record).size()) {
        showSummary();
        return;
    }
    // next_, the round and asked_ move on together; if one were left out, the summary would show
    // the wrong question's text.
    ++next_;
    round_.nextQuestion();
    asked_.push_back(next_);
    // In a fresh question the first to answer is always player 0.
    handOver(0);
}

// --- the summary

void GroupRoundPlay::Termina() {
    // At most the last question is incomplete, and turn() has a value exactly then. Leaving during
    // the third question gives 2, leaving from its result gives 3, and leaving during the first
    // gives 0, which skips the summary.
    const std::size_t complete = round_.questions() - (round_.turn() ? 1 : 0);
    if (complete > 0) {
        showSummary();
    } else {
        OtraCategoria();
    }
}

void GroupRoundPlay::showSummary() {
    silence();
    for (std::size_t i = 0; i < filasResumen.size(); ++i) {
        // Rows beyond the number of players are hidden, so a smaller group does not see rows left
        // from a larger one.
        setShown(filasResumen[i], i < names_.size());
        auto* row = parts::of<GroupSummaryRow>(filasResumen[i]);
        if (!row || i >= names_.size()) {
            continue;
        }
        const std::optional<float> rate = round_.matchShare(i);
        // The column beside the bars is narrow: a long name there would spill over the rows.
        setText(row->nombre, ShortName::of(names_[i], kRowNameColumns));
        // There is no rate when each complete question was a tie; the row then shows a dash and an
        // empty bar, which sets it apart from a real 0 percent.
        setText(row->porcentaje, rate ? figures::percentageText(*rate) : "–");
        setFill(row->barra, rate ? *rate / 100.0f : 0.0f);
    }
    if (const std::optional<std::size_t> divisive = round_.mostDivisive()) {
        const GroupRound::Split split = round_.split(*divisive);
        // mostDivisive numbers the questions from the start of the round. If the round began at
        // the category's question 7, its index 0 must become 7 before the text is looked up.
        setText(preguntaDivisiva, questionText(asked_[*divisive]));
        setText(repartoDivisivo, word(textos.si) + " " + std::to_string(split.yes) + "  ·  " +
                                     word(textos.no) + " " + std::to_string(split.no));
        setShown(repartoDivisivo, true);
    } else {
        // Reached when the group was of one mind on each complete question. The split is hidden,
        // as there is none to show, and shown again above when there is.
        setText(preguntaDivisiva, word(textos.sinDivision));
        setShown(repartoDivisivo, false);
    }
    show(Fase::Resumen);
}

void GroupRoundPlay::Compartir() {
    // A press is ignored unless the summary is on screen.
    if (fase_ != Fase::Resumen) {
        return;
    }
    if (auto* sharer = parts::of<shell::ShareScript>(compartir)) {
        sharer->WhatsappShare();
    }
}

// --- leaving

void GroupRoundPlay::PulsaAtras() {
    // Back from the summary leaves the round; from the other phases it ends the round first, so a
    // group with a complete question sees its summary before leaving.
    if (fase_ == Fase::Resumen) {
        OtraCategoria();
    } else {
        Termina();
    }
}

void GroupRoundPlay::OtraCategoria() {
    silence();
    // The category panel is shown before this one hides, so there is no moment with neither. The
    // stored progress stays, and the next round goes on from it.
    setShown(panelCategorias, true);
    gameObject().setActive(false);
}

// --- voice

void GroupRoundPlay::speak(const std::string& text) {
    spoken_ = text;
    // At most one reading is pending: a new question replaces the one that was waiting.
    cancelInvoke("EmpiezaHablar");
    invoke("EmpiezaHablar", kSpeechDelay);
}

void GroupRoundPlay::EmpiezaHablar() {
    ControlaJuego* g = game();
    // Checked when the delay is over, not when it was set, because the view may have changed
    // meanwhile. The same test makes the read-aloud button silent outside the question view.
    if (g && fase_ == Fase::Pregunta && gameObject().activeInHierarchy()) {
        g->HablaLaPregunta(spoken_);
    }
}

void GroupRoundPlay::PlayPregunta() {
    // Drops the delayed reading first; otherwise a press within the first second would have the
    // question read twice.
    silence();
    EmpiezaHablar();
}

void GroupRoundPlay::silence() {
    // A question left within its first second must not be spoken after it has gone.
    cancelInvoke("EmpiezaHablar");
    // The voice belongs to the game object, so without one there is nothing to stop.
    if (ControlaJuego* g = game()) {
        g->ParaPreguntaVoz();
    }
}

} // namespace party
