/*
 * Shows the player's resources on one counter that can travel: its area moves to a holder in the
 * carousel or back to its own parent. The amounts are read from the user's data on the first frame
 * and after that follow SetAmount, so both sides have to be changed together.
 */
#include "menu/bar/resources.h"

#include "core/helpers/routines.h"
#include "core/manager_user.h"
#include "menu/carousel/controller.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

constexpr float kMoveTime = 0.42f;
constexpr int kWindfall = 10000;

}  // namespace

Ref<Controller> Resources::controller;

void Resources::OnFirstFrame() { SetAmount(ManagerUser::UserInfo.resources); }

void Resources::Show() {
  Resources& counter = *Instance();
  // A move still running would pull the area away from home again.
  counter.routine_.Stop();
  counter.area->SetLocalPosition({});
  counter.animator->Play("Show");
}

void Resources::NewPosition() { Instance()->MoveTo(controller->resourcesHolder); }
void Resources::FirstPosition() { Instance()->MoveTo(Instance()->area->Parent()); }

void Resources::MoveTo(Ref<Node> place) {
  routine_.Stop();
  routine_ = StartSequence(Routines::While(kMoveTime, [this, place](float t) {
    // Goes a share t of the distance that is left, not of the whole, so it meets the place at t =
    // 1 even if that moves meanwhile. The check drops the pull when the place is gone.
    if (place) area->SetPosition(Lerp(area->Position().xy(), ScreenPoint(*place), t));
  }));
}

void Resources::SetAmount(V4 v) {
  const std::array values{v.x, v.y, v.z, v.w};
  for (int kind = 0; kind < kKinds; ++kind) {
    texts[kind]->text = fmt::format("{}", values[kind]);
    amounts[kind] = v[kind];
  }
}

void Resources::SetAmount(int x, int y, int z, int w) {
  const std::array values{x, y, z, w};
  for (int kind = 0; kind < kKinds; ++kind) SetAmount(kind, values[kind]);
}

void Resources::SetAmount(int resource, int amount) {
  // at() comes first and throws on a bad index, before the unchecked write.
  texts.at(resource)->text = std::to_string(amount);
  amounts[resource] = amount;
}

void Resources::SetAmount(int resource, int amount, float duration) {
  // The amount is final at once and only the text counts: from 10 to 20 it reads 12 at a quarter
  // of the way.
  const float from = std::exchange(amounts.at(resource), amount);
  StartSequence(Routines::While(duration, [text = texts[resource], from, amount](float t) {
    text->text = std::to_string(static_cast<int>(Lerp(from, amount, t)));
  }));
}

void Resources::masResources() {
  ManagerUser::AddResources({kWindfall, kWindfall, kWindfall, kWindfall});
  for (int kind = 0; kind < kKinds; ++kind) SetAmount(kind, amounts[kind] + kWindfall);
}

}  // namespace Menu
