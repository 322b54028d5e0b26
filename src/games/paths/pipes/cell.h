#pragma once

#include "games/paths/pipes/pipe.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"

namespace Pipes {

/// What is seen and tapped of a tile. Rotations count quarter turns, counter-clockwise.
class Cell final : public Component, public PointerListener {
 public:
  /// The row and the column of the two end tiles.
  static constexpr int kOffBoard = -1;

  Color backColor = kWhite, pipeColor = kWhite;
  Ref<Node> pipeTransform;
  Ref<Image> pipeRenderer, backRenderer;
  int y = kOffBoard, x = kOffBoard;

  void SetPipe(const Pipe& pipe, int rotation);
  void SetRotation(int rotation);

  /// Turns into `rotation` from the one before.
  void Rotate(int rotation, float duration);

  void Hide() { SetShown(false); }
  void ShowAnimation();
  void HideAnimation();

  static constexpr float kFadeTime = 0.2f;

 private:
  void OnPress() override;
  void SetShown(bool shown);
  void SetAlpha(float alpha);
};

/// The state of one tile.
struct CellInfo {
  Ref<Cell> cell;
  Pipe pipe;
  int rotation = 0;
  bool empty = true;
  std::vector<Direction> cellDirections;  ///< The openings as the piece is turned now.

  void SetPipe(const Pipe& piece, int quarterTurns);

  /// Turned at random.
  void SetPipe(const Pipe& piece);
  void SetEmpty();

  /// The openings change at once; the picture takes `duration` to follow.
  void Rotate(float duration = 0);

  void UpdateDirections();
  const std::vector<Direction>& GetCellDirections() const { return cellDirections; }
  bool Opens(Direction side) const;
};

}  // namespace Pipes
