#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace party {

// The notice of the player's packs that did not load, a few at a time: a tap on it shows the
// next few, so that every refused pack is named with its line and reason however many there are.
class PackNotice : public engine::ComponentOf<PackNotice> {
public:
    static constexpr std::size_t kPerPage = 2;

    static void declareOperations(engine::OperationTable& table);

    // One "file: line N: reason" each.
    std::vector<std::string> entries;
    // The text showing the current page's entries.
    engine::Ref<engine::GameObject> lista;
    // "2/3 ›" while there is more than one page.
    engine::Ref<engine::GameObject> pagina;

    void onEnable() override;
    // The next page, the first again after the last.
    void Siguiente();
    std::size_t pages() const;
    std::size_t page() const { return page_; }
    // Shows the current page.
    void show();

private:
    std::size_t page_ = 0;
};

} // namespace party
