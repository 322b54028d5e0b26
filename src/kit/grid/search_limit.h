#pragma once

#include "platform/base/log.h"

/// Bounds the work of a search, so that a broken board costs a log line and never a frozen screen.
class SearchLimit {
 public:
  explicit SearchLimit(int turns = 2000) : turnsLeft_(turns) {}

  /// False, with an error in the log, once the turns are used up.
  bool TakeTurn() {
    if (turnsLeft_-- > 0) return true;
    Log::Error("HAAAAAAAAAAAAAAAAAAAAAAAAALP");
    return false;
  }

 private:
  int turnsLeft_;
};
