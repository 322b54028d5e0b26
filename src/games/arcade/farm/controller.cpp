/*
 * Builds the farm on the first frame, then runs it from taps. A tap goes from a tile through the
 * grid's event to ClickTile, which plans a route and, if there is one, starts FarmerAction as a
 * coroutine. A tile's `group` is the index of its plot in plots_, so that list must keep its order
 * once CreateGroups has filled it. farmerWorking_ lets one errand run at a time, and a plot's
 * colliders are on just while it waits for a task.
 */
#include "games/arcade/farm/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "kit/transition.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace Farm {
namespace {

constexpr std::array<GridCell, 4> kAdjacencies{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr float kRestAfterWork = 2;

}  // namespace

void Controller::OnFirstFrame() {
  AnalyticsLog::Send("game_start", {{"game_id", "farm"}});
  if (!parent) parent = Spawn(Node::Make("Land"));
  auto& grid = parent->Add<Grid>();
  tiles_ = TilesCreator::GenerateTerrain(grid, tile_prefabs, map_height, map_id_tiles);
  TilesCreator::GenerateProps(prop_prefabs, tiles_, map_id_props);
  TilesCreator::GenerateFences(fence_prefabs, tiles_, map_fences);
  TilesCreator::GenerateBuildings(grid, building_prefabs, tiles_, map_id_buildings);
  StartMiniGame(grid);
}

void Controller::OnUpdate() {
  if (Input::WentDown(Key::Back)) Transition::GoToScene("Menu", true);
}

void Controller::StartMiniGame(Grid& grid) {
  Log::Debug("Minigame setup started...");
  ShowCount();
  grid.click_tile.Add(this, &Controller::ClickTile);
  // All tiles start deaf to taps. SetWaiting later wakes those of an open plot.
  for (const Ref<Tile>& tile : tiles_) {
    if (tile) tile->DisableCollider();
  }

  farmer_ = parent->AddChild(farmer_prefab()).Get<Farmer>();
  farmer_->tiles = tiles_;
  farmer_->Move(farmer_position);
  farmer_->LookAt(farmer_position + GridCell{1, 0});

  if (group_size != GridCell{}) CreateGroups();
  // One plot opens at once and the sequence opens the rest after a wait, hence the total less one:
  // 5 openings are this one and 4 timed ones.
  UnlockGroup();
  StartSequence(Routines::Every(
      fertilizer_cooldown, fertilizer_total - 1, [this](int) { UnlockGroup(); },
      /*waitAtStart=*/true));
}

void Controller::CreateGroups() {
  // The first free seedable tile met becomes a plot's corner. Its neighbours get their group here
  // too, so the scan passes over them later. The map must hold whole blocks of group_size.
  for (const Ref<Tile>& corner : tiles_) {
    if (!corner || corner->group >= 0 || !corner->canBeSeeded) continue;
    TileGroup& plot = plots_.emplace_back();
    for (int z = 0; z < group_size.First; ++z) {
      for (int x = 0; x < group_size.Second; ++x) {
        plot.tiles.emplace_back(tiles_[corner->cell + GridCell{z, x}])->group = plots_.size() - 1;
      }
    }
  }
}

void Controller::UnlockGroup() {
  // Opens one random plot that is still blocked, and does nothing once all are open.
  for (const int index : Utils::ShuffledIndexArray(std::ssize(plots_))) {
    TileGroup& plot = plots_[index];
    if (!std::exchange(plot.blocked, false)) continue;
    Node& icon = parent->AddChild(task_prefab()).SetLocalRotation(cam->node().LocalRotation());
    // The first and last tiles are opposite corners, so halfway between them is the plot's middle.
    icon.SetPosition(
        Lerp(plot.tiles.front()->node().Position(), plot.tiles.back()->node().Position(), 0.5f));
    plot.task = icon.Get<Task>();
    return SetWaiting(plot, true);
  }
}

void Controller::SetWaiting(TileGroup& plot, bool waiting) {
  for (const Ref<Tile>& tile : plot.tiles)
    waiting ? tile->EnableCollider() : tile->DisableCollider();
  plot.task->node().SetActive(waiting);
  plot.task->SetIcon(statuses[plot.status].icon);
}

void Controller::ClickTile(GridCell cell) {
  if (plots_.empty()) return Log::Debug("Full farm tile click");
  if (farmerWorking_) return;

  // Nothing changes until he is known to get there.
  const int plot = tiles_[cell]->group;
  if (const auto errand = PlanErrand(plots_.at(plot))) StartSequence(FarmerAction(plot, *errand));
}

// Takes the plot's tile with the fewest steps to the farmer, then the first walkable cell beside
// it. From {1, 2} the nearest tile of the left plot is {4, 3}; {5, 3} is soil, so he stands on {3,
// 3}.
std::optional<Controller::Errand> Controller::PlanErrand(const TileGroup& plot) const {
  const auto distance = [this](const Ref<Tile>& tile) {
    const GridCell way = tile->cell - farmer_->cell;
    return std::abs(way.First) + std::abs(way.Second);
  };
  Errand errand{std::ranges::min(plot.tiles, {}, distance)->cell};
  for (const GridCell step : kAdjacencies) {
    const GridCell stand = errand.plotTile + step;
    if (!CheckWalkable(stand)) continue;
    const auto walkable = [this](int z, int x) { return CheckWalkable({z, x}); };
    const bool reached =
        stand == farmer_->cell ||
        map_id_tiles.BFS(walkable, kAdjacencies, farmer_->cell, stand, errand.path);
    return reached ? std::optional(errand) : std::nullopt;
  }
  return std::nullopt;
}

bool Controller::CheckWalkable(GridCell cell) const {
  return tiles_.Contains(cell) && tiles_[cell] && tiles_[cell]->isWalkable;
}

Sequence Controller::FarmerAction(int plotIndex, Errand errand) {
  // This reference outlives the waits below, which is sound because plots_ no longer grows by
  // then.
  TileGroup& plot = plots_[plotIndex];
  const Status task = statuses[plot.status];
  farmerWorking_ = true;
  SetWaiting(plot, false);

  farmer_->DisableCollider();
  co_await farmer_->MoveRoutine(errand.path);
  farmer_->LookAt(errand.plotTile);
  co_await farmer_->Animate(task.animation);
  farmer_->EnableCollider();
  // After the sixth task the status reaches 6 and goes back to 1, which skips the first task from
  // then on.
  if (++plot.status == std::ssize(statuses)) {
    plot.status = 1;
    ++plantsFinished_;
    ShowCount();
  }

  co_await RealSeconds(kRestAfterWork);
  // He is free before the plot is: after watering he can take another errand in 2 seconds, while
  // this plot waits 30 more.
  farmerWorking_ = false;
  if (task.duration > 0) co_await RealSeconds(task.duration);
  SetWaiting(plot, true);
}

void Controller::ShowCount() {
  counter_tmp->text = fmt::format("{} / {}", plantsFinished_, plants_needed_to_finish);
  if (plantsFinished_ == plants_needed_to_finish) Log::Debug("GAME FINISHED");
}

}  // namespace Farm
