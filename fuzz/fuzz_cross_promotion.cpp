// The cross-promotion list delivered under "cross_promotion".
#include "engine/Log.hpp"
#include "promo/CrossPromoItem.hpp"

// Nothing checks the parsed list: a run fails only if fromJson itself crashes, hangs or trips a
// sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    (void)promo::CrossPromoItem::fromJson(
        std::string_view(reinterpret_cast<const char*>(data), size), log);
    return 0;
}
