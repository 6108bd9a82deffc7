/*
 * Checks that controls play their sounds through a shared source found by its "Sound" tag, not
 * through a source of their own. A control looks that source up, keeps a reference to it and plays
 * clips on it as one-shots. The tests read these back from the recording device's lines, also
 * after the control or the source is gone.
 */
#include "MusicFixture.hpp"
#include "shell/SuenaDesdeFuera.hpp"

#include <gtest/gtest.h>

namespace musictest {
namespace {

class MusicSharedSoundTest : public MusicFixture {
protected:
    GameObject& soundSource(const std::string& name) {
        GameObject& o = engine().createObject(name);
        o.setTag("Sound");
        // Keeps the source quiet until a control plays something on it.
        o.addComponent<AudioSource>().playOnAwake = false;
        return o;
    }

    std::vector<std::string> oneShots() const {
        std::vector<std::string> lines;
        for (const std::string& line : audio->lines()) {
            if (line.starts_with("oneshot")) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(MusicSharedSoundTest, AControlSoundIsHeardToItsEndAfterTheControlIsGone) {
    GameObject& shared = soundSource("Sound");
    GameObject& button = engine().createObject("Boton");
    auto& sounder = button.addComponent<shell::SuenaDesdeFuera>();
    t.step();
    EXPECT_EQ(sounder.objetoPadreSonidos.get(), &shared);

    sounder.SonarDesdeFuera(clip("click"));
    // The voice belongs to the shared source, so the click must outlive the button that asked for
    // it.
    engine().destroy(button);
    t.step();
    EXPECT_EQ(oneShots(), (std::vector<std::string>{"oneshot click 1.00"}));
    EXPECT_EQ(audio->liveCount(), 1u);
}

TEST_F(MusicSharedSoundTest, TheSharedSourceIsLookedUpAgainOnceItsSceneIsGone) {
    GameObject& first = soundSource("Sound");
    auto& sounder = engine().createObject("Boton").addComponent<shell::SuenaDesdeFuera>();
    t.step();
    engine().destroy(first);
    t.step();
    // Created after the last frame, so the new lookup has to happen inside the SonarDesdeFuera
    // call. The object has another name but the same tag.
    GameObject& second = soundSource("Sound2");
    sounder.SonarDesdeFuera(clip("click"));
    EXPECT_EQ(sounder.objetoPadreSonidos.get(), &second);
    EXPECT_EQ(oneShots().size(), 1u);
}

TEST_F(MusicSharedSoundTest, WithoutASharedSourceOrClipNothingPlays) {
    auto& sounder = engine().createObject("Boton").addComponent<shell::SuenaDesdeFuera>();
    t.step();
    sounder.SonarDesdeFuera(clip("click"));
    soundSource("Sound");
    // Now a source exists but the clip is null, the other half of the condition.
    sounder.SonarDesdeFuera(nullptr);
    EXPECT_TRUE(oneShots().empty());
}

TEST_F(MusicSharedSoundTest, TheMusicSettingDoesNotSilenceTheSharedSource) {
    GameObject& shared = soundSource("Sound");
    auto& sounder = engine().createObject("Boton").addComponent<shell::SuenaDesdeFuera>();
    auto& toggleOne = toggle("AjustesMusica");
    t.step();
    // With nothing stored the music counts as on, so this one tap switches it off. Only sources
    // tagged "musica" are affected.
    toggleOne.ConmutaSonido();
    sounder.SonarDesdeFuera(clip("click"));
    EXPECT_FLOAT_EQ(shared.getComponent<AudioSource>()->volume, 1.0f);
    EXPECT_EQ(oneShots(), (std::vector<std::string>{"oneshot click 1.00"}));
}

} // namespace
} // namespace musictest
