#include "games/paths/pipes/props.h"

#include "core/manager_sound.h"
#include "kit/picture_list.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"

namespace Pipes {
namespace {

enum Order { kFrame, kBack, kPiece, kWater, kShine, kFitting };

constexpr Color kWaterColor = Color::Hex(0x2FA8FF), kShineColor = Color::Hex(0x8AD3FF);
// Every board is checkered in cream and one pale colour, so that the tiles read one by one.
constexpr Color kSand = Color::Hex(0xFFF4DA), kSky = Color::Hex(0xDCEFFF),
                kMint = Color::Hex(0xDDF3D6), kLilac = Color::Hex(0xEBE2FF),
                kRose = Color::Hex(0xFFE2DC);

std::string ArtName(const std::string& name) { return "games/paths/pipes/pieces/" + name; }
Sprite Art(const std::string& name) { return Sprite::Load(ArtName(name)); }

Image& AddArt(Node& parent, const std::string& name, int order, const Placement& at = {}) {
  auto& image = parent.AddChild(name, at).Add<Image>(Art(name));
  image.order = order;
  return image;
}

NodePtr MakeTile(Color back) {
  NodePtr node = Node::Make("Tile");
  node->Add<BoxCollider>(Vec2{kTileSize, kTileSize});
  auto& cell = node->Add<Cell>();
  cell.backColor = back;
  cell.backRenderer = AddArt(*node, "tile", kBack);
  cell.pipeRenderer = AddArt(*node, "straight", kPiece);
  cell.pipeTransform = cell.pipeRenderer->node();
  return node;
}

NodePtr MakeCheckeredBoard(int width, int height, Color second) {
  NodePtr board = Node::Make("PipesLevel");
  board->Add<PipesLevelInfoHolder>();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      board->AddChild(MakeTile((row + column) % 2 ? second : kSand))
          .SetLocalPosition(TilePosition({row, column}));
    }
  }
  return board;
}

/// Shows the water running: a shine along it, and a bubble that rides from where the water comes
/// from to where it goes. The line itself is grown and shrunk by the controller.
class Flow final : public Component {
 public:
  static constexpr float kRideTime = 0.7f;  ///< Seconds for a bubble to cross one joint.
  static constexpr float kShineShare = 0.16f, kBubbleShare = 1.5f;

  Ref<LineRenderer> water, shine;
  Ref<Node> bubble;
  float ride = Random::Float(0, 1);

  void OnLateUpdate() override {
    shine->points = water->points;
    shine->widthMultiplier = water->widthMultiplier;
    if (water->points.size() < 2) return;
    ride = std::fmod(ride + Time::Delta() / kRideTime, 1.f);
    // A bubble swells as it sets out and fades into the next joint's.
    const float size = water->widthMultiplier * kBubbleShare * std::sin(ride * kPi);
    bubble->SetLocalPosition(Lerp(water->points[0], water->points[1], ride)).SetLocalScale(size);
  }
};

NodePtr MakeWater() {
  NodePtr node = Node::Make("Water");
  auto& flow = node->Add<Flow>();
  flow.water = node->Add<LineRenderer>(kWaterColor, 1);
  flow.water->order = kWater;
  flow.shine = node->AddChild("Shine").Add<LineRenderer>(kShineColor, Flow::kShineShare);
  flow.shine->order = kShine;
  Image& bubble = AddArt(*node, "bubble", kShine);
  flow.bubble = bubble.node();
  flow.bubble->SetLocalScale(0);
  return node;
}

/// Adds a node for the controller to move, and returns a space in it that lies on the tile.
Node& AddHolder(Node& scene, const char* name, const Layout& layout, GridCell tile, Vec2 offset) {
  return scene.AddChild(name, {.position = layout.CenterOf(tile) + offset})
      .AddChild("On the tile", {.position = -offset, .scale = layout.scale});
}

ParticleSystem& AddDrops(Node& parent, Vec2 position, ParticleSetup setup) {
  setup.sprites = {Art("drop")};
  setup.sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0.9f}};
  auto& drops = parent.AddChild("Drops", {.position = position}).Add<ParticleSystem>(setup);
  drops.order = kWater;
  return drops;
}

void AddCloud(Node& scene, Controller& game, const Layout& layout) {
  Node& space = AddHolder(scene, "Rain", layout, Controller::kStart, kDropsOffset);
  game.gotasTransform = space.Parent();
  AddDrops(space, {0, 2},
           {.rate = 3.5f,
            .area = {0.5f, 0},
            .lifetime = {0.6f, 0.6f},
            .size = {0.28f, 0.34f},
            .speed = {0.7f, 0.7f},
            .direction = {270, 270},
            .gravity = {0, -2}});
  AddArt(space, "funnel", kFitting, {.position = {0, 1.2f}});
  Node& cloud = AddArt(space, "cloud", kFitting, {.position = {0, 2.2f}}).node();
  cloud.Add<Animator>().AddState("Float", Pulse(cloud, 1.04f)).defaultState = "Float";
}

void AddBucket(Node& scene, Controller& game, const Layout& layout) {
  constexpr float kEmpty = -0.2f, kFull = 0.28f, kDrainTime = 0.8f, kHop = 1.12f;
  Node& space = AddHolder(scene, "Bucket", layout, game.Finish(), BucketOffset(game.loadLevel));
  game.cuboTransform = space.Parent();
  Node& pail = space.AddChild("Pail", {.position = {2, -1.3f}});
  AddArt(pail, "bucket_back", kBack);
  Node& duck = AddArt(pail, "duck", kPiece, {.position = {0.1f, kEmpty}}).node();
  game.finalWaterParticles = AddDrops(space, {2, -0.3f},
                                      {.rate = 40,
                                       .area = {0.3f, 0},
                                       .lifetime = {0.35f, 0.4f},
                                       .size = {0.25f, 0.4f},
                                       .speed = {1.5f, 2},
                                       .direction = {260, 280},
                                       .gravity = {0, -5}});
  game.finalWaterParticles->node().SetActive(false);
  AddArt(space, "spout", kFitting, {.position = {1.7f, 0}});
  AddArt(pail, "bucket", kFitting);

  // The rising water lifts a rubber duck into view, and the bucket hops for joy as it fills.
  auto& animator = space.Add<Animator>();
  animator.AddState("Fill", Clip().Y(duck, {{0, kEmpty}, {game.finalWaterTime / 2, kFull}}));
  animator.AddState("Drain", Clip().Y(duck, {{0, kFull}, {kDrainTime, kEmpty}}));
  auto& hop = pail.Add<Animator>();
  hop.AddState("Hop", Bump(pail, kHop));
  game.boardCleared.Add(&animator, [&animator] { animator.Play("Drain"); });
  game.waterArrived.Add(&animator, [&animator, &hop] {
    animator.Play("Fill");
    hop.Play("Hop");
    animator.node().AddChild(MakeSparkles(kWaterColor, 1.4f)).SetLocalPosition({2, -0.8f});
    ManagerSound::PlayEffect(AudioClip::Load("games/paths/pipes/sounds/pour"));
  });
}

}  // namespace

void SetTemplates(Controller& game) {
  using enum Direction;
  // The pieces are what the child turns; the rest of the board is drawn around them.
  NeedPictures(game, {ArtName("straight"), ArtName("bend"), ArtName("fork"), ArtName("crossing")});

  // Only the rare crossing opens to the top unturned, so a board hardly ever begins solved. The
  // repeats make plain pieces as common off the route as on it.
  const Pipe straight{{Left, Right}, Art("straight"), 0.1f}, bend{{Left, Bottom}, Art("bend"), 1};
  const Pipe fork{{Left, Bottom, Right}, Art("fork"), 0.18f};
  const Pipe crossing{{Top, Left, Bottom, Right}, Art("crossing"), 0.21f};
  game.pipes = {straight, fork, crossing, bend, straight, bend, straight, bend, bend};

  game.end_pipe = Art("spout");
  game.cornerBorder = Art("corner");
  // A new board asks for its tiles row by row and then for its two hidden end tiles, so the count
  // of tiles made gives the checker.
  game.cellPrefab = [made = 0, width = game.width, height = game.height]() mutable {
    const int row = made / width, column = made % width;
    made = (made + 1) % (width * height + 2);
    return MakeTile((row + column) % 2 ? kSky : kSand);
  };
  game.linePrefab = MakeWater;
  for (const Color second : {kMint, kLilac, kRose}) {
    game.levels.push_back([width = game.width, height = game.height, second] {
      return MakeCheckeredBoard(width, height, second);
    });
  }
}

void AddProps(Node& scene, Controller& game) {
  const Layout layout = game.MeasureLayout();
  const Vec2 size = Vec2(game.width, game.height) * kTileSize + Vec2{0.56f, 0.7f};
  AddPanel(scene, {.position = {0, -0.07f * layout.scale}, .size = size, .scale = layout.scale},
           Palette::kTeal, 0.7f, Palette::kTeal.Pale(0.55f))
      .node()
      .Add<SortingGroup>(kFrame);
  AddCloud(scene, game, layout);
  AddBucket(scene, game, layout);
}

}  // namespace Pipes
