#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// Buys a locked category or scene with coins, on its unlock popup.
class CompraEscena : public engine::ComponentOf<CompraEscena> {
public:
    engine::Ref<engine::GameObject> botonCategoria;    // carries CategoriaEstado, PopupCategoria
    engine::Ref<engine::GameObject> objetoPopupDesblo; // audio source and Popup
    std::string keyEscena;
    engine::Ref<engine::ui::Text> objetoPrecio;
    std::int32_t monedasAcumuladas = 0;
    std::int32_t precioEscena = 0;
    engine::audio::ClipPtr sonidoCompra;

    static void declareOperations(engine::OperationTable& table);
    void start() override;
    void ComprarEscena();
    void Cierra();

    bool purchasing() const { return purchasing_; }

private:
    bool purchasing_ = false;
};

} // namespace ballgame
