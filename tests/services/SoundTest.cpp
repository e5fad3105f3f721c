/*
 * Plays clips and music without a device by pulling samples from the mixer and looking at their
 * peak. Effects are judged by what can be heard, fades by the volume of the two sources while time
 * is passed by hand.
 */
#include <gtest/gtest.h>

#include "platform/Enums.h"
#include "support/TestServices.h"

namespace {

struct SoundTest : testing::Test, TestServices {
    /// The loudest sample of the next half second.
    int Listen() {
        // Mixing also moves playback on by half a second, which some tests use without looking at
        // the result.
        std::vector<std::int16_t> samples(AudioMixer::SAMPLE_RATE / 2);
        mixer.Mix(samples);
        return std::ranges::max(samples);
    }
};

TEST_F(SoundTest, EveryClipCanBeHeard) {
    for (const Sound clip : EnumValues<Sound>()) {
        sound.PlaySound(clip);
        EXPECT_EQ(Listen() > 2000, clip != Sound::None) << EnumName(clip);
        // Stopped so that its tail is not taken for the next clip.
        sound.Source(clip).Stop();
    }
}

TEST_F(SoundTest, AnOverridingEffectStopsTheOthersAndSoundOffStillVibrates) {
    sound.PlaySound(Sound::Goal);
    sound.PlaySound(Sound::Click, false, true);
    // Lets the click run out. Silence after it proves that the goal sound was stopped too.
    Listen();
    EXPECT_TRUE(mixer.IsSilent());

    int vibrations = 0;
    const Subscription feeling = mixer.vibrated.Subscribe([&] { ++vibrations; });
    sound.vibrationEnabled = true;
    sound.SetSoundEnabled(false);
    sound.PlaySound(Sound::Goal, true);
    EXPECT_TRUE(mixer.IsSilent());
    EXPECT_EQ(vibrations, 1);
}

TEST_F(SoundTest, OneTrackFadesOutBeforeTheNextFadesIn) {
    const AudioSource& menu = sound.Source(Sound::MenuMusic);
    const AudioSource& team = sound.Source(Sound::TeamMusic);
    sound.PlayMusic(Sound::MenuMusic);
    PassSeconds(1.1);
    sound.PlayMusic(Sound::TeamMusic);
    PassSeconds(0.5);
    // Half way down, at half the 0.4 that the next track ends at, and that track has not yet
    // begun.
    EXPECT_NEAR(menu.volume, 0.2, 0.03);
    EXPECT_FALSE(team.IsPlaying());
    PassSeconds(1.7);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FLOAT_EQ(team.volume, 0.4F);

    sound.SetSoundEnabled(false);
    EXPECT_TRUE(mixer.IsSilent());
    sound.SetSoundEnabled(true);
    EXPECT_TRUE(team.IsPlaying());
}

TEST_F(SoundTest, ATrackStartedAgainDuringItsFadeOutKeepsPlaying) {
    sound.PlayMusic(Sound::TeamMusic);
    sound.FadeCurrentMusic();
    // Must call off the fade under way, or the track would be silent after two seconds.
    sound.PlayMusic(Sound::TeamMusic);
    PassSeconds(2);
    EXPECT_GT(Listen(), 0);
}

}  // namespace
