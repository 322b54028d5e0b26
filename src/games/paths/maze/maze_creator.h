#pragma once

#include "games/paths/maze/line.h"
#include "platform/ui/text_field.h"

namespace Maze {

class Controller;

/// The middle of a cell in the world. It lies between the walls when the maze's sides are even.
inline Vec2 CellCenter(const Maze& maze, int x, int y) {
  const int halfWidth = maze.width / 2, halfHeight = maze.height / 2;  // Whole cells.
  return Vec2(x - halfWidth, y - halfHeight + 0.5f);
}

/// Turns a maze into hedges, and puts the walker and the goal in it. While `editing`, the left
/// button draws walls, the middle one sets the start and the right one the goal.
class MazeCreator final : public Component {
 public:
  static inline Ref<Controller> controller;

  bool editing = false;
  int width = 10, height = 10;  ///< Of a new maze in the editor.
  float distance = 1;           ///< From wall to wall.
  Template verticalPrefab, horizontalPrefab;
  Ref<Node> mazeAnchor, player, end;
  Ref<Graphic> backgroundRenderer;
  Ref<Node> editorCanvas;
  Ref<TextField> filenameInput;
  Color normalSprite = kWhite, diffuseSprite = kWhite;  ///< The tints without and with lighting.

  /// The maze built last. A file that cannot be read leaves it as it is.
  std::shared_ptr<Maze> maze;

  void StartUp();

  // Empty when the maze cannot be read.
  std::shared_ptr<Maze> LoadMaze(TextAsset assetLevel);
  std::shared_ptr<Maze> CreateMaze();
  void CreateEmptyMaze();

  // The editor's buttons.
  void Load();
  void Save() const { maze->Save(filenameInput->text); }
  void SetUnlitMaterial() { backgroundRenderer->color = wallTint_ = normalSprite; }
  void SetLitMaterial() { backgroundRenderer->color = wallTint_ = diffuseSprite; }

 private:
  void OnCreate() override { StartUp(); }
  void OnUpdate() override;
  void CreateMazeObjects(Maze next);
  void AddWall(int x, int y, bool vertical);
  void UpdateStartPosition();
  void UpdateEndPosition();
  void PickCell(int& x, int& y, Node& marker) const;

  TextAsset assetLoaded_;
  Ref<Node> mazeParent_;
  Color wallTint_ = kWhite;
};

}  // namespace Maze
