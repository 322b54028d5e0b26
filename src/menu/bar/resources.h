#pragma once

#include <array>

#include "core/helpers/singleton.h"
#include "core/v4.h"
#include "platform/animation/animator.h"
#include "platform/render/text.h"
#include "platform/ui/layouts.h"

namespace Menu {

class Controller;

/// The counter of the four kinds of stars. It shows what it was told last, not the player record:
/// whoever changes the resources updates it.
class Resources final : public Singleton<Resources> {
 public:
  static constexpr int kKinds = 4;

  /// The menu, whose pop-up has a place for the counter.
  static Ref<Controller> controller;

  std::array<Ref<Text>, kKinds> texts;
  Ref<Animator> animator;  ///< With "Show", "Hide", "In" and "Out"; it moves a child of `area`.
  Ref<VerticalLayout> verticalLayoutGroup;
  std::array<int, kKinds> amounts{};
  Ref<Node> area;  ///< What travels to the pop-up. Its home is its parent's origin.

  /// Slides it in at its corner, wherever it was when it was hidden.
  static void Show();
  static void Hide() { Instance()->animator->Play("Hide"); }
  /// Into the pop-up, and back to the corner.
  static void NewPosition();
  static void FirstPosition();

  void SetAmount(V4 v);
  void SetAmount(int x, int y, int z, int w);
  void SetAmount(int resource, int amount);
  /// Counts from the amount shown last.
  void SetAmount(int resource, int amount, float duration);

  /// The upper left corner, or else the lower left.
  void SetCorner(bool top_left) { verticalLayoutGroup->align = {0, top_left ? 1.f : 0.f}; }
  void SetIn() { animator->Play("In"); }
  void SetOut() { animator->Play("Out"); }

  /// A development aid: makes the player rich.
  void masResources();

 private:
  void OnAwakeCallback() override {}
  void OnFirstFrame() override;
  void MoveTo(Ref<Node> place);

  SequenceHandle routine_;
};

}  // namespace Menu
