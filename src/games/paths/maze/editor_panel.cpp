/*
 * Lays out the maze editor's panel as a column of equal rows, with the name field on top, the
 * buttons below it and a help text at the foot. The buttons call the creator's methods directly.
 */
#include "games/paths/maze/editor_panel.h"

#include "kit/widgets/widgets.h"

namespace Maze {
namespace {

constexpr Vec2 kRowSize{190, 60};
constexpr float kRowDistance = 72, kFirstRow = 225, kFontSize = 28;

constexpr char kHelp[] = "Drag: hedges\nMiddle click: start\nRight click: goal\nArrow keys: walk";

// Rows count downwards from 0: row 0 lies at 225 and row 4 at 225 - 4 * 72 = -63.
Placement Row(int row) {
  return {.position = {0, kFirstRow - row * kRowDistance}, .size = kRowSize};
}

TextField& AddNameField(Node& panel) {
  RoundedBox& box = AddBox(panel, Row(0), Palette::kBlue.Pale(), 14);
  // The box is the field's touch area, so it has to take hits itself.
  box.takesHits = true;
  box.node().name = "Name";
  auto& field = box.node().Add<TextField>();
  field.label = AddLabel(box.node(), std::string(), {.size = kRowSize * 0.9f}, kFontSize);
  field.placeholder = "Name...";
  return field;
}

}  // namespace

void AddEditorPanel(Node& scene, MazeCreator& creator) {
  creator.editorCanvas = AddCanvas(scene, "Editor");
  const Placement at{.position = {-130, -60}, .size = {236, 570}, .anchors = Anchor::kRight};
  Node& panel = AddPanel(*creator.editorCanvas, at, Palette::kBlue, 30).node();
  creator.filenameInput = AddNameField(panel);

  // Raised before each use, so the first button lands on row 1 and row 0 stays with the name
  // field.
  int row = 0;
  const auto addButton = [&](const std::string& name, Swatch swatch, auto action) {
    const RoundButton made = AddRoundButton(panel, name, Row(++row), swatch);
    AddLabel(made.tile.Face(), name, {}, kFontSize, kWhite);
    made.button->clicked.Add(&creator, action);
  };
  addButton("Load", Palette::kOrange, &MazeCreator::Load);
  addButton("Save", Palette::kGreen, &MazeCreator::Save);
  addButton("Unlit", Palette::kPurple, &MazeCreator::SetUnlitMaterial);
  addButton("Lit", Palette::kPurple, &MazeCreator::SetLitMaterial);
  AddLabel(panel, kHelp, {.position = {0, -180}, .size = {kRowSize.x, 140}}, kFontSize);
}

}  // namespace Maze
