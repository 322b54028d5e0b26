/*
 * Shows a cell's picture, fades it in or out and hands pointer events to the controller. SetImage
 * is the way in: it stops the fade under way, then starts the one that brings the new picture. The
 * cell's pointer callbacks do nothing while `disabled` is set, so a fading-out picture cannot be
 * traced. The fades and callbacks of the cells go through the static `cc`, which must be set
 * before they run.
 */
#include "games/pictures/crossword/grid.h"

#include "core/helpers/routines.h"
#include "core/manager_palette.h"
#include "games/pictures/crossword/controller.h"
#include "platform/base/random.h"

namespace Crosswords {
namespace {

/// Each cell takes a time of its own, so that the board shimmers.
float DrawFadeTime() { return Grid::cc->transDuration * Random::Float(0.9f, 1); }

float Faded(float t) { return Clamp01(Grid::cc->transCurve(t)); }

}  // namespace

void Grid::Init(int i, int j) {
  first = true;
  place = {i, j};
}

void Grid::SetImage(int pictureId, Sprite image) {
  id = pictureId;
  disabled = true;
  // An earlier FadeOut left running could still put in its older picture and enable the cell.
  fade_.Stop();
  background->color = image ? kWhite : ManagerPalette::TransparentWhite;
  // `first` stays set here, so a cell that joins the square later has no old picture to fade out.
  if (!image) {
    simbol->color = ManagerPalette::TransparentWhite;
  } else if (std::exchange(first, false)) {
    simbol->sprite = std::move(image);
    disabled = false;
    fade_ = StartSequence(FadeIn(true));
  } else {
    fade_ = StartSequence(FadeOut(std::move(image)));
  }
}

Sequence Grid::FadeOut(Sprite image) {
  co_await Routines::While(DrawFadeTime(),
                           [this](float t) { simbol->color = kWhite.WithAlpha(1 - Faded(t)); });
  simbol->sprite = image;
  disabled = false;
  co_await FadeIn(false);
}

Sequence Grid::FadeIn(bool wait) {
  const float time = DrawFadeTime();
  simbol->color = ManagerPalette::TransparentWhite;
  // The wait lets other cells fade out their old pictures first: with the default times, 0.15 s
  // and then 0.63 to 0.7 s.
  if (wait) {
    co_await RealSeconds(cc->transStartWait / 2);
    co_await RealSeconds(time);
  }
  co_await Routines::While(time, [this](float t) { simbol->color = kWhite.WithAlpha(Faded(t)); });
  // The curve need not end at 1.
  simbol->color = kWhite;
}

void Grid::SetMarked(bool mark) {
  marked = mark;
  background->sprite = mark ? markedBackground : normalBackground;
}

void Grid::PointerDownCallback() {
  if (!disabled) cc->firstGrid(*this);
}

void Grid::PointerEnterCallback() {
  if (!disabled) cc->midGrid(*this);
}

void Grid::PointerUpCallback() {
  if (!disabled) cc->lastGrid();
}

void Background::OnFirstFrame() { cc = node().GetInParents<Controller>(); }

void Background::PointerUpCallback() { cc->lastGrid(); }

}  // namespace Crosswords
