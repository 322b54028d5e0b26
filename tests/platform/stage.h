#pragma once

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

/// The least that a test of the engine or of one component needs: frames, a camera and a finger.
namespace Stage {

inline constexpr float kFrame = 0.02f;

inline void Frames(int count = 1) {
  for (int i = 0; i < count; ++i) Engine::Step(kFrame);
}

inline void Pass(float seconds) { Frames(std::lround(seconds / kFrame)); }

inline Node& Put(std::string name, const Placement& placement = {}) {
  return Spawn(Node::Make(std::move(name), placement));
}

inline Camera& AddCamera() { return Put("Camera", {.position = {0, 0, -10}}).Add<Camera>(); }
inline Node& AddOverlay(int order = 0) { return AddCanvas(Scenes::Active(), "Canvas", order); }

/// The screen pixel of a point of the world.
inline Vec2 Seen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

// Each of these takes one frame.
inline void Down(Vec2 pixel, int finger = 0) { Input::ReportFingerDown(finger, pixel), Frames(); }
inline void Move(Vec2 pixel, int finger = 0) { Input::ReportFingerMove(finger, pixel), Frames(); }
inline void Up(Vec2 pixel, int finger = 0) { Input::ReportFingerUp(finger, pixel), Frames(); }

inline void Tap(Vec2 pixel) {
  Down(pixel);
  Up(pixel);
}

/// What has happened, in order, as words.
class Diary {
 public:
  void Note(const std::string& word) { words_ += (words_.empty() ? "" : " ") + word; }
  std::string Take() { return std::exchange(words_, {}); }

 private:
  std::string words_;
};

inline Diary diary;

MATCHER_P3(IsAt, x, y, tolerance, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

inline auto IsAt(float x, float y) { return IsAt(x, y, 1e-3f); }

MATCHER_P(LooksLike, color, "") {
  constexpr float kTolerance = 0.03f;
  *result_listener << "it is " << arg.r << " " << arg.g << " " << arg.b << " " << arg.a;
  return Distance({arg.r, arg.g, arg.b}, {color.r, color.g, color.b}) <= kTolerance &&
         std::abs(arg.a - color.a) <= kTolerance;
}

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

}  // namespace Stage
