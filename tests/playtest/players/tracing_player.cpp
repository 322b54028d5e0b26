#include "games/paths/tracing/controller.h"
#include "playtest/player.h"

namespace {

constexpr float kLookAtTheForm = 1.5f;
constexpr float kTimePerSegment = 0.05f;

/// Lifting now and then, as children do, also shows that a stroke can be taken up again.
constexpr int kSegmentsPerTouch = 15;

void MakeMove(Tracing::Controller&) {
  const Ref<Tracing::Form> form = Tracing::Form::instance;
  if (!form || form->IsFinished()) return;
  if (form->segments[0]->blocked) return Child::Wait(kLookAtTheForm);

  const std::vector<Hand::PosInfo> path = form->GetPath();
  int at = form->currentSegment;
  const int last = std::min(at + kSegmentsPerTouch, form->totalSegments - 1);
  Child::Press(path[at].pos);
  while (at < last && !path[at].jump) Child::MoveTo(path[++at].pos, kTimePerSegment);
  Child::Lift();
}

const Player kPlayer = Player::For<Tracing::Controller>(MakeMove);

}  // namespace
