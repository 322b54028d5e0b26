/*
 * Draws the map's sea, ground and props from a plan in JSON. AddWaves, AddGround and AddProps each
 * fetch their list through EntriesOf, check it entry by entry, and either draw the entry or log
 * why it is left out, so a faulty one costs only itself. What covers what is settled by the three
 * order constants, with waves at the back and props in front, and not by the order of the calls.
 */
#include "meta/map/landscape.h"

#include "kit/widgets/widgets.h"
#include "menu/dialog.h"
#include "platform/render/camera.h"

namespace Menu {
namespace {

constexpr int kWaveOrder = -3, kGroundOrder = -2, kPropOrder = -1;

/// The world spans 47 by 28 units, which the camera pans over; nothing lies far beyond.
constexpr float kFarthest = 40;

/// The plan holds 267 discs of ground, 164 waves and 85 props.
constexpr size_t kMostDiscs = 2000, kMostWaves = 1000, kMostProps = 500;

// The discs' radii run from 0.3 to 4.85 units, the props' scales from 0.42 to 1, and the ground is
// flattened to 0.62.
constexpr float kSmallest = 0.05f, kWidestRadius = 25, kLargestScale = 5, kFlattest = 0.2f;
// A plain number here, the highest colour that AddGround accepts from the plan.
constexpr int kWhite = 0xFFFFFF;

/// The entries of one list of the plan, as many as the map draws.
std::vector<Json> EntriesOf(const Json& plan, const char* list, size_t most) {
  std::vector<Json> entries = plan[list].Items();
  // Bounds what an overlong plan can cost. The first entries are kept, and the cut is logged once
  // rather than for each entry lost.
  if (entries.size() > most) {
    Log::Error("{} has more than {} entries in \"{}\", and the map leaves out the rest",
               kMapPlanFile, most, list);
    entries.resize(most);
  }
  return entries;
}

/// For an entry that cannot be drawn.
void LeaveOut(const char* list, size_t index, const char* why) {
  Log::Error("{} has an entry {} in \"{}\" that {}, and the map leaves it out", kMapPlanFile, index,
             list, why);
}

/// Discs on a node that is flattened, as ground is when seen from the side.
class Ground final : public Graphic {
 public:
  struct Disc {
    // In the node's own space, before its scale flattens them.
    Rect bounds;
    Color color;
  };

  std::vector<Disc> discs;

  void Paint(const Painter& painter) const override {
    for (const Disc& disc : discs) {
      // Half the width as corner radius makes a circle of the square bounds, and the node's scale
      // makes an ellipse of that.
      painter.RoundedBox(disc.bounds, disc.bounds.Width() / 2, disc.color);
    }
  }
};

float FlatteningOf(const Json& plan) {
  // A missing value quietly means no flattening, while a wrong one gives 1 too but is logged. The
  // result is never 0, which matters because AddGround divides by it.
  if (plan["flattening"].IsNull()) return 1;
  if (const auto read = plan["flattening"].AsFloatIn(kFlattest, 1)) return *read;
  Log::Error("{} has a \"flattening\" that is no number from {} to 1, and the map draws none",
             kMapPlanFile, kFlattest);
  return 1;
}

void AddGround(Node& scene, const Json& plan) {
  const Vec2 flattening{1, FlatteningOf(plan)};
  auto& ground = scene.AddChild("Ground").SetLocalScale({flattening, 1}).Add<Ground>();
  ground.order = kGroundOrder;
  const std::vector<Json> discs = EntriesOf(plan, "ground", kMostDiscs);
  for (size_t i = 0; i < discs.size(); ++i) {
    const auto leaveOut = [i](const char* why) { LeaveOut("ground", i, why); };
    const std::optional<Vec2> at = PlaceIn(discs[i]["at"]);
    const std::optional<float> radius = discs[i]["radius"].AsFloatIn(kSmallest, kWidestRadius);
    const std::optional<int> colour = discs[i]["colour"].AsWhole();
    if (!at) {
      leaveOut("lies beyond the world");
    } else if (!radius) {
      // The message spells out kSmallest and kWidestRadius, so it has to change along with them.
      leaveOut("has no radius from 0.05 to 25");
    } else if (!colour || *colour < 0 || *colour > kWhite) {
      leaveOut("has no colour from 0 to 0xFFFFFF");
    } else {
      const float width = 2 * *radius;
      // The node's scale will shrink y, so the place is divided by it first: at a flattening of
      // 0.62 a disc meant for y 6.2 is stored at 10. The size is left alone, so a radius of 2 is
      // seen 4 wide and 2.48 high.
      ground.discs.push_back({Rect::Around(*at / flattening, {width, width}),
                              Color::Hex(static_cast<uint32_t>(*colour))});
    }
  }
}

Clip Afloat(Node& node, float period) {
  // The keys below are absolute heights, so the node must already be in its place. They end where
  // they begin, which keeps the loop free of jumps.
  const float y = node.LocalPosition().y;
  return Clip()
      .Y(node, {{0, y}, {period / 2, y + 0.14f}, {period, y}})
      .Angle(node, {{0, -3}, {period / 2, 3}, {period, -3}})
      .Loop();
}

void AddWaves(Node& scene, const Json& plan) {
  Node& waves = scene.AddChild("Waves");
  // The parent sways for all the waves, so one animation serves the whole sea.
  Animate(waves, Clip().X(waves, {{0, -0.2f}, {2.5f, 0.2f}, {5, -0.2f}}).Loop());
  const std::vector<Json> entries = EntriesOf(plan, "waves", kMostWaves);
  for (size_t i = 0; i < entries.size(); ++i) {
    // A wave's entry is the bare point, while discs and props keep theirs under "at".
    if (const std::optional<Vec2> at = PlaceIn(entries[i])) {
      AddPicture(waves, "meta/props/wave", {.position = *at}).order = kWaveOrder;
    } else {
      LeaveOut("waves", i, "lies beyond the world");
    }
  }
}

void AddProps(Node& scene, const Json& plan) {
  Node& props = scene.AddChild("Props");
  // Raised before each use: the first floating prop takes 2.75 s, the second 2.9 s. Props that do
  // not float leave it as it is.
  float period = 2.6f;
  const std::vector<Json> entries = EntriesOf(plan, "props", kMostProps);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& prop = entries[i];
    const auto leaveOut = [i](const char* why) { LeaveOut("props", i, why); };
    const std::optional<Vec2> at = PlaceIn(prop["at"]);
    // Leaving the scale out means 1. Only one that is given and unusable drops the prop.
    const std::optional<float> scale =
        prop["scale"].IsNull() ? 1 : prop["scale"].AsFloatIn(kSmallest, kLargestScale);
    const std::string sprite = prop["sprite"].AsString();
    if (!at) {
      leaveOut("lies beyond the world");
    } else if (!scale) {
      // These limits repeat kSmallest and kLargestScale and must follow them.
      leaveOut("has no scale from 0.05 to 5");
    } else if (!Sprite::Exists(sprite)) {
      leaveOut("names no picture with \"sprite\"");
    } else {
      Image& picture = AddPicture(props, sprite, {.position = *at, .scale = *scale});
      picture.order = kPropOrder;
      // Each at its own pace, or the whole sea would nod in step.
      if (prop["floats"].AsBool()) Animate(picture.node(), Afloat(picture.node(), period += 0.15f));
    }
  }
}

}  // namespace

// Gives a place only for exactly two items that are both numbers from -40 to 40: [12, -7.5]
// passes, [41, 0] and [3] do not. Callers have to handle the empty result.
std::optional<Vec2> PlaceIn(const Json& point) {
  if (point.Items().size() != 2) return std::nullopt;
  const std::optional<float> x = point[0].AsFloatIn(-kFarthest, kFarthest);
  const std::optional<float> y = point[1].AsFloatIn(-kFarthest, kFarthest);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

void AddLandscape(Node& scene, const Json& plan) {
  AddWaves(scene, plan);
  AddGround(scene, plan);
  AddProps(scene, plan);
}

}  // namespace Menu
