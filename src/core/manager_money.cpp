/*
 * Sums are formed in 64 bits, so they cannot overflow before the limits apply, and a change of 0
 * saves nothing. MaximumMoney must be set first: while it is 0, Add cuts every gain to nothing.
 */
#include "core/manager_money.h"

#include <algorithm>

#include "core/manager_user.h"

void ManagerMoney::Add(int amount) {
  if (amount == 0) return;
  Money = std::min<int64_t>(int64_t{Money} + amount, MaximumMoney);
  updateData();
}

void ManagerMoney::substract(int amount) {
  if (amount == 0 || Money == MaximumMoney) return;
  Money = std::max<int64_t>(int64_t{Money} - amount, 0);
  updateData();
}

void ManagerMoney::updateData() {
  ManagerUser::UserInfo.Money = Money;
  ManagerUser::DataSave();
}
