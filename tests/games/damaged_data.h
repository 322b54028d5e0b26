#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

/// What a device may hold in place of one of a level's data files.
enum class Damage { CutInHalf, Emptied, EmptyObject, Missing };

struct DataOfScene {
  std::string scene;  ///< A level that reads the file, "Flow3".
  std::string file;   ///< Its asset name, "games/paths/flow/boards.json".
};

/// Opens the scene with its file damaged, and expects the level to be refused in one error line
/// that names the scene and the file, and the child to be back in the menu.
void ExpectRefused(const DataOfScene& data, Damage damage);
/// The same, with these bytes in place of the file, or none.
void ExpectRefused(const DataOfScene& data, std::optional<std::string> bytes);

/// The file's bytes with that damage, or none.
std::optional<std::string> DamagedCopy(const std::string& file, Damage damage);

/// Every damage of every file in a game's table is one test case.
class DamagedData : public testing::TestWithParam<std::tuple<DataOfScene, Damage>> {};

inline auto EveryDamageOf(const std::vector<DataOfScene>& files) {
  return testing::Combine(
      testing::ValuesIn(files),
      testing::Values(Damage::CutInHalf, Damage::Emptied, Damage::EmptyObject, Damage::Missing));
}

/// "Flow3_boards_Missing": gtest wants letters, digits and underscores.
std::string DamagedDataName(const testing::TestParamInfo<DamagedData::ParamType>& info);

/// A level's file as an author's slip might leave it, that the list of the content still takes: a
/// number far out of range, a count far too large, or a picture that cannot be decoded.
struct ChangedData {
  std::string name;  ///< Of the case, "Maze0_TooLarge".
  DataOfScene data;
  /// The first `from` in the file becomes `to`; with no `from`, the whole file does.
  std::string from, to;
};

/// Opens the scene with its file changed, and expects it to be refused as ExpectRefused does.
class ChangedDataTest : public testing::TestWithParam<ChangedData> {};

inline std::string ChangedDataName(const testing::TestParamInfo<ChangedData>& info) {
  return info.param.name;
}

/// `what` repeated, to make a count far too large.
std::string Times(int count, const std::string& what);
