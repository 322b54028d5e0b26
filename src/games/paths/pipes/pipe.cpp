/*
 * Finds the side on which two neighbouring tiles meet, and draws pieces at random by their shares.
 */
#include "games/paths/pipes/pipe.h"

#include "platform/base/random.h"

namespace Pipes {

Direction GetDirection(GridCell start, GridCell finish, bool going) {
  if (!going) return Opposite(GetDirection(start, finish, true));
  const auto [rows, columns] = finish - start;
  if (rows != 0) return rows < 0 ? Direction::Top : Direction::Bottom;
  return columns > 0 ? Direction::Right : Direction::Left;
}

// With chances 0.1, 0.18 and 0.21, a draw of 0.15 gives the second piece, while 0.5 matches none
// and gives the first. The table must not be empty.
const Pipe& FindPipe(const std::vector<Pipe>& table) {
  const float draw = Random::Float(0, 1);
  float previous = 0;
  for (const Pipe& pipe : table) {
    if (previous < draw && draw < pipe.chance) return pipe;
    previous = pipe.chance;
  }
  return table.front();
}

}  // namespace Pipes
