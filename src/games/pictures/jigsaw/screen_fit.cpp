/*
 * Places the camera and the tray by the table row whose aspect ratio is nearest to the screen's.
 * Both do so on creation, so their tables must be filled by then. An empty table makes the
 * controller, if there is one, refuse the level, and nothing is moved.
 */
#include "games/pictures/jigsaw/screen_fit.h"

#include "games/pictures/jigsaw/controller.h"
#include "platform/render/screen.h"

namespace Puzzle {
namespace {

/// Of two rows as near, the earlier.
template <class Row>
const Row* NearestToScreen(const std::vector<Row>& table) {
  if (table.empty()) {
    if (Controller::instance) Controller::instance->Refuse("a table of screen shapes is empty");
    return nullptr;
  }
  Log::Debug("Aspect ratio: {}", Screen::Aspect());
  // A screen of 1.7 is 0.1 away from 16:10 but only 0.08 from 16:9, and takes the latter.
  const Row& nearest = *std::ranges::min_element(
      table, {}, [](const Row& row) { return std::abs(row.aspectRatio - Screen::Aspect()); });
  Log::Debug("Using configuration: {}", nearest.name);
  return &nearest;
}

}  // namespace

void PuzzleCameraFixer::ConfigureCamera() {
  if (const CameraValues* row = NearestToScreen(cameraValues)) {
    cam->orthographicSize = row->size;
    cam->node().SetPosition(row->position);
  }
}

void PuzzleHotFixScroll::Configure() {
  if (const PuzzleFixValues* row = NearestToScreen(puzzleFixValues)) {
    // Only x depends on the screen's shape.
    node().SetAnchoredPosition({row->posX, node().AnchoredPosition().y});
  }
}

}  // namespace Puzzle
