#pragma once

#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/ui/button.h"

/// The pointing hand of the tutorials. A gesture repeats until another replaces it or the hand's
/// node is deactivated. Points are world positions: screen pixels for a hand on a screen canvas.
class Hand final : public Component {
 public:
  struct PosInfo {
    Vec2 pos;
    bool jump = false;     ///< The segment that leaves this point is skipped.
    bool release = false;  ///< The hand lifts here and presses again at the next point.
  };

  Ref<Animator> animator;  ///< With the state "Click".
  Curve moveCurve = Curve::Constant(1);
  Ref<Image> hand_image;
  Ref<Node> click_effect;
  float holdScale = 1;
  Color holdColor = kWhite;

  // A button on the hand is optional.
  Ref<Button> button;
  Ref<Graphic> button_image;
  Action callbackAction;

  /// Taps where it stands.
  void ClickStatic();
  void Click(Vec3 pos);
  void ClickTravelClick(Vec3 start, Vec3 end);
  void HoldAndTravel(Vec3 start, Vec3 end, float time);

  /// `speed` is in the path's units a second; `delay` is a pause before each run.
  void HoldAndTrace(std::vector<PosInfo> path, float speed, float delay);

  void Pos(Vec3 pos) { node().SetPosition(pos); }

  /// One travel, beside whatever gesture is running.
  void TravelTo(Vec3 pos, float time, Action endCallback = {});
  void ButtonEnable(bool active);
  void ButtonCallback();

 private:
  void Begin(Sequence gesture);
  Sequence Tapping(std::optional<Vec3> pos);
  Sequence TappingTwice(Vec3 start, Vec3 end);
  Sequence Dragging(Vec3 start, Vec3 end, float time);
  Sequence Tracing(std::vector<PosInfo> path, float speed, float delay);
  Sequence TraceOnce(std::vector<PosInfo> path, float speed);
  Sequence TapOnce();
  Sequence Travel(Vec3 pos, float time, Action endCallback = {});
  void SetPressed(bool pressed);

  SequenceHandle routine_;
};
