#pragma once

#include <optional>
#include <string>
#include <vector>

class Json;

namespace Maze {

/// A file of the baked content, by its name.
struct TextAsset {
  std::string name;
};

/// A grid of cells with walls on their edges. x counts from the left, y from the bottom.
struct Maze {
  /// Every wall is there.
  Maze(int width, int height);

  int width, height;
  int startX = 0, startY = 0;
  int endX = 0, endY = 0;
  std::vector<bool> horizontals, verticals;

  /// The wall below a cell; y = height is the top border.
  bool GetHorizontal(int x, int y) const { return horizontals.at(x + y * width); }
  void SetHorizontal(int x, int y, bool value) { horizontals.at(x + y * width) = value; }

  /// The wall to the right of a cell; both x = -1 and x = width are the left border.
  bool GetVertical(int x, int y) const { return verticals.at(VerticalSlot(x, y)); }
  void SetVertical(int x, int y, bool value) { verticals.at(VerticalSlot(x, y)) = value; }

  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  /// Whether a walk from the start reaches the goal without passing a wall or leaving the grid.
  bool LeadsToGoal() const;

  /// Reads the JSON of a maze file. Without a maze, says what the file lacks.
  static std::optional<Maze> FromJson(const Json& json, std::string& fault);

  /// The folder of the editor's files.
  static std::string& SavePath();

  // What cannot be read or written logs an error. A `filename` has no folder and no ending.
  static std::optional<Maze> Load(const TextAsset& asset);
  static std::optional<Maze> Load(const std::string& filename);
  void Save(const std::string& filename) const;

  std::string ToJson() const;
  void Print() const;

  bool operator==(const Maze&) const = default;

 private:
  int VerticalSlot(int x, int y) const { return (x == -1 ? width : x) + y * (width + 1); }
};

/// The setting that names the maze which the editor opens first.
inline constexpr char kPreviousMazeKey[] = "previous_maze";

}  // namespace Maze
