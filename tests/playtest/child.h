#pragma once

#include <functional>
#include <stdexcept>

#include "platform/render/canvas.h"
#include "platform/scene/scenes.h"

/// The real game under a simulated clock, and a finger on its screen. Tests and players may read
/// the game's state, but change it only through these. Points are screen pixels.
namespace Child {

struct Setup {
  Vec2 screen = kDesignSize;
  uint32_t seed = 1;
  std::string language = "en";  ///< Empty keeps that of the save file.
  float frameTime = 1 / 60.f;
};

/// Runs the start-up and returns when `scene` has had its first frame. Empty is the splash. The
/// sound is played, to nobody.
void Open(const std::string& scene, const Setup& setup = {});

void Frame();
void Wait(float seconds);

/// False when the condition has not come true in time.
bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

/// Also waits for the transition to uncover it.
bool WaitForScene(const std::string& scene, float seconds = 30);

// A touch off the screen throws: a child could not make it.
void Press(Vec2 point);
void MoveTo(Vec2 point, float seconds = 0.2f);
void Lift();
void Tap(Vec2 point);
void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
inline void Tap(const Node& node) { Tap(ScreenPoint(node, node.LocalRect().Center())); }

/// Taps the active node of that name; throws when there is none.
void Tap(const std::string& nodeName);
void PressBack();

/// The first active T, or an empty handle.
template <class T>
Ref<T> Find() {
  for (T* found : Scenes::FindAll<T>()) {
    if (found->node().IsActiveInScene()) return found;
  }
  return {};
}

/// Thrown out of any of the above once the time given to SetDeadline is over.
struct OutOfTime {};
void SetDeadline(double gameSeconds);

/// Thrown out of any of the above, with the finger lifted, once what was given to StopWhenGone
/// has gone: a level that is refused goes with its scene while its player waits, and the rest of
/// the player's move must not touch it. An empty handle stops the watch.
struct Gone {};
void StopWhenGone(Ref<Referable> watched);

/// For the playtest tool: watchers of the finger, and a stand-in for the plain frame step.
inline Event<> aboutToPress, aboutToLift;
inline std::function<void(float seconds)> stepFrame;

}  // namespace Child
