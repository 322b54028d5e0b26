#pragma once

#include "core/helpers/array_2d.h"
#include "games/pictures/crossword/grid.h"
#include "kit/hand.h"
#include "kit/level.h"
#include "platform/animation/skeleton.h"

namespace Crosswords {

inline constexpr char kPicturesFile[] = "games/pictures/crossword/pictures.json";

/// No picture fills much more than a third of the board, so it takes three to fill it.
inline constexpr int kFewestPictures = 3;

/// A word search with pictures for letters: the child traces the row of pictures that is shown
/// above the board. `iterations` is the words to find; `currentLevel`, the step of `levelGridSize`.
class Controller final : public Level {
 public:
  struct SizeStep {
    int after;  ///< The step is taken once more words than these are found.
    int side;
  };

  /// The part of the grid that is in play.
  struct Square {
    int offset, side;

    bool Contains(GridCell cell) const;
  };

  /// A straight run of `length` + 1 cells.
  struct Line {
    GridCell start, step;
    int length = 0;

    GridCell At(int k) const { return start + GridCell{step.First * k, step.Second * k}; }
  };

  // Set by the scene.
  std::vector<Sprite> gridImage;
  std::vector<SizeStep> levelGridSize;
  int wordLength = 2;
  int pointsLevel = 0;
  int pointsWord = 0;
  Ref<Camera> cam;
  float transStartWait = 0.3f;
  float transDuration = 0.7f;
  Curve transCurve = Curve::Constant(1);
  Ref<Node> gridParent;  ///< Holds the rows, which hold the cells.
  bool reverse = true;
  bool diagonal = false;
  bool vertical = true;
  Ref<Node> solutionLayout;  ///< Holds the slots that show the word, each with an Image.
  Ref<Hand> hand;            ///< May be empty.
  Ref<Skeleton> spineCharacter;
  float spine_half_size = 1;
  std::string idleAnimation, answerAnimation;
  Event<Square> filled;

  int correctAnswers = 0;
  Array2d<Ref<Grid>> gridScripts;
  bool handActive = false;
  std::vector<int> solution;           ///< The word's pictures, in the order to trace them.
  std::vector<Ref<Grid>> activeGrids;  ///< The marked cells, from the start of the trace.

  /// Fills the board anew and chooses a word on it.
  void NextLevel();
  Sequence HandRoutine(GridCell from, GridCell to);
  void SetSpinePosition();

  // The trace.
  void firstGrid(Grid& cell);
  void midGrid(Grid& cell);
  void lastGrid();
  /// From the start of the trace to the cell entered last; of length 0 when that is not straight.
  Line Direction() const;
  void ClearMiddleActiveGrids() { KeepActiveGrids(1); }
  void ClearAllActiveGrids() { KeepActiveGrids(0); }

 private:
  void Start2() override;
  void End2() override { ReportCompleted("crossword"); }
  void Restart2() override;

  bool IsPlayable();
  void ReadGrid();
  void Fill(Square square);
  Line ChooseWord(Square square) const;
  std::vector<int> Read(const Line& line) const;
  void ShowSolution();
  void Extend(Grid& cell);
  void KeepActiveGrids(size_t count);
  void WordFound();

  GridCell start_, last_;
  bool drawing_ = false;
};

}  // namespace Crosswords
