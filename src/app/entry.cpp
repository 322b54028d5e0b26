/*
 * Turns the command line into a running game, and the outcome into an exit status. ParseAndRun
 * fills the Options, and Run checks them, opens the window and the audio, and hands control to the
 * engine until it returns; main reports the standard exceptions that escape. The options and the
 * content are checked before the window opens, so a refusal costs one logged line and a status.
 * Scenes are registered first because the check of a scene name looks it up among them.
 */
#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/screen_size.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"

namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

struct Options {
  std::string scene;
  std::string size = "1334x750";
  std::string dataDir;
  bool fullscreen = false;
  bool verbose = false;
};

int Fail(int status, const std::string& reason) {
  Log::Error("{}", reason);
  return status;
}

/// Full screen, unless the display is too narrow for every level: then the screen becomes the
/// largest window that fits them.
Window::Mode WindowMode(bool fullscreen) {
  if (!fullscreen) return Window::Mode::Windowed;
  const std::optional<Vec2> display = Window::DisplaySize();
  // An unknown display size keeps full screen. A 1024x1280 display fails the test, as 1024 * 5 =
  // 5120 is below 1280 * 6 = 7680, and gets a 1024x853 window.
  if (!display || FitsEveryLevel(*display)) return Window::Mode::Fullscreen;

  const Vec2 window = WindowFittingEveryLevel(*display);
  Log::Write(Log::Severity::Warning,
             fmt::format("The display, {}x{}, is too narrow for every game to fit: playing in a "
                         "{}x{} window",
                         display->x, display->y, window.x, window.y));
  // Replaces the size that Run has just set from --size. WindowMode is evaluated as an argument of
  // Window::Open, so this still happens before the window is opened.
  Screen::SetSize(window);
  return Window::Mode::Windowed;
}

int Run(const Options& options) {
  Log::SetVerbose(options.verbose);
  App::RegisterScenes();
  const std::optional<Vec2> size = ParseScreenSize(options.size);
  if (!size) return Fail(kBadUsage, "--size wants a width and a height, such as 1334x750");
  // At a height of 750 the least width is 900, where both sides of the comparison are 4500.
  if (!FitsEveryLevel(*size)) {
    return Fail(kBadUsage, fmt::format("--size wants a width of at least {}/{} of the height, such "
                                       "as 1334x750: on a narrower screen not every game fits",
                                       kNarrowestWidth, kNarrowestHeight));
  }
  if (!options.scene.empty() && options.scene != App::kFirstScene) {
    if (!Scenes::Exists(options.scene)) {
      return Fail(kBadUsage, "No scene is named \"" + options.scene + "\"");
    }
    if (!App::IsPlace(options.scene)) {
      return Fail(kBadUsage, fmt::format("--scene wants a level, {}, and \"{}\" is none of them",
                                         App::PlacesBesideLevels(), options.scene));
    }
  }
  if (const std::optional<std::string> fault = App::ContentFault()) return Fail(kCannotRun, *fault);

  // Must precede App::Start and Engine::Run, because the start-up loads the player's data.
  if (!options.dataDir.empty()) Files::SetDataFolder(options.dataDir);
  Screen::SetSize(*size);
  if (!Window::Open(WindowMode(options.fullscreen))) return kCannotRun;
  Audio::Open(Audio::Output::Device);
  App::Start(options.scene);
  Engine::Run();
  Engine::Shutdown();
  return 0;
}

int ParseAndRun(int argc, char** argv) {
  Options options;
  CLI::App cli("Marblegrove: short touch games for children of three to seven.");
  cli.add_option("--scene", options.scene, "Open this scene in place of the splash");
  cli.add_option("--size", options.size, "The window's size, as WxH");
  cli.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  cli.add_option("--data-dir", options.dataDir, "Keep the save and the cache in this folder");
  cli.add_flag("--verbose", options.verbose, "Show the whole log");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI::Success derives from CLI::ParseError, so it has to be caught first, or --help would be
    // reported as bad usage.
    return cli.exit(help);
  } catch (const CLI::ParseError& error) {
    return Fail(kBadUsage, error.what());
  }
  return Run(options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return ParseAndRun(argc, argv);
  } catch (const std::exception& error) {
    return Fail(kCannotRun, error.what());
  }
}
