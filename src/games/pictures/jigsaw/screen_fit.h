#pragma once

#include "platform/render/camera.h"

// The camera and the tray each take the row of a table whose shape is nearest to the screen's.
namespace Puzzle {

struct CameraValues {
  std::string name;
  float aspectRatio;
  Vec3 position;
  float size;
};

class PuzzleCameraFixer final : public Component {
 public:
  std::vector<CameraValues> cameraValues;
  Ref<Camera> cam;

  void ConfigureCamera();

 private:
  void OnCreate() override { ConfigureCamera(); }
};

struct PuzzleFixValues {
  std::string name;
  float aspectRatio;
  float posX;
};

/// On the tray.
class PuzzleHotFixScroll final : public Component {
 public:
  std::vector<PuzzleFixValues> puzzleFixValues;

  void Configure();

 private:
  void OnCreate() override { Configure(); }
};

}  // namespace Puzzle
