/*
 * Plays clips into a loopback output and measures the rendered mix, so loudness, silence and loops
 * are checked as numbers without a sound device. Rendering moves playback on, which means that
 * consecutive calls hear consecutive stretches of sound. The decoder tests read clips directly,
 * some of them replaced by altered bytes through Assets::StandIn. The last test opens a real
 * device with no driver available.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <list>
#include <numeric>
#include <span>
#include <sstream>

#include "platform/audio/audio_player.h"
#include "platform/audio/decoder.h"
#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "support/ogg_pages.h"

namespace {

constexpr float kSilence = 1e-3f;

// The largest distance from zero in either direction, or 0 for an empty mix.
float Peak(std::span<const float> mix) {
  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Hear(float seconds) { return Peak(Audio::RenderLoopback(seconds)); }

/// The limiter looks ahead, so the mix lags a little behind a change.
float HearSettled(float seconds) {
  Hear(0.02f);
  return Hear(seconds);
}

class Sound : public testing::Test {
 protected:
  // The fixture's members are built before this runs and destroyed after TearDown, so the clips
  // and the player must cope with an output that is not open.
  void SetUp() override { Audio::Open(Audio::Output::Loopback); }
  void TearDown() override { Audio::Close(); }

  const AudioClip effect_ = AudioClip::Load("kit/sounds/victory");
  const AudioClip music_ = AudioClip::Load("kit/music/map");
  AudioPlayer player_;
};

TEST_F(Sound, ClipsAreFoundByNameAndFolder) {
  EXPECT_EQ(effect_.Name(), "victory");
  EXPECT_THAT(AudioClip::LoadAll("kit/sounds"), testing::Contains(effect_));
  EXPECT_TRUE(AudioClip::LoadAll("kit/sound").empty());
  EXPECT_FALSE(AudioClip::Load("kit/sounds/nothing"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("kit/sounds/nothing")));
}

TEST_F(Sound, VolumePitchAndPauseAreHeard) {
  player_.clip = effect_;
  player_.SetVolume(0.5f);
  player_.Play();
  const float half = Hear(effect_.Length());
  EXPECT_GT(half, 0.02f);
  EXPECT_LT(HearSettled(0.2f), kSilence);

  player_.SetVolume(0.25f);
  player_.SetPitch(4);
  player_.Play();
  player_.Pause();
  EXPECT_LT(HearSettled(1), kSilence);
  player_.Resume();
  // Unloading the clip must not cut off a player that is in the middle of it.
  effect_.Unload();
  // At pitch 4 the clip takes a quarter of its length, and volume 0.25 against 0.5 should give
  // half the peak.
  EXPECT_NEAR(Hear(effect_.Length() / 4) / half, 0.5f, 0.15f);
  EXPECT_LT(HearSettled(0.2f), kSilence);
}

TEST_F(Sound, MusicLoopsWithoutLosingASampleThroughStalls) {
  constexpr float kVolume = 0.25f;  // Leaves the limiter idle.
  const Samples whole = Decoder(music_, false).ReadAll();
  // The decoded clip and the mix must share rate and channels, or the size of one would not be a
  // full lap in the other.
  ASSERT_EQ(whole.rate, Audio::kLoopbackRate);
  ASSERT_EQ(whole.channels, Audio::kLoopbackChannels);
  player_.clip = music_;
  player_.loop = true;
  player_.SetVolume(kVolume);
  player_.Play();
  const std::vector<float> mix = Audio::RenderLoopback(music_.Length() + 2);

  // The same second of the tune, on both sides of the seam.
  const std::span<const float> first = std::span(mix).subspan(whole.rate, 2 * whole.rate);
  float difference = 0;
  for (const float& sample : first) {
    // Indexing from the sample's own address reads the mix one lap later. The span lies inside the
    // mix, so this stays in bounds: with two channels it needs 3 * rate values beyond a lap, and
    // the two extra seconds supply 4 * rate.
    difference = std::max(difference, std::abs(sample - (&sample)[whole.values.size()]));
  }
  // Two silent stretches would match as well, so the tune must be audible here.
  EXPECT_GT(Peak(first), 0.01f);
  EXPECT_LT(difference, kSilence);
}

TEST_F(Sound, StarvedMusicStartsAgain) {
  player_.clip = music_;
  player_.SetPitch(4);  // Uses up the queue between two feeds.
  player_.Play();
  Hear(1);
  EXPECT_GT(HearSettled(0.1f), 0.01f);
  player_.Stop();
  EXPECT_LT(HearSettled(0.5f), kSilence);
}

TEST_F(Sound, APileOfSoundsDoesNotClip) {
  std::list<AudioPlayer> players(12);
  for (AudioPlayer& player : players) {
    player.clip = effect_;
    player.Play();
  }
  const std::vector<float> mix = Audio::RenderLoopback(1);
  // The lower bound shows that the pile is still loud, the upper one that it stays at full scale,
  // with a little room for rounding.
  EXPECT_GT(Peak(mix), 0.5f);
  EXPECT_LE(Peak(mix), 1.001f);
}

/// Claims that a reader once sized its buffer by: it threw, ran out of memory, or took 8 GB.
constexpr int64_t kClaimsOfAges[] = {int64_t(1) << 62, int64_t(1) << 33, int64_t(1) << 31};

TEST_F(Sound, AClipThatClaimsToLastForAgesIsNamedOnceAndNotHeard) {
  for (const AudioClip& clip : {effect_, music_}) {  // Decoded whole, and as it plays.
    const std::string file = clip.Path() + ".ogg";
    const std::string bytes = Assets::Read(file).value();
    for (const int64_t claim : kClaimsOfAges) {
      Audio::Open(Audio::Output::Loopback);
      Assets::StandIn(file, ClaimingFrames(bytes, claim));
      player_.clip = clip;
      player_.Play();
      // The second Play meets the same fault and must not log it again.
      player_.Play();
      EXPECT_LT(Hear(0.5f), kSilence);
      EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::AllOf(
                                         testing::HasSubstr(file),
                                         testing::HasSubstr(fmt::format("claims {}", claim)))));
    }
    // Puts the real bytes back, so later loads do not meet the last claim.
    Assets::StandIn(file, bytes);
  }
}

TEST(Decoder, TellsAMissingClipFromADamagedOne) {
  const AudioClip clip = AudioClip::Load("kit/sounds/good");
  // An empty optional makes the file missing. The other case begins with the marker of an Ogg
  // page, but no sound follows.
  const std::pair<std::optional<std::string>, const char*> kCases[] = {
      {std::nullopt, "kit/sounds/good.ogg is missing"},
      {"OggS, but not a sound", "kit/sounds/good.ogg is damaged: it cannot be decoded"},
  };
  for (const auto& [bytes, line] : kCases) {
    Assets::StandIn("kit/sounds/good.ogg", bytes);
    const Decoder decoder(clip, false);
    EXPECT_FALSE(decoder);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(line)));
  }
}

/// A file that ends before the frame that it claims to end on, here for a page that is lost, loops
/// at its true end.
TEST(Decoder, LoopsAClipThatHoldsLessThanItClaims) {
  const AudioClip clip = AudioClip::Load("kit/sounds/complete");
  std::vector<std::string> pages = OggPages(Assets::Read(clip.Path() + ".ogg").value());
  // Drops the page before the last. The last page carries the final frame position, so the file
  // still claims its full length.
  pages.erase(pages.end() - 2);
  Assets::StandIn(clip.Path() + ".ogg", std::accumulate(pages.begin(), pages.end(), std::string()));
  const Samples whole = Decoder(clip, false).ReadAll();
  ASSERT_FALSE(whole.values.empty());

  Decoder looped(clip, true);
  // Read counts frames while values holds one entry per channel: 1000 stereo values are 500
  // frames, so two laps ask for 1000 frames.
  const Samples twice = looped.Read(2 * std::ssize(whole.values) / whole.channels);
  // The size is asserted first because std::equal would otherwise read past the end of a short
  // result.
  ASSERT_EQ(twice.values.size(), 2 * whole.values.size());
  EXPECT_TRUE(std::equal(whole.values.begin(), whole.values.end(),
                         twice.values.begin() + std::ssize(whole.values)));
}

/// The index and the files were baked together, so no clip is refused for its length.
TEST(Decoder, TakesEveryShippedClip) {
  std::istringstream index(Assets::Read("clips.tsv").value());
  int clips = 0;
  // The first read stops at the tab and the second takes the rest of the line; the loop ends when
  // either fails.
  for (std::string name, length; std::getline(index, name, '\t') && std::getline(index, length);) {
    const AudioClip clip = AudioClip::Load(name);
    EXPECT_TRUE(Decoder(clip, false)) << name;
    ++clips;
  }
  EXPECT_GT(clips, 1000);
}

TEST(NoSoundDevice, PlaysSilently) {
  // Must be set before the device is opened. It names no real driver, so OpenAL Soft finds none,
  // and it stays set for the rest of the process.
  setenv("ALSOFT_DRIVERS", "none", true);
  testing::internal::CaptureStderr();
  Audio::Open(Audio::Output::Device);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  AudioPlayer player;
  player.clip = AudioClip::Load("kit/music/map");
  player.Play();
  Audio::Update();
  // Without a device the player must still keep its state, or code that waits for a sound would
  // see it end at once.
  EXPECT_TRUE(player.IsPlaying());
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  Audio::Close();
}

}  // namespace
