/*
 * Steps the engine one fixed frame at a time and reports finger and key events between the steps.
 * Touches, waits and key presses let game time pass through Frame, so that is where the deadline
 * and the watched object are checked, and where a test or player is thrown out of whatever it was
 * doing. The finger's last position and whether it is down are shared, so that a move starts where
 * the last one ended and Frame can lift the finger by itself.
 */
#include "playtest/child.h"

#include "app/app.h"
#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "kit/transition.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/device.h"
#include "platform/time/time.h"

namespace Child {
namespace {

constexpr int kFinger = 0;
constexpr float kTapTime = 0.05f;

float frameTime = Setup().frameTime;
double deadline = INFINITY;
std::optional<Ref<Referable>> watched;
Vec2 finger;
bool fingerDown = false;

Vec2 OnScreen(Vec2 point) {
  if (Rect{{}, Screen::Size()}.Contains(point)) return point;
  throw std::logic_error(fmt::format("({}, {}) is off the screen", point.x, point.y));
}

}  // namespace

void Open(const std::string& scene, const Setup& setup) {
  frameTime = setup.frameTime;
  Screen::SetSize(setup.screen);
  Random::Seed(setup.seed);
  Device::SetUrlOpener([](const std::string&) {});
  if (!setup.language.empty()) {
    ManagerUser::DataLoad().Language = setup.language;
    ManagerUser::DataSave();
  }
  // A device that plays to nobody, in real time on a thread of its own as a sound card would: each
  // clip that the game plays is decoded where it plays, at little cost to a game that runs ahead of
  // the clock.
  setenv("ALSOFT_DRIVERS", "null", true);
  Audio::Open(Audio::Output::Device);
  App::RegisterScenes();
  App::Start(scene);
  Frame();
  Frame();
}

void Frame() {
  if (Time::Now() > deadline) throw OutOfTime();
  stepFrame ? stepFrame(frameTime) : Engine::Step(frameTime);
  // No value means that nothing is watched; a value holding an empty handle means that the watched
  // object has gone.
  if (!watched || *watched) return;
  // Ends the watch before throwing, so Gone comes once and later frames run normally. The finger
  // is reported up directly, since Lift would run another frame.
  watched.reset();
  if (fingerDown) Input::ReportFingerUp(kFinger, finger);
  fingerDown = false;
  throw Gone();
}

void Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool WaitUntil(const std::function<bool()>& condition, float seconds) {
  // Half a frame is taken off so that rounding cannot add a frame: 0.05 s at 60 frames a second
  // ends at 0.0417, which the third frame passes and the second, at 0.0333, does not. The
  // condition is tested before the time, so one that comes true in the last frame still counts.
  for (const double end = Time::Now() + seconds - frameTime / 2; !condition(); Frame()) {
    if (Time::Now() >= end) return false;
  }
  return true;
}

bool WaitForScene(const std::string& scene, float seconds) {
  const auto arrived = [&] {
    return ManagerScenes::activeScene == scene && !Transition::IsUnderWay() && !Find<Transition>();
  };
  return WaitUntil(arrived, seconds);
}

void Press(Vec2 point) {
  aboutToPress();
  Input::ReportFingerDown(kFinger, finger = OnScreen(point));
  fingerDown = true;
  Frame();
}

void MoveTo(Vec2 point, float seconds) {
  const Vec2 from = finger;
  // 0.2 s at 60 frames a second makes 12 steps; a time of zero still makes one, so the finger
  // arrives.
  const int steps = std::max(1.f, std::round(seconds / frameTime));
  for (int step = 1; step <= steps; ++step) {
    Input::ReportFingerMove(kFinger, finger = OnScreen(Lerp(from, point, Fraction(step, steps))));
    Frame();
  }
}

void Lift() {
  aboutToLift();
  Input::ReportFingerUp(kFinger, finger);
  fingerDown = false;
  Frame();
}

void Tap(Vec2 point) {
  Press(point);
  Wait(kTapTime);
  Lift();
}

void Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Lift();
}

void Tap(const std::string& nodeName) {
  const Node* node = Scenes::Find(nodeName);
  if (!node) throw std::logic_error("Nothing named '" + nodeName + "' is showing");
  Tap(*node);
}

void PressBack() {
  for (const bool down : {true, false}) {
    Input::ReportKey(Key::Back, down);
    Frame();
  }
}

void SetDeadline(double gameSeconds) { deadline = gameSeconds; }

// An empty handle must become no value, or the next Frame would throw Gone at once.
void StopWhenGone(Ref<Referable> what) { watched = what ? std::optional(what) : std::nullopt; }

}  // namespace Child
