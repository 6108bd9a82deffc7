#include "ballgame/ConformarCompra.hpp"

#include "ballgame/magics.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/Popup.hpp"

#include <limits>

namespace ballgame {
namespace {

std::int32_t plus(std::int32_t a, std::int32_t b) {
    long long sum = static_cast<long long>(a) + b;
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum > kMax ? kMax : sum < kMin ? kMin : sum);
}

} // namespace

void ConformarCompra::declareOperations(engine::OperationTable& table) {
    table.add("ComprarPoderes", &ConformarCompra::ComprarPoderes);
    table.add("CerrarCompra", &ConformarCompra::CerrarCompra);
}

void ConformarCompra::awake() {
    const engine::Prefs& prefs = engine().prefs();
    monedasAcumuladasAntes = prefs.getInt("Monedas", 0);
    relojesAcumuladosAntes = prefs.getInt(magics::kHourglassKey, 0);
    imanesAcumuladosAntes = prefs.getInt(magics::kMagnetKey, 0);
    alasAcumuladasAntes = prefs.getInt(magics::kWingsKey, 0);
}

void ConformarCompra::ComprarPoderes() {
    engine::Prefs& prefs = engine().prefs();
    if (prefs.getInt("Monedas", 0) < precioProductoComprar) {
        return;
    }
    {
        engine::Prefs::Batch batch(prefs);
        prefs.setInt(magics::kMagnetKey, plus(imanesAcumuladosAntes, cantidadImanesComprar));
        prefs.setInt(magics::kHourglassKey, plus(relojesAcumuladosAntes, cantidadRelojesComprar));
        prefs.setInt(magics::kWingsKey, plus(alasAcumuladasAntes, cantidadAlasComprar));
        prefs.setInt("Monedas", plus(monedasAcumuladasAntes, -precioProductoComprar));
    }
    auto* source = getComponent<engine::audio::AudioSource>();
    if (source && SonidoCompra) {
        source->playOneShot(SonidoCompra);
    }
    invoke("CerrarCompra", SonidoCompra ? SonidoCompra->length() : 0);
}

void ConformarCompra::CerrarCompra() {
    if (auto* popup = getComponent<shell::Popup>()) {
        popup->Close();
    }
}

} // namespace ballgame
