#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/user.h"
#include "platform/base/ref.h"

/// Keeps the books while a child plays at random: every win is scored once, the finish screen's
/// gift is paid at most once for each win, nothing won or adopted ever disappears, and the save
/// file on the disk holds what the record in memory holds. Each fault is logged as an error.
class Ledger final : public Referable {
 public:
  Ledger();

  /// Call between a child's actions.
  void Check();

  /// Call at the end of play: the save file must hold the same wins and pets.
  void CheckSaveFile() const;

 private:
  void Remember();

  std::map<std::string, int> wins_, scorings_, gifts_;
  std::vector<Score> scores_;
  std::vector<int> pets_;
};
