/*
 * Opens the map or the pet scene on top of spoilt data files and checks that the scene still shows
 * and that the log holds exactly one error, which names the file. One group of tests changes a
 * single passage of a file and knows which pet, if any, must disappear; the other applies general
 * kinds of damage. In both, the changed file is put in place before the scene opens, since the
 * scene reads it on the way in.
 */
#include <gmock/gmock.h>

#include "games/damaged_data.h"
#include "meta/keeper.h"
#include "platform/storage/assets.h"

namespace {

using namespace Keeper;

/// A file of the catalogue, of a pet or of the map's plan, as an author's slip might leave it.
struct ChangedFile {
  std::string name;   ///< Of the case.
  std::string scene;  ///< "Map", or "Tamagochi" with Bibi.
  std::string file;
  std::string from, to;  ///< The first `from` in the file becomes `to`.
  int leftOut = -1;      ///< The pet that the map leaves out, if any.
};

class ChangedPetFiles : public testing::TestWithParam<ChangedFile> {};

TEST_P(ChangedPetFiles, LeaveOutWhatTheyCannotShowInOneLineThatNamesTheFile) {
  const ChangedFile& change = GetParam();
  std::optional<std::string> bytes = Assets::Read(change.file);
  ASSERT_TRUE(bytes);
  const size_t at = bytes->find(change.from);
  // A passage that is no longer in the file stops the test here, before an unchanged file is taken
  // for a damaged one.
  ASSERT_NE(at, std::string::npos) << change.file << " holds no " << change.from;
  Assets::StandIn(change.file, bytes->replace(at, change.from.size(), change.to));
  // With plenty of every star, no pet is missing merely because it costs too much.
  SaveRecord(kFortune);
  Tamagochi::file_to_load = "Bibi";
  Child::Open(change.scene);
  Shell::Settle();

  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(change.file)));
  ASSERT_TRUE(Shell::IsShowing(change.scene));
  if (change.scene != "Map") return;
  const auto& buttons = TheMap().mapButtons;
  // A pet that is left out keeps its button, which is only switched off, so a button's index is
  // still the pet's id. With `leftOut` at -1 no id matches, and all twelve must show and be
  // offered.
  ASSERT_EQ(buttons.size(), 12u);
  for (int id = 0; id < std::ssize(buttons); ++id) {
    EXPECT_EQ(buttons[id]->node().IsActiveSelf(), id != change.leftOut) << id;
    EXPECT_EQ(ManagerItems::IsOffered(id), id != change.leftOut) << id;
  }
}

constexpr char kCatalogue[] = "core/Animals.json", kBibiFile[] = "meta/AnimalsTamagochi/Bibi.json",
               kPlan[] = "meta/map.json";

// Faults in a pet's price, name, skin or place cost the map that one pet. Faults in the ground or
// the props cost it none, so those cases leave `leftOut` alone. The last one puts a thousand props
// before those already in the list.
INSTANTIATE_TEST_SUITE_P(
    Pets, ChangedPetFiles,
    testing::Values(
        ChangedFile{"NegativePrice", "Map", kCatalogue, "[90, 0, 0, 0]", "[-90, 0, 0, 0]", kMila},
        ChangedFile{"NameOfNoPet", "Map", kCatalogue, R"("Kiko")", R"("None")", kKiko},
        ChangedFile{"NameThatIsANumber", "Map", kCatalogue, R"("Kiko")", "5", kKiko},
        ChangedFile{"SkinOfNoPet", "Map", kBibiFile, "meta/pets/Bibi", "meta/pets/Nobody", kBibi},
        ChangedFile{"HugeReward", "Tamagochi", kBibiFile, "[0.25, 0.5, 0.25, 0.5]",
                    "[1e30, 0.5, 0.25, 0.5]"},
        ChangedFile{"PetFarAway", "Map", kPlan, R"("Tibo": [-1.6, -1.7])",
                    R"("Tibo": [-1.6e9, -1.7])", kTibo},
        ChangedFile{"HugeGround", "Map", kPlan, R"("radius": 4.85)", R"("radius": 1e30)"},
        ChangedFile{"PropOfNoPicture", "Map", kPlan, R"("sprite": "meta/props/boat")",
                    R"("sprite": "")"},
        ChangedFile{
            "ManyProps", "Map", kPlan, R"("props": [)",
            R"("props": [)" + Many(R"({"sprite": "meta/props/fish", "at": [0, 0]})", 1000) + ", "}),
    [](const auto& info) { return info.param.name; });

/// The map opens whatever becomes of these files, with one line that names the one at fault.
class DamagedPetFiles : public testing::TestWithParam<std::tuple<DataOfScene, Damage>> {};

// Damage of a general kind may cost any number of pets, so only the error and the scene itself are
// checked.
TEST_P(DamagedPetFiles, LeaveTheMapWithOneLineThatNamesTheFile) {
  const auto& [data, damage] = GetParam();
  Assets::StandIn(data.file, DamagedCopy(data.file, damage));
  Child::Open(data.scene);
  Shell::Settle();
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(data.file)));
  EXPECT_TRUE(Shell::IsShowing(data.scene));
}

// Bibi's own file is tested through the map as well, because the map already reads it to show the
// pet.
INSTANTIATE_TEST_SUITE_P(Pets, DamagedPetFiles,
                         EveryDamageOf({{"Map", kCatalogue}, {"Map", kBibiFile}, {"Map", kPlan}}),
                         DamagedDataName);

}  // namespace
