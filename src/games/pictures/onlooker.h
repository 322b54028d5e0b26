#pragma once

#include "kit/level.h"
#include "kit/widgets/cast.h"

/// A character who is glad at every right move, puzzled at a wrong one and cheers at the end.
inline Skeleton& AddOnlooker(Node& parent, Cast character, const Placement& at) {
  Skeleton& onlooker = AddCharacter(parent, character, at);
  Level::OnAnswerGood.Add(&onlooker, [&onlooker](Level&) { onlooker.PlayOnce("happy"); });
  Level::OnAnswerWrong.Add(&onlooker, [&onlooker](Level&) { onlooker.PlayOnce("wrong"); });
  Level::OnEnd.Add(&onlooker, [&onlooker](Level&) { onlooker.PlayOnce("win"); });
  return onlooker;
}
