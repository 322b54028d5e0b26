#pragma once

#include <span>

#include "games/paths/flow/controller.h"
#include "kit/level_file.h"

namespace Flow {

inline constexpr char kBoardsFile[] = "games/paths/flow/boards.json";

/// Why a board cannot be played with that many kinds of fruit, if it cannot.
std::optional<std::string> BoardFault(const FFLevel& board, int fruitKinds);

/// The boards of one level.
struct BoardList {
  std::vector<Controller::Board> boards;  ///< In the order of their names.
  std::string fault;                      ///< Why the file cannot give them all; else empty.
};

/// Reads the boards that a level names from boards.json, each a list of rows as
/// `FFLevel::Parse` reads them, and checks every one before the first is played.
BoardList ReadBoards(const LevelFile& file, std::span<const char* const> names, int fruitKinds);

}  // namespace Flow
