/*
 * Plays the piano and safari games with simulated taps and tests the readers of their data files.
 * PianoPlay compares a falling note's height with the key line to choose when to press, and counts
 * wrong answers through Level::OnAnswerWrong; SafariPlay follows which animals show up in the
 * spots. The reader tests pass JSON text to ReadSongs or ReadHerd and compare the fault that comes
 * back. Where a whole level must be refused, a Scenes::loaded handler spoils its controller first,
 * and the test expects one logged error and the Menu scene.
 */
#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "games/arcade/safari/controller.h"
#include "games/arcade/safari/herd.h"
#include "games/damaged_data.h"
#include "menu/finish/finish_screen.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_player.h"
#include "platform/storage/assets.h"
#include "platform/time/time.h"
#include "playtest/player.h"
#include "playtest/players/piano_player.h"

namespace {

// The parameter is the shift in timing for the TEST_P alone; the TEST_F tests share the fixture
// but have no parameter, so they must not call GetParam.
class PianoPlay : public testing::TestWithParam<float> {
 protected:
  void Open(const std::string& scene) {
    Child::Open(scene);
    game = Child::Find<Piano::Controller>();
    Level::OnAnswerWrong.Add([this](Level&) { ++wrongs; });
    // Lowest and Height need an active note, so the first one is awaited here.
    ASSERT_TRUE(Child::WaitUntil([this] { return !game->ActiveNotes().empty(); }));
  }

  Piano::Note& Lowest() const { return *game->ActiveNotes().front(); }
  // Above zero while the note is over the key line, and shrinking as it falls.
  float Height() const { return Lowest().node().Position().y - game->KeyLine(); }
  void Press(int key) const { Child::Tap(game->keys[key]->node()); }

  Ref<Piano::Controller> game;
  int wrongs = 0;
};

TEST_P(PianoPlay, TheFastestLevelIsWonWithAChildsTiming) {
  Open("Piano4");
  while (!game->gameFinished) {
    // Asked in every frame, so that the helper can catch the moment of each note. The shift moves
    // the presses off the ideal time, and neither direction may cost a wrong answer.
    PlayDueNote(*game, GetParam());
    Child::Frame();
  }
  EXPECT_TRUE(game->victory);
  EXPECT_EQ(wrongs, 0);
}
INSTANTIATE_TEST_SUITE_P(EarlyAndLate, PianoPlay, testing::Values(-0.15f, 0.15f));

TEST_F(PianoPlay, PressesAreGradedByLaneAndDistance) {
  Open("Piano0");
  // Held as a Ref because it turns false once the note is destroyed, which is checked below.
  const Ref first = Lowest();
  // The remainder keeps the neighbouring lane within the 8 keys: for lane 7 it is key 0.
  Press((first->id + 1) % 8);
  Press(first->id);
  EXPECT_EQ(wrongs, 2) << "another lane, then too soon";

  // Just inside soonDistance a press is accepted, but for half a point. A note played at the key
  // line, as in the next test, gives a whole one.
  Child::WaitUntil([this] { return Height() < game->soonDistance; });
  Press(first->id);
  EXPECT_FALSE(first);
  EXPECT_EQ(game->SongScore(), 0.5f);
  EXPECT_FALSE(game->hand);
}

TEST_F(PianoPlay, ANotePlayedInItsLastFrameTakesNoOtherWithIt) {
  Open("Piano0");
  // noteSpeed / 60 is the fall in one frame at 60 frames a second, so the note is about to cross
  // the key line.
  Child::WaitUntil([this] { return Height() < game->noteSpeed / 60; });
  // Taken before the press, since the played note leaves the list and the second moves up to the
  // front.
  const Ref<Piano::Note> second = game->ActiveNotes().at(1);
  Press(Lowest().id);
  EXPECT_EQ(game->SongScore(), 1);
  EXPECT_EQ(second, &Lowest());
}

TEST_F(PianoPlay, ASongThatIsOnlyWatchedIsADefeat) {
  Open("Piano0");
  // The longer limit of 90 lets the whole song run out.
  ASSERT_TRUE(Child::WaitUntil([] { return bool(Menu::FinishScreen::Instance); }, 90));
  EXPECT_FALSE(Menu::FinishScreen::game_result_victory);
  // Notes that pass unplayed lose the song but raise no OnAnswerWrong.
  EXPECT_EQ(wrongs, 0);
}

TEST(PianoSongs, AMalformedFileIsRefusedWithItsReason) {
  const auto read = [](const char* song) {
    return Piano::ReadSongs(LevelFile::Parse(fmt::format(R"({{"songs": [{}]}})", song)), 8);
  };
  // The good song touches the limits: key 8 and a beat of 4 are accepted, while 9 and 4.5 are
  // refused below, as are 0 for either.
  EXPECT_EQ(read(R"({"notes": [1, 8], "rithm": [0.5, 4]})").fault, "");
  for (const char* song :
       {R"({"notes": [9], "rithm": [1]})", R"({"notes": [0], "rithm": [1]})",
        R"({"notes": [1.5], "rithm": [1]})", R"({"notes": ["2"], "rithm": [1]})",
        R"({"notes": [1, 2], "rithm": [1]})", R"({"notes": [1], "rithm": ["x"]})",
        R"({"notes": [1], "rithm": [0]})", R"({"notes": [1], "rithm": [-1]})",
        R"({"notes": [1], "rithm": [1e300]})", R"({"notes": [1], "rithm": [4.5]})", "{}"}) {
    const Piano::SongBook book = read(song);
    EXPECT_THAT(book.fault, testing::StartsWith("has a song")) << song;
    EXPECT_TRUE(book.songs.empty()) << song;
  }
  // An empty optional stands for a file that could not be found, which gets another reason than
  // one that is no JSON.
  for (const auto& [file, fault] :
       {std::pair<std::optional<std::string>, const char*>{std::nullopt, "is missing"},
        {"{", "is damaged"},
        {R"({"songs": []})", "lists no songs"}}) {
    EXPECT_EQ(Piano::ReadSongs(LevelFile::Parse(file), 8).fault, fault);
  }
}

TEST(PianoSongs, ALevelWhoseSongsCannotBePlayedGoesBackToTheMenu) {
  // Runs before the controller reads its songs, so the level starts with a file that does not
  // exist. Scenes without a piano pass through unchanged.
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) {
    for (auto* game : scene.GetAllInChildren<Piano::Controller>()) game->songFile = "missing.json";
  });
  Child::Open("Piano1");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"Piano1\""),
                                                  testing::HasSubstr("missing.json is missing"))));
}

TEST(PianoSongs, TheKeysAreAScaleInTune) {
  Audio::Open(Audio::Output::Loopback);
  // Distance of each key from A at 440 Hz: -9 is the C below it, about 262 Hz, and 3 the C above,
  // which makes a C major scale.
  constexpr std::array kSemitonesFromA{-9, -7, -5, -4, -2, 0, 2, 3};
  for (size_t key = 0; key < kSemitonesFromA.size(); ++key) {
    AudioPlayer player;
    player.clip = AudioClip::Load(fmt::format("games/arcade/piano/keys/key{}", key + 1));
    player.Play();
    const std::vector<float> mix = Audio::RenderLoopback(0.5f);
    // Measures how much of one pitch the sound holds. Each sample is laid along a direction that
    // turns at that pitch; a matching tone adds up to a long vector, while others cancel out. At
    // 48000 samples a second, 440 Hz would turn 3.3 degrees per sample. The mix interleaves two
    // channels, and the even indices take the first.
    const auto strength = [&mix](float semitones) {
      const float turn = 360 * 440 * std::exp2(semitones / 12) / Audio::kLoopbackRate;
      Vec2 sum;
      for (size_t i = 0; i < mix.size() / 2; ++i) sum += Vec2::FromAngle(turn * i) * mix[2 * i];
      return sum.Length();
    };
    const float pitch = kSemitonesFromA[key];
    // The key must sound three times stronger at its own pitch than 0.3 semitones to either side.
    // For the lowest key that is under 5 Hz, which half a second of sound can still tell apart.
    EXPECT_GT(strength(pitch), 3 * std::max(strength(pitch - 0.3f), strength(pitch + 0.3f))) << key;
  }
}

class SafariPlay : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Safari2");
    game = Child::Find<Safari::Controller>();
  }

  Ref<Safari::Controller> game;
};

TEST_F(SafariPlay, AnotherAnimalTakesNoPhotoAndTheWantedOneSoonComes) {
  Ref<Safari::Spot> other;
  std::map<Safari::Spot*, bool> wasShown;
  int wrongInARow = 0, longestRun = 0;
  Child::WaitUntil(
      [&] {
        for (const auto& spot : game->spots) {
          // exchange stores the present state and returns the one before, so a spot counts just in
          // the frame in which it appears and not for as long as it stays up.
          if (std::exchange(wasShown[spot.Get()], spot->shown) || !spot->shown) continue;
          wrongInARow = spot->animal == game->CurrentTarget() ? 0 : wrongInARow + 1;
          longestRun = std::max(longestRun, wrongInARow);
          other = spot;
        }
        // Waits for a longest run equal to the limit and, after more than 60 seconds, for a moment
        // when the last animal to appear is a wrong one. A run beyond the limit never satisfies
        // this, so the wait times out and the check below fails.
        return longestRun == game->maxWrongAnimals && wrongInARow == 1 && Time::Now() > 60;
      },
      120);
  EXPECT_EQ(longestRun, game->maxWrongAnimals);
  Child::Wait(0.5f);
  Child::Tap(ScreenPoint(other->graphic->node(), {0, 90}));
  // Still at the first target, so the tap on the wrong animal took no photo.
  EXPECT_EQ(game->currentLevel, 0);
}

TEST_F(SafariPlay, TapsAfterTheEndDoNothingAndARestartBeginsAnew) {
  ASSERT_EQ(PlayLevel(), Outcome::Won);
  // Called directly, as a late tap would; the photos stay at one for each round.
  game->ClickAnimal(game->CurrentTarget());
  EXPECT_EQ(game->fotosParent->ChildCount(), game->iterations);

  game->Restart();
  Child::Frame();
  EXPECT_EQ(game->fotosParent->ChildCount(), 0);
  EXPECT_EQ(game->targetImage->sprite, game->animals[game->CurrentTarget()].foto);
}

TEST(SafariPlaces, APlaceWithoutAnimalsIsRefused) {
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) {
    for (auto* game : scene.GetAllInChildren<Safari::Controller>()) game->animals.clear();
  });
  Child::Open("Safari1");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Safari1\"")));
}

TEST(SafariPlaces, TheFileGivesThePlaceItsAnimalsOrWhyTheyCannotBeShown) {
  // The animations that the rig of each animal has to offer.
  constexpr std::string_view kManners[]{"Idle", "Hop"};
  const auto read = [&](const std::string& animals) {
    const std::string text = fmt::format(R"({{"savannah": {{"animals": [{}]}}}})", animals);
    return Safari::ReadHerd(LevelFile::Parse(text), "savannah", kManners);
  };
  const Safari::Herd good = read(R"("zebra", "giraffe")");
  ASSERT_EQ(good.fault, "");
  EXPECT_EQ(good.skins,
            (std::vector<std::string>{"games/arcade/safari/zebra", "games/arcade/safari/giraffe"}));

  Assets::StandIn("games/arcade/safari/bare.skin.json", R"({"rig": "safari", "bones": []})");
  Assets::StandIn("games/arcade/safari/blank.skin.json",
                  R"({"rig": "safari", "bones": [{"name": "body", "sprite": "no/picture"}]})");
  Assets::StandIn("games/arcade/safari/stiff.skin.json",
                  R"({"rig": "lock", "bones": [{"name": "body"}]})");
  Assets::StandIn("games/arcade/safari/torn.skin.json", R"({"rig": )");
  Assets::StandIn("games/arcade/safari/far.skin.json",
                  R"({"rig": "far", "bones": [{"name": "body"}]})");
  Assets::StandIn("rigs/far.json", R"({"animations": {"Idle": {"bones": {"body": {"rotate":
      [[0, 3600]]}}}, "Hop": {"bones": {"body": {"y": [[0, 0], [0.5, 600]]}}}}})");
  for (const auto& [animals, fault] : std::initializer_list<std::pair<const char*, const char*>>{
           {"", "places.json has no animals in \"savannah\""},
           {R"("zebra", "zebra")", "places.json names an animal of \"savannah\" twice"},
           {"3", "by no name"},
           {R"("unicorn")", "games/arcade/safari/unicorn.skin.json is missing"},
           {R"("torn")", "games/arcade/safari/torn.skin.json is damaged"},
           {R"("bare")", "bare.skin.json has no bones"},
           {R"("blank")", "blank.skin.json names no picture \"no/picture\""},
           {R"("stiff")", "rigs/lock.json has no animation \"Idle\""},
           {R"("far")",
            "rigs/far.json has an animation \"Hop\" that takes the figure out of sight"},
       }) {
    const Safari::Herd refused = read(animals);
    // The empty string lists no animals, and 3 is a number where a name is due. A fault leaves no
    // skins, not even those of good animals.
    EXPECT_THAT(refused.fault, testing::HasSubstr(fault)) << animals;
    EXPECT_TRUE(refused.skins.empty()) << animals;
  }
  EXPECT_EQ(Safari::ReadHerd(LevelFile::Parse("{"), "savannah", kManners).fault,
            "games/arcade/safari/places.json is damaged");
}

TEST(SafariPlaces, ACoverThatIsNoPictureIsLeftOutWithOneLine) {
  const Json place = Json::Parse(*Assets::Read(Safari::kPlacesFile)).value();
  std::vector<Json::Member> places = place.Members();
  // Two of the three covers do not exist, but one line is expected, naming the first. The real
  // animals are kept, so that nothing else about the place is at fault.
  places[0].second =
      Json::Object({{"animals", place["savannah"]["animals"]},
                    {"covers", Json::Array({"no/bush", "kit/scenery/rock", "no/rock"})}});
  // The edit above took the first place to be savannah; this stops the test if the file's order
  // has changed.
  ASSERT_EQ(places[0].first, "savannah");
  Assets::StandIn(Safari::kPlacesFile, Json::Object(places).Write());
  Child::Open("Safari0");
  Child::Wait(1);
  EXPECT_EQ(ManagerScenes::activeScene, "Safari0");
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"no/bush\"")));
}

INSTANTIATE_TEST_SUITE_P(Safari, DamagedData, EveryDamageOf({{"Safari0", Safari::kPlacesFile}}),
                         DamagedDataName);
INSTANTIATE_TEST_SUITE_P(SafariRigs, DamagedData,
                         EveryDamageOfRigs({{"Safari4", "rigs/safari.json"}}), DamagedDataName);
INSTANTIATE_TEST_SUITE_P(SafariSkins, DamagedData,
                         EveryDamageOfSkins({{"Safari0", "games/arcade/safari/zebra.skin.json"}}),
                         DamagedDataName);

}  // namespace
