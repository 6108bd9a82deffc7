/*
 * Gets one category's questions from a source, splits the text into records, parses them and puts
 * the result in the shared list. update() picks the source once: the local load at once when
 * offline, the remote one after a delay when online. Each load can hand over to the other source:
 * the remote load turns to the local one when the holder, its text or usable questions are
 * missing, and the local load reads the holder's string when the resource is missing. Records are
 * views into recordsText_, so that text must be set before it is split and kept as long as they
 * are used.
 */
#include "party/ListaPregAl.hpp"

#include "engine/Engine.hpp"
#include "party/QuestionText.hpp"
#include "platform/Reachability.hpp"
#include "services/RemoteConfigMain.hpp"

#include <array>

namespace party {

namespace {

// Indexed by the value of TIPO_CATEGORIA, so the order must follow the enum: MIEDOS is 4 and gives
// "TXTs/05_MIEDOS".
constexpr std::array<const char*, 8> kResources = {
    "TXTs/01_TEM_GEN", "TXTs/02_COCHINADAS",   "TXTs/03_MALA_PER", "TXTs/04_MANIAS",
    "TXTs/05_MIEDOS",  "TXTs/06_SALUD_DIETAS", "TXTs/07_TIESOS",   "TXTs/08_VACAS"};

} // namespace

ListaPregAl::ListaPregAl(const ListaPregAl& other)
    : ComponentOf(other), categoria(other.categoria),
      questionsList(std::make_shared<QuestionList>(*other.questionsList)),
      questions(other.questions), numerosDePreguntas(other.numerosDePreguntas),
      documentoPreguntas(other.documentoPreguntas), empieza(other.empieza),
      recordsText_(other.recordsText_) {
    // Both pointers usually name one list. The copy keeps that link with its own list, so a refill
    // shows through both; a separate list is cloned, and null stays null.
    if (other.preguntasNuevas) {
        preguntasNuevas = other.preguntasNuevas == other.questionsList
                              ? questionsList
                              : std::make_shared<QuestionList>(*other.preguntasNuevas);
    }
}

// update() invokes the remote load by its name as text, so that string and the one here must stay
// the same.
void ListaPregAl::declareOperations(engine::OperationTable& table) {
    table.add("SetUpQuestionsLocal", &ListaPregAl::SetUpQuestionsLocal);
    table.add("SetUpQuestionsRemote", &ListaPregAl::SetUpQuestionsRemote);
}

const char* ListaPregAl::resourceName(TIPO_CATEGORIA c) {
    auto index = static_cast<std::size_t>(c);
    // A negative value turns into a huge index and fails the same test. The pack category, 100, is
    // past the 8 entries and also gives null.
    return index < kResources.size() ? kResources[index] : nullptr;
}

bool ListaPregAl::knownCategory() const {
    return resourceName(categoria) != nullptr;
}

const engine::SharedText* ListaPregAl::remoteString() const {
    services::RemoteConfigMain* holder = services::RemoteConfigMain::instance.get();
    if (!holder) {
        return nullptr;
    }
    switch (categoria) {
    case TIPO_CATEGORIA::GENERAL:
        return &holder->p_General;
    case TIPO_CATEGORIA::COCHINADAS:
        return &holder->p_Cochinadas;
    case TIPO_CATEGORIA::MALA_PERSONA:
        return &holder->p_MalaPersona;
    case TIPO_CATEGORIA::MANIAS:
        return &holder->p_Manias;
    case TIPO_CATEGORIA::MIEDOS:
        return &holder->p_Miedos;
    case TIPO_CATEGORIA::SALUD_DIETA:
        return &holder->p_Salud;
    case TIPO_CATEGORIA::TIESOS:
        return &holder->p_Tiesos;
    case TIPO_CATEGORIA::VACACIONES:
        return &holder->p_Vacaciones;
    }
    return nullptr;
}

engine::SharedText ListaPregAl::shared(std::string text) const {
    const engine::SharedText* held = remoteString();
    return held && *held == text ? *held : engine::SharedText(std::move(text));
}

void ListaPregAl::readRecords(const engine::SharedText& text) {
    // Stored first because the records must point into the member, not into the caller's text.
    recordsText_ = text;
    questions = QuestionText::splitRecords(recordsText_);
    // Counts records for now; keep() replaces it with the number of parsed questions.
    numerosDePreguntas = static_cast<std::int32_t>(questions.size());
}

// Serves categories without a resource name. Such a local load parses `questions` as left here,
// and a remote load reads documentoPreguntas, so both are set.
void ListaPregAl::holdRecords(const engine::SharedText& text) {
    documentoPreguntas = text;
    recordsText_ = text;
    std::string_view records = recordsText_;
    // Just one closing line feed is dropped: "A\nB\n" is split as "A\nB".
    if (!records.empty() && records.back() == '\n') {
        records.remove_suffix(1);
    }
    questions = QuestionText::splitRecords(records);
}

// Empties the lists in place, since replacing the pointers would leave other holders with the old
// list. When both pointers name one list, the second clear changes nothing.
void ListaPregAl::clearLists() {
    questionsList->clear();
    if (preguntasNuevas) {
        preguntasNuevas->clear();
    }
}

void ListaPregAl::keep(std::vector<QuestionView> parsed) {
    *questionsList = QuestionList(recordsText_, std::move(parsed));
    // Joins the two pointers again, in case preguntasNuevas was null or a separate list.
    preguntasNuevas = questionsList;
    numerosDePreguntas = static_cast<std::int32_t>(questionsList->size());
}

void ListaPregAl::fill(std::string_view source) {
    keep(QuestionText::parse(questions, source, engine().log()));
}

void ListaPregAl::SetUpQuestionsLocal() {
    clearLists();
    // Used only as a label for the log when the category has no resource; the records already held
    // are then parsed again.
    std::string source = "previous questions";
    if (knownCategory()) {
        source = resourceName(categoria);
        std::optional<std::string> text = engine().resources().text(source);
        if (text) {
            readRecords(shared(std::move(*text)));
        } else {
            engine().log().error("question resource " + source + " is missing");
            const engine::SharedText* remote = remoteString();
            // With neither source the load ends with an empty list and a count of 0, and
            // preguntasNuevas is still set, not null.
            if (!remote || remote->empty()) {
                questions.clear();
                numerosDePreguntas = 0;
                preguntasNuevas = questionsList;
                return;
            }
            engine().log().info("questions of " + source + " taken from the remote configuration");
            documentoPreguntas = *remote;
            readRecords(*remote);
        }
    }
    fill(source);
}

void ListaPregAl::SetUpQuestionsRemote() {
    const engine::SharedText* remote = remoteString();
    // A null `remote` can also mean a category without a string, so the holder is tested by
    // itself. With a holder, such a category goes on with the documentoPreguntas it already has.
    if (!services::RemoteConfigMain::instance) {
        SetUpQuestionsLocal();
        return;
    }
    if (knownCategory()) {
        if (!remote || remote->empty()) {
            engine().log().error(std::string("remote questions of ") + resourceName(categoria) +
                                 " are absent; the local resource is used");
            SetUpQuestionsLocal();
            return;
        }
        documentoPreguntas = *remote;
    }
    // Cleared only once the source is settled; the early returns above leave this to the local
    // load.
    clearLists();
    readRecords(documentoPreguntas);
    // Outside text: one line about it however broken it is, never one per record.
    std::size_t skipped = 0;
    std::vector<QuestionView> parsed = QuestionText::parseQuietly(questions, skipped);
    const std::string source =
        knownCategory() ? std::string("remote ") + resourceName(categoria) : "remote questions";
    if (parsed.empty()) {
        engine().log().warning(source + ": none of its " + std::to_string(questions.size()) +
                               " records is a question; the shipped questions are used");
        // The local load clears and fills the lists itself, so keep() must not run after it with
        // the empty result.
        SetUpQuestionsLocal();
        return;
    }
    if (skipped > 0) {
        engine().log().warning(source + ": " + std::to_string(skipped) + " of " +
                               std::to_string(questions.size()) +
                               " records are not questions and were skipped");
    }
    keep(std::move(parsed));
}

void ListaPregAl::update() {
    // Read once per call, so both tests below see the same answer and just one of them can start a
    // load. After that empieza blocks both, even if the connection changes.
    const bool online = platform::reachableNow(engine().services());
    if (online && !empieza) {
        invoke("SetUpQuestionsRemote", 2);
        empieza = true;
    }
    if (!online && !empieza) {
        SetUpQuestionsLocal();
        empieza = true;
    }
}

} // namespace party
