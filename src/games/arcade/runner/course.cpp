/*
 * Reads the charts of a course from a level file and turns a chart into a segment. A chart is five
 * rows of text, in which each character takes up one column. ReadCourse picks the openings by name
 * and the charts of the world that the level has reached, and refuses the whole course if one of
 * them has a fault. MakeSegment relies on that check, since it indexes the rows without counting
 * them. Its SegmentBuilder makes ground, holes and planks from runs of a mark, and things from
 * single marks.
 */
#include "games/arcade/runner/course.h"

#include "games/arcade/runner/player.h"
#include "games/arcade/runner/things.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/widgets.h"
#include "platform/storage/json.h"

namespace Runner {
namespace {

// From top to bottom, as in Chart::rows, which these values index. kGround must stay last, since
// kRows is derived from it.
enum Row { kAboveThePlanks, kOnThePlanks, kPlanks, kOnTheGround, kGround };

constexpr int kRows = kGround + 1;
constexpr int kFewestColumns = 24;
// Longer, and a segment would take half a minute to run; the longest has 34. A list of more
// charts would take long to read, and no world needs them: each has 12.
constexpr int kMostColumns = 96;
constexpr int kMostCharts = 100;
// Below every level, so a chart with a bad fromLevel passes the filter in ReadCourse and is
// reported by Fault instead of being skipped.
constexpr int kNoLevel = -1;
// A column is a time, not a length: at speed 7 it is 1.75 units wide, and 24 columns take 6 s at
// any speed.
constexpr float kSecondsPerColumn = 0.25f;

// Heights in a segment.
constexpr float kGroundTop = 1.5f;
constexpr float kTier = 2.2f;  // The player fits beneath a plank, and jumps well above it.
constexpr float kPlankTop = kGroundTop + kTier;
constexpr float kPlankThickness = 0.3f;
constexpr float kPitBottom = 0.5f;

/// From left to right.
struct Span {
  float from, to;

  float Length() const { return to - from; }
};

/// Repeats a picture from its node to the right, stretched a little so that whole copies fit.
class Strip final : public Graphic {
 public:
  Strip(Sprite sprite, float length) : sprite_(std::move(sprite)), length_(length) {}

  void Paint(const Painter& painter) const override {
    constexpr float kOverlap = 0.02f;  // Or a hairline would show between two copies.
    const Rect tile{sprite_.AroundPivot().min / kPixelsPerUnit,
                    sprite_.AroundPivot().max / kPixelsPerUnit};
    // At least one copy, or the width would be a division by 0. A length of 10 with a tile of 3
    // gives 3 copies of 3.33.
    const int count = std::max(1.f, std::round(length_ / tile.Width()));
    const float width = length_ / count;
    for (int i = 0; i < count; ++i) {
      painter.Picture(
          sprite_, {{i * width - kOverlap, tile.min.y}, {(i + 1) * width + kOverlap, tile.max.y}});
    }
  }

 private:
  Sprite sprite_;
  float length_;
};

class SegmentBuilder {
 public:
  SegmentBuilder(Node& segment, const Chart& chart, const World& world, float speed)
      : segment_(segment), chart_(chart), world_(world), column_(speed * kSecondsPerColumn) {}

  void Build() {
    segment_.Add<Segment>().length = chart_.rows[kGround].size() * column_;
    for (const Span span : SpansOf(kGround, '#')) AddGround(span);
    for (const Span span : SpansOf(kGround, '~')) AddHole(span);
    for (const Span span : SpansOf(kPlanks, '=')) AddPlank(span);
    AddThings(kOnTheGround, kGroundTop);
    AddThings(kOnThePlanks, kPlankTop);
    AddThings(kAboveThePlanks, kPlankTop + kTier);
  }

 private:
  // Finds the runs of a mark, in units. For "##~~#" and '#' these are columns 0 to 2 and 4 to 5,
  // times column_.
  std::vector<Span> SpansOf(Row row, char mark) const {
    const std::string& text = chart_.rows[row];
    std::vector<Span> spans;
    for (size_t from = text.find(mark); from != std::string::npos;) {
      // A run up to the end of the row finds npos, the largest size_t, which min turns into the
      // row's size.
      const size_t to = std::min(text.find_first_not_of(mark, from), text.size());
      spans.push_back({from * column_, to * column_});
      from = text.find(mark, to);
    }
    return spans;
  }

  Node& AddStrip(const std::string& piece, Span span, float y, int order) {
    Node& node = segment_.AddChild(piece, {.position = {span.from, y}});
    node.Add<Strip>(Sprite::Load(world_.Art(piece)), span.Length()).order = order;
    return node;
  }

  Image& AddProp(const std::string& piece, Vec2 at, int order) {
    Image& picture = AddPicture(segment_, world_.Art(piece), {.position = at});
    picture.order = order;
    return picture;
  }

  void AddGround(Span span) {
    Node& ground = AddStrip("ground", span, kGroundTop, Order::kGround);
    ground.layer = kGroundLayer;
    ground.Add<Floor>();
    // Relative to the node, which lies on the surface; the lower corners reach down to the
    // segment's y = 0.
    std::vector<Vec2> outline{
        {0, -kGroundTop}, {span.Length(), -kGroundTop}, {span.Length(), 0}, {}};

    // A corner at the seam would trip the player, so a shallow ramp leads out of the last segment.
    constexpr Vec2 kRampFoot{-2, -0.03f};
    // Only ground that starts in the first column touches the last segment. The foot lies 0.03
    // below the surface there, so no edge sticks out.
    if (span.from == 0) outline.push_back(kRampFoot);
    MakePhysical(ground.Add<PolygonCollider>(outline), Collider::Role::Solid);
  }

  void AddHole(Span span) {
    AddStrip("pit", span, kGroundTop, Order::kPit);
    AddProp("bank", {span.from, kGroundTop}, Order::kThings);
    AddProp("bank", {span.to, kGroundTop}, Order::kThings).flipX = true;
    Node& gap = AddStrip("water", span, kPitBottom, Order::kWater);
    gap.Add<Gap>();
    // The water's surface is 1 unit below the ground, and its solid box fills the rest down to 0.
    AddSlab(gap, {span.Length(), kPitBottom});
  }

  void AddPlank(Span span) {
    constexpr float kPostInset = 0.5f, kPostSpacing = 5;
    Node& plank = AddStrip("plank", span, kPlankTop, Order::kGround);
    plank.layer = kGroundLayer;
    plank.Add<Floor>().is_traspassable = true;
    AddSlab(plank, {span.Length(), kPlankThickness});

    // A span is never empty, so there is at least one bay. 12 units give 3 bays and 4 posts, from
    // 0.5 to 11.5.
    const int bays = std::ceil(span.Length() / kPostSpacing);
    for (int post = 0; post <= bays; ++post) {
      const float x = Lerp(span.from + kPostInset, span.to - kPostInset, Fraction(post, bays));
      AddProp("post", {x, kPlankTop}, Order::kScenery);
    }
  }

  /// A solid box whose upper left corner is the node.
  static void AddSlab(Node& node, Vec2 size) {
    MakePhysical(node.Add<BoxCollider>(size), Collider::Role::Solid).offset = {size.x / 2,
                                                                               -size.y / 2};
  }

  void AddThings(Row row, float y) {
    const std::string& text = chart_.rows[row];
    for (size_t i = 0; i < text.size(); ++i) {
      NodePtr thing = MakeThing(text[i], world_);
      if (!thing) continue;
      // Adds to the thing's own offset instead of replacing it, and centres it in its column: with
      // columns of 1.75, index 2 gives x = 4.375.
      thing->SetLocalPosition(thing->LocalPosition() + Vec3{(i + 0.5f) * column_, y});
      segment_.AddChild(std::move(thing));
    }
  }

  Node& segment_;
  const Chart& chart_;
  const World& world_;
  const float column_;
};

std::vector<Chart> ReadCharts(const Json& file, const std::string& list) {
  std::vector<Chart> charts;
  for (const auto& [name, chart] : file[list].Members()) {
    const Json from = chart["fromLevel"];
    // A null counts as level 0; what is not a whole number, or is out of range, becomes kNoLevel.
    const std::optional<int> level = from.IsNull() ? 0 : from.AsWhole();
    const bool known = level && *level >= 0 && *level < kLevelsPerGame;
    charts.push_back({name, known ? *level : kNoLevel, {}});
    for (const Json& row : chart["rows"].Items()) charts.back().rows.push_back(row.AsString());
  }
  return charts;
}

}  // namespace

bool Chart::HasPoint() const {
  return std::ranges::any_of(rows, [](const auto& row) { return row.find('*') != row.npos; });
}

std::optional<std::string> Chart::Fault() const {
  // Must come first, because the checks below index rows[kGround].
  if (rows.size() != kRows) return fmt::format("\"{}\" is not {} rows", name, kRows);
  if (fromLevel == kNoLevel) {
    return fmt::format("\"{}\" from no level from 0 to {}", name, kLevelsPerGame - 1);
  }
  const auto tooLong = [](const std::string& row) { return std::ssize(row) > kMostColumns; };
  if (std::ranges::any_of(rows, tooLong)) {
    return fmt::format("\"{}\" is longer than {} columns", name, kMostColumns);
  }
  if (rows[kGround].size() < kFewestColumns) {
    return fmt::format("\"{}\" is shorter than {} columns", name, kFewestColumns);
  }
  // Nothing would stop the player falling there, for good.
  if (rows[kGround].find_first_not_of("#~") != std::string::npos) {
    return fmt::format("\"{}\" has ground that is neither # nor ~", name);
  }
  return std::nullopt;
}

Course ReadCourse(const LevelFile& file, const std::string& world, int level,
                  std::span<const char* const> opening) {
  if (!file.fault.empty()) return {.fault = file.fault};
  // Counted before ReadCharts, so that an overlong list is refused without building its charts.
  for (const std::string& list : {std::string("openings"), world}) {
    if (std::ssize(file.json[list].Members()) > kMostCharts) {
      return {.fault = fmt::format("has more than {} segments in \"{}\"", kMostCharts, list)};
    }
  }
  Course course;
  const std::vector<Chart> openings = ReadCharts(file.json, "openings");
  for (const char* name : opening) {
    const auto found = std::ranges::find(openings, name, &Chart::name);
    if (found == openings.end()) return {.fault = fmt::format("has no opening \"{}\"", name)};
    course.opening.push_back(*found);
  }
  for (Chart& chart : ReadCharts(file.json, world)) {
    if (chart.fromLevel <= level) course.reached.push_back(std::move(chart));
  }
  // Only the charts this level uses are checked; a faulty one for a later level does not stop it.
  for (const std::vector<Chart>* charts : {&course.opening, &course.reached}) {
    for (const Chart& chart : *charts) {
      if (auto fault = chart.Fault()) return {.fault = "has a segment " + *fault};
    }
  }
  const auto some = [&course](bool withPoint) {
    return std::ranges::any_of(course.reached,
                               [=](const Chart& c) { return c.HasPoint() == withPoint; });
  };
  // Both kinds are needed, because Controller::LoadSegment draws from a pool of each.
  if (!some(true) || !some(false)) {
    return {.fault = fmt::format("lacks segments with points, or without, for level {} of the {}",
                                 level, world)};
  }
  return course;
}

// The speed must match that of the run, or a column no longer lasts kSecondsPerColumn.
NodePtr MakeSegment(const Chart& chart, const World& world, float speed) {
  NodePtr segment = Node::Make(chart.name);
  SegmentBuilder(*segment, chart, world, speed).Build();
  return segment;
}

}  // namespace Runner
