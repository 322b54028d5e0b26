/*
 * Builds the levels of a game in which animal cards belong to habitat boxes. A table gives each
 * level its habitats, grid, rounds and box size. Build adds the controller and the camera first,
 * because the onlooker is placed by what the camera shows, then hands the controller its animals
 * and pictures, and the measures and factories for cards and boxes.
 */
#include "games/pictures/quiz/scene.h"

#include "games/pictures/onlooker.h"
#include "games/pictures/quiz/controller.h"
#include "games/pictures/quiz/dwellers.h"
#include "games/pictures/quiz/templates.h"
#include "kit/picture_list.h"
#include "kit/ratios.h"
#include "kit/widgets/level_frame.h"

namespace Quiz {
namespace {

using enum Trait;

struct LevelSetup {
  std::initializer_list<Trait> habitats;
  int columns, rows, rounds;
  Vec2 box;  ///< In world units.
};

const std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {{Sea, Savannah}, 2, 2, 3, {4.6f, 3.1f}},
    {{Forest, Desert, Sea}, 3, 2, 3, {4.4f, 2.45f}},
    {{IceRock, Savannah, River}, 3, 2, 4, {4.4f, 2.45f}},
    {{Mountain, IceRock, Wetlands, Desert}, 3, 3, 3, {4, 1.83f}},
    {{Mountain, Forest, Savannah, Desert, Sea}, 3, 3, 4, {3.8f, 1.8f}},
}};

void SetHabitats(Controller& game, const LevelSetup& setup) {
  game.availableTraits = setup.habitats;
  game.totalTraits = std::ssize(setup.habitats);
  Dwellers dwellers = ReadDwellers(LevelFile::Read(kAnimalsFile), LevelFile::Read(kLabelsFile),
                                   game.availableTraits);
  // Refusing does not leave the function: the habitats are still loaded and the list still goes to
  // NeedPictures.
  if (!dwellers.fault.empty()) game.Refuse(dwellers.fault);
  game.animals = std::move(dwellers.animals);
  game.translations = std::move(dwellers.names);
  std::vector<std::string> pictures = std::move(dwellers.pictures);
  for (const Trait trait : setup.habitats) {
    const std::string name = NameOf(trait);
    // The path enters the list first and the sprite is loaded from there, so the list names the
    // very picture in use.
    pictures.push_back("games/pictures/quiz/habitats/" + name);
    game.traits.push_back({trait, Sprite::Load(pictures.back()), name});
  }
  // A child tells the animals apart, and the habitats too, by their pictures.
  NeedPictures(game, pictures);
}

void LayOutTable(Node& scene, Controller& game, const LevelSetup& setup) {
  constexpr float kWidestGrid = 6.6f, kLargestCard = 2.7f;
  game.totalCols = setup.columns;
  game.totalCards = setup.columns * setup.rows;
  // Three columns give 6.6 / 3 = 2.2. Two would give 3.3, so the cap of 2.7 applies.
  game.cardDistance = std::min(kLargestCard, kWidestGrid / setup.columns);
  const Vec2 middle{Ratios::squared ? -2.5f : -2.1f, 0};
  // The centre of the first column and the top row. Three columns 2.2 apart start 2.2 left of the
  // middle, and two rows start 1.1 above it.
  game.posCardsx = middle.x - game.cardDistance * (setup.columns - 1) / 2;
  game.posCardsy = middle.y + game.cardDistance * (setup.rows - 1) / 2;
  game.cardPrefab = [room = game.cardDistance] { return MakeCard(room); };
  game.cardsParent = scene.AddChild("Cards");

  game.answerSize = setup.box.y;
  game.answerPadding = 0.16f;
  game.answerPrefab = [size = setup.box] { return MakeAnswer(size); };
  game.answersParent = scene.AddChild("Answers");
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Quiz").Add<Controller>();
  game.cam =
      AddLevelFrame(scene, game, {Cast::Rumi, "games/pictures/quiz/camp", "quiz_instruction"});
  game.iterations = setup.rounds;
  game.tutorial = level == 0;
  game.hand = AddHand(scene);

  // Up, so that the column clears the back button, and left where Rumi is to be seen.
  Node& eye = game.cam->node();
  eye.SetPosition(eye.Position() + Vec3{Ratios::squared ? 0.f : -1.1f, 0.6f});
  SetHabitats(game, setup);
  LayOutTable(scene, game, setup);

  // The view is read after the camera has moved, so its left edge is the final one. An edge at -8
  // puts the feet at -6.1, and for an edge beyond -9.7 they stay at -7.8.
  const Vec3 feet{std::max(game.cam->View().min.x + 1.9f, -7.8f), -3.7f};
  game.characterSpine = AddOnlooker(scene, Cast::Rumi, {.position = feet, .scale = 0.82f});
}

}  // namespace

void RegisterScenes() { RegisterLevels("Quiz", Build); }

}  // namespace Quiz
