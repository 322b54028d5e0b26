/*
 * Places, turns and walks the farmer by the positions of the tiles, so `tiles` must be filled
 * before he is moved. Walking and working are coroutines that the caller awaits one after the
 * other.
 */
#include "games/arcade/farm/farmer.h"

#include "core/helpers/routines.h"

namespace Farm {
namespace {

constexpr float kWorkTime = 2;

}  // namespace

void Farmer::Move(GridCell to) {
  cell = to;
  node().SetLocalPosition(tiles[to]->node().LocalPosition());
}

void Farmer::LookAt(GridCell target) {
  const Vec3 way = tiles[target]->node().LocalPosition() - node().LocalPosition();
  // With z given first, no turn means looking along z.
  node().SetLocalRotation({0, Vec2{way.z, way.x}.Angle(), 0});
}

Sequence Farmer::MoveRoutine(std::vector<GridCell> path) {
  animator->Play("Walk");
  for (; !path.empty(); path.pop_back()) {
    const Vec3 from = node().LocalPosition(), to = tiles[path.back()]->node().LocalPosition();
    LookAt(path.back());
    // One step takes 1 / move_speed seconds, so 0.625 at a speed of 1.6.
    co_await Routines::While(1 / move_speed,
                             [=, this](float t) { node().SetLocalPosition(Lerp(from, to, t)); });
    // Ends the step exactly on the tile and updates `cell`, from which the next route is planned.
    Move(path.back());
  }
}

Sequence Farmer::Animate(std::string state) {
  animator->Play(state);
  co_await RealSeconds(kWorkTime);
  animator->Play("Idle");
}

}  // namespace Farm
