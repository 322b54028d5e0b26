/*
 * Plays sounds through a loopback output, so that tests can measure what would be heard as well as
 * inspect the manager's state. In the fixture's tests time passes only in Hear, which steps the
 * engine and renders the same span of audio. A Sound handle turns false once its sound is gone,
 * and the tests use that to see that sounds clean up after themselves.
 */
#include "core/manager_sound.h"

#include <gmock/gmock.h>

#include "core/main_config.h"
#include "core/manager_items.h"
#include "core/manager_user.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

namespace {

using Sound = ManagerSound::Sound;
using testing::ElementsAre;

constexpr float kFrame = 0.02f;
constexpr float kAudible = 0.01f;

class SoundManager : public testing::Test {
 protected:
  // The record is loaded first because narrations are looked up by its language. The clips below
  // are members, so they already exist when this runs. With 0.5 for music and 0.8 overall, music
  // plays at 0.4.
  void SetUp() override {
    ManagerUser::DataLoad();
    Audio::Open(Audio::Output::Loopback);
    ManagerSound::SetValues(0.5f, 1, 1, 0.8f);
  }
  void TearDown() override { Engine::Shutdown(); }

  /// Plays on, and gives the loudest sample that was heard.
  static float Hear(float seconds) {
    float peak = 0;
    for (float time = 0; time < seconds; time += kFrame) {
      Engine::Step(kFrame);
      for (const float sample : Audio::RenderLoopback(kFrame))
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  static bool IsHeard() {
    // The first two frames are dropped, as they may still hold the tail of a sound just stopped.
    Hear(2 * kFrame);
    return Hear(0.4f) > kAudible;
  }

  const AudioClip music_ = AudioClip::Load("kit/music/title");
  const AudioClip effect_ = AudioClip::Load("kit/sounds/crowd");
  const AudioClip greeting_ = Narration("title_greeting");
};

TEST_F(SoundManager, NarrationsTakeTurnsAndCleanUp) {
  const Sound sounds[] = {ManagerSound::PlayNarration(greeting_),
                          ManagerSound::PlayNarration("name_olu"),
                          ManagerSound::PlayNarration(greeting_)};
  EXPECT_FALSE(ManagerSound::PlayNarration("unheard_of"));
  for (size_t turn = 0; turn < std::size(sounds); ++turn) {
    // Narrations already finished are skipped, as their handles are false and must not be
    // dereferenced.
    for (size_t i = turn; i < std::size(sounds); ++i)
      EXPECT_EQ(sounds[i]->source.IsPlaying(), i == turn);
    EXPECT_GT(Hear(sounds[turn]->clip.Length() + kFrame), kAudible);
    EXPECT_FALSE(sounds[turn]);
  }
  EXPECT_TRUE(ManagerSound::NarrationsL.empty());
  EXPECT_FALSE(IsHeard());

  EXPECT_FALSE(Narration("unheard_of"));
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("unheard_of")));
}

TEST_F(SoundManager, MusicReplacesMusicEffectsOverlapAndBothOutliveTheScene) {
  const Sound oldMusic = ManagerSound::PlayBackground(music_);
  const Sound music = ManagerSound::PlayBackground(AudioClip::Load("kit/sounds/pop"));
  const Sound first = ManagerSound::PlayEffect(effect_), second = ManagerSound::PlayEffect(effect_);
  Scenes::Register("Next", [](Node&) {});
  Scenes::Load("Next", Scenes::Mode::Single);
  Hear(1);
  EXPECT_FALSE(oldMusic);
  EXPECT_TRUE(music->source.IsPlaying() && first->source.IsPlaying() && second->source.IsPlaying());
  EXPECT_THAT(ManagerSound::Channels[1], ElementsAre(second, first));
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE, 2);
  EXPECT_FALSE(ManagerSound::PlaySound(effect_, false, 12, ManagerSound::FLAG_PRIORITY_HIGH, 2));

  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  EXPECT_TRUE(IsHeard());
  ManagerSound::StopAll();
  EXPECT_FALSE(IsHeard());
}

TEST_F(SoundManager, StoppingATypeEndsItsWholeQueue) {
  for (int i = 0; i < 3; ++i) ManagerSound::PlayNarration(greeting_);
  // A gap in the middle of the queue must not keep StopType from reaching the entries behind it.
  Destroy(ManagerSound::NarrationsL[1]->node());
  Hear(kFrame);
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  EXPECT_TRUE(ManagerSound::NarrationsL.empty() && ManagerSound::Channels[2].empty());
  EXPECT_FALSE(IsHeard());
}

TEST_F(SoundManager, MutingSilencesOnlyTheMusic) {
  ManagerSound::PlayBackground(music_);
  EXPECT_TRUE(IsHeard());
  // Mute toggles and returns the new state. Music started while muted is silent too, and gets 0.5
  // * 0.8 when the mute is lifted.
  EXPECT_TRUE(ManagerSound::Mute());
  EXPECT_FALSE(IsHeard());
  const Sound music = ManagerSound::PlayBackground(music_);
  EXPECT_FALSE(IsHeard());
  ManagerSound::PlayEffect(effect_);
  EXPECT_TRUE(IsHeard());
  EXPECT_FALSE(ManagerSound::Mute());
  EXPECT_FLOAT_EQ(music->source.Volume(), 0.4f);
}

TEST_F(SoundManager, VolumesAreClampedVariedAndFaded) {
  const Sound effect = ManagerSound::PlayEffect(effect_);
  // 50 is read as a percentage, and results are held between 0 and 1. The last case leaves the
  // effect at 0.8, so halfway through the one-second fade below it is at 0.4.
  for (const auto& [given, stored] : {std::pair{0.7f, 0.7f}, {50, 0.5f}, {-3, 0}, {250, 1}}) {
    ManagerSound::SetEffectVolume(given);
    EXPECT_FLOAT_EQ(effect->source.Volume(), 0.8f * stored) << given;
  }
  effect->Stop(1);
  Hear(0.5f);
  EXPECT_NEAR(effect->source.Volume(), 0.4f, 0.03f);
  Hear(0.55f);
  EXPECT_FALSE(effect);

  const Sound varied =
      ManagerSound::Setup{.clip = effect_, .pitchRange{2, 3}, .volumeRange{0.1f, 0.2f}}.Play();
  // The tolerances are half of each range plus 0.001 for rounding.
  EXPECT_NEAR(varied->source.Pitch(), 2.5f, 0.501f);
  EXPECT_NEAR(varied->source.Volume(), 0.15f, 0.051f);
  EXPECT_FALSE(ManagerSound::Setup().Play());
}

TEST_F(SoundManager, ALanguageChangeLetsTheNarrationFinish) {
  const Sound english = ManagerSound::PlayNarration(greeting_);
  Hear(0.2f);
  ManagerUser::ChangeLanguage("de");
  // The same clip object now yields the German recording, so playing looks it up again in the
  // current language.
  const Sound german = ManagerSound::PlayNarration(greeting_);
  EXPECT_EQ(german->clip.Path(), "Narrations/de/title_greeting");
  Hear(0.1f);
  EXPECT_GT(Hear(1), kAudible);
  EXPECT_TRUE(english->source.IsPlaying());
  EXPECT_FALSE(german->source.IsPlaying());
}

TEST(Narrations, EveryOneIsSpokenInEveryLanguage) {
  // A scene names a narration by its English clip, and a pet by its name.
  std::vector<std::string> names;
  for (const AudioClip clip : AudioClip::LoadAll("Narrations/en")) names.push_back(clip.Name());
  ManagerItems::Initialize();
  // A copy, so that lower-casing does not change the shared list of pets.
  for (Animal pet : ManagerItems::items) {
    std::ranges::transform(pet.Name, pet.Name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
    names.push_back(pet.Name);
  }
  // Without this an empty folder would let the test pass with hardly anything checked.
  ASSERT_GT(names.size(), 100u);
  for (const std::string& language : MainConfig::Languages) {
    ManagerUser::UserInfo.Language = language;
    // Setting Language directly does not go through ChangeLanguage, so the narrations are loaded
    // explicitly.
    ManagerSound::LoadNarrations();
    for (const std::string& name : names) {
      EXPECT_GT(ManagerSound::FindNarration(name).Length(), 0.15f) << language << " " << name;
    }
  }
}

}  // namespace
