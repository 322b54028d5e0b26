/*
 * Builds the five levels of the game, which share one controller and differ in their boards,
 * lesson and instruction. Build fills the controller in a fixed order: camera and frame first,
 * then templates, boards and sounds, then the character, the finger mark and the hand. Later steps
 * read what earlier ones stored, such as the camera's view and the line colours. A level's first
 * board is also stored in one of the controller's tutorial fields, by which the tutorial later
 * recognises it.
 */
#include "games/paths/flow/scene.h"

#include "games/paths/flow/boards.h"
#include "games/paths/flow/templates.h"
#include "kit/ratios.h"
#include "kit/widgets/level_frame.h"
#include "platform/physics/collider.h"

namespace Flow {
namespace {

/// The upper right square that the back button takes, in design pixels (see the level frame).
constexpr float kBackButtonCorner = 130;

struct LevelSetup {
  std::array<const char*, 5> boards;         ///< By their names in boards.json.
  Controller::Board Controller::* tutorial;  ///< What the first of them teaches.
  const char* instruction = "flow_instruction";
};

// The row number is the level number given to Build. The tutorial fields do not follow that order:
// the second level fills tutorial3 and the last one tutorial2.
constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {{"First line", "Round the corner", "Two rows", "Two columns", "The long way"},
     &Controller::tutorial1},
    {{"Making room", "First gap", "Three fruits", "Round the edge", "Two gaps"},
     &Controller::tutorial3},
    {{"First hedge", "Zigzag", "Hedge garden", "The nook", "Four fruits"},
     &Controller::tutorial4,
     "flow_hedges"},
    {{"First burrow", "Next door", "Two islands", "Underpass", "Secret garden"},
     &Controller::tutorial5,
     "flow_tunnels"},
    {{"The big garden", "Rainbow", "Five fruits", "Under the river", "Everything"},
     &Controller::tutorial2},
}};

// SetTemplates must have run, because the number of line colours is passed on as a limit for the
// boards. On a fault the game is refused, and its levels, iterations and tutorial stay as they
// were.
void SetBoards(Controller& game, const LevelSetup& setup) {
  BoardList list =
      ReadBoards(LevelFile::Read(kBoardsFile), setup.boards, std::ssize(game.line_colors));
  if (!list.fault.empty()) return game.Refuse(kBoardsFile, list.fault);
  game.levels = std::move(list.boards);
  game.iterations = std::ssize(game.levels);
  game.*setup.tutorial = game.levels.front();
}

void SetSounds(Controller& game) {
  game.cutPathSound = {.clip = AudioClip::Load("kit/sounds/pick"), .pitchRange = {0.9f, 1.1f}};
  game.ballThrowSound = {.clip = AudioClip::Load("kit/sounds/throw"), .pitchRange = {0.85f, 1.25f}};
  game.addPathSound = AudioClip::Load("kit/sounds/tick");
  game.finishPathSound = AudioClip::Load("kit/sounds/good");
  game.finishGridSound = AudioClip::Load("kit/sounds/complete");
  game.portalSound = AudioClip::Load("kit/sounds/portal");
}

/// Momo stands in the strip at the left, throws the fruit and cheers.
Skeleton& AddMomo(Node& scene, Controller& game) {
  constexpr float kStripShare = 0.28f, kFullSizeStrip = 5.8f;
  const Rect view = game.cam->View();
  game.char_width = view.Width() * kStripShare;

  // A little behind the board, so that an enlarged board takes the presses where it covers him.
  const Vec3 feet{view.min.x + game.char_width * 0.5f, -4.1f, 1};
  // The character shrinks with a narrow strip but does not grow past full size. A view 10 units
  // wide gives a strip of 2.8 and a scale of about 0.48; from about 20.7 units on, the scale is 1.
  const float scale = std::min(1.f, game.char_width / kFullSizeStrip);
  Skeleton& momo = AddCharacter(scene, Cast::Momo, {.position = feet, .scale = scale});
  // The offset is half the box's height, which puts its lower edge at the feet, the node's origin.
  momo.node().Add<BoxCollider>(Vec2{4.6f, 5.4f}).offset = {0, 2.7f};
  game.spineClick = momo.node().Add<Click>();
  game.hideTransform = momo.node().AddChild("Fruit", {.position = {1, 1.6f}});
  game.EventFinishGrid.Add(&momo, [&momo] { momo.PlayOnce("win"); });
  game.EventClickSpine.Add(&momo, [&momo] { momo.PlayOnce("happy"); });
  return momo;
}

/// Without a gesture, the hand keeps tapping Momo's tummy.
void PointAt(Hand& hand, const Skeleton& momo, const Camera& camera) {
  // The point is worked out once, in screen pixels, so the character must already stand in his
  // place.
  hand.Pos(camera.WorldToScreen(momo.node().LocalToWorld({0, 1.4f})));
  Animator& animator = *hand.animator;
  animator.AddState("Invite", Clip().Call(0, [&hand] { hand.ClickStatic(); }));
  animator.defaultState = "Invite";
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Flow").Add<Controller>();
  game.cam =
      AddLevelFrame(scene, game, {Cast::Momo, "games/paths/flow/orchard", setup.instruction});
  game.margin_size = Ratios::squared ? 1.4f : 0.9f;
  game.button_corner = kBackButtonCorner / kPixelsPerUnit;
  SetTemplates(game);
  SetBoards(game, setup);
  SetSounds(game);

  const Skeleton& momo = AddMomo(scene, game);
  game.circleImage =
      AddBox(AddCanvas(scene, "Finger"), {.size = {130, 130}}, kWhite, RoundedBox::kRound);
  game.hand = AddHand(scene);
  // Of the levels, only the last fills tutorial2, and only if its boards could be read. This has
  // to follow SetBoards and AddMomo.
  if (game.tutorial2) PointAt(*game.hand, momo, *game.cam);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Flow", Build); }

}  // namespace Flow
