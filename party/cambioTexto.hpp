#pragma once

#include "engine/Component.hpp"
#include "shell/TextoTraducible.hpp"

#include <cstdint>
#include <string>

namespace party {

// A text in seven languages; puts the stored language's variant into the Text on its object and
// follows every change of the stored language.
class cambioTexto : public engine::ComponentOf<cambioTexto>, public shell::TextoTraducible {
public:
    std::string TextoSpain;
    std::string TextoIngles;
    std::string TextoFrances;
    std::string TextoAleman;
    std::string TextoChino;
    std::string TextoItaliano;
    std::string TextoPortugues;
    std::int32_t indexIdioma = 0;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    void CompruebaIdioma() override;
    void TextoIdiomaComun();

    // All seven at once, in language-index order.
    void setVariants(const std::string (&variants)[7]);
    const std::string* variant(int index) const;

private:
    void show(const std::string& text);
    void applyStored();

    // What the last update saw: while neither the store nor the index has changed since, the
    // stored language is still the one shown.
    std::uint64_t seenRevision_ = ~std::uint64_t{0};
    std::int32_t seenIndex_ = 0;
};

} // namespace party
