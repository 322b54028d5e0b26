#pragma once

#include "kit/level.h"
#include "playtest/child.h"

/// Plays one game by touch. Each file in players/ defines one:
///
///     const Player kPlayer = Player::For<Flow::Controller>(MakeMove);
///
/// The function makes one move from whatever state the game is in, a monkey's mess included, or
/// returns at once when it is not the child's turn. It is called until the level is finished.
/// It may wait and touch as it likes: should the level go meanwhile, as a refused one goes with
/// its scene, the move ends there (`Child::Gone`).
class Player {
 public:
  template <class Controller>
  static Player For(void (*makeMove)(Controller&)) {
    return Player(typeid(Controller),
                  [makeMove](Level& level) { makeMove(static_cast<Controller&>(level)); });
  }

  static bool Exists(const Level& level);
  static void MakeMove(Level& level);

 private:
  Player(const std::type_info& controller, std::function<void(Level&)> makeMove);
};

enum class Outcome { Won, Lost, Stuck };

std::string_view NameOf(Outcome outcome);

/// Plays the level that is showing to its end.
Outcome PlayLevel();

/// The names of all level scenes there are.
std::vector<std::string> LevelScenes();
