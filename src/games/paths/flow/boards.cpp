#include "games/paths/flow/boards.h"

#include <fmt/core.h>

namespace Flow {
namespace {

/// Whether the picture is small enough to be read: reading a huge one would be slow. A cell takes
/// two characters, and a line of walls may stand between two rows; a board that is read may still
/// be too large for the screen.
bool IsSmall(const std::vector<std::string>& picture) {
  constexpr size_t kMostChars = 4 * FFLevel::kMostCells, kMostLines = 4 * FFLevel::kMostCells;
  return picture.size() <= kMostLines && std::ranges::all_of(picture, [](const std::string& row) {
           return row.size() <= kMostChars;
         });
}

}  // namespace

std::optional<std::string> BoardFault(const FFLevel& board, int fruitKinds) {
  if (auto fault = board.Fault()) return fault;
  if (board.total_paths > fruitKinds) return "it has more paths than there is fruit";
  return std::nullopt;
}

BoardList ReadBoards(const LevelFile& file, std::span<const char* const> names, int fruitKinds) {
  if (!file.fault.empty()) return {.fault = file.fault};
  BoardList list;
  for (const char* name : names) {
    const Json rows = file.json[name];
    if (!rows.IsArray()) return {.fault = fmt::format("has no board \"{}\"", name)};
    std::vector<std::string> picture;
    for (const Json& row : rows.Items()) {
      if (!row.IsString())
        return {.fault = fmt::format("has a row of \"{}\" that is no text", name)};
      picture.push_back(row.AsString());
    }
    const auto faulty = [name](const std::string& fault) {
      return BoardList{
          .fault = fmt::format("has a board \"{}\" that cannot be played: {}", name, fault)};
    };
    if (!IsSmall(picture)) return faulty("it is far too large");
    const Controller::Board& board =
        list.boards.emplace_back(std::make_shared<FFLevel>(FFLevel::Parse(name, picture)));
    if (auto fault = BoardFault(*board, fruitKinds)) return faulty(*fault);
  }
  return list;
}

}  // namespace Flow
