#pragma once

#include "engine/Component.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace promo {

// A simple list of game buttons built from parallel arrays, one index per button.
class PanelBotones : public engine::ComponentOf<PanelBotones> {
public:
    inline static const std::string kFree = "FREE";
    inline static const std::string kPaid = "PAID";

    std::vector<engine::Ref<engine::GameObject>> botonPrefab;
    std::vector<std::string> titulo;
    std::vector<std::string> enlaceApp;
    std::vector<std::string> icono;
    std::vector<std::string> categoria;
    std::vector<std::string> iconoPegi;
    std::vector<std::string> valoracion;
    std::vector<std::string> pago;
    float valorContent = 0;

    void start() override;

    // How many buttons the arrays describe in full: the length of the shortest.
    std::size_t completeEntries() const;

private:
    std::size_t longestEntries() const;
};

} // namespace promo
