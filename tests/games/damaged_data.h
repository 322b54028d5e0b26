#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

/// What a device may hold in place of one of a level's data files.
enum class Damage {
  CutInHalf,
  Emptied,
  EmptyObject,
  Missing,
  LoopedRig,   ///< A rig whose every bone hangs from itself.
  BoneFarOut,  ///< A skin whose first bone is a million screens away.
  /// A picture whose every chunk is whole, but whose pixels cannot be uncompressed: only decoding
  /// it finds that out, so the level is played with its pictures decoded as a child sees them.
  WrongPixels,
};

/// The file's bytes with that damage, or none.
std::optional<std::string> Damaged(const std::string& bytes, Damage damage);

struct DataOfScene {
  std::string scene;  ///< A level that reads the file, "Flow3".
  std::string file;   ///< Its asset name, "games/paths/flow/boards.json".
};

/// Opens the scene with its file damaged, and expects the level to be refused in one error line
/// that names the scene and the file, and the child to be back in the menu.
void ExpectRefused(const DataOfScene& data, Damage damage);
/// The same, with these bytes in place of the file, or none, and with the level played by `play`
/// while it lasts.
void ExpectRefused(const DataOfScene& data, std::optional<std::string> bytes,
                   const std::function<void()>& play = {});

/// The file's bytes with that damage, or none.
std::optional<std::string> DamagedCopy(const std::string& file, Damage damage);

/// Every damage of every file in a game's table is one test case.
class DamagedData : public testing::TestWithParam<std::tuple<DataOfScene, Damage>> {};

inline auto EveryDamageOf(const std::vector<DataOfScene>& files) {
  return testing::Combine(
      testing::ValuesIn(files),
      testing::Values(Damage::CutInHalf, Damage::Emptied, Damage::EmptyObject, Damage::Missing));
}

/// The same, with the damage that only a rig can have, or only a skin.
inline auto EveryDamageOfRigs(const std::vector<DataOfScene>& rigs) {
  return testing::Combine(testing::ValuesIn(rigs),
                          testing::Values(Damage::CutInHalf, Damage::Emptied, Damage::EmptyObject,
                                          Damage::Missing, Damage::LoopedRig));
}
inline auto EveryDamageOfSkins(const std::vector<DataOfScene>& skins) {
  return testing::Combine(testing::ValuesIn(skins),
                          testing::Values(Damage::CutInHalf, Damage::Emptied, Damage::EmptyObject,
                                          Damage::Missing, Damage::BoneFarOut));
}
/// A picture that a level cannot do without is damaged as a file is, but its bytes are no text:
/// cut in half, gone, or with pixels that cannot be decoded.
inline auto EveryDamageOfPictures(const std::vector<DataOfScene>& files) {
  return testing::Combine(testing::ValuesIn(files),
                          testing::Values(Damage::CutInHalf, Damage::Missing, Damage::WrongPixels));
}

/// "Flow3_boards_Missing": gtest wants letters, digits and underscores.
std::string DamagedDataName(const testing::TestParamInfo<DamagedData::ParamType>& info);

/// A file that is whole, but edited to hold what its game cannot use: a number far out of range,
/// a list far too long, or a picture that cannot be decoded. Its first `from` becomes `to`; with no
/// `from`, the whole file does.
struct EditOfScene {
  DataOfScene data;
  std::string damage;  ///< For the test's name: "AngleOf3e38".
  std::string from, to;
};

class EditedData : public testing::TestWithParam<EditOfScene> {};

/// "Tangram0_forms_AngleOf3e38".
std::string EditedDataName(const testing::TestParamInfo<EditOfScene>& info);

/// `count` copies of `item`, between commas: a list far too long.
std::string Many(const std::string& item, int count, const std::string& between = ",");

/// The file's bytes with that damage, as the content holds them.
std::optional<std::string> DamagedCopy(const std::string& file, Damage damage);
