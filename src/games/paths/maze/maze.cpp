/*
 * Reads, checks and writes mazes as JSON, and searches them for a way to the goal. Both Load
 * functions get a text, from the baked assets or from the editor's folder, and pass it through
 * Parse to FromJson, which builds a fully walled maze and then fills it from the file. A failure
 * on that way is logged and ends in an empty optional. ToJson writes the same fields that FromJson
 * reads, so the two have to change together.
 */
#include "games/paths/maze/maze.h"

#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/settings.h"

namespace Maze {
namespace {

constexpr int kLongestSide = 1000;  // A damaged size must not ask for gigabytes.

/// False unless there is exactly one boolean for each slot.
bool ReadWalls(const Json& json, std::vector<bool>& walls) {
  const std::vector<Json> items = json.Items();
  if (items.size() != walls.size()) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    // The argument is the answer for a value that is no boolean, so the two calls differ just for
    // such values.
    if (items[i].AsBool(false) != items[i].AsBool(true)) return false;
    walls[i] = items[i].AsBool();
  }
  return true;
}

Json WriteWalls(const std::vector<bool>& walls) {
  std::vector<Json> items;
  for (const bool wall : walls) items.emplace_back(wall);
  return Json::Array(std::move(items));
}

std::optional<Maze> Parse(const std::string& name, const std::optional<std::string>& text) {
  if (!text) {
    Log::Error("File <{}> not found.", name);
    return std::nullopt;
  }
  std::string fault;
  std::optional<Maze> maze = Maze::FromJson(Json::Parse(*text).value_or(Json()), fault);
  if (!maze) Log::Error("File <{}> is not a maze: {}.", name, fault);
  return maze;
}

std::optional<std::string> PathOf(const std::string& filename) {
  if (Files::IsPlainName(filename)) return Maze::SavePath() + "/" + filename + ".json";
  Log::Error("<{}> cannot name a maze: use letters, digits, '-' and '_'.", filename);
  return std::nullopt;
}

}  // namespace

// The far border needs one more line of slots than there are cells: a maze 4 wide and 3 high has 4
// * 4 = 16 horizontals and 5 * 3 = 15 verticals.
Maze::Maze(int width, int height)
    : width(width),
      height(height),
      horizontals(width * (height + 1), true),
      verticals((width + 1) * height, true) {}

std::optional<Maze> Maze::FromJson(const Json& json, std::string& fault) {
  const auto refuse = [&fault](const char* why) {
    fault = why;
    return std::nullopt;
  };
  // A missing size becomes 0 and is refused. The check comes before the constructor, which
  // allocates by these numbers.
  const int width = json["width"].AsWhole().value_or(0);
  const int height = json["height"].AsWhole().value_or(0);
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide) {
    return refuse("it has no usable width and height");
  }
  Maze maze(width, height);
  // -1 lies outside any grid, so Contains also turns down a missing coordinate.
  maze.startX = json["startX"].AsWhole().value_or(-1);
  maze.startY = json["startY"].AsWhole().value_or(-1);
  maze.endX = json["endX"].AsWhole().value_or(-1);
  maze.endY = json["endY"].AsWhole().value_or(-1);
  if (!maze.Contains(maze.startX, maze.startY) || !maze.Contains(maze.endX, maze.endY)) {
    return refuse("its start or its goal is not on a cell");
  }
  if (!ReadWalls(json["horizontals"], maze.horizontals) ||
      !ReadWalls(json["verticals"], maze.verticals)) {
    return refuse("its walls do not fit its size");
  }
  return maze;
}

bool Maze::LeadsToGoal() const {
  std::vector<bool> reached(width * height);
  std::vector<std::pair<int, int>> front{{startX, startY}};
  reached[startX + startY * width] = true;
  // Marks a cell as it joins the front, so that it joins at most once and the search ends even
  // where passages form loops.
  const auto reach = [&](bool open, int x, int y) {
    if (!open || reached[x + y * width]) return;
    reached[x + y * width] = true;
    front.emplace_back(x, y);
  };
  while (!front.empty()) {
    const auto [x, y] = front.back();
    front.pop_back();
    if (x == endX && y == endY) return true;
    // The grid's edge is tested as well as the wall, since a file may leave a border wall open.
    // Without that test, x + 1 would run into the first cell of the next row.
    reach(x + 1 < width && !GetVertical(x, y), x + 1, y);
    reach(x > 0 && !GetVertical(x - 1, y), x - 1, y);
    reach(y + 1 < height && !GetHorizontal(x, y + 1), x, y + 1);
    reach(y > 0 && !GetHorizontal(x, y), x, y - 1);
  }
  return false;
}

// Gives out the one stored path by reference, so a caller that assigns to it moves all later loads
// and saves.
std::string& Maze::SavePath() {
  static std::string path = Files::ApplicationFolder() + "/Resources/Maze";
  return path;
}

std::optional<Maze> Maze::Load(const TextAsset& asset) {
  Log::Debug("Maze: Loading level...{}", asset.name);
  return Parse(asset.name, Assets::Read(asset.name));
}

std::optional<Maze> Maze::Load(const std::string& filename) {
  Log::Debug("Loading maze: {}", filename);
  Log::Debug("{}", Files::ApplicationFolder());
  const auto path = PathOf(filename);
  if (!path) return std::nullopt;
  std::optional<Maze> maze = Parse(filename, Files::Read(*path));
  // Only a name that led to a maze is remembered, because MazeCreator::StartUp opens it next time.
  if (maze) Settings::SetString(kPreviousMazeKey, filename);
  return maze;
}

void Maze::Save(const std::string& filename) const {
  const auto path = PathOf(filename);
  if (!path) return;
  const std::string text = ToJson();
  Log::Debug("Savig file into: {}", *path);
  Log::Debug("File content(json): {}", text);
  Files::Write(*path, text);
}

std::string Maze::ToJson() const {
  return Json::Object({{"width", width},
                       {"height", height},
                       {"startX", startX},
                       {"startY", startY},
                       {"endX", endX},
                       {"endY", endY},
                       {"horizontals", WriteWalls(horizontals)},
                       {"verticals", WriteWalls(verticals)}})
      .Write(Json::Layout::Indented);
}

void Maze::Print() const { Log::Debug("Maze content(json): {}", ToJson()); }

}  // namespace Maze
