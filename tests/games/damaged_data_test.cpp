/*
 * Puts damaged or edited bytes in place of a data file, opens the scene that reads it, and expects
 * an error and a return to the menu. Damaged makes the bytes for the DamagedData cases, while the
 * EditedData test replaces text itself; both end in the ExpectRefused that takes bytes. The cases
 * come from the tables that the games' own test files instantiate, and the two name functions
 * label them.
 */
#include "games/damaged_data.h"

#include <gmock/gmock.h>

#include <cctype>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"
#include "playtest/child.h"
#include "playtest/player.h"
#include "support/png_chunks.h"

namespace {

/// The object with one member given another value.
Json Replaced(const Json& object, std::string_view name, Json value) {
  std::vector<Json::Member> members = object.Members();
  // The name must already be a member, because the place found is written to directly.
  std::ranges::find(members, name, &Json::Member::first)->second = std::move(value);
  return Json::Object(std::move(members));
}

// Indexed by the value of Damage, so the order here must follow the enum.
constexpr const char* kDamageNames[]{"CutInHalf", "Emptied",    "Object",     "Missing",
                                     "LoopedRig", "BoneFarOut", "WrongPixels"};

}  // namespace

std::optional<std::string> Damaged(const std::string& bytes, Damage damage) {
  switch (damage) {
    case Damage::CutInHalf:
      return bytes.substr(0, bytes.size() / 2);
    case Damage::Emptied:
      return "";
    case Damage::EmptyObject:
      return "{}";
    case Damage::Missing:
      return std::nullopt;
    case Damage::LoopedRig: {
      const Json rig = Json::Parse(bytes).value();
      std::vector<Json::Member> parents = rig["parents"].Members();
      // A bone that is its own parent makes the shortest loop: a walk up the rig from it never
      // reaches a root.
      for (auto& [bone, parent] : parents) parent = bone;
      return Replaced(rig, "parents", Json::Object(std::move(parents))).Write();
    }
    case Damage::BoneFarOut: {
      const Json skin = Json::Parse(bytes).value();
      std::vector<Json> bones = skin["bones"].Items();
      // The skin must list at least one bone, since the first is the one moved.
      bones.front() = Replaced(bones.front(), "x", 1e9);
      return Replaced(skin, "bones", Json::Array(std::move(bones))).Write();
    }
    case Damage::WrongPixels:
      return WithWrongPixels(bytes);
  }
  return std::nullopt;
}

std::optional<std::string> DamagedCopy(const std::string& file, Damage damage) {
  // A file that cannot be read counts as empty here, whereas ExpectRefused stops the test for it.
  return Damaged(Assets::Read(file).value_or(""), damage);
}

void ExpectRefused(const DataOfScene& data, Damage damage) {
  const std::optional<std::string> bytes = Assets::Read(data.file);
  ASSERT_TRUE(bytes) << data.file << " is not in the content";
  if (damage != Damage::WrongPixels) return ExpectRefused(data, Damaged(*bytes, damage));
  // A picture may be shown only once the level is under way, as a card's face is.
  Child::stepFrame = [](float seconds) { Engine::Step(seconds, Renderer::DecodeShown); };
  ExpectRefused(data, Damaged(*bytes, damage), PlayLevel);
  // The step function is shared by the tests that follow, so it is put back once the level has
  // been played.
  Child::stepFrame = nullptr;
}

void ExpectRefused(const DataOfScene& data, std::optional<std::string> bytes,
                   const std::function<void()>& play) {
  // The bytes must be in place before the scene opens, as it reads the file while loading or
  // playing.
  Assets::StandIn(data.file, std::move(bytes));
  Child::Open(data.scene);
  if (play) play();
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  // ElementsAre with a single matcher fails on a second error too. The quotes around the scene
  // keep "Flow3" from matching a longer name such as "Flow30".
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr('"' + data.scene + '"'),
                                                  testing::HasSubstr(data.file))));
}

namespace {

std::string TestNameOf(const DataOfScene& data, const std::string& damage) {
  // "Flow3" with "games/paths/flow/boards.json" and "Missing" gives "Flow3_boards_json_Missing",
  // the dot having become an underscore. Without a slash, rfind gives npos, npos + 1 wraps to 0,
  // and the whole file name is kept.
  std::string name = data.scene + "_" + data.file.substr(data.file.rfind('/') + 1) + "_" + damage;
  for (char& c : name) {
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace

std::string DamagedDataName(const testing::TestParamInfo<DamagedData::ParamType>& info) {
  const auto& [data, damage] = info.param;
  return TestNameOf(data, kDamageNames[static_cast<int>(damage)]);
}

TEST_P(DamagedData, RefusesItsSceneByName) {
  const auto& [data, damage] = GetParam();
  ExpectRefused(data, damage);
}

std::string EditedDataName(const testing::TestParamInfo<EditOfScene>& info) {
  return TestNameOf(info.param.data, info.param.damage);
}

std::string Many(const std::string& item, int count, const std::string& between) {
  // The list starts with one item, so a count below 1 still gives one; a count of 3 gives "a,a,a"
  // for "a".
  std::string list = item;
  for (int i = 1; i < count; ++i) list += between + item;
  return list;
}

TEST_P(EditedData, RefusesItsSceneByName) {
  const EditOfScene& edit = GetParam();
  std::string bytes = Assets::Read(edit.data.file).value_or("");
  if (edit.from.empty()) {
    bytes = edit.to;
  } else {
    const size_t at = bytes.find(edit.from);
    // If the data no longer holds this text, the test stops here instead of running on an unedited
    // file.
    ASSERT_NE(at, std::string::npos) << edit.data.file << " holds no " << edit.from;
    bytes.replace(at, edit.from.size(), edit.to);
  }
  ExpectRefused(edit.data, bytes);
}
