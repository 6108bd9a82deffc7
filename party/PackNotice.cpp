/*
 * Writes one page of messages into a text; enabling and paging both end in show, which reads the
 * shared page index.
 */
#include "party/PackNotice.hpp"

#include "party/ObjectParts.hpp"

namespace party {

void PackNotice::declareOperations(engine::OperationTable& table) {
    table.add("Siguiente", &PackNotice::Siguiente);
}

std::size_t PackNotice::pages() const {
    // Rounds up: five entries at two per page give (5 + 1) / 2 = 3 pages, and no entries give 0.
    return (entries.size() + kPerPage - 1) / kPerPage;
}

void PackNotice::onEnable() {
    show();
}

void PackNotice::Siguiente() {
    if (pages() > 1) {
        page_ = (page_ + 1) % pages();
        show();
    }
}

void PackNotice::show() {
    // The public list may have shrunk since the last call.
    if (page_ >= pages()) {
        page_ = 0;
    }
    std::string list;
    for (std::size_t i = page_ * kPerPage; i < entries.size() && i < (page_ + 1) * kPerPage; ++i) {
        list += (list.empty() ? "" : "\n") + entries[i];
    }
    parts::setText(lista, list);
    parts::setShown(pagina, pages() > 1);
    parts::setText(pagina, std::to_string(page_ + 1) + "/" + std::to_string(pages()) + " \u203A");
}

} // namespace party
