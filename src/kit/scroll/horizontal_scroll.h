#pragma once

#include "platform/base/curve.h"
#include "platform/input/listeners.h"
#include "platform/physics/collider.h"
#include "platform/render/graphic.h"

/// One item of a carousel.
class HorizontalScrollButton : public Component {
 public:
  Ref<Graphic> spriteRenderer;

  virtual void Initialize([[maybe_unused]] int n, [[maybe_unused]] bool is_center) {}
  virtual void SetSortingOrder(int n) { spriteRenderer->order = n; }

  /// It has become the item nearest the centre.
  virtual void OnCenterPosition() {}
};

/// A carousel around the world's x = 0: a row that is dragged sideways and snaps to an item.
/// It belongs on the node of its collider. Distances are in world units.
class HorizontalScroll final : public Component {
 public:
  /// While it is set, no carousel hears the pointer. A scroll sets it, and so may an open panel.
  static inline bool scroll_blocked = false;

  Ref<Node> anchorTransform;  ///< Each of its children has a HorizontalScrollButton.
  Ref<Collider> dragDetectionCollider;

  /// An item's scale across the sizing band: 0 is its left edge, 0.5 the centre, 1 its right edge.
  Curve sizeCurve = Curve::Constant(1);
  float click_distance = 0.1f;          ///< A press that moves farther is a drag.
  float size_distance = 6;              ///< Half the width of the sizing band.
  float buttons_distance = 3;           ///< Between neighbours.
  float background_click_distance = 2;  ///< A tap farther from the centre misses the item.
  float vertical_displacement = -1;     ///< Of the items outside the band.

  Event<int> OnClick;
  Event<float> OnBackground;  ///< With the world x of the tap.
  Event<int> OnChangeCenter;

  std::vector<Ref<HorizontalScrollButton>> buttonsScript;
  int centered_index = 0;   ///< The item that is at the centre, or on its way there.
  int scrolling_index = 0;  ///< The item that is nearest the centre.

  /// Lays the items out. It leaves the anchor where it is: GoTo follows.
  void Initialize();
  void GoTo(int index, bool animation = true);

  /// The caller keeps the result within the items.
  void Move(int direction);
  void Enable() { dragDetectionCollider->SetEnabled(true); }
  void Disable() { dragDetectionCollider->SetEnabled(false); }
  void ClickAction() { OnClick(centered_index); }
  void ClickBackground(float pos) { OnBackground(pos); }

 private:
  enum class Gesture { None, Tap, Drag };

  void OnCreate() override;
  void Press();
  void Hold();
  void Release();
  void Tap();

  void ScrollView(int index);
  Sequence Glide(int index);
  void MoveAnchor(float x);
  void ApplySizing();
  void ApplyOrder(int center);
  int Nearest(float x) const;
  int Count() const { return static_cast<int>(buttonsScript.size()); }
  Node& Item(int index) const { return buttonsScript.at(index)->node(); }

  Gesture gesture_ = Gesture::None;
  Vec2 downPos_;
  float offsetPos_ = 0;
  float maxPos_ = 0;
  SequenceHandle glide_;
};
