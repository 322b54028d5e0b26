/*
 * Loads the pet catalogue and answers which pets can be shown, afforded or bought. Initialize
 * comes first, as it fills the items and gives obtained_ the same length; MarkAvailableItems then
 * sets the flags from the player's ids. IsInCatalogue looks at the items alone but guards the
 * indexing of both lists, so their lengths must stay equal.
 */
#include "core/manager_items.h"

#include <array>

#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace {

constexpr char kCatalogueFile[] = "core/Animals.json";

/// Twelve pets are shipped, and each takes a place on the map.
constexpr size_t kMostPets = 48;

/// The dearest pet asks 480 of a kind, and the price shows four digits.
constexpr float kDearest = 9999;

}  // namespace

void ManagerItems::Initialize() {
  items.clear();
  const Assets::Reading text = Assets::ReadQuietly(kCatalogueFile);
  const std::optional<Json> json = text.bytes ? Json::Parse(*text.bytes) : std::nullopt;
  // Text that was read but does not parse counts as damaged too; "missing" is left for a reading
  // with neither bytes nor the damaged mark.
  if (!json)
    Log::Error("{} is {}", kCatalogueFile, text.bytes || text.damaged ? "damaged" : "missing");
  if (json && !json->IsArray()) Log::Error("{} holds no list of pets", kCatalogueFile);
  // Without a parsed file the catalogue stays empty, and no id is valid.
  std::vector<Json> entries = json ? json->Items() : std::vector<Json>();
  if (entries.size() > kMostPets) {
    Log::Error("{} holds more than {} pets, and the rest are left out", kCatalogueFile, kMostPets);
    entries.resize(kMostPets);
  }
  for (const Json& entry : entries) {
    // The place is taken before the entry is checked: if the third pet is refused it still holds
    // id 2, and the fourth keeps id 3.
    Animal& pet = items.emplace_back();
    const std::string name = entry["Name"].AsString();
    const bool named = entry["Name"].IsString() && Files::IsPlainName(name);
    const std::optional<V4> price = AmountsIn(entry["Resources"], kDearest);
    if (named && price) {
      pet = {.Name = name, .Resources = *price};
      continue;
    }
    if (named) pet.Name = name;
    // By its name where it has one, as the map and the pet's own file know it; else by its place.
    const std::string which =
        named ? fmt::format("\"{}\"", name) : fmt::format("at {}", std::ssize(items) - 1);
    Log::Error("{} has a pet {} with no {}, and it is left out", kCatalogueFile, which,
               named ? fmt::format("price of four amounts from 0 to {}", kDearest)
                     : std::string("\"Name\" that can name its files"));
    pet.offered = false;
  }
  // This drops all earlier marks, so ownership has to be marked after loading, not before.
  obtained_.assign(items.size(), false);
}

void ManagerItems::LeaveOut(int id) {
  if (IsInCatalogue(id)) items[id].offered = false;
}

void ManagerItems::MarkAvailableItems(const std::vector<int>& ids) {
  // Stays true unless a catalogue id is absent from the list, so ids from outside the catalogue
  // make no difference here, and an empty catalogue ends as true.
  allObtained_ = true;
  for (int id = 0; IsInCatalogue(id); ++id) {
    if (std::ranges::find(ids, id) == ids.end()) allObtained_ = false;
  }
  if (allObtained_) return;
  for (const int id : ids) MarkItem(id);
}

void ManagerItems::MarkItem(int id) {
  if (IsInCatalogue(id)) obtained_[id] = true;
}

// One bad amount refuses the whole list, so no price is ever half read: [10, 0, 5] is too short,
// and with a most of 50, [10, 0, 5, 60] fails at its last amount.
std::optional<V4> AmountsIn(const Json& json, float most) {
  const std::vector<Json> amounts = json.Items();
  if (amounts.size() != 4) return std::nullopt;
  std::array<float, 4> read{};
  for (size_t kind = 0; kind < read.size(); ++kind) {
    const std::optional<float> amount = amounts[kind].AsFloatIn(0, most);
    if (!amount) return std::nullopt;
    read[kind] = *amount;
  }
  return V4{read[0], read[1], read[2], read[3]};
}

bool ManagerItems::IsInCatalogue(int id) { return id >= 0 && id < std::ssize(items); }

bool ManagerItems::IsOffered(int id) { return IsInCatalogue(id) && items[id].offered; }

bool ManagerItems::CanAffordItem(V4 amounts, int id) {
  // IsOffered is asked first because it also checks the id, without which the indexing could go
  // out of range.
  return IsOffered(id) && amounts.Covers(items[id].Resources);
}

int ManagerItems::CanPurchaseSomething(V4 amounts) {
  const std::vector<int> ids = GetPurchasableItems(amounts);
  return ids.empty() ? -1 : ids.front();
}

std::vector<int> ManagerItems::GetPurchasableItems(V4 amounts) {
  std::vector<int> ids;
  // allObtained_ has to be asked as well: in that case MarkAvailableItems leaves the flags unset,
  // and owned pets would look as if they were for sale.
  for (int id = 0; !allObtained_ && IsInCatalogue(id); ++id) {
    if (!obtained_[id] && CanAffordItem(amounts, id)) ids.push_back(id);
  }
  return ids;
}
