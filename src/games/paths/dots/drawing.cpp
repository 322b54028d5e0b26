/*
 * Links the child dots into a chain and lets a line be drawn along it, one dot at a time. DotDown
 * starts a loose line at currentDot, DotOver fixes it when the pointer reaches NextDot and starts
 * another, and DotUp throws away a line that is still loose. At the end of the chain Complete sets
 * done, which shuts out further input, and Reveal shows the picture before telling the controller.
 */
#include "games/paths/dots/drawing.h"

#include "core/helpers/routines.h"
#include "core/manager_palette.h"
#include "games/paths/dots/controller.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"

namespace Dots {
namespace {

constexpr float kNumberSize = 0.4f;  // In world units.
constexpr float kRevealTime = 1;
constexpr float kTimeToAdmire = 2;

}  // namespace

void Drawing::OnFirstFrame() {
  cam_ = Controller::instance->cam;
  Dot* previous = nullptr;
  for (int i = 0; i < node().ChildCount(); ++i) {
    Node& child = node().Child(i);
    Dot* dot = child.Get<Dot>();
    if (!dot) {
      image = child.Get<Image>();
      // Moving it to the front is harmless to the loop: children before it shift up by one and
      // later ones keep their index, so none is skipped. With the picture already first, the next
      // child, a dot, gets the number 1.
      child.SetSiblingIndex(0);
      continue;
    }
    if (previous) previous->NextDot = dot;
    previous = dot;
    Number(*dot, i);
    dot->Drawing = this;
    if (!currentDot || dot->IsFirst) currentDot = dot;
  }
  firstDot_ = currentDot;
  image->node().SetActive(false);
}

void Drawing::Number(Dot& dot, int number) {
  Node& label = dot.node().AddChild(Controller::instance->textPrefab()).SetLocalPosition({});
  dot.Text = label.Get<Text>();
  dot.Text->text = std::to_string(number);
  dot.Text->fontSize = kNumberSize;
}

// Which dot was pressed does not matter: the line starts from currentDot.
void Drawing::DotDown(Dot&) {
  if (done || !currentDot) return;
  aliveLine = AddLine(currentDot->LocalPosition(), PointerPosition());
  pressed_ = true;
  dotRoutine_ = StartSequence(Routines::True([this] { aliveLine->points[1] = PointerPosition(); }));
}

void Drawing::DotOver(Dot& dot) {
  if (done || !pressed_ || currentDot->NextDot != &dot) return;
  currentDot->node().Get<Collider>()->SetEnabled(false);
  currentDot->FadeLabel();
  // Stopped before aliveLine is emptied below, since the routine writes through it.
  dotRoutine_.Stop();

  aliveLine->points[1] = dot.LocalPosition();
  lines.push_back(std::exchange(aliveLine, {}));
  currentDot = dot;
  Controller::instance->ConnectedDot();
  !dot.IsLast&& dot.NextDot ? DotDown(dot) : Complete();
}

void Drawing::DotUp() {
  // A running routine means the line's end still follows the pointer; joined lines have moved to
  // lines and stay.
  if (pressed_ && dotRoutine_.IsRunning()) {
    dotRoutine_.Stop();
    Destroy(std::exchange(aliveLine, {})->node());
  }
  pressed_ = false;
}

Pair<Vec3, Vec3> Drawing::GetCurrentDotsPosition() const {
  return {currentDot->node().Position(), currentDot->NextDot->node().Position()};
}

LineRenderer& Drawing::AddLine(Vec2 from, Vec2 to) {
  auto& line = *node().AddChild(Controller::instance->linePrefab()).Get<LineRenderer>();
  line.points = {from, to};
  return line;
}

Vec2 Drawing::PointerPosition() const {
  return node().WorldToLocal(cam_->ScreenToWorld(Input::PointerPosition())).xy();
}

void Drawing::Complete() {
  done = true;
  pressed_ = false;
  currentDot->FadeLabel();
  if (currentDot->Loops) {
    // Four dots give three lines as they are joined, and this adds the fourth.
    lines.push_back(AddLine(currentDot->LocalPosition(), firstDot_->LocalPosition()));
  }
  completed();
  StartSequence(Reveal());
}

Sequence Drawing::Reveal() {
  Log::Debug("Finished drawing");
  image->node().SetActive(true);
  // Set before the first wait, so the picture does not show opaque ahead of its fade.
  image->color = ManagerPalette::TransparentWhite;
  co_await Routines::While(kRevealTime, [this](float t) { image->color.a = Clamp01(t); });
  for (Node* child : node().Children()) {
    if (child != &image->node()) Destroy(child);
  }
  co_await RealSeconds(kTimeToAdmire);
  Controller::instance->FinishedDrawing();
}

}  // namespace Dots
