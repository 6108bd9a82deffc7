#pragma once

#include "engine/Component.hpp"
#include "engine/SharedText.hpp"
#include "party/QuestionList.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace party {

enum class TIPO_CATEGORIA : std::int32_t {
    GENERAL = 0,
    COCHINADAS = 1,
    MALA_PERSONA = 2,
    MANIAS = 3,
    MIEDOS = 4,
    SALUD_DIETA = 5,
    TIESOS = 6,
    VACACIONES = 7
};

// Loads one category's questions from its text resource or from the remote holder's string.
// Every load refills the same list, so holders of the list see the new content; a copy of the
// list taken before keeps the questions it had. The questions are seen in the text they were
// read from, which is held once: the shipped text is the holder's default when they are equal.
class ListaPregAl : public engine::ComponentOf<ListaPregAl> {
public:
    using Lista = std::shared_ptr<QuestionList>;

    ListaPregAl() = default;
    // A copy owns a list of its own.
    ListaPregAl(const ListaPregAl& other);

    static void declareOperations(engine::OperationTable& table);

    TIPO_CATEGORIA categoria = TIPO_CATEGORIA::GENERAL;
    Lista preguntasNuevas;
    Lista questionsList = std::make_shared<QuestionList>();
    // The records of the text read last, seen in it.
    std::vector<std::string_view> questions;
    std::int32_t numerosDePreguntas = 0;
    engine::SharedText documentoPreguntas;
    bool empieza = false;

    void SetUpQuestionsLocal();
    void SetUpQuestionsRemote();
    // Records with a line feed after each (a player's pack) as this loader's own: its records
    // for a local load, its text for a remote one.
    void holdRecords(const engine::SharedText& text);

    void update() override;

    static const char* resourceName(TIPO_CATEGORIA categoria);

private:
    bool knownCategory() const;
    // The holder's string for this category; null when there is no holder.
    const engine::SharedText* remoteString() const;
    // The holder's buffer when it holds the same text.
    engine::SharedText shared(std::string text) const;
    void readRecords(const engine::SharedText& text);
    void clearLists();
    void fill(std::string_view source);
    void keep(std::vector<QuestionView> parsed);

    // The text `questions` are seen in.
    engine::SharedText recordsText_;
};

} // namespace party
