/*
 * Moves one thing a turn between field and basket until the basket holds the hidden number, then
 * confirms.
 */
#include "games/numbers/sums/controller.h"
#include "playtest/player.h"

namespace {

/// Works the hidden term out from the two that are shown.
int Solve(const Suma::Controller& game) {
  const auto shown = [&](int term) { return game.numeros[term]->IsActiveInScene(); };
  const auto read = [&](int term) { return std::stoi(game.numeros[term]->name); };
  // For 7 - ? = 3 the sign is -1, and the second term is -(3 - 7) = 4. For ? - 2 = 5, the first is
  // 5 + 2 = 7.
  const int sign = game.sumaResta ? -1 : 1;
  if (!shown(0)) return read(2) - sign * read(1);
  if (!shown(1)) return sign * (read(2) - read(0));
  return read(0) + sign * read(1);
}

void MakeMove(Suma::Controller& game) {
  Child::Wait(0.7f);
  if (!game.AwaitsAnswer()) return;
  const Node& basket = game.cesta->node();
  const int picked = basket.ChildCount(), wanted = Solve(game);
  if (picked == wanted) return Child::Tap(*game.confirmar);
  if (picked > wanted) return Child::Drag(ScreenPoint(basket.Child(0)), ScreenPoint(*game.campo));

  // Rows of five: with 7 picked, the next goes to column 2, row 1, at (0, -10).
  const int column = picked % 5, row = picked / 5;
  const Vec2 freeSpot{column * 52.f - 104, 20 - row * 30.f};
  Child::Drag(ScreenPoint(game.campo->Child(0)), ScreenPoint(basket, freeSpot));
}

const Player kPlayer = Player::For<Suma::Controller>(MakeMove);

}  // namespace
