#pragma once

#include "engine/Component.hpp"
#include "party/ItemPregunta.hpp"

#include <cstdint>
#include <memory>
#include <string>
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
// Every load refills the same list, so holders of the list see the new content.
class ListaPregAl : public engine::ComponentOf<ListaPregAl> {
public:
    using Lista = std::shared_ptr<std::vector<ItemPregunta>>;

    ListaPregAl() = default;
    // A copy owns a list of its own.
    ListaPregAl(const ListaPregAl& other);

    static void declareOperations(engine::OperationTable& table);

    TIPO_CATEGORIA categoria = TIPO_CATEGORIA::GENERAL;
    Lista preguntasNuevas;
    Lista questionsList = std::make_shared<std::vector<ItemPregunta>>();
    std::vector<std::string> questions;
    std::int32_t numerosDePreguntas = 0;
    std::string documentoPreguntas;
    bool empieza = false;

    void SetUpQuestionsLocal();
    void SetUpQuestionsRemote();

    void update() override;

    static const char* resourceName(TIPO_CATEGORIA categoria);

private:
    bool knownCategory() const;
    // The holder's string for this category; null when there is no holder.
    const std::string* remoteString() const;
    void clearLists();
    void fill(std::string_view source);
};

} // namespace party
