/*
 * Builds the scene of a level and wires it into a Controller, which then runs the play. Build
 * creates the Controller first, because SetContent, AddField and AddCannon all fill in its refs
 * and settings. The boards are read from the file by the names in kLevels, while the frame,
 * barriers, pointer area and cannon are made in code. Pointer events go straight to the
 * Controller's aiming methods, and the aim points that it computes come back to be drawn by
 * AimDots.
 */
#include "games/arcade/bubbles/scene.h"

#include <cmath>

#include "games/arcade/bubbles/controller.h"
#include "kit/picture_list.h"
#include "kit/ratios.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/render/mask.h"
#include "platform/time/time.h"

namespace Bubbles {
namespace {

const std::string kFolder = "games/arcade/bubbles/";

struct LevelSetup {
  std::array<const char*, 3> boards;  ///< By their names in boards.json.
  bool tutorial = false;
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.boards = {"Two clouds", "Two rows", "Heart"}, .tutorial = true},
    {.boards = {"Flag", "Bunting", "Rainbow"}},
    {.boards = {"Flowers", "Slopes", "Butterfly"}},
    {.boards = {"Ice cream", "Kite", "Tower"}},
    {.boards = {"Jellyfish", "Lanterns", "Rocket"}},
}};

// From back to front, so the aim dots run behind the bubbles of the board.
enum Order { kField, kAim, kBoard, kRim, kOlu, kCannon };

// The field reaches from 5 down to -4.6. Its top has to equal kBoardTop in controller.cpp, or a
// board that has not risen would not start at the frame's upper edge.
constexpr float kFieldTop = 5, kFieldHeight = 9.6f, kCannonY = -3.8f;

/// Draws the aim line as a row of dots that march from the cannon towards where the ball will go.
class AimDots final : public Graphic {
 public:
  explicit AimDots(Ref<LineRenderer> line) : line_(line) {}

 private:
  void Paint(const Painter& painter) const override {
    constexpr float kSpacing = 0.42f, kRadius = 0.085f, kMarchSpeed = 0.9f;  // Units, per second.
    if (!line_) return;
    const std::vector<Vec2>& points = line_->points;
    float carried =
        kSpacing - static_cast<float>(std::fmod(Time::RealNow() * kMarchSpeed, kSpacing));
    // An aim line that has been cleared has no second point, so nothing is drawn.
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = points[i - 1], step = points[i] - from;
      const float length = step.Length();
      for (float at = carried; at < length; at += kSpacing) {
        painter.Disc(from + step * (at / length), kRadius);
      }
      // Keeps the spacing even around a bounce. With the first dot at 0.3 on a stretch 1 long,
      // dots fall at 0.3 and 0.72; the next would be at 1.14, so the new stretch starts with 0.14.
      // Here fmod gives -0.28, and adding 0.42 makes it 0.14.
      carried = std::fmod(carried - length, kSpacing);
      if (carried < 0) carried += kSpacing;
    }
  }

  Ref<LineRenderer> line_;
};

NodePtr MakeBubble() {
  NodePtr node = Node::Make("Bubble");
  auto& bubble = node->Add<Bubble>();
  bubble.collider = node->Add<CircleCollider>(kBallRadius);
  bubble.collider->role = Collider::Role::Solid;
  bubble.collider->takesPointer = false;

  // The animations work on this child, so scaling the picture leaves the collider on the parent
  // node as it is.
  Node& pivot = node->AddChild("Pivot", {.size = {1, 1}});
  bubble.pivot = pivot;
  bubble.spriteRenderer = pivot.Add<Image>();
  bubble.animator = node->Add<Animator>()
                        .AddState("Appear", PopIn(pivot))
                        .AddState("Shine", Bump(pivot, 1.12f))
                        .AddState("Hide", PopOut(pivot));
  bubble.popParticlePrefab = [] { return MakeSparkles(Palette::kYellow.face, 0.9f); };
  return node;
}

BoxCollider& AddBarrier(Node& parent, WildCard::Type type, Vec2 size) {
  Node& node = parent.AddChild("Barrier");
  // The role sits on the collider's own node, where IsWall and Bubble::OnCollisionEnter look for
  // it.
  node.Add<WildCard>(type);
  auto& box = node.Add<BoxCollider>(size);
  box.role = Collider::Role::Solid;
  box.takesPointer = false;
  // Walls send the ball on, as TraceAim draws it; at the ceiling it lands.
  box.bounce = type == WildCard::Type::wall ? 1 : 0;
  return box;
}

/// The pale sky inside the frame, with two clouds that drift across it.
void AddAir(Node& air) {
  constexpr int kBehindClouds = -1;
  AddPicture(air, kFolder + "field", {.anchors = Anchor::kFill}).order = kBehindClouds;
  struct Drifter {
    const char* cloud;
    float y, width, seconds, startAt;
  };
  constexpr Drifter kDrifters[]{{"cloud", 2.6f, 2.2f, 38, 0.3f},
                                {"cloud_small", -0.4f, 1.5f, 29, 0.8f}};
  constexpr float kReach = 5.5f;  // Out of sight on both sides of the 8 units of the field.
  for (const Drifter& drifter : kDrifters) {
    Node& cloud = air.AddChild("Cloud", {.position = {0, drifter.y}});
    Image& image = AddPicture(cloud, std::string("kit/scenery/") + drifter.cloud,
                              {.size = {drifter.width, drifter.width * 0.46f}});
    image.color = kWhite.WithAlpha(0.7f);
    // A cloud starts part of the way across and keeps one speed through the loop. The large one
    // starts at -5.5 + 11 * 0.3 = -2.2, reaches 5.5 after 38 * 0.7 = 26.6 seconds, jumps back to
    // -5.5 and is at -2.2 again at 38.
    const float from = -kReach + 2 * kReach * drifter.startAt;
    const float t = drifter.seconds * (1 - drifter.startAt);
    cloud.Add<Animator>()
        .AddState(
            "Drift",
            Clip()
                .X(cloud,
                   Curve::Linear(
                       {{0, from}, {t, kReach}, {t + 0.01f, -kReach}, {drifter.seconds, from}}))
                .Loop())
        .defaultState = "Drift";
  }
}

void AddField(Node& field, Controller& game) {
  constexpr float kRadius = 0.5f, kRimWidth = 0.18f, kEndless = 60;
  auto& group = field.Add<ColliderGroup>();
  game.bounce_colliders = group;
  Node& frame = field.AddChild("Frame", {{0, kFieldTop - kFieldHeight / 2}, {8, kFieldHeight}});
  group.frame = frame;
  const Placement around{.size = {2 * kRimWidth, 2 * kRimWidth}, .anchors = Anchor::kFill};
  AddBox(frame, around, kWhite.WithAlpha(0.72f), kRadius);
  // Below the aim line, which is below the board.
  Node& air = frame.AddChild("Air", {.anchors = Anchor::kFill});
  air.Add<Mask>().radius = kRadius - kRimWidth;
  air.Add<SortingGroup>(kField);
  AddAir(air);
  RoundedBox& rim = AddBox(frame, around, Palette::kPurple.face, kRadius);
  rim.border = kRimWidth + 0.03f;
  rim.order = kRim;

  // The rows of a tall board that are above the field stay out of sight.
  Node& window = frame.AddChild("Window", {.anchors = Anchor::kFill});
  window.Add<Mask>().radius = kRadius - kRimWidth;
  window.Add<SortingGroup>(kBoard);
  // The middle node undoes the frame's offset of 0.2, so that the board's local position is in the
  // field's coordinates, as CreateGrid and SlideBoard set it.
  game.bubbleParent =
      window.AddChild("Field", {.position = -frame.LocalPosition()}).AddChild("Board");

  group.leftWall = AddBarrier(field, WildCard::Type::wall, {1, kEndless}).node();
  group.rightWall = AddBarrier(field, WildCard::Type::wall, {1, kEndless}).node();
  // One unit high and centred on the board's upper edge, it stops a ball's middle about half a
  // bubble below that edge. The walls belong to the field instead and stay where they are when the
  // board slides.
  group.ceillingCollider = AddBarrier(*game.bubbleParent, WildCard::Type::ceiling, {8, 1});

  // Stays off until CreateGrid has shown the board.
  Node& detection = field.AddChild("Detection", {.position = {0, 1}}).SetActive(false);
  group.detectionCollider = detection.Add<BoxCollider>(Vec2{8, 8});
  auto& pointer = detection.Add<PointerEvents>();
  pointer.pressed.Add(&game, &Controller::OnDetectionDrag);
  pointer.held.Add(&game, &Controller::OnDetectionDrag);
  pointer.released.Add(&game, &Controller::OnDetectionFinish);
  game.detectionObject = detection;
}

void AddCannon(Node& field, Controller& game) {
  AddPicture(field, kFolder + "pieces/wand", {.position = {0, kCannonY}}).order = kRim;
  game.canonBubblePosition = field.AddChild("Cannon", {.position = {0, kCannonY}});
  game.canonBubblePosition->Add<SortingGroup>(kCannon);
  // At -3, level with the lower edge of the pointer area, which is 8 high around 1. A press
  // therefore starts at or above the limit, and only a drag can go below it.
  game.detectionLimit = field.AddChild("Lowest aim", {.position = {0, kCannonY + 0.8f}});
  game.canonSpeed = 13;
}

void SetContent(Controller& game, const LevelSetup& setup) {
  BoardBook book = ReadBoards(LevelFile::Read(kBoardsFile), setup.boards);
  if (!book.fault.empty()) game.Refuse(kBoardsFile, book.fault);
  game.allLevels = std::move(book.boards);
  game.iterations = std::ssize(setup.boards);
  game.bubblePrefab = MakeBubble;
  // A ball is its picture: one that cannot be shown could not be aimed at or matched.
  std::vector<std::string> symbols;
  // The place in this list is the colour's number: 0 in a board is a heart and 5 a diamond.
  // Reordering it repaints every board, and its length is the number of colours that FaultOf
  // accepts.
  for (const char* symbol : {"heart", "drop", "star", "leaf", "moon", "diamond"}) {
    symbols.push_back(kFolder + "pieces/" + symbol);
    game.bubbleSprites.push_back(Sprite::Load(symbols.back()));
  }
  NeedPictures(game, symbols);
  game.bounceSound = AudioClip::Load("kit/sounds/tick");
  game.appearSound = AudioClip::Load(kFolder + "sounds/blip");
  game.placeSound = AudioClip::Load("kit/sounds/snap");
  game.canonSound = AudioClip::Load("kit/sounds/throw");
  game.getStar = AudioClip::Load("kit/sounds/complete");
  game.popSoundSetup = {.clip = AudioClip::Load("kit/sounds/pop"), .pitchRange = {0.9f, 1.4f}};
}

void Build(Node& scene, int level) {
  auto& game = scene.AddChild("Bubbles").Add<Controller>();
  game.camera = AddLevelFrame(scene, game, {Cast::Olu, kFolder + "sky", "bubbles_instruction"});
  SetContent(game, kLevels[level]);

  // The camera goes where the field is going to be, and a little to the left to take Olu in.
  const Vec2 middle = Controller::FieldOffset(Ratios::height_to_width) + Vec2{-0.6f, 0.2f};
  game.camera->node().SetPosition({middle, game.camera->node().Position().z});
  game.camera->orthographicSize = 5.15f;
  game.gameObjects = scene.AddChild("Play field");
  AddField(*game.gameObjects, game);
  AddCannon(*game.gameObjects, game);
  // Outside the play field, which is shifted on some screens, because the aim points are in world
  // space.
  Node& aim = scene.AddChild("Aim");
  // Fully transparent: the line only holds the points, and AimDots draws them.
  game.aimLine = aim.Add<LineRenderer>(Palette::kOrange.face.WithAlpha(0), 0.12f);
  game.aimLine->order = kAim;
  auto& dots = aim.Add<AimDots>(game.aimLine);
  dots.color = Palette::kOrange.face;
  dots.order = kAim;

  const Placement hovering{.position = {Ratios::squared ? -6.2f : -6.4f, middle.y - 2.2f},
                           .scale = 0.85f};
  game.characterSpine = AddCharacter(scene.AddChild("Perch", hovering), Cast::Olu, {});
  game.characterSpine->order = kOlu;
  // Without a tutorial the hand stays null, which Start2 and Shoot both check for.
  if (!kLevels[level].tutorial) return;
  game.hand = AddHand(scene);
  // Needs the camera already in place, since the point is converted to the screen through it.
  // Start2 sweeps the hand to both sides of this spot.
  game.hand->Pos(game.camera->WorldToScreen({0, middle.y + 0.5f}));
}

}  // namespace

void RegisterScenes() { RegisterLevels("Bubbles", Build); }

}  // namespace Bubbles
