/*
 * Checks music and effects by what Audio lists as looping and played, then the sound library by
 * its samples. The controls are static and outlast a test, so tests that switch something off or
 * pause it also undo that.
 */
#include <cstring>

#include "game/control/OptionControl.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Resources.h"
#include "quernkit/sound/SoundControl.h"
#include "shell/ShellTest.h"

namespace gorvane {
namespace {

class Sounds : public ShellTest {
protected:
    Sounds() {
        for (const Sound* sound : {&town, &battle, &latch}) SoundControl::register_(sound->class_name, *sound);
        SoundControl::setMainBgm("bgm_town");
    }

    const Sound town{"bgm_town"}, battle{"bgm_battle"}, latch{"option_onoff"};
};

TEST_F(Sounds, SwitchingMusicOnPlaysTheMainMusic) {
    SoundControl::playBgm("bgm_town");
    SoundControl::playBgm("bgm_battle");
    EXPECT_THAT(Audio::looping(), ElementsAre("bgm_battle"));
    OptionControl::toggleBgm();
    // Asked for while music is off, this stays silent and is not what comes back: switching on
    // starts the main music set in the fixture.
    SoundControl::playBgm("bgm_battle");
    EXPECT_THAT(Audio::looping(), IsEmpty());
    OptionControl::toggleBgm();
    EXPECT_THAT(Audio::looping(), ElementsAre("bgm_town"));
}

TEST_F(Sounds, SwitchingEffectsOffIsHeardAndOnIsNot) {
    // What earlier tests played stays in the list, so only what this one adds counts.
    const std::deque<std::string> before = Audio::played();
    OptionControl::toggleEfx();
    const std::deque<std::string> heard = Audio::played();
    // The effect must be started before the switch takes hold, or switching off would silence its
    // own sound.
    EXPECT_NE(heard, before);
    EXPECT_EQ(heard.back(), "option_onoff");
    OptionControl::toggleEfx();
    EXPECT_EQ(Audio::played(), heard);
    EXPECT_EQ(SoundControl::play("unknown"), nullptr);
}

TEST_F(Sounds, ThePauseIsSilentAndOneLoopComesBack) {
    SoundControl::playBgm("bgm_town");
    SoundControl::pause();
    // Music asked for during the pause is remembered and replaces the town's on resuming.
    SoundControl::playBgm("bgm_battle");
    EXPECT_EQ(SoundControl::play("option_onoff"), nullptr);
    EXPECT_THAT(Audio::looping(), IsEmpty());

    SoundControl::resume();
    // Resuming twice must not start a second loop.
    SoundControl::resume();
    EXPECT_THAT(Audio::looping(), ElementsAre("bgm_battle"));
    SoundControl::stopBgm();
    EXPECT_THAT(Audio::looping(), IsEmpty());
}

TEST_F(Sounds, ALibraryThatIsCutShortAddsNothing) {
    // The first entry is complete, but the second promises 8 bytes and has 4. The good one must
    // not be registered either.
    EXPECT_FALSE(SoundLibrary::load(writeFile("cut.lib", cat(SoundLibrary::SIGNATURE, "\nwhole 4\nabcdcut 8\nabcd"))));
    EXPECT_EQ(SoundLibrary::find("whole"), nullptr);
}

TEST_F(Sounds, TheTunesAreAudibleAndLoopWithoutAClick) {
    ASSERT_TRUE(SoundLibrary::load(applicationPath("resource/Sound.lib")));
    for (const char* tune : {"Intro", "Town", "Battle"}) {
        const Sound* sound = SoundLibrary::find(cat("game.sound.bgm.", tune));
        ASSERT_NE(sound, nullptr) << tune;
        const std::string bytes = SoundLibrary::samplesOf(*sound);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());

        const int peak = *std::ranges::max_element(samples);
        // Loud enough to hear, and below the 16-bit limit of 32,767.
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(5'000), testing::Lt(30'000))) << tune;
        // Compares the first sample with the same channel in the last frame. A jump of more than a
        // twentieth of the peak, 500 for a peak of 10,000, would click at the seam.
        EXPECT_NEAR(samples.front(), samples[samples.size() - Sound::CHANNELS], peak / 20) << tune;
    }
}

}  // namespace
}  // namespace gorvane
