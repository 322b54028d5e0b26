/*
 * Draws the pipe tiles and keeps track of which sides they open to. CellInfo holds the piece and
 * its quarter turns, and passes each change on to its Cell, which sets the picture, the angle and
 * the fades. A press goes the other way, from the Cell to the controller.
 */
#include "games/paths/pipes/cell.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "games/paths/pipes/controller.h"

namespace Pipes {
namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

void Cell::SetPipe(const Pipe& pipe, int rotation) {
  pipeRenderer->sprite = pipe.sprite;
  SetRotation(rotation);
}

void Cell::SetRotation(int rotation) { pipeTransform->SetAngle(rotation * kQuarterTurn); }

void Cell::Rotate(int rotation, float duration) {
  // `rotation` is already the new one, so the turn starts a quarter before it. For rotation 0 it
  // runs from -90 to 0, which looks the same as 270 to 360.
  const float angle = rotation * kQuarterTurn;
  StartSequence(Routines::While(duration, [this, angle](float t) {
    pipeTransform->SetAngle(Lerp(angle - kQuarterTurn, angle, t));
  }));
}

void Cell::ShowAnimation() {
  SetShown(true);
  SetAlpha(0);
  StartSequence(Routines::While(kFadeTime, [this](float t) { SetAlpha(t); }));
}

void Cell::HideAnimation() {
  StartSequence(Routines::While(kFadeTime, [this](float t) { SetAlpha(1 - t); }));
}

void Cell::OnPress() {
  if (x != kOffBoard && y != kOffBoard) Controller::instance->CellDown(y, x);
}

void Cell::SetShown(bool shown) {
  pipeRenderer->SetEnabled(shown);
  backRenderer->SetEnabled(shown);
}

void Cell::SetAlpha(float alpha) {
  pipeRenderer->color = pipeColor.WithAlpha(Clamp01(alpha));
  backRenderer->color = backColor.WithAlpha(Clamp01(alpha));
}

void CellInfo::SetPipe(const Pipe& piece, int quarterTurns) {
  Log::Debug("SET_PIPE");
  pipe = piece;
  rotation = quarterTurns;
  empty = false;
  cell->SetPipe(pipe, rotation);
  UpdateDirections();
}

void CellInfo::SetPipe(const Pipe& piece) { SetPipe(piece, Random::Int(0, kSides)); }

// Everything but the link to the cell goes back to its default.
void CellInfo::SetEmpty() {
  *this = {.cell = cell};
  cell->pipeRenderer->sprite = {};
}

void CellInfo::Rotate(float duration) {
  rotation = (rotation + 1) % kSides;
  duration > 0 ? cell->Rotate(rotation, duration) : cell->SetRotation(rotation);
  UpdateDirections();
}

// Starts from the piece's unturned sides each time, so that earlier turns are not counted twice.
void CellInfo::UpdateDirections() {
  cellDirections = pipe.connects;
  for (Direction& side : cellDirections) side = Turned(side, rotation);
}

bool CellInfo::Opens(Direction side) const { return Utils::Contains(cellDirections, side); }

}  // namespace Pipes
