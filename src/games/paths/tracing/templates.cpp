/*
 * Builds the node of one form: the empty track with its guide dots, the segments that take the
 * paint, and the marker that leads the finger. They are added in that order, so that the later
 * ones lie over the earlier. The marker gets its look from the entry: an arrow, or a traveller
 * with a goal to reach. What happens on arrival hangs on the marker's `arrived` event.
 */
#include "games/paths/tracing/templates.h"

#include "core/manager_sound.h"
#include "games/paths/tracing/marker.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"

namespace Tracing {
namespace {

// In design pixels.
constexpr float kLineWidth = 56, kRimWidth = 7;
// An upper bound, since Cut rounds the number of pieces up: a stroke of 100 gives 5 pieces of 20.
constexpr float kSegmentLength = 22;
constexpr float kGuideSpacing = 34, kGuideSize = 11;
constexpr Vec2 kArrowSize{84, 84}, kEmojiSize{112, 112};
constexpr float kSparkleReach = 150;

/// The empty road under the paint. All rims come first, so that strokes that meet flow together.
void AddTrack(Node& form, const std::vector<Polyline>& strokes, Swatch paint) {
  // Runs through all strokes in one colour, so that the white of one stroke covers the rim of
  // another where they meet. The rims are 56 + 2 * 7 = 70 wide, which leaves 7 showing on either
  // side.
  const auto addLines = [&](Color color, float width) {
    for (const Polyline& stroke : strokes) {
      form.AddChild("Track").Add<LineRenderer>(color, width).points = stroke;
    }
  };
  addLines(paint.Pale(0.45f), kLineWidth + 2 * kRimWidth);
  addLines(kWhite, kLineWidth);

  std::vector<Vec2> guides;
  for (const Polyline& stroke : strokes) {
    for (const Polyline& piece : Cut(stroke, kGuideSpacing)) {
      for (const Vec2 point : {piece.front(), piece.back()}) {
        // One piece ends where the next begins, so inner points come up twice. Dropping any point
        // within 22 pixels of an earlier dot removes these, and also thins out the dots where
        // strokes cross.
        const auto crowds = [point](Vec2 old) { return Distance(old, point) < 2 * kGuideSize; };
        if (std::ranges::none_of(guides, crowds)) guides.push_back(point);
      }
    }
  }
  for (const Vec2 point : guides) {
    AddBox(form, {.position = point, .size = {kGuideSize, kGuideSize}}, paint.Pale(0.45f),
           RoundedBox::kRound);
  }
}

// Form::Init numbers the segments by their place below the parent, so the strokes must be added in
// the order in which they are traced.
void AddSegments(Node& parent, const Polyline& stroke) {
  std::vector<Polyline> pieces = Cut(stroke, kSegmentLength);
  for (Polyline& piece : pieces) {
    const Vec2 middle = PointAlong(piece, LengthOf(piece) / 2);
    // The node stands at the middle of the piece, so its points are made relative to that.
    // SegmentImage::Start and End add the position back.
    for (Vec2& point : piece) point -= middle;
    Node& node = parent.AddChild("Segment", {.position = middle});
    node.Add<SegmentImage>(piece, kLineWidth);
    // Compares addresses, so the loop must go by reference. It holds for the last piece of a
    // stroke, where the hand has to jump.
    node.Add<Segment>().HandJump = &piece == &pieces.back();
  }
}

/// Gives the node that the marker's picture goes on.
Node& AddLook(Marker& marker) {
  Node& look = marker.node().AddChild("Look");
  auto& animator = look.Add<Animator>();
  animator.AddState("Invite", Pulse(look, 1.12f)).AddState("Leave", PopOut(look));
  animator.defaultState = "Invite";
  return look;
}

void AddArrow(Marker& marker) {
  Node& look = AddLook(marker);
  const Tile tile = AddTile(look, {.size = kArrowSize}, Palette::kGreen);
  marker.arrow = AddPicture(tile.Face(), "kit/icons/back", {.size = kArrowSize * 0.6f}).node();
  // Marker sets the arrow's angle to the heading of the stroke, so the picture must point right at
  // an angle of 0.
  marker.arrow->Get<Image>()->flipX = true;
  marker.arrived.Add(&look, [&look] { look.Get<Animator>()->Play("Leave"); });
}

/// The traveller faces right, where emoji face left. On arrival the goal hops up to be seen.
void AddJourney(Marker& marker, const FormEntry& entry, Vec2 end) {
  Node& goal = marker.form->node().AddChild("Goal", {.position = end});
  Node& picture = AddPicture(goal, "emoji/" + entry.to, {.size = kEmojiSize}).node();
  auto& animator = picture.Add<Animator>().AddState(
      "Hop", Bump(picture).Y(picture, {{0, 0}, {0.18f, 95}, {0.36f, 70}}));
  marker.arrived.Add(&animator, [&animator] { animator.Play("Hop"); });

  AddPicture(AddLook(marker), "emoji/" + entry.from, {.size = kEmojiSize}).flipX = !entry.asIs;
  // The goal was added after the marker. Taking over its index puts the marker behind it in the
  // order, and so the traveller is drawn over the goal.
  marker.node().SetSiblingIndex(goal.SiblingIndex());
}

}  // namespace

NodePtr MakeForm(const FormEntry& entry, Swatch paint) {
  const std::vector<Polyline>& strokes = entry.strokes;
  NodePtr node = Node::Make("Form");
  auto& form = node->Add<Form>();
  form.sound = Narration("tracing_" + entry.says);
  AddTrack(*node, strokes, paint);
  form.segmentsParent = node->AddChild("Segments");
  for (const Polyline& stroke : strokes) AddSegments(*form.segmentsParent, stroke);

  auto& marker = node->AddChild("Marker").Add<Marker>();
  // Must be set before AddJourney, which hangs the goal below the form's node.
  marker.form = form;
  marker.arrived.Add(&marker, [&marker] {
    marker.node().AddChild(MakeSparkles(Palette::kYellow.face, kSparkleReach));
  });
  entry.to.empty() ? AddArrow(marker) : AddJourney(marker, entry, strokes.back().back());
  return node;
}

}  // namespace Tracing
