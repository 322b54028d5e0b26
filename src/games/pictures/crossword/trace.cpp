/*
 * Turns pointer events into a straight run of marked cells and compares it with the word.
 * firstGrid opens a trace, midGrid marks the line afresh, and lastGrid closes the trace and
 * answers. The line comes from `start_` and `last_` alone, so lastGrid can clear the marks before
 * it reads the pictures.
 */
#include "games/pictures/crossword/controller.h"

namespace Crosswords {

void Controller::firstGrid(Grid& cell) {
  if (gameFinished) return;
  start_ = last_ = cell.place;
  drawing_ = true;
  Extend(cell);
}

void Controller::midGrid(Grid& cell) {
  if (gameFinished || !drawing_) return;
  last_ = cell.place;

  // Going on, pulling back and swinging round all come to the straight line from the start.
  const Line line = Direction();
  ClearMiddleActiveGrids();
  for (int k = 1; k <= line.length; ++k) Extend(*gridScripts[line.At(k)]);
}

void Controller::lastGrid() {
  // Clearing `drawing_` here keeps a second pointer-up from answering again.
  if (gameFinished || !std::exchange(drawing_, false)) return;
  ClearAllActiveGrids();
  Read(Direction()) == solution ? WordFound() : Answer(false);
}

Controller::Line Controller::Direction() const {
  const GridCell way = last_ - start_;
  const int down = std::abs(way.First), across = std::abs(way.Second);
  // A way of (2, -2) is a slant of length 2 with step (1, -1); (2, 1) is not straight and leaves
  // just the start cell marked.
  if (down != 0 && across != 0 && down != across) return {.start = start_};
  const auto sign = [](int value) { return std::clamp(value, -1, 1); };
  return {start_, {sign(way.First), sign(way.Second)}, std::max(down, across)};
}

void Controller::Extend(Grid& cell) {
  activeGrids.push_back(cell);
  cell.Mark();
}

void Controller::KeepActiveGrids(size_t count) {
  for (; activeGrids.size() > count; activeGrids.pop_back()) activeGrids.back()->Clear();
}

}  // namespace Crosswords
