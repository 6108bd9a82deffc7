/*
 * Registers one operation that looks up a package name and writes it to the log, launching
 * nothing.
 */
#include "promo/AbrirAppInstalada.hpp"

#include "engine/Engine.hpp"
#include "platform/Settings.hpp"

namespace promo {

void AbrirAppInstalada::declareOperations(engine::OperationTable& table) {
    table.add("OpenApp", &AbrirAppInstalada::OpenApp);
}

void AbrirAppInstalada::OpenApp() {
    // The service may be absent; a default-constructed Settings then supplies the package.
    const auto* settings = engine().services().get<platform::Settings>();
    const std::string package =
        settings ? settings->installedAppPackage : platform::Settings{}.installedAppPackage;
    engine().log().info("AbrirAppInstalada: no app launcher on this platform; would open " +
                        package);
}

} // namespace promo
