#pragma once

#include "games/pictures/jigsaw/board.h"
#include "kit/level.h"

namespace Puzzle {

inline constexpr int kNoPiece = -1;

/// The jigsaw: pieces are pulled sideways out of a scrolling tray and dropped on their slots.
class Controller final : public Level {
 public:
  /// How the boards, the tray items and the slots reach the scene's controller.
  static inline Ref<Controller> instance;

  // Set by the scene.
  std::vector<Sprite> puzzleImages;
  std::vector<Template> puzzlePrefabs;
  int difficulty = 0;  ///< Which of those boards is played.
  AudioClip uiSelectionAudio;
  Ref<ParticleSystem> starsPuzzle;
  int starsEmission = 0;
  float starsSize = 1;
  Event<> boardCompleted;

  Ref<Puzzle> puzzle;
  Sprite puzzleImage;
  Ref<DraggingPiece> draggingPiece;
  bool isDragging = false;
  int pieceDragging = kNoPiece;
  int lastPieceOver = kNoPiece;  ///< The slot under the pointer.

  void StartDraggingPiece(int id);
  void EndDraggingPiece(int id);
  void MouseOverPlace(int id) { lastPieceOver = id; }
  void Exit();

 private:
  void OnCreate() override { instance = this; }
  void Start2() override;
  void Update2() override;
  void Next2() override { PlayRandomLevel(); }
  void End2() override;

  void PlayRandomLevel();
  void Play();
  void CheckEndGame();
  Sequence FinishBoard();

  std::vector<int> levelOrder_;
  Vec2 actualOffset_;  // From the drag copy to its piece that is shown.
};

}  // namespace Puzzle
