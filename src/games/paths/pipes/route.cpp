/*
 * Finds a winding route by searching, closing a random tile of the route found, and searching
 * again. Each search works on route_, while closed tiles are kept twice: as flags in the grid,
 * which the search reads, and in marks_, from which Rescue picks tiles to reopen. The grid keeps
 * its flags after a run; the next run replaces them.
 */
#include "games/paths/pipes/route.h"

#include "core/helpers/utils.h"

namespace Pipes {
namespace {

constexpr int kAttempts = 3000;
constexpr int kRescueTries = 3;

class RouteFinder {
 public:
  RouteFinder(PipesGrid& grid, const RouteWish& wish) : grid_(grid), wish_(wish) {}

  Pathfinding::Path Run() {
    grid_.marked = {grid_.width, grid_.height};
    Pathfinding::Path longest;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (!Search()) {
        Rescue();
        continue;
      }
      if (std::ssize(route_) >= wish_.length) return route_;
      // Only a strictly longer route replaces the kept one. With a wish of 10, routes of 7, 7 and
      // 9 leave the second 7 unused, and the 9 is returned if nothing reaches 10.
      if (route_.size() > longest.size()) longest = route_;
      Close({route_[Random::Int(1, std::ssize(route_) - 1)], attempt});
    }
    return longest;
  }

 private:
  /// A tile that was closed in two attempts has two marks.
  struct Mark {
    GridCell cell;
    int attempt;
    bool operator==(const Mark&) const = default;
  };

  bool Search() { return Pathfinding::DFS(grid_, wish_.steps, wish_.start, wish_.finish, route_); }

  void Close(Mark mark) {
    grid_.marked[mark.cell] = true;
    marks_.push_back(mark);
  }

  void Forget(Mark mark) {
    if (const int at = Utils::ContainsInt(marks_, mark); at >= 0) marks_.erase(marks_.begin() + at);
  }

  /// The way is cut off. Opening old marks lets the route take a new shape; failing that, the
  /// newest mark is taken back.
  void Rescue() {
    if (marks_.empty()) return;
    const Mark newest = marks_.back();
    std::vector<Mark> opened;
    bool rescued = false;
    for (int i = 0; i < kRescueTries && marks_.size() > opened.size(); ++i) {
      opened.push_back(Random::Pick(marks_));
      grid_.marked[opened.back().cell] = false;
      if (!Search()) continue;
      for (const Mark mark : std::exchange(opened, {})) Forget(mark);
      rescued = true;
    }
    if (rescued) return;

    Forget(newest);
    for (const Mark mark : opened) Close(mark);
    // Comes last because the newest mark may be among those just closed again, and its tile has to
    // end up open.
    grid_.marked[newest.cell] = false;
  }

  PipesGrid& grid_;
  RouteWish wish_;
  Pathfinding::Path route_;
  std::vector<Mark> marks_;
};

}  // namespace

Pathfinding::Path FindRoute(PipesGrid& grid, const RouteWish& wish) {
  return RouteFinder(grid, wish).Run();
}

}  // namespace Pipes
