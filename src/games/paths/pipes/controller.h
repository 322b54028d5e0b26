#pragma once

#include "games/paths/pipes/layout.h"
#include "games/paths/pipes/route.h"
#include "kit/dev/debug_grid.h"
#include "kit/level.h"
#include "platform/render/particles.h"

namespace Pipes {

/// Marks the node that holds a board's tiles.
class PipesLevelInfoHolder final : public Component {};

/// Each round is a board of pipes, which the child turns until the water runs from above the upper
/// left tile out of the lower right one.
///
/// controller.cpp runs the rounds and the taps, board.cpp builds a board, and water.cpp fills it.
class Controller final : public Level {
 public:
  /// Two tiles that are joined by water, in either order.
  using Connection = Pair<GridCell, GridCell>;

  struct WaterLine {
    Ref<LineRenderer> line;
    Connection connection;
  };

  static inline Ref<Controller> instance;

  int width = 3, height = 3;
  int length = 10;            ///< The least number of tiles on the route.
  float emptyChance = 0.05f;  ///< Off the route, each piece makes a gap this much more likely.
  std::vector<GridCell> adyacencies{{0, 1}, {1, 0}, {-1, 0}, {0, -1}};

  /// A straight piece, two that serve both ways, a bend, and any more for the tiles off the route.
  std::vector<Pipe> pipes;

  /// Plays on one of `levels`, each a holder with its tiles row by row, in place of new tiles.
  bool loadLevel = false;
  std::vector<Template> levels;

  float margin_vertical = 0.2f, margin_horizontal = 0.8f;  ///< In tiles.
  float waterWidth = 0.5f;
  float waterAnimationDuration = 0.15f, rotationDuration = 0.3f, finalWaterTime = 2;

  Template cellPrefab, linePrefab;
  Sprite end_pipe;
  Sprite cornerBorder;  ///< Drawn for the upper right corner.
  AudioClip rotateSound;
  Ref<Camera> cam;
  Ref<Node> gotasTransform, cuboTransform;  ///< The drops and the bucket.
  Ref<ParticleSystem> finalWaterParticles;
  Ref<DebugGrid> debugGrid;

  Event<> waterArrived, boardCleared;

  void CellDown(int y, int x);
  void CreatePipes();
  void LoadPipes();

  Layout MeasureLayout() const;
  GridCell Finish() const { return {height - 1, width - 1}; }
  const PipesGrid& Grid() const { return gridInfo_; }
  Ref<Node> CellParent() const { return cellParent_; }
  const std::vector<WaterLine>& WaterLines() const { return waterLines_; }
  bool IsBlocked() const { return rotationBlocked_; }

  static constexpr GridCell kStart{0, 0};

 private:
  void Start2() override;
  void Next2() override;
  void End2() override;
  Sequence FinishTurn();
  Sequence FinishIteration();
  Sequence DestroyPipes();
  void BuildAfterPause();

  void BeginBoard(NodePtr board);
  void SetUpTiles();
  void PlaceDropsAndBucket();
  bool CreatePipesMainPath();
  void ShowRoute(const Pathfinding::Path& route);
  void FallBackOnLongestRoute();
  void PlacePieces(const Pathfinding::Path& route);
  const Pipe& GetPipe(Direction fromDir, Direction toDir) const;
  void CreatePipesStartAndEnd();
  void OpenBoard();

  void Evaluate();
  std::vector<GridCell> GetConnectedCells(GridCell pos) const;
  void WaterLinesUpdate(std::vector<Connection> newConnections);
  Sequence WaterLinesDestroy(std::vector<Ref<LineRenderer>> lines);
  Sequence WaterLinesCreate(std::vector<Connection> connections);

  std::vector<Pipe> straightPipes_, curvedPipes_;
  Ref<Node> cellParent_;
  PipesGrid gridInfo_;
  Pathfinding::Path longestRoute_;  // Of the searches that fell short for this board.
  std::vector<WaterLine> waterLines_;
  std::optional<GridCell> ignoredCell_;  // It is turning, and holds no water.
  bool rotationBlocked_ = true;
};

}  // namespace Pipes
