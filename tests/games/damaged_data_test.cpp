#include "games/damaged_data.h"

#include <gmock/gmock.h>

#include <cctype>

#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "playtest/child.h"

namespace {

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
  }
  return std::nullopt;
}

constexpr const char* kDamageNames[]{"CutInHalf", "Emptied", "Object", "Missing"};

}  // namespace

std::optional<std::string> DamagedCopy(const std::string& file, Damage damage) {
  return Damaged(Assets::Read(file).value_or(""), damage);
}

void ExpectRefused(const DataOfScene& data, Damage damage) {
  const std::optional<std::string> bytes = Assets::Read(data.file);
  ASSERT_TRUE(bytes) << data.file << " is not in the content";
  ExpectRefused(data, Damaged(*bytes, damage));
}

void ExpectRefused(const DataOfScene& data, std::optional<std::string> bytes) {
  Assets::StandIn(data.file, std::move(bytes));
  Child::Open(data.scene);
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr('"' + data.scene + '"'),
                                                  testing::HasSubstr(data.file))));
}

std::string DamagedDataName(const testing::TestParamInfo<DamagedData::ParamType>& info) {
  const auto& [data, damage] = info.param;
  std::string name = data.scene + "_" + data.file.substr(data.file.rfind('/') + 1) + "_" +
                     kDamageNames[static_cast<int>(damage)];
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

TEST_P(DamagedData, RefusesItsSceneByName) {
  const auto& [data, damage] = GetParam();
  ExpectRefused(data, damage);
}

std::string Times(int count, const std::string& what) {
  std::string made;
  for (int i = 0; i < count; ++i) made += what;
  return made;
}

TEST_P(ChangedDataTest, RefusesItsSceneByName) {
  const ChangedData& change = GetParam();
  std::optional<std::string> bytes = Assets::Read(change.data.file);
  ASSERT_TRUE(bytes) << change.data.file << " is not in the content";
  if (change.from.empty()) {
    bytes = change.to;
  } else {
    const size_t at = bytes->find(change.from);
    ASSERT_NE(at, std::string::npos) << change.data.file << " holds no " << change.from;
    bytes->replace(at, change.from.size(), change.to);
  }
  ExpectRefused(change.data, std::move(bytes));
}
