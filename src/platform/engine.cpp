/*
 * Plays the game frame by frame: Run measures real time and hands it to Step, which takes input,
 * scenes, physics, updates, sound and drawing through one fixed order. Time too short for a
 * physics step is carried over in unsteppedTime. The quit flag is read between frames, so the
 * frame that sets it still finishes.
 */
#include "platform/engine.h"

#include <chrono>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/input/system_events.h"
#include "platform/net/http.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Round = Lifecycle::Round;

/// Not every driver waits for the display, so the loop paces itself: a little above 60 frames a
/// second, to leave the pace to a display that does wait.
constexpr std::chrono::microseconds kShortestFrame{16'000};

bool quitting = false;
float unsteppedTime = 0;

void RunFixedSteps() {
  // With 0.05 s pending and a step of 0.02 s, this would run two steps and keep 0.01 s, shown as
  // half way to the next step.
  for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::kFixedDelta;
       unsteppedTime -= Time::kFixedDelta) {
    Lifecycle::Run(Round::FixedStep);
    Physics::Step(Time::kFixedDelta);
  }
  Physics::ShowBetweenSteps(unsteppedTime / Time::kFixedDelta);
}

void DrawIfVisible() {
  if (!Window::IsVisible()) return;
  Renderer::DrawFrame();
  Window::Present();
}

}  // namespace

void Step(float seconds, const Action& draw) {
  Time::Advance(seconds);
  Input::BeginFrame();
  Scenes::RunPendingOperations();
  Lifecycle::RunFirstFrameHooks();
  RunFixedSteps();
  DispatchPointerEvents();
  Lifecycle::Run(Round::Update);
  Http::Poll();
  Scheduler::Resume();
  Lifecycle::Run(Round::Animate);
  Lifecycle::Run(Round::LateUpdate);
  // A second round, so that hooks which became due during the updates run before the frame is
  // drawn.
  Lifecycle::RunFirstFrameHooks();
  Audio::Update();
  if (draw) draw();
  Scheduler::ResumeAtEndOfFrame();
  Lifecycle::DestroyDoomed();
}

void Run() {
  Clock::time_point previous = Clock::now();
  while (!quitting && PumpSystemEvents()) {
    const Clock::time_point start = Clock::now();
    Step(std::chrono::duration<float>(start - previous).count(), DrawIfVisible);
    // Measured from start to start, so the sleep below counts towards the next frame.
    previous = start;
    std::this_thread::sleep_until(start + kShortestFrame);
  }
}

void Quit() { quitting = true; }

bool IsQuitting() { return quitting; }

void CancelQuit() { quitting = false; }

void Shutdown() {
  Lifecycle::RunQuitHooks();
  Scenes::DestroyAll();
  Audio::Close();
  Window::Close();
}

}  // namespace Engine
