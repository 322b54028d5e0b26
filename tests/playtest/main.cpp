/*
 * Reads the command line, checks the content, the scene names and the screen size, and then runs
 * the chosen command in forked processes, one for each scene, or a single one for `change` and
 * `first-frame`. The parent never starts the game; it only gathers exit codes. It returns 0 when
 * all went well, 1 when a run or the content failed, and 2 for most bad arguments found after
 * parsing.
 */
#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "app/screen_size.h"
#include "core/main_config.h"
#include "platform/engine.h"
#include "platform/storage/files.h"
#include "playtest/commands.h"
#include "playtest/player.h"

namespace {

constexpr int kBadUsage = 2;

/// Every scene gets a process of its own, and with it a new game and a new player.
bool RunApart(const std::function<bool()>& command) {
  // Text still in the buffer would be copied by the fork and printed by both processes.
  std::fflush(stdout);
  // The child leaves through std::exit, which does not destroy locals, so only the parent's copy
  // is destroyed, once the wait is over.
  const Files::TemporaryFolder data;
  if (const pid_t child = fork(); child != 0) {
    // Stays 1 if the fork fails and there is nothing to wait for, so that counts as a failure.
    int status = 1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) Log::Error("The game died of signal {}", WTERMSIG(status));
    return status == 0;
  }
  Files::SetDataFolder(data.Path());
  // Remains false unless the command returns, so one that is cut short by an exception fails.
  bool succeeded = false;
  Guarded([&] { succeeded = command(); });
  Engine::Shutdown();
  // A logged error fails the run even when the command itself reports success.
  std::exit(succeeded && Log::TakeErrors().empty() ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  Child::Setup setup;
  std::vector<std::string> scenes;
  std::string size = "1334x750", shots;
  float minutes = 1;

  CLI::App cli("Plays Marblegrove with a simulated clock, through its real input.");
  cli.require_subcommand(1);
  CLI::App* play = cli.add_subcommand("play", "Play each scene to its end");
  CLI::App* monkey = cli.add_subcommand("monkey", "Touch at random");
  CLI::App* bench =
      cli.add_subcommand("bench", "Print load_ms logic_ms_p99 frame_ms_median area_median");
  CLI::App* changeScenes = cli.add_subcommand("change", "Change between scenes, and print memory");
  int changes = 200;
  changeScenes->add_option("--changes", changes, "How many scene changes");
  changeScenes->add_option("scenes", scenes, "Scene names")->required();
  CLI::App* firstFrame =
      cli.add_subcommand("first-frame", "Show the first frame in a window, and quit");
  bool empty = false;
  firstFrame->add_flag("--empty", empty, "Show a blank frame, without the game");
  firstFrame->add_option("--size", size, "The screen, as WxH");
  for (CLI::App* command : {play, monkey, bench}) {
    command->add_option("--size", size, "The screen, as WxH");
    command->add_option("--seed", setup.seed);
    command->add_option("--lang", setup.language)->check(CLI::IsMember(MainConfig::Languages));
    command->add_flag_callback("--verbose", [] { Log::SetVerbose(true); });
    command->add_option("scenes", scenes, "Scene names, or `all`")->required(command != monkey);
  }
  play->add_option("--shots", shots, "Save screenshots in this folder");
  monkey->add_option("--minutes", minutes, "Of game time");
  CLI11_PARSE(cli, argc, argv);
  // As the game does, before its window opens. The indexes read here are the ones each process
  // that is forked below goes on with.
  if (const std::optional<std::string> fault = App::ContentFault()) {
    Log::Error("{}", *fault);
    return 1;
  }

  if (*firstFrame) {
    if (!ParseScreenSize(size)) return kBadUsage;
    const Vec2 screen = *ParseScreenSize(size);
    // The return type is spelled out because ShowFirstFrame never returns and the lambda has no
    // value to deduce it from.
    return RunApart([&]() -> bool { ShowFirstFrame(empty, screen); }) ? 0 : 1;
  }
  const std::vector<std::string> levels = LevelScenes();
  // Only `all` on its own stands for every level; beside other names it is looked up as a scene.
  if (scenes == std::vector<std::string>{"all"}) scenes = levels;
  for (const std::string& scene : scenes) {
    if (Scenes::Exists(scene) || scene == App::kFirstScene) continue;
    Log::Error("No scene is named \"{}\"", scene);
    return kBadUsage;
  }
  const std::optional<Vec2> screen = ParseScreenSize(size);
  if (!screen) {
    Log::Error("--size wants a width and a height, such as 1334x750");
    return kBadUsage;
  }
  setup.screen = *screen;
  // One empty name makes the loop below run once; MonkeyAround then opens the lobby and has no
  // home scene to return to.
  if (*monkey && scenes.empty()) scenes = {""};

  bool succeeded = true;
  for (const std::string& scene : scenes) {
    // ChangeScenes goes through the whole list in one process, so the loop ends after its first
    // turn.
    if (*changeScenes) {
      succeeded = RunApart([&] { return ChangeScenes(scenes, changes, setup); });
      break;
    }
    // `&=` does not short-circuit, so the remaining scenes still run after one has failed.
    succeeded &= RunApart([&] {
      return *play    ? PlayScene(scene, setup, shots)
             : *bench ? BenchScene(scene, setup)
                      : MonkeyAround(scene, setup, minutes);
    });
  }
  return succeeded ? 0 : 1;
}
