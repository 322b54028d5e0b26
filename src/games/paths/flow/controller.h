#pragma once

#include "core/manager_sound.h"
#include "games/paths/flow/pieces.h"
#include "games/paths/flow/routes.h"
#include "kit/hand.h"
#include "kit/level.h"

namespace Flow {

/// Connect-the-flows: each round is a board on which the child joins pairs of fruit with lines
/// that must not cross.
///
/// controller.cpp runs the rounds and the character, board.cpp builds a board and takes it down,
/// drawing.cpp follows the finger, and tutorial.cpp leads the hand.
class Controller final : public Level {
 public:
  using Board = std::shared_ptr<const FFLevel>;

  std::vector<Board> levels;  ///< One for each round.

  /// Boards of `levels` on which the hand shows a line, the larger layout, making room for another
  /// line, a hedge and a portal.
  Board tutorial1, tutorial2, tutorial3, tutorial4, tutorial5;

  // In world units: the character's strip at the left, the margin on the other three sides, and
  // the margin at the sides when the board is shown alone.
  float char_width = 4;
  float margin_size = 2;
  float wo_margin_size = 0.5f;

  /// The side of the square at the view's upper right that the back button takes, in world units.
  float button_corner = 0;

  ManagerSound::Setup cutPathSound, ballThrowSound;
  AudioClip addPathSound, finishPathSound, finishGridSound, portalSound;

  // By path number.
  std::vector<Sprite> sprite_points;
  std::vector<Color> line_colors;

  float alpha = 1;  ///< Of the pointer's circle, and of the colour that a line gives its cells.
  Curve verticalCurve, horizontalCurve;  ///< How far a thrown fruit strays from the straight way.

  Template cellPrefab, pointPrefab, linePrefab, portalPrefab, particlePrefab;
  Template wallPrefab, esqPrefab, puntaPrefab;  ///< A straight piece, a corner and a tip.
  Ref<Camera> cam;
  Ref<Hand> hand;
  Ref<Graphic> circleImage;  ///< On a screen canvas; it follows the pointer during a drag.
  Ref<Click> spineClick;
  Ref<Node> hideTransform;  ///< Where the fruit waits to be thrown.

  Events::Void EventFinishPath, EventFinishGrid, EventClickSpine;

  void CellPress(GridCell cell);
  void CellEnter(GridCell cell);
  void CellRelease();
  void ClickSpine(float pressTime);
  void PrintGridPaths() const { Log::Debug("{}", routes_.ToString()); }

  const Board& LoadedLevel() const { return loadedLevel_; }
  const Routes& GetRoutes() const { return routes_; }
  Ref<Node> GridParent() const { return gridParent_; }
  Vec2 ScreenPointOf(GridCell cell) const;
  bool IsBlocked() const { return blocked_; }
  std::optional<int> ClickedPath() const { return clickedPath_; }

 private:
  struct Layout {
    Vec2 position;
    float scale = 1;
  };

  /// What shows of one path. Each portal that it passes begins another line.
  struct PathView {
    std::vector<Ref<Point>> points;
    std::vector<Ref<LineRenderer>> lineRenders;
  };

  void Start2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;
  void FinishGrid();
  Sequence SwitchLayout();
  Sequence ZoomOnCharacter();

  void LoadGrid(Board level);
  void MeasureLayouts();
  void AddCell(GridCell place);
  void AddPoint(GridCell place, int path);
  void AddPortal(GridCell place);
  LineRenderer& AddLine(int path);
  Sequence DotsRoutine();
  Sequence Throw(Ref<Point> point);
  Sequence SpineRoutine();
  Sequence UnloadGrid(float wait);

  /// Returns false when the path has gone through a portal, which ends the drag.
  bool ExtendTo(int path, GridCell cell);
  void CutBackTo(int path, int index);
  void PaintPath(int path);
  void UnpaintPath(int path);
  void PaintCircle(Color color);
  void UnpaintCircle();
  void FinishDrag(int path);

  void LoadTutorial();
  void Tutorial3Step1();
  void DisableHandPath();
  void DisableHandGrid();
  void DisableHandSpine();
  void ShowHand(bool shown);
  void ShowDrag(GridCell from, GridCell to);
  void ShowTrace(const std::vector<GridCell>& cells, std::optional<GridCell> liftAt = {});

  Board loadedLevel_;
  Routes routes_;
  Ref<Node> gridParent_;
  Array2d<Ref<Cell>> gridCells_;  // Empty handles for the holes.
  std::vector<PathView> paths_;
  std::vector<Ref<Point>> points_;  // In reading order.
  std::vector<Ref<Portal>> gridPortals_;
  Vec2 viewSize_;  // At the start, before any zoom.
  Layout besideCharacter_, alone_;
  bool withCharacter_ = true;

  bool blocked_ = true;
  bool spineBlocked_ = true;
  std::optional<int> clickedPath_;
  std::optional<GridCell> lastCell_;
  SequenceHandle circleRoutine_, entranceRoutine_;
};

}  // namespace Flow
