/*
 * Covers sorting animal cards into habitat boxes: dragging, the data and layout of the levels, and
 * the reading of the two files behind them. Tests of a running level go through `Prepare`, which
 * hands out a controller before its first frame, so that changed animals or sizes take effect when
 * the level starts. The reader is tested on its own, with JSON given as text.
 */
#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "games/damaged_data.h"
#include "games/pictures/quiz/controller.h"
#include "games/pictures/quiz/dwellers.h"
#include "playtest/player.h"

namespace Quiz {
namespace {

/// Loads a scene and stops before its first frame, so that its data can be changed.
Controller& Prepare(const std::string& scene) {
  // The reference that is returned belongs to this scene and must not be used once another is
  // loaded.
  ManagerScenes::LoadScene(scene);
  Scenes::RunPendingOperations();
  return *Child::Find<Controller>();
}

TEST(HabitatQuiz, AStrayCardSlidesBackAndOnlyAWrongBoxIsAMistake) {
  Child::Open("Quiz0", {.language = "de"});
  const Ref game = Child::Find<Controller>();
  const Ref card = Child::Find<Card>();
  EXPECT_EQ(game->GetAnswer(Trait::Sea)->traitText->text, "Meer");
  int mistakes = 0;
  Level::OnAnswerWrong.Add([&](Level&) { ++mistakes; });

  const Vec2 home = ScreenPoint(card->node());
  // The comparison serves as an index: if box 0 is the right one it gives 1, otherwise 0, so the
  // box chosen never matches the card.
  const Ref wrongBox = game->answers[game->answers[0]->trait == card->trait];
  for (const Vec2 target : {Vec2{200, 600}, ScreenPoint(wrongBox->node())}) {
    // Runs at the start of both rounds, so in the second it proves that the drop beside the boxes
    // was no mistake.
    EXPECT_EQ(mistakes, 0);
    Child::Drag(home, target, 1);
    Child::Wait(1);
    EXPECT_LT(Distance(ScreenPoint(card->node()), home), 0.1f);
  }
  EXPECT_EQ(mistakes, 1);
  EXPECT_EQ(game->remainingCards, game->totalCards);
}

TEST(HabitatQuiz, EveryLevelFillsItsGridAndGivesEachBoxAChoiceOfAnimals) {
  Child::Open("Quiz0");
  for (const char* scene : {"Quiz0", "Quiz1", "Quiz2", "Quiz3", "Quiz4"}) {
    const Controller& game = Prepare(scene);
    // Strictly more animals than cards, so that a round always leaves some out.
    EXPECT_GT(std::ssize(game.animals), game.totalCards) << scene;
    for (const Trait trait : game.availableTraits) {
      EXPECT_GE(std::ranges::count(game.animals, trait, &Animal::trait), 2) << scene;
    }
  }
}

TEST(HabitatQuiz, ATallColumnShrinksToTheScreenAndFiveBoxesHaveTheirOwnPlace) {
  Child::Open("Quiz0");
  const struct {
    const char* scene;
    float scale;
    Vec2 top;
  } cases[] = {
      // Four boxes of 2.35 with gaps of 0.3 are 10.3 high, for a view of 10.
      {"Quiz3", 5 / 5.15f, {4, 5}},
      {"Quiz4", 0.8f, {5, 3.5f}},
  };
  for (const auto& [scene, scale, top] : cases) {
    Controller& game = Prepare(scene);
    // The sizes have to be set before the frame below, in which the column is laid out.
    game.answerSize = 2.35f;
    game.answerPadding = 0.3f;
    Child::Frame();
    ASSERT_FLOAT_EQ(game.cam->orthographicSize, 5) << scene;
    EXPECT_NEAR(game.answersParent->LocalScale().y, scale, 1e-4f) << scene;
    EXPECT_LT(Distance(game.answersParent->Position().xy(), top), 1e-4f) << scene;
  }
}

TEST(HabitatQuiz, ARoundCountsTheCardsDealtAndNoneAtAllIsRefused) {
  Child::Open("Quiz0");
  // With only two animals left, the round has to end after the cards that were really dealt.
  Prepare("Quiz1").animals.resize(2);
  EXPECT_EQ(PlayLevel(), Outcome::Won);
  Child::Wait(1);

  Prepare("Quiz2").animals.clear();
  Child::Wait(1);
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Quiz2")));
}

TEST(HabitatQuiz, TheFilesGiveTheAnimalsAndNamesOfTheHabitatsOrWhyTheyCannot) {
  // Only these two boxes are on offer. The river is a known habitat but not one of them, so the
  // crab counts as living in the sea alone.
  constexpr Trait kOffered[]{Trait::Sea, Trait::Forest};
  const std::string names = R"({"sea": {"en": "Sea"}, "forest": {"en": "Forest", "de": 3}})";
  const auto read = [&](const std::string& animals, const std::string& labels) {
    return ReadDwellers(LevelFile::Parse(animals), LevelFile::Parse(labels), kOffered);
  };
  const Dwellers good =
      read(R"({"sea": {"crab": ["river"], "frog": ["forest"]}, "forest": {"fox": []}})", names);
  ASSERT_EQ(good.fault, "");
  ASSERT_EQ(good.animals.size(), 2u) << "the frog is at home in two of the boxes";
  EXPECT_EQ(good.animals[1].trait, Trait::Forest);
  ASSERT_EQ(good.names.size(), 2u);
  EXPECT_EQ(good.names[1].size(), 1u) << "a name that is no text is left out";

  // Each case gives both files and part of the reason. In the sixth, crab and fox each live in
  // both boxes, so neither has a single right answer. In the eighth, the sea loses its one name
  // because it is no text. The longest label is 512 bytes, and the case uses 513.
  const struct {
    std::string animals, labels;
    std::string fault;
  } kCases[]{
      {R"({"sea": {"crab": []}})", names, "animals.json has no animals of the habitat \"forest\""},
      {R"({"sea": {"crab": []}, "forest": {}})", names, "has no animals of the habitat"},
      {R"({"sea": {"crab": []}, "forest": {"unicorn-ish": []}})", names,
       "has an animal \"unicorn-ish\" that is no picture"},
      {R"({"sea": {"crab": ["moon"]}, "forest": {"fox": []}})", names,
       "gives \"crab\" a home that is no habitat"},
      {R"({"sea": {"crab": [3]}, "forest": {"fox": []}})", names, "a home that is no habitat"},
      {R"({"sea": {"crab": ["forest"]}, "forest": {"fox": ["sea"]}})", names,
       "has no animal at home in only one"},
      {R"({"sea": {"crab": []}, "forest": {"fox": []}})", R"({"sea": {"en": "Sea"}})",
       "habitats.labels.json has no names of the habitat \"forest\""},
      {R"({"sea": {"crab": []}, "forest": {"fox": []}})", R"({"sea": {"en": 1}, "forest": {}})",
       "labels.json has no names of the habitat \"sea\""},
      {R"({"sea": {"crab": []}, "forest": {"fox": []}})",
       fmt::format(R"({{"sea": {{"en": "Sea"}}, "forest": {{"en": "{}"}}}})",
                   std::string(kLongestLabel + 1, 'W')),
       "labels.json has a label of \"forest\" longer than 512 bytes in en"},
      {"[", names, "animals.json is damaged"},
      {"{}", "", "labels.json is damaged"},
  };
  for (const auto& [animals, labels, fault] : kCases) {
    const Dwellers refused = read(animals, labels);
    EXPECT_THAT(refused.fault, testing::HasSubstr(fault)) << animals;
    // A refusal must not hand over the animals read before the fault was met.
    EXPECT_TRUE(refused.animals.empty()) << animals;
  }
}

INSTANTIATE_TEST_SUITE_P(Quiz, DamagedData,
                         EveryDamageOf({{"Quiz2", kAnimalsFile}, {"Quiz2", kLabelsFile}}),
                         DamagedDataName);

}  // namespace
}  // namespace Quiz
