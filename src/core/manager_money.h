#pragma once

/// A coin purse, which every change copies into the player record and saves.
class ManagerMoney {
 public:
  static inline int Money = 0;
  static inline int MaximumMoney = 0;

  static int getMoney() { return Money; }
  static int getMaximumMoney() { return MaximumMoney; }
  static bool canPay(int amount) { return Money >= amount; }

  /// Stops at MaximumMoney.
  static void Add(int amount);

  /// Stops at 0. A full purse is never drawn on.
  static void substract(int amount);

  static void updateData();
};
