#pragma once

#include "engine/Component.hpp"
#include "engine/SharedText.hpp"
#include "platform/RemoteConfigClient.hpp"

#include <cstdint>
#include <string>

namespace services {

class AdmobZorvik;

// The one holder of the values the remote configuration can change without an update: the
// question lists of the eight categories (in the question text format of the local resources),
// the cross-promotion list, the interstitial frequency, the test-ads switch, the store address and
// a version. The first holder wins and survives scene changes; consumers read the fields through
// `instance` and take `updateValues` (set last) as the sign that fetched values are in place.
// The question lists are shared texts: the default, the client's copy of it and the loaders'
// questions are one buffer.
class RemoteConfigMain : public engine::ComponentOf<RemoteConfigMain> {
public:
    // The one live remote values holder of the run, a singleton the game asks for by this name. A
    // weak reference: it reads null once its object is destroyed, so once its engine is gone, and
    // an engine made after it never sees a stale one.
    inline static engine::Ref<RemoteConfigMain> instance;

    // The cross-promotion catalogue, as JSON.
    std::string moreGames;
    engine::SharedText p_Cochinadas;
    engine::SharedText p_General;
    engine::SharedText p_MalaPersona;
    engine::SharedText p_Manias;
    engine::SharedText p_Miedos;
    engine::SharedText p_Salud;
    engine::SharedText p_Tiesos;
    engine::SharedText p_Vacaciones;
    std::string GamesData;
    // How many interstitial requests make one shown interstitial.
    std::int32_t interstitial_remaining = 5;
    std::int32_t publi_conectar_mandos = 0;
    // 1: test ad units, 0: production units, anything else: the ad manager's own choice.
    std::int32_t publicidad_test = 0;
    std::string test;
    std::string TextDisclaimerEng;
    std::string TextDisclaimerSpain;
    // The store page put into shared texts.
    std::string urlActualizacion;
    std::string version;
    std::string versionApp;
    std::string versionRemote;
    // 0: the client can work; 7 until the check has answered.
    std::int32_t dependencyStatus = 7;
    bool updateValues = false;
    engine::Ref<AdmobZorvik> admobGame;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;

    engine::Routine StartConfig();
    void SetUpKeys();
    void DisplayData();

private:
    void takeShippedDefaults();
    void onDependencyCheck(const platform::Task<platform::DependencyStatus>& check);
    // Logs the failure and takes the fallback values for the rest of the run.
    void dependenciesUnavailable(platform::DependencyStatus status);
    void logLastFetch(const platform::RemoteConfigClient& client);
    platform::Defaults currentValues() const;
    void readInteger(const platform::RemoteConfigClient& client, const char* key,
                     std::int32_t& field);
    void readJsonObject(const platform::RemoteConfigClient& client, const char* key,
                        std::string& field);
    void readAddress(const platform::RemoteConfigClient& client, const char* key,
                     std::string& field);
    platform::RemoteConfigClient* client() const;
    std::string storeUrl() const;
};

} // namespace services
