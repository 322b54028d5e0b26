/*
 * Builds a dot-joining level out of a row of constants and the dots listed in a JSON file. Build
 * sets up the controller, the easel and the character, then checks each drawing's picture and
 * dots. It hands the controller a factory per drawing instead of a finished node, so a drawing's
 * nodes come into being when its factory is called. MakeDrawing turns the listed pixels into
 * touchable dots, and FaultOfDots applies the rules that those pixels must meet.
 */
#include "games/paths/dots/scene.h"

#include "core/manager_sound.h"
#include "games/paths/dots/controller.h"
#include "games/paths/dots/dot_look.h"
#include "kit/level_file.h"
#include "kit/widgets/easel.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/physics/collider.h"

namespace Dots {
namespace {

struct LevelSetup {
  // Each name serves three times: as the key in the JSON file, as the picture's file name and,
  // after "dots_", as the narration clip. All three must be renamed together.
  std::array<const char*, 4> drawings;  ///< By their names in drawings.json.
  bool tutorial = false;
  bool nextDotBeckons = false;
};

// Indexed by level, from 0. The last two rows leave out both flags and so get false.
constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {{"letter", "pizza", "diamond", "house"}, true, true},
    {{"strawberry", "bell", "shirt", "heart"}, true, true},
    {{"pear", "mushroom", "cat", "star"}, false, true},
    {{"ice_cream", "fish", "leaf", "rocket"}},
    {{"dolphin", "duck", "dinosaur", "airplane"}},
}};

/// The drawings have up to 16 dots. Far more would take a small child forever.
constexpr size_t kMostDots = 40;

// Drawing orders; the board lies at 0.
constexpr int kLineOrder = 1, kPictureOrder = 2, kDotOrder = 3;

// In world units.
constexpr float kLineWidth = 0.2f;
constexpr float kTouchRadius = 0.66f;  // Dots closer than this cannot be told apart.
constexpr float kSparkleReach = 3.5f;
constexpr float kLabelScale = 1.25f;

// In design pixels.
constexpr Vec2 kBoardSize{680, kLargestEasel.y};
constexpr float kBoardRadius = 48;

constexpr Color kNight = Color::Hex(0x37357F);

/// Stars that twinkle along the rim of the night sky, clear of where the dots lie: where on the
/// board (its middle is 0, 0), how large and how slowly, in design pixels and seconds.
struct Twinkle {
  Vec2 at;
  float size, period;
};
constexpr std::array<Twinkle, 9> kTwinkles{{
    {{-282, 248}, 34, 2.3f},
    {{-120, 266}, 22, 1.7f},
    {{150, 262}, 28, 2.9f},
    {{284, 230}, 36, 2.1f},
    {{-306, 30}, 24, 2.6f},
    {{306, -50}, 26, 1.9f},
    {{-270, -244}, 30, 2.4f},
    {{40, -252}, 22, 3.1f},
    {{256, -246}, 32, 2.0f},
}};

/// Twinkles on and off, each star at its own pace, so the sky is never quite still.
void AddTwinkles(Node& board) {
  for (const Twinkle& twinkle : kTwinkles) {
    Node& star = AddPicture(board, "kit/fx/sparkle",
                            {.position = twinkle.at, .size = {twinkle.size, twinkle.size}})
                     .node();
    // A star with a period of 2 seconds is brightest and largest after 0.8 and takes the other 1.2
    // to fade. Alpha and scale end where they began, so the loop shows no jump in them; the angle
    // does jump from 45 back to 0, but while the star is faintest.
    const float p = twinkle.period;
    auto& animator = star.Add<Animator>();
    animator
        .AddState("Twinkle", Clip()
                                 .Alpha(star, {{0, 0.15f}, {p * 0.4f, 0.9f}, {p, 0.15f}})
                                 .Scale(star, {{0, 0.6f}, {p * 0.4f, 1.1f}, {p, 0.6f}})
                                 .Angle(star, {{0, 0}, {p, 45}})
                                 .Loop())
        .defaultState = "Twinkle";
  }
}

std::string PictureOf(const std::string& drawing) { return "games/paths/dots/pictures/" + drawing; }

NodePtr MakeLine() {
  NodePtr node = Node::Make("Line");
  node->Add<LineRenderer>(Palette::kYellow.face, kLineWidth).order = kLineOrder;
  return node;
}

NodePtr MakeLabel() {
  NodePtr node = Node::Make("Number", {.scale = kLabelScale});
  node->Add<Text>().color = Palette::kInk;
  return node;
}

/// `dots` are in the picture's own pixels, from its upper left corner.
NodePtr MakeDrawing(const std::string& name, const Json& dots, bool beckons) {
  NodePtr node = Node::Make(name);
  node->Add<Drawing>().audioClip = Narration("dots_" + name);
  Image& picture = AddPicture(*node, PictureOf(name));
  picture.order = kPictureOrder;

  const Vec2 middle = picture.sprite.size / 2;
  const std::vector<Json> points = dots.Items();
  for (const Json& point : points) {
    // The file counts y downwards from the top, the world upwards from the middle, so y is
    // flipped. On a picture of 400 x 300, the dot (100, 50) lands at (-100, 100) before the
    // division into world units.
    const Vec2 pixels{point[0].AsFloat() - middle.x, middle.y - point[1].AsFloat()};
    Node& child = node->AddChild("Dot", {.position = pixels / kPixelsPerUnit});
    child.Add<SortingGroup>(kDotOrder);
    child.Add<CircleCollider>(kTouchRadius);
    auto& dot = child.Add<Dot>();
    // The last dot is told by its address, which works because the loop takes references into
    // `points`; a loop over copies would never find it.
    dot.IsLast = dot.Loops = &point == &points.back();
    DotLook::AddTo(dot, beckons);
  }
  return node;
}

void AddBoard(Node& stage, Controller& game, const Placement& at) {
  Node& board = AddPanel(stage, at, Palette::kPurple, kBoardRadius, kNight).node();
  AddPicture(board, "games/paths/dots/stardust");
  AddTwinkles(board);

  // The panel lies in the stage's pixel space, but this node hangs under the game in world units.
  // Only the position is divided; the scale is a plain ratio.
  const Placement overBoard{.position = at.position / kPixelsPerUnit, .scale = at.scale};
  // Two nodes are nested so that the pop clips act on the inner one and leave the placement on the
  // outer one alone.
  Node& area = game.node().AddChild("Board", overBoard).AddChild("Drawings");
  game.drawingParent = area;
  game.animator = area.Add<Animator>();
  game.animator->AddState("In", PopIn(area, 0.45f)).AddState("Out", PopOut(area, 0.45f));
}

void Celebrate(Skeleton& lulu, Node& area) {
  lulu.PlayOnce("win");
  ManagerSound::PlayEffect(AudioClip::Load("kit/sounds/sparkle"));
  // The sparkles hang under the shared area, not under the drawing that was completed.
  area.AddChild(MakeSparkles(Palette::kYellow.face, kSparkleReach));
}

void Build(Node& scene, int level) {
  // The level is not checked here, so it must be below `kLevelsPerGame` and not negative.
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Dots").Add<Controller>();
  game.cam = AddLevelFrame(scene, game, {Cast::Lulu, "games/paths/dots/dusk", "dots_instruction"});
  game.connectClip = AudioClip::Load("kit/sounds/pop");
  game.linePrefab = MakeLine;
  game.textPrefab = MakeLabel;
  game.tutorial = setup.tutorial;
  game.hand = AddHand(scene);

  Node& stage = AddPixelSpace(scene, "Easel");
  const EaselLayout layout = LayOutEasel(kBoardSize);
  // This sets `game.drawingParent`, which the factories below copy, so it has to come before the
  // loop.
  AddBoard(stage, game, layout.board);
  const Ref<Skeleton> lulu = AddCharacter(stage, Cast::Lulu, layout.character);

  const LevelFile file = LevelFile::Read(kDrawingsFile);
  if (!file.fault.empty()) game.Refuse(kDrawingsFile, file.fault);
  const Json& dots = file.json;
  for (const char* name : setup.drawings) {
    // The picture is what the child joins the dots to see.
    if (const auto fault = Sprite::FaultOf(PictureOf(name))) {
      game.Refuse(*fault);
      // Skips only this drawing, before its sprite would be loaded for its size; the other names
      // are still tried.
      continue;
    }
    const Vec2 picture = Sprite::Load(PictureOf(name)).size;
    if (const auto fault = FaultOfDots(dots[name], picture)) {
      game.Refuse(kDrawingsFile, fmt::format("has a drawing \"{}\" that {}", name, *fault));
    }
    // The factory outlives this function, so it captures copies, including the whole JSON behind
    // `dots`. The area and the flag are captured by themselves, which keeps `game` and `setup` out
    // of it.
    game.drawings.push_back([=, area = game.drawingParent, beckons = setup.nextDotBeckons] {
      NodePtr node = MakeDrawing(name, dots[name], beckons);
      node->Get<Drawing>()->completed.Add([=] { Celebrate(*lulu, *area); });
      return node;
    });
  }
}

}  // namespace

// Returns the first fault found, worded to complete Build's message after "that". `picture` is in
// the same pixels as the dots.
std::optional<std::string> FaultOfDots(const Json& dots, Vec2 picture) {
  const std::vector<Json> points = dots.Items();
  if (points.size() < 2) return "has fewer than two dots";
  if (points.size() > kMostDots) return fmt::format("has more than {} dots", kMostDots);
  const auto isDot = [](const Json& point) {
    // NAN as the fallback makes a value that is no number fail the same test as an infinite one.
    const auto number = [](const Json& value) { return std::isfinite(value.AsFloat(NAN)); };
    return point.Items().size() == 2 && number(point[0]) && number(point[1]);
  };
  // This goes before the range check, which would otherwise report a malformed dot as lying beside
  // the picture.
  if (!std::ranges::all_of(points, isDot)) return "has a dot that is not two numbers";

  // Comparing each dot with those before it covers every pair once, at most 780 pairs for 40 dots.
  std::vector<Vec2> earlier;
  for (const Json& point : points) {
    const std::optional<float> x = point[0].AsFloatIn(0, picture.x);
    const std::optional<float> y = point[1].AsFloatIn(0, picture.y);
    if (!x || !y) return "has a dot beside its picture";
    const Vec2 dot{*x, *y};
    const auto near = [dot](Vec2 other) {
      // The radius is in world units, so it is brought to pixels with the same factor that
      // MakeDrawing divides by. Dots exactly one radius apart pass.
      return Distance(dot, other) < kTouchRadius * kPixelsPerUnit;
    };
    if (std::ranges::any_of(earlier, near)) return "has dots too close to tell apart";
    earlier.push_back(dot);
  }
  return std::nullopt;
}

void RegisterScenes() { RegisterLevels("Dots", Build); }

}  // namespace Dots
