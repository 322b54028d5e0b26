/*
 * Passes a press on an enabled piece to the controller, and the release only if the controller
 * took the press, so a refused piece is never let go.
 */
#include "games/pictures/tangram/piece.h"

#include "games/pictures/tangram/controller.h"

namespace Tangram {

void Piece::OnPress() { held_ = enabled && Controller::instance->PieceDown(*this); }

void Piece::OnRelease() {
  if (std::exchange(held_, false)) Controller::instance->PieceUp(*this);
}

std::vector<Ref<Piece>> Form::GetPieces() const {
  std::vector<Ref<Piece>> targets;
  for (Piece* target : node().GetAllInChildren<Piece>()) {
    if (target->node().IsActiveInScene()) targets.emplace_back(target);
  }
  return targets;
}

}  // namespace Tangram
