#pragma once

#include "games/numbers/game.h"
#include "games/numbers/sums/pieces.h"
#include "kit/operations.h"

namespace Suma {

inline constexpr int kFlowers = 10;

/// Addition and subtraction. One term of x + y = z or x - y = z is hidden; the child puts that many
/// flowers into the basket and confirms.
class Controller final : public NumberGames::Game {
 public:
  enum Term { kFirst, kSecond, kResult, kTerms };

  Controller() : Game(/*lastTutorialStep=*/2) {}

  // The exercises.
  int niveles = 0;          ///< The screens of one visit.
  int maxSum = 0;           ///< No sum is larger, and every number of a subtraction is smaller.
  bool sumaResta = false;   ///< Subtraction.
  bool randomizar = false;  ///< Any term may be the hidden one.
  int escullPos = kResult;  ///< The hidden term otherwise.

  // The board.
  std::vector<Template> Numbers;  ///< By the number they show.
  Ref<Node> xTransform, yTransform, zTransform;
  Ref<Node> faq1, faq2, faq3;  ///< The question marks in those places.
  std::vector<Template> flowers;
  Ref<Node> flowerTransform;  ///< The flowers grow to the right of it.
  Ref<Node> campo;
  Ref<UIDropSlot> cesta;
  Ref<Node> cesta2;  ///< The basket as it is seen.
  Ref<Node> confirmar;
  std::vector<AudioClip> numberSounds;

  // The character.
  float char_width = 4;
  Ref<Click> spineClick;

  // The screen that is showing.
  Nodes flores;
  Nodes numeros;  ///< By term.

  /// The confirm button.
  void comprobar();
  /// Sends every flower back to where it grew.
  void reiniciaSuma();
  /// Slides the character out of view, or back in.
  void ClickSpine(float press_time);

 private:
  void Start2() override;
  void Next2() override { LoadSuma(); }
  void End2() override { ReportEnd("sums"); }
  std::optional<std::string> Fault() const override;

  void LoadSuma();
  Operation DrawOperation() const;
  void LoadScreen(Operation answer, int respuesta, bool forTutorial);
  void ShowQuestionMark(std::optional<int> term);
  void PlantFlowers(bool forTutorial);
  void EmptyBasket();
  void AcceptAnswer();
  void RejectAnswer();

  void LoadTutorial() override;
  void ShowDemonstration(int step) override;
  void FinishTutorial() override;

  void PlaceCharacter();
  Sequence SpineRoutine();
  Sequence SpineWrongAnswer();

  int resultado_ = 0;  ///< The hidden term's value.
  std::array<Vec3, kFlowers> flowerSpots_;
  Vec3 shownPosition_, hiddenPosition_;
  bool characterShown_ = true;
  bool spineBlocked_ = false;
};

}  // namespace Suma
