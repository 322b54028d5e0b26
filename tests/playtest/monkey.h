#pragma once

#include <string>

/// A small child: random taps, double taps, drags, second fingers and the back key. Now and then,
/// and at the end, a game's player must finish whatever level it has left in a mess; false when one
/// could not. With a `home` scene, the monkey is carried back whenever it has wandered off. A
/// `Ledger` keeps the books throughout.
bool RunMonkey(uint32_t seed, float minutes, const std::string& home = "");
