/*
 * Matches each level's controller type to the function that plays it, and drives the level on show
 * with one move and one frame at a time. Time running out and the level's disappearance arrive as
 * exceptions, which end the game at hand but not the run.
 */
#include "playtest/player.h"

#include <typeindex>

#include "app/app.h"
#include "core/main_config.h"
#include "platform/time/time.h"

namespace {

/// No child would stay longer in one level, in seconds.
constexpr float kPatience = 900;

// Built on first use, so the `Player` constants of other files can register in whatever order
// static initialisation takes them.
auto& Players() {
  static std::map<std::type_index, std::function<void(Level&)>> players;
  return players;
}

}  // namespace

Player::Player(const std::type_info& controller, std::function<void(Level&)> makeMove) {
  Players()[controller] = std::move(makeMove);
}

// Looks up the exact dynamic type: a class derived from a registered controller is not found.
bool Player::Exists(const Level& level) { return Players().contains(typeid(level)); }

void Player::MakeMove(Level& level) { Players().at(typeid(level))(level); }

std::string_view NameOf(Outcome outcome) {
  return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "stuck";
}

Outcome PlayLevel() {
  const Ref<Level> level = Child::Find<Level>();
  Child::SetDeadline(Time::Now() + kPatience);
  Child::StopWhenGone(level);
  try {
    while (level && !level->gameFinished && Player::Exists(*level)) {
      Player::MakeMove(*level);
      Child::Frame();
    }
  } catch (const Child::OutOfTime&) {
    Log::Debug("The player gives up");
  } catch (const Child::Gone&) {
    Log::Debug("The level has gone while its player was at it");
  } catch (const std::exception& fault) {
    Log::Error("The player failed: {}", fault.what());
  }
  // Reached after each caught exception too; otherwise the old watch and deadline would strike the
  // caller's next touches.
  Child::StopWhenGone(nullptr);
  Child::SetDeadline(INFINITY);
  if (!level || !level->gameFinished) return Outcome::Stuck;
  return level->victory ? Outcome::Won : Outcome::Lost;
}

std::vector<std::string> LevelScenes() {
  App::RegisterScenes();
  std::vector<std::string> scenes = Scenes::Names();
  // Keeps rewarded scenes whose name ends in a digit, so "Menu" is dropped.
  std::erase_if(scenes, [](const std::string& scene) {
    return !MainConfig::gameRewards.contains(scene) || !std::isdigit(scene.back());
  });
  return scenes;
}
