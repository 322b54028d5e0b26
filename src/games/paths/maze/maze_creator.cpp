/*
 * Turns a maze into wall nodes and lets the editor change its start and goal. A maze comes from an
 * asset in play, or in the editor from a named file or as a new grid. Each way ends in
 * CreateMazeObjects, which replaces the shared maze and its walls together. The walls write to
 * that same maze, so what is drawn is also what gets saved and walked.
 */
#include "games/paths/maze/maze_creator.h"

#include "games/paths/maze/controller.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"

namespace Maze {

void MazeCreator::StartUp() {
  Line::editing = editing;
  if (editorCanvas) editorCanvas->SetActive(editing);
  if (!editing) return;
  if (Settings::HasKey(kPreviousMazeKey)) {
    filenameInput->text = Settings::GetString(kPreviousMazeKey);
    // A remembered file may be gone or damaged; then the editor goes on to an empty maze.
    if (CreateMaze()) return;
  }
  CreateEmptyMaze();
}

std::shared_ptr<Maze> MazeCreator::LoadMaze(TextAsset assetLevel) {
  assetLoaded_ = std::move(assetLevel);
  return editing ? maze : CreateMaze();  // The editor has opened its own at start-up.
}

std::shared_ptr<Maze> MazeCreator::CreateMaze() {
  std::optional<Maze> read = editing ? Maze::Load(filenameInput->text) : Maze::Load(assetLoaded_);
  if (!read) return nullptr;
  CreateMazeObjects(std::move(*read));
  return maze;
}

void MazeCreator::CreateEmptyMaze() { CreateMazeObjects({width, height}); }

void MazeCreator::Load() {
  if (const std::shared_ptr<Maze> read = CreateMaze()) controller->Enter(read);
}

void MazeCreator::CreateMazeObjects(Maze next) {
  // The new maze must be in place first, because AddWall hands it to each Line and reads its walls
  // and size.
  maze = std::make_shared<Maze>(std::move(next));
  Destroy(mazeParent_);
  mazeParent_ = mazeAnchor->AddChild("Walls");
  for (int x = 0; x < maze->width; ++x) {
    for (int y = 0; y <= maze->height; ++y) AddWall(x, y, false);
  }
  for (int y = 0; y < maze->height; ++y) {
    for (int x = 0; x <= maze->width; ++x) AddWall(x, y, true);
  }
  // The walls reach half a cell further to the left than to the right. At width 4 and distance 1
  // the vertical ones run from -2.5 to 1.5, so their middle is -0.5.
  backgroundRenderer->node().Place(
      {.position = {-distance / 2, 0}, .size = Vec2(maze->width, maze->height) * distance});
  player->SetPosition(CellCenter(*maze, maze->startX, maze->startY));
  end->SetPosition(CellCenter(*maze, maze->endX, maze->endY));
}

void MazeCreator::AddWall(int x, int y, bool vertical) {
  constexpr float kLyingDown = 90;
  const int column = x == maze->width ? -1 : x;  // A row's last slot is its left border.
  const Vec2 place = Vec2(column, y) + (vertical ? Vec2{0.5f, 0.5f} : Vec2{});
  Node& wall = mazeParent_->AddChild(vertical ? verticalPrefab() : horizontalPrefab());
  wall.Place({.position = (place - Vec2(maze->width, maze->height) / 2) * distance,
              .angle = vertical ? 0 : kLyingDown});

  Line& line = *wall.Get<Line>();
  line.sr->color = wallTint_;
  line.SetReferences(maze, x, y, vertical,
                     vertical ? maze->GetVertical(x, y) : maze->GetHorizontal(x, y));
}

void MazeCreator::OnUpdate() {
  if (!editing) return;
  if (Input::WentDown(MouseButton::Right)) UpdateEndPosition();
  if (Input::WentDown(MouseButton::Middle)) UpdateStartPosition();
}

void MazeCreator::UpdateEndPosition() { PickCell(maze->endX, maze->endY, *end); }

void MazeCreator::UpdateStartPosition() {
  PickCell(maze->startX, maze->startY, *player);
  controller->Enter(maze);  // Or it would put the walker back where it stood.
}

void MazeCreator::PickCell(int& x, int& y, Node& marker) const {
  // Measured from the middle of cell (0, 0), the middles of the cells are whole numbers, so
  // rounding finds the nearest cell: 3.4 gives column 3. A click outside the grid changes nothing.
  const Vec2 point =
      Camera::Main()->ScreenToWorld(Input::PointerPosition()) - CellCenter(*maze, 0, 0);
  const int column = std::lround(point.x), row = std::lround(point.y);
  Log::Debug("Click: {} : {}", column, row);
  if (!maze->Contains(column, row)) return;
  x = column;
  y = row;
  marker.SetPosition(CellCenter(*maze, x, y));
}

}  // namespace Maze
