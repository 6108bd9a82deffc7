/*
 * Parses the sample configuration with the client's own document parser and compares it with the
 * shipped resources, so a change to a question list or the catalogue has to be made in the sample
 * too.
 */
#include "engine/Resources.hpp"
#include "platform/RemoteConfigDocument.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The sample document that operators copy carries our shipped content, word for word.
TEST(RemoteConfigSampleTest, TheSampleCarriesTheShippedQuestionsAndCatalogue) {
    engine::Resources assets(engine::Resources::defaultRoot());
    const auto text = assets.text("remote-config.sample.json");
    ASSERT_TRUE(text);
    std::string error;
    const auto values = platform::RemoteConfigDocument::parse(*text, error);
    ASSERT_TRUE(values) << error;
    const std::pair<const char*, const char*> lists[] = {
        {"p_Cochinadas", "TXTs/02_COCHINADAS"}, {"p_General", "TXTs/01_TEM_GEN"},
        {"p_MalaPersona", "TXTs/03_MALA_PER"},  {"p_Manias", "TXTs/04_MANIAS"},
        {"p_Miedos", "TXTs/05_MIEDOS"},         {"p_Salud", "TXTs/06_SALUD_DIETAS"},
        {"p_Tiesos", "TXTs/07_TIESOS"},         {"p_Vacaciones", "TXTs/08_VACAS"},
    };
    for (const auto& [key, resource] : lists) {
        SCOPED_TRACE(key);
        // An absent resource turns into "?", which differs from a real list, and at() throws on an
        // absent key; neither passes unnoticed.
        EXPECT_EQ(values->at(key), assets.text(resource).value_or("?"));
    }
    // Compared as parsed JSON, so spacing and the order of members do not matter.
    EXPECT_EQ(nlohmann::json::parse(values->at("cross_promotion")),
              nlohmann::json::parse(assets.text("content/cross_promotion").value_or("?")));
    // The parser hands numbers over as text, and std::stoi throws on text that does not start with
    // a number or exceeds int.
    for (const char* key : {"interstitial_remaining", "publi_conectar_mandos", "publicidad_test"}) {
        EXPECT_NO_THROW(std::stoi(values->at(key))) << key;
    }
    // For these keys presence is enough; their contents are left open.
    for (const char* key : {"GamesData", "test", "TextDisclaimerEng", "TextDisclaimerSpain",
                            "urlActualizacion", "version", "main_title_name"}) {
        EXPECT_TRUE(values->count(key)) << key;
    }
}

} // namespace
