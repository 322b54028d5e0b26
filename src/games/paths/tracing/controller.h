#pragma once

#include <deque>

#include "games/paths/tracing/form.h"
#include "kit/level.h"
#include "platform/animation/skeleton.h"

namespace Tracing {

/// Shows one form after another, for the child to trace with a finger.
class Controller final : public Level {
 public:
  int paintGap = 1;  ///< How many segments a quick finger may skip.
  Color unpaintedColor = kWhite;
  Color paintedColor{0, 1, 0, 1};
  AudioClip formSound;

  Ref<Hand> hand;          ///< May be empty.
  float handSpeed = 0.2f;  ///< In screen heights a second.
  float handCycleDelay = 0.5f;

  Ref<Animator> animator;  ///< With the states "Answer" and "Enter".
  Ref<Node> itemParent;    ///< On a screen canvas.
  std::vector<Template> forms;

  Ref<Skeleton> characterSpine;
  std::string characterIdle = "idle";
  std::string characterHappy = "happy";
  float characterDuration = 2;

  /// Shows the next form after a pause, or ends the level when there is none.
  void NextForm();

  /// The form on screen has been traced to its end.
  void FinishForm();
  Node& CreateItem(const Template& item);

 private:
  void OnCreate() override { Form::controller = this; }
  void Start2() override;
  void End2() override;
  Sequence ChangeForm();
  Sequence ShowHand(Ref<Form> form);
  void HideHand();

  std::deque<Template> leftItems_;
  Ref<Node> last_;
};

}  // namespace Tracing
