#pragma once

#include "kit/layout/grid_layout_resize.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/ui/scroll_view.h"

// The parts of a board. A piece's id is its index in all their lists.
namespace Puzzle {

/// The root of a board.
class Puzzle final : public Component {
 public:
  /// A graphic takes one mask, so each piece has a copy of the picture beneath its own.
  std::vector<Ref<Image>> imageHolders;
  Ref<Node> draggingImageHolder;
  Ref<Image> hintImage;
  std::vector<Ref<Node>> pieces;     ///< On the board; active once placed.
  std::vector<Ref<Node>> menuItems;  ///< In the tray; empty once placed.
  Ref<GridLayoutResize> grid;
  Ref<ScrollView> scroll;
  Ref<ParticleSystem> ps;
  int remainingPieces = 0;
  bool hintEnabled = false;

  void ToggleHint();
  void ScrollEnabled(bool enabled);
  void MenuItemActive(int id, bool active) { menuItems[id]->alpha = active ? 1 : 0; }
  void ShowPiece(int id);
  void HidePieces();
  void Exit();

 private:
  void OnCreate() override;
};

/// A second copy of the whole cut picture. It follows the finger with only one piece showing.
class DraggingPiece final : public Component {
 public:
  std::vector<Ref<Node>> pieces;

  void ActivatePiece(int id);
  void HidePieces();
  Vec3 GetOffset(int id) const { return pieces[id]->Position() - node().Position(); }
};

/// A slot of the board.
class PieceDetection final : public Component, public PointerListener {
 public:
  int id = 0;

 private:
  void OnPointerEnter() override;
  void OnPointerExit() override;
};

/// A piece in the tray. A press that moves sideways takes it; one that moves up or down scrolls.
class PiecesMenuItem final : public Component, public PointerListener {
 public:
  int id = 0;
  int left = 0, bottom = 0;  ///< Of its own image within the picture, in design pixels.

 private:
  void OnFirstFrame() override;
  void OnPress() override;
  void OnUpdate() override;

  Vec2 pointerDownPos_;
  bool draging_ = false;  // A press is being watched,
  int dragStep_ = 0;      // for this many frames so far.
};

}  // namespace Puzzle
