/*
 * Fills the fields of the one live holder first from the shipped files and then from the remote
 * configuration. awake claims the singleton and fills what the scene left empty; start has the
 * dependencies checked, and when they are available StartConfig registers the current fields as
 * defaults, fetches, activates and reads the values back through SetUpKeys. The table kKeys drives
 * both the registering and the reading, so the two use the same field for a key. A number, address
 * or JSON object that does not read as one leaves its field as it was.
 */
#include "services/RemoteConfigMain.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Singleton.hpp"
#include "platform/RemoteConfigValues.hpp"
#include "platform/Settings.hpp"
#include "platform/UrlOpener.hpp"
#include "services/AdmobZorvik.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace services {

namespace {

using StringField = std::string RemoteConfigMain::*;
using SharedField = engine::SharedText RemoteConfigMain::*;
using IntegerField = std::int32_t RemoteConfigMain::*;

// Decides which member pointer of a RemoteKey is used and how the delivered value is treated: the
// two text kinds are taken as they come, JsonObject and Address must pass a test first, and
// Integer is cut to a whole number within 32 bits.
enum class KeyKind { Text, SharedText, JsonObject, Integer, Address };

// Each entry sets the one pointer its kind calls for: integer for Integer, shared for SharedText,
// text for the other three. currentValues and SetUpKeys follow that pointer without testing it, so
// kind and pointer must agree in a new entry.
struct RemoteKey {
    const char* key;
    KeyKind kind;
    StringField text = nullptr;
    IntegerField integer = nullptr;
    SharedField shared = nullptr;
};

// Registered as defaults and read back in this order.
const std::array<RemoteKey, 18> kKeys = {{
    {"p_Cochinadas", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_Cochinadas},
    {"p_General", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_General},
    {"p_MalaPersona", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_MalaPersona},
    {"p_Manias", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_Manias},
    {"p_Miedos", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_Miedos},
    {"p_Salud", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_Salud},
    {"p_Tiesos", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_Tiesos},
    {"p_Vacaciones", KeyKind::SharedText, nullptr, nullptr, &RemoteConfigMain::p_Vacaciones},
    {"cross_promotion", KeyKind::JsonObject, &RemoteConfigMain::moreGames},
    {"GamesData", KeyKind::Text, &RemoteConfigMain::GamesData},
    {"interstitial_remaining", KeyKind::Integer, nullptr,
     &RemoteConfigMain::interstitial_remaining},
    {"publi_conectar_mandos", KeyKind::Integer, nullptr, &RemoteConfigMain::publi_conectar_mandos},
    {"publicidad_test", KeyKind::Integer, nullptr, &RemoteConfigMain::publicidad_test},
    {"test", KeyKind::Text, &RemoteConfigMain::test},
    {"TextDisclaimerEng", KeyKind::Text, &RemoteConfigMain::TextDisclaimerEng},
    {"TextDisclaimerSpain", KeyKind::Text, &RemoteConfigMain::TextDisclaimerSpain},
    {"urlActualizacion", KeyKind::Address, &RemoteConfigMain::urlActualizacion},
    {"version", KeyKind::Text, &RemoteConfigMain::version},
}};

// Holds only SharedText fields; moreGames is a plain string, so takeShippedDefaults fills it in a
// call of its own.
struct ShippedDefault {
    SharedField field;
    const char* resource;
};

// Our own content, read where it ships so that the defaults never drift from it.
const std::array<ShippedDefault, 8> kShippedDefaults = {{
    {&RemoteConfigMain::p_Cochinadas, "TXTs/02_COCHINADAS"},
    {&RemoteConfigMain::p_General, "TXTs/01_TEM_GEN"},
    {&RemoteConfigMain::p_MalaPersona, "TXTs/03_MALA_PER"},
    {&RemoteConfigMain::p_Manias, "TXTs/04_MANIAS"},
    {&RemoteConfigMain::p_Miedos, "TXTs/05_MIEDOS"},
    {&RemoteConfigMain::p_Salud, "TXTs/06_SALUD_DIETAS"},
    {&RemoteConfigMain::p_Tiesos, "TXTs/07_TIESOS"},
    {&RemoteConfigMain::p_Vacaciones, "TXTs/08_VACAS"},
}};
constexpr const char* kShippedCrossPromotion = "content/cross_promotion";

constexpr const char* kTag = "REMOTE_CONFIG";
// Preference that SetUpKeys writes only while it has no entry.
constexpr const char* kStoredVersion = "VERSION_TIENDA";
constexpr const char* kAppVersion = PARTYGAME_VERSION;

// A field the scene left empty takes the shipped file (std::string or engine::SharedText).
template <class Field>
void takeShippedDefault(engine::Engine& e, const char* resource, Field& field) {
    if (!field.empty()) {
        return; // set by the scene
    }
    if (std::optional<std::string> text = e.resources().text(resource)) {
        field = std::move(*text);
    } else {
        e.log().warning(std::string("RemoteConfigMain: the default ") + resource +
                        " is missing; it stays empty");
    }
}

// std::to_string writes six decimals, so 3000000000 starts as "3000000000.000000". Erasing the
// trailing zeros leaves "3000000000.", and then the point goes too. The point stops the erasing
// before it reaches the zeros of the whole part.
std::string numberText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace

void RemoteConfigMain::declareOperations(engine::OperationTable& table) {
    table.add("SetUpKeys", &RemoteConfigMain::SetUpKeys);
    table.add("DisplayData", &RemoteConfigMain::DisplayData);
}

void RemoteConfigMain::awake() {
    // A copy that loses the claim gets neither the tag nor the defaults, and start turns it away
    // as well.
    if (engine::claimSingleton(*this, instance)) {
        gameObject().setTag(kTag);
        takeShippedDefaults();
    }
}

// Has to run before StartConfig, because currentValues hands these fields to the client as its
// defaults. A value set in the scene is kept throughout.
void RemoteConfigMain::takeShippedDefaults() {
    for (const ShippedDefault& shipped : kShippedDefaults) {
        takeShippedDefault(engine(), shipped.resource, this->*shipped.field);
    }
    takeShippedDefault(engine(), kShippedCrossPromotion, moreGames);
    if (urlActualizacion.empty()) {
        urlActualizacion = storeUrl();
    }
    if (version.empty()) {
        version = kAppVersion;
    }
}

void RemoteConfigMain::start() {
    if (instance.get() != this) {
        return; // a later copy, on its way out
    }
    versionApp = kAppVersion;
    platform::RemoteConfigClient* remote = client();
    if (!remote) {
        engine().log().warning("RemoteConfigMain: no remote configuration client; the "
                               "dependency check counts as failed");
        // Takes the same path as a failed check, so the fallback values are in place when start
        // returns.
        dependenciesUnavailable(platform::DependencyStatus::UnavailableOther);
        return;
    }
    // The check may end after this object is destroyed. The callback therefore holds a weak
    // reference and does nothing once it reads null, where a captured this would dangle.
    engine::Ref<RemoteConfigMain> self(*this);
    remote->checkAndFixDependencies().then(
        [self](const platform::Task<platform::DependencyStatus>& check) {
            if (RemoteConfigMain* holder = self.get()) {
                holder->onDependencyCheck(check);
            }
        });
}

// Turns the outcome of the check into either the fallback values or the start of StartConfig, then
// logs how it ended.
void RemoteConfigMain::onDependencyCheck(const platform::Task<platform::DependencyStatus>& check) {
    // A check that did not complete has no answer: it counts as an unspecified failure.
    const platform::DependencyStatus status =
        check.isCompleted() ? check.result() : platform::DependencyStatus::UnavailableOther;
    if (status != platform::DependencyStatus::Available) {
        dependenciesUnavailable(status);
    } else {
        dependencyStatus = 0;
        startRoutine(StartConfig());
    }
    // These messages tell how the check task passed in has ended; StartConfig logs nothing about
    // the outcome of its own fetch.
    engine::Log& log = engine().log();
    if (check.isCancelled()) {
        log.warning("Fetch canceled.");
    } else if (check.isFaulted()) {
        log.warning("Fetch encountered an error.");
    } else if (check.isCompleted()) {
        log.info("Fetch completed successfully!");
    }
    if (platform::RemoteConfigClient* remote = client()) {
        logLastFetch(*remote);
    }
}

// Puts fixed fallbacks in place, overwriting even what the scene set: 5 for
// interstitial_remaining, 0 for publicidad_test, and the app's own version and store address. The
// other remote fields keep what they held, and the status is stored as its enum number.
void RemoteConfigMain::dependenciesUnavailable(platform::DependencyStatus status) {
    dependencyStatus = static_cast<std::int32_t>(status);
    engine().log().error("Could not resolve all remote configuration dependencies: " +
                         std::string(platform::dependencyStatusName(status)));
    interstitial_remaining = 5;
    publicidad_test = 0;
    version = kAppVersion;
    urlActualizacion = storeUrl();
}

// Only reports and changes no field. A failure for a reason other than the two named here, or no
// fetch yet, logs nothing.
void RemoteConfigMain::logLastFetch(const platform::RemoteConfigClient& remote) {
    const platform::ConfigInfo info = remote.info();
    engine::Log& log = engine().log();
    switch (info.lastFetchStatus) {
    case platform::LastFetchStatus::Success:
        log.info("Remote data loaded and ready (last fetch time " +
                 platform::formatUtc(info.fetchTime) + ").");
        break;
    case platform::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
            log.info("Fetch throttled until " + platform::formatUtc(info.throttledEndTime));
        } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
            log.info("Fetch failed for unknown reason");
        }
        break;
    case platform::LastFetchStatus::Pending:
        log.info("Latest Fetch call still pending.");
        break;
    case platform::LastFetchStatus::NoFetchYet:
        break;
    }
}

// Runs the steps in a fixed order, each waiting frame by frame for the one before: defaults,
// fetch, activate, read back. The loops ask only whether a task is finished, not how it ended, so
// the routine then goes on to the next step in either case.
engine::Routine RemoteConfigMain::StartConfig() {
    // Asked again before each call on the client, because frames pass between the steps and the
    // service may be gone by then. A pointer kept from the first step could be stale.
    auto lost = [this] {
        if (client()) {
            return false;
        }
        engine().log().warning("RemoteConfigMain: the remote configuration client went away");
        return true;
    };
    if (lost()) {
        co_return;
    }
    platform::Task<> defaults = client()->setDefaults(currentValues());
    while (!defaults.finished()) {
        co_await engine::nextFrame();
    }
    if (lost()) {
        co_return;
    }
    platform::Task<> fetched = client()->fetch(std::chrono::milliseconds(0));
    while (!fetched.finished()) {
        co_await engine::nextFrame();
    }
    if (lost()) {
        co_return;
    }
    platform::Task<bool> activated = client()->activate();
    while (!activated.finished()) {
        co_await engine::nextFrame();
    }
    // Needs no check for a lost client first: SetUpKeys handles that itself and leaves the fields
    // as they are.
    SetUpKeys();
    // Set after the fields are read, so that code which sees it set here finds the new values
    // already in place.
    updateValues = true;
    co_await engine::nextFrame();
}

// Offers the values now in the fields as the defaults, so that a key without a remote value reads
// back as what the field already held. Integers are widened to 64 bits on the way.
platform::Defaults RemoteConfigMain::currentValues() const {
    platform::Defaults defaults;
    defaults.reserve(kKeys.size());
    for (const RemoteKey& key : kKeys) {
        if (key.kind == KeyKind::Integer) {
            defaults.emplace_back(key.key, std::int64_t{this->*key.integer});
        } else if (key.kind == KeyKind::SharedText) {
            defaults.emplace_back(key.key, this->*key.shared);
        } else {
            defaults.emplace_back(key.key, this->*key.text);
        }
    }
    return defaults;
}

// Copies each key of the table into its field, then does the work that follows from it: the stored
// version, versionRemote and the ad manager. That second half runs without a client too, using the
// values the fields already have.
void RemoteConfigMain::SetUpKeys() {
    if (platform::RemoteConfigClient* remote = client()) {
        for (const RemoteKey& key : kKeys) {
            switch (key.kind) {
            case KeyKind::Text:
                this->*key.text = remote->getString(key.key);
                break;
            case KeyKind::SharedText:
                this->*key.shared = remote->getText(key.key);
                break;
            case KeyKind::JsonObject:
                readJsonObject(*remote, key.key, this->*key.text);
                break;
            case KeyKind::Address:
                readAddress(*remote, key.key, this->*key.text);
                break;
            case KeyKind::Integer:
                readInteger(*remote, key.key, this->*key.integer);
                break;
            }
        }
    } else {
        engine().log().warning("RemoteConfigMain: no remote configuration client; the fields "
                               "keep their values");
    }
    engine::Prefs& prefs = engine().prefs();
    // An existing entry is left alone, so a newer version delivered later does not replace it
    // here; versionRemote below carries the current one.
    if (!prefs.has(kStoredVersion)) {
        prefs.setString(kStoredVersion, version);
    }
    versionRemote = version;
    // Looked up only while the reference is empty. If no object has the tag yet, it stays empty
    // and the next call tries again.
    if (!admobGame) {
        if (engine::GameObject* ads = engine().findWithTag("ADMOB_ZORVIK")) {
            admobGame = ads->getComponent<AdmobZorvik>();
        }
    }
}

// Cuts the fraction off towards zero and clamps to 32 bits: 7.9 gives 7, -2.5 gives -2, and
// 3000000000 gives 2147483647 with a warning. A text that is not a number leaves the field
// untouched.
void RemoteConfigMain::readInteger(const platform::RemoteConfigClient& remote, const char* key,
                                   std::int32_t& field) {
    const std::string text = remote.getString(key);
    const double value = remote.getDouble(key);
    // NaN has to be caught here: it would pass both range comparisons below as false and reach the
    // cast, whose result is then undefined.
    if (!platform::RemoteConfigValues::isNumber(text) || std::isnan(value)) {
        engine().log().warning(std::string("RemoteConfigMain: \"") + key + "\" is not a number (" +
                               text + "); it stays " + std::to_string(field));
        return;
    }
    const double whole = std::trunc(value);
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    // Compared after the fraction is gone, so 2147483647.5 still counts as in range. An infinite
    // value is clamped like any other that is too large.
    if (whole > kMost || whole < kLeast) {
        field = whole > kMost ? std::numeric_limits<std::int32_t>::max()
                              : std::numeric_limits<std::int32_t>::min();
        engine().log().warning(std::string("RemoteConfigMain: \"") + key + "\" " +
                               numberText(value) + " is beyond 32 bits; " + std::to_string(field) +
                               " is used");
        return;
    }
    field = static_cast<std::int32_t>(whole);
}

void RemoteConfigMain::readJsonObject(const platform::RemoteConfigClient& remote, const char* key,
                                      std::string& field) {
    std::string text = remote.getString(key);
    // With exceptions turned off, malformed text parses to a discarded value, which is no object,
    // so one test refuses both broken JSON and a bare array or number. The parsed form is dropped
    // and the text itself is stored.
    if (!nlohmann::json::parse(text, nullptr, false).is_object()) {
        engine().log().warning(std::string("RemoteConfigMain: the delivered \"") + key +
                               "\" is not a JSON object; the list in use is kept");
        return;
    }
    field = std::move(text);
}

void RemoteConfigMain::readAddress(const platform::RemoteConfigClient& remote, const char* key,
                                   std::string& field) {
    // Goes into every shared text: a web or store address on one line, of a link's length.
    constexpr std::size_t kMostBytes = 2048;
    std::string text = remote.getString(key);
    // The length is tested first, so an overlong text is refused without being examined further.
    // On refusal the field keeps the shipped, scene or earlier address.
    if (text.size() > kMostBytes || !platform::UrlOpener::acceptable(text)) {
        engine().log().warning(std::string("RemoteConfigMain: the delivered \"") + key +
                               "\" is not a web or store address; the address in use is kept");
        return;
    }
    field = std::move(text);
}

// The key read here has no entry in kKeys, so its value goes to the log and into no field.
void RemoteConfigMain::DisplayData() {
    if (platform::RemoteConfigClient* remote = client()) {
        engine().log().info("main_title_name: " + remote->getString("main_title_name"));
    } else {
        engine().log().info("main_title_name: ");
    }
}

// Looked up on each use instead of being stored, because the service can go away during the run.
// The result may be null, and callers test it.
platform::RemoteConfigClient* RemoteConfigMain::client() const {
    return engine().services().get<platform::RemoteConfigClient>();
}

// Without a settings service, the address comes from a default-constructed Settings.
std::string RemoteConfigMain::storeUrl() const {
    const platform::Settings* settings = engine().services().get<platform::Settings>();
    return settings ? settings->storeUrl : platform::Settings{}.storeUrl;
}

} // namespace services
