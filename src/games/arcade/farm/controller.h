#pragma once

#include "games/arcade/farm/farmer.h"
#include "kit/grid/int_2d_array.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"

namespace Farm {

/// A farm whose plots open one by one. A tap sends the farmer to do a plot's next task, and each
/// full cycle counts one harvest. It is no Level: it has no rounds, no end and no reward.
class Controller final : public Component {
 public:
  struct Status {
    std::string name;
    float duration;         ///< Seconds that the plot rests after this task.
    std::string animation;  ///< The farmer's.
    Sprite icon;
  };

  /// A plot.
  struct TileGroup {
    std::vector<Ref<Tile>> tiles;
    Ref<Task> task;
    bool blocked = true;
    int status = 0;
  };

  Ref<Camera> cam;
  Ref<Node> parent;
  Ref<Text> counter_tmp;
  Template farmer_prefab, task_prefab;
  std::vector<Template> tile_prefabs, fence_prefabs, prop_prefabs, building_prefabs;

  /// The first is done once; the others go round.
  std::vector<Status> statuses{{"Fertilize", 0, "Fertilizer"}, {"Seed", 0, "Seed"},
                               {"Water", 30, "Hose"},          {"Water", 30, "Hose"},
                               {"Harvest", 0, "Harvest"},      {"Plow", 20, "Alt"}};
  int plants_needed_to_finish = 10;
  float fertilizer_cooldown = 60;  ///< Seconds between two plot openings.
  int fertilizer_total = 5;        ///< The most plots that open.
  GridCell group_size{2, 2};
  GridCell farmer_position{1, 2};

  // clang-format off
  Int2dArray map_id_tiles{8, 6, {1, 1, 1, 1, 1, 0, 1, 1,
                                 1, 1, 1, 1, 1, 0, 1, 1,
                                 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0,
                                 1, 1, 0, 2, 2, 0, 2, 2,
                                 1, 1, 0, 2, 2, 0, 2, 2}};
  Int2dArray map_fences{8, 6, {0, 0, 2, 0, 2, 2, 0, 2,
                               0, 0, 2, 1, 3, 2, 1, 3,
                               0, 0, 0, 0, 0, 0, 0, 0,
                               1, 1, 0, 1, 1, 0, 1, 1,
                               0, 2, 2, 0, 2, 2, 0, 0,
                               0, 2, 2, 0, 2, 2, 0, 0}};
  // clang-format on
  Int2dArray map_id_buildings{8, 6, -1, Int2dArray(1, 1, 0)};  ///< Only the far left corner.
  Int2dArray map_id_props{8, 6, -1};
  Int2dArray map_height{8, 6, 0};

  void ClickTile(GridCell cell);

  const std::vector<TileGroup>& Plots() const { return plots_; }
  Farmer& GetFarmer() const { return *farmer_; }
  bool IsFarmerWorking() const { return farmerWorking_; }

 private:
  struct Errand {
    GridCell plotTile;
    std::vector<GridCell> path;  // Empty when he stands there already.
  };

  void OnFirstFrame() override;
  void OnUpdate() override;
  void StartMiniGame(Grid& grid);
  void CreateGroups();
  void UnlockGroup();
  void SetWaiting(TileGroup& plot, bool waiting);
  std::optional<Errand> PlanErrand(const TileGroup& plot) const;
  bool CheckWalkable(GridCell cell) const;
  Sequence FarmerAction(int plotIndex, Errand errand);
  void ShowCount();

  Tiles tiles_;
  Ref<Farmer> farmer_;
  std::vector<TileGroup> plots_;
  int plantsFinished_ = 0;
  bool farmerWorking_ = false;
};

}  // namespace Farm
