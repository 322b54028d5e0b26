#include "core/manager_items.h"

#include "platform/storage/json.h"

void ManagerItems::Initialize() {
  items.clear();
  for (const Json& entry : Json::Load("core/Animals.json").Items()) {
    const Json price = entry["Resources"];
    items.push_back(
        {entry["Name"].AsString(Animal().Name),
         {price[0].AsFloat(), price[1].AsFloat(), price[2].AsFloat(), price[3].AsFloat()}});
  }
  obtained_.assign(items.size(), false);
}

void ManagerItems::MarkAvailableItems(const std::vector<int>& ids) {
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

bool ManagerItems::IsInCatalogue(int id) { return id >= 0 && id < std::ssize(items); }

bool ManagerItems::CanAffordItem(V4 amounts, int id) {
  return IsInCatalogue(id) && amounts.Covers(items[id].Resources);
}

int ManagerItems::CanPurchaseSomething(V4 amounts) {
  const std::vector<int> ids = GetPurchasableItems(amounts);
  return ids.empty() ? -1 : ids.front();
}

std::vector<int> ManagerItems::GetPurchasableItems(V4 amounts) {
  std::vector<int> ids;
  for (int id = 0; !allObtained_ && IsInCatalogue(id); ++id) {
    if (!obtained_[id] && CanAffordItem(amounts, id)) ids.push_back(id);
  }
  return ids;
}
