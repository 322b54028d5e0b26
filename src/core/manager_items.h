#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/v4.h"

class Json;

/// Four amounts, one of each resource, as content gives a price or a reward: `[x, y, z, w]`, each
/// from 0 to `most`. Else nothing.
std::optional<V4> AmountsIn(const Json& json, float most);

/// A pet that can be adopted.
struct Animal {
  std::string Name = "None";
  V4 Resources;  ///< The price.
  /// False for a pet that cannot be shown: it keeps its place, and so the ids after it, but it is
  /// never offered and the map leaves it out.
  bool offered = true;
};

/// The catalogue of pets, and which of them the player owns. An id outside the catalogue, which a
/// save file may hold, is never owned and never affordable.
class ManagerItems {
 public:
  /// A pet's position is its id in the save file, so new pets go at the end of core/Animals.json.
  static inline std::vector<Animal> items;

  /// Reads core/Animals.json. An entry that cannot be read is logged in one line that names it,
  /// and is kept as a pet that is never offered.
  static void Initialize();
  /// For a pet whose own files cannot show it.
  static void LeaveOut(int id);

  /// Takes the pets of the player record. When they are all there, only AllObtained() says so and
  /// the flags stay as they are.
  static void MarkAvailableItems(const std::vector<int>& ids);
  static void MarkItem(int id);

  static bool IsInCatalogue(int id);
  /// In the catalogue, and not left out.
  static bool IsOffered(int id);
  static bool CanAffordItem(V4 amounts, int id);

  /// The lowest id among the purchasable pets, or -1.
  static int CanPurchaseSomething(V4 amounts);

  /// The pets that are affordable and not yet owned, ascending.
  static std::vector<int> GetPurchasableItems(V4 amounts);

  /// Whether every pet was owned at start-up; later adoptions do not change it.
  static bool AllObtained() { return allObtained_; }
  static const std::vector<bool>& GetObtainedFlags() { return obtained_; }

 private:
  static inline std::vector<bool> obtained_;
  static inline bool allObtained_ = false;
};
