#pragma once

#include "kit/grid/grid_cell.h"
#include "platform/render/image.h"

namespace Crosswords {

class Controller;

/// One cell of the board.
class Grid final : public Component {
 public:
  static constexpr int kOutside = -1;
  static inline Ref<Controller> cc;

  // Set by the scene.
  Ref<Image> simbol, background;
  Sprite normalBackground, markedBackground;

  int id = kOutside;  ///< Of its picture.
  GridCell place;
  bool first = true;     ///< It has never shown a picture.
  bool disabled = true;  ///< Outside the square, or while its old picture fades.
  bool marked = false;

  void Init(int i, int j);
  /// Without an image the cell is outside the square, and shows nothing.
  void SetImage(int pictureId, Sprite image);
  void Mark() { SetMarked(true); }
  void Clear() { SetMarked(false); }
  Sequence FadeOut(Sprite image);
  Sequence FadeIn(bool wait);

  void PointerDownCallback();
  void PointerEnterCallback();
  void PointerUpCallback();

 private:
  void SetMarked(bool mark);

  SequenceHandle fade_;
};

/// The board behind the cells.
class Background final : public Component {
 public:
  Ref<Controller> cc;

  void PointerUpCallback();

 private:
  void OnFirstFrame() override;
};

}  // namespace Crosswords
