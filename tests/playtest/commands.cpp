#include "playtest/commands.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/app.h"
#include "core/manager_scenes.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/time/time.h"
#include "playtest/monkey.h"
#include "playtest/player.h"

namespace {

/// Long enough for a screen's entrance to be over, in seconds.
constexpr float kSettleTime = 2;

/// A picture that shows for less than this, in seconds, has gone before a child has seen it.
constexpr double kLongEnoughToBeSeen = 0.1;

/// Takes the opening before the first touch, and the middle with the finger still down.
class Photographer final : public Referable {
 public:
  explicit Photographer(std::string pathStart) : pathStart_(std::move(pathStart)) {
    Child::aboutToPress.Add(this, [this] {
      if (!std::exchange(tookOpening_, true)) Save(1, Screen::Capture());
    });
    Child::aboutToLift.Add(this, &Photographer::ConsiderMiddle);
  }

  void Save(int number, const Bitmap& picture) const {
    if (picture.pixels.empty()) return;
    Files::Write(fmt::format("{}-{}.png", pathStart_, number), picture.EncodePng());
  }

  void Finish() const {
    Save(2, earlier_.pixels.empty() ? latest_ : earlier_);
    Child::Wait(kSettleTime);
    Save(3, Screen::Capture());
  }

 private:
  // Nobody knows how many touches a level will take. With shots at ever longer intervals, the last
  // but one is always near the middle.
  void ConsiderMiddle() {
    if (++lifts_ < nextShot_) return;
    nextShot_ = lifts_ + 1 + lifts_ / 3;
    earlier_ = std::exchange(latest_, Screen::Capture());
  }

  std::string pathStart_;
  Bitmap earlier_, latest_;
  int lifts_ = 0, nextShot_ = 0;
  bool tookOpening_ = false;
};

bool IsLevel(const std::string& scene) { return std::ranges::count(LevelScenes(), scene) > 0; }

double Milliseconds(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * share);
}

void Draw() {
  Renderer::DrawFrame();
  Gpu::Finish();
}

}  // namespace

bool PlayScene(const std::string& scene, const Child::Setup& setup,
               const std::string& shotsFolder) {
  // Nothing is drawn but the shots, yet every picture that a child would see is decoded, so that
  // one which cannot be is found out where it shows. Looking in every frame would take four times
  // as long as the play.
  Child::stepFrame = [nextLook = 0.0](float seconds) mutable {
    const bool look = Time::Now() >= nextLook;
    if (look) nextLook = Time::Now() + kLongEnoughToBeSeen;
    Engine::Step(seconds, look ? Renderer::DecodeShown : Action());
  };
  std::optional<Photographer> photographer;
  if (!shotsFolder.empty()) photographer.emplace(shotsFolder + "/" + scene);
  Child::Open(scene, setup);

  if (!IsLevel(scene)) {
    Child::Wait(kSettleTime);
    if (photographer) photographer->Save(1, Screen::Capture());
    fmt::print("{} shown\n", scene);
    return true;
  }
  const Outcome outcome = PlayLevel();
  fmt::print("{} {} {:.1f}\n", scene, NameOf(outcome), Time::Now());
  if (photographer) photographer->Finish();
  return outcome == Outcome::Won;
}

bool BenchScene(const std::string& scene, const Child::Setup& setup) {
  Child::Open("Lobby", setup);
  Screen::Capture();  // Opens the window and compiles the shaders, as a real run has by now.
  ManagerScenes::LoadScene(scene);
  const double load = Milliseconds([] { Engine::Step(0, Draw); });

  constexpr int kDrawOneFrameIn = 10;  // Enough for a median, and ten times as quick.
  const double screenArea = Screen::Width() * Screen::Height();
  std::vector<double> logic, frames, screensCovered;
  Child::stepFrame = [&](float seconds) {
    logic.push_back(Milliseconds([seconds] { Engine::Step(seconds); }));
    if (logic.size() % kDrawOneFrameIn != 0) return;
    const double coveredBefore = Gpu::PixelsCovered();
    frames.push_back(logic.back() + Milliseconds(Draw));
    screensCovered.push_back((Gpu::PixelsCovered() - coveredBefore) / screenArea);
  };
  const bool won = !IsLevel(scene) || PlayLevel() == Outcome::Won;
  Child::Wait(kSettleTime);
  Child::stepFrame = nullptr;
  fmt::print("{} {:.1f} {:.2f} {:.1f} {:.2f}\n", scene, load, Percentile(logic, 0.99),
             Percentile(frames, 0.5), Percentile(screensCovered, 0.5));
  return won;
}

bool MonkeyAround(const std::string& scene, Child::Setup setup, float minutes) {
  setup.frameTime = 1 / 30.f;
  Child::Open(scene.empty() ? "Lobby" : scene, setup);
  const bool survived = RunMonkey(setup.seed, minutes, scene);
  fmt::print("monkey {} {:.1f}\n", survived ? "survived" : "stuck", Time::Now());
  return survived;
}

bool ChangeScenes(const std::vector<std::string>& scenes, int changes, const Child::Setup& setup) {
  constexpr int kFramesShown = 60;
  const auto residentMiB = [] {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / double(1 << 20);
  };
  // What is resident includes free memory that the heap keeps; what is in use is what lives.
  const auto inUseMiB = [] {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
  };
  Child::Open("Lobby", setup);
  Screen::Capture();  // Opens the window.
  double first = 0, firstInUse = 0;
  for (int change = 1; change <= changes; ++change) {
    ManagerScenes::LoadScene(scenes[(change - 1) % scenes.size()]);
    for (int frame = 0; frame < kFramesShown; ++frame) Engine::Step(Child::Setup().frameTime, Draw);
    if (change == std::ssize(scenes))
      std::tie(first, firstInUse) = std::pair(residentMiB(), inUseMiB());
  }
  fmt::print("changes {} resident_mib first_round {:.1f} last {:.1f}\n", changes, first,
             residentMiB());
  fmt::print("changes {} heap_in_use_mib first_round {:.1f} last {:.1f}\n", changes, firstInUse,
             inUseMiB());
  return true;
}

void ShowFirstFrame(bool empty, Vec2 screen) {
  Screen::SetSize(screen);
  if (!Window::Open(Window::Mode::Windowed)) std::_Exit(1);
  if (empty) {
    Gpu::Clear(kWhite);
  } else {
    App::RegisterScenes();
    Audio::Open(Audio::Output::Device);
    App::Start();
    Engine::Step(0, Renderer::DrawFrame);
  }
  Window::Present();
  Gpu::Finish();
  std::_Exit(Log::TakeErrors().empty() ? 0 : 1);
}
