/*
 * Keeps the basket's count in step with the flowers as they are dropped, lifted and returned, and
 * shows it as balls. OnLifted takes a flower off the count, Offer or OnReturned puts it on, and
 * OnReleased redraws the balls and speaks the total. The slots are told apart by node name, so
 * renaming their nodes would break the counting.
 */
#include "games/numbers/sums/pieces.h"

#include "core/manager_sound.h"
#include "games/numbers/sums/controller.h"

namespace Suma {
namespace {

/// The balls in each column, by the count.
constexpr int kBalls[][3]{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 0, 2},
                          {2, 1, 2}, {2, 2, 2}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}};

}  // namespace

void UIDropSlot::Offer(NumberGames::DragItem& flower) {
  ++contador;
  Take(flower);
  if (node().name != kBasket) {
    return flower.TravelTo(node().name == kField ? flower.initialPos : flower.startPos);
  }
  boletes();
  controller->AdvanceTutorial();
}

void UIDropSlot::boletes() {
  ClearBalls();
  // Seven flowers give two, three and two balls; a count with no row in kBalls leaves the columns
  // empty.
  if (contador < 0 || contador >= std::ssize(kBalls)) return;
  const std::array columns{columna1, columna2, columna3};
  for (size_t column = 0; column < columns.size(); ++column) {
    for (int i = 0; i < kBalls[contador][column]; ++i) columns[column]->AddChild(bola());
  }
}

void UIDropSlot::ClearBalls() {
  for (const Ref<Node>& column : {columna1, columna2, columna3}) {
    // Inactive, they make room for the new ones before the frame is over.
    for (Node* ball : column->Children()) Destroy(ball->SetActive(false));
  }
}

void UIDragItem::OnLifted(Node& from) {
  if (from.name == kBasket) --cesta->contador;
  // Remembers the place in the field, which Offer uses when the flower is dropped there again.
  if (from.name == kField) initialPos = startPos;
}

void UIDragItem::OnReturned(Node& to) {
  if (to.name == kBasket) ++cesta->contador;
}

void UIDragItem::OnReleased() {
  cesta->boletes();
  const std::vector<AudioClip>& spoken = cesta->controller->numberSounds;
  if (cesta->contador >= 0 && cesta->contador < std::ssize(spoken)) {
    ManagerSound::PlayNarration(spoken[cesta->contador]);
  }
  Log::Debug("{}", node().GetInParents<UIDropSlot>()->contador);
}

}  // namespace Suma
