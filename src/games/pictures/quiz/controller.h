#pragma once

#include "core/autotranslated.h"
#include "games/pictures/quiz/pieces.h"
#include "kit/hand.h"
#include "kit/level.h"
#include "platform/animation/skeleton.h"

namespace Quiz {

/// The habitat quiz: in each round the child carries a grid of animals to the boxes of their homes.
/// Lengths are world units.
class Controller final : public Level {
 public:
  using Trait = Quiz::Trait;
  using Animal = Quiz::Animal;
  using TraitEntry = Quiz::TraitEntry;
  using TraitTranslations = std::vector<TextTranslation>;

  // Set by the scene.
  int totalCards = 9;   ///< A round has fewer when the animals run out.
  int totalTraits = 3;  ///< Five boxes have a layout of their own.
  int totalCols = 3;
  bool tutorial = false;
  std::vector<Trait> availableTraits;           ///< The boxes, from top to bottom.
  std::vector<TraitTranslations> translations;  ///< One for each box.
  std::vector<Animal> animals;
  std::vector<TraitEntry> traits;
  float cardDistance = 1.5f;
  float answerPadding = 0.3f;
  float answerSize = 2.35f;
  Ref<Hand> hand;
  Ref<Camera> cam;
  Template cardPrefab, answerPrefab;
  Ref<Node> cardsParent, answersParent;
  Ref<Skeleton> characterSpine;
  float cardSpeed = 20;
  float cardReturnDuration = 0.5f;
  float posCardsx = -3, posCardsy = 1;  ///< Of the first card.

  std::vector<Ref<Quiz::Answer>> answers;
  int totalAnswers = 4;  ///< The boxes that the scene came with; they delay the tutorial.
  int remainingCards = 0;

  void GenerateAnswers();
  void GenerateCards();
  Quiz::Answer& CreateAnswer(Trait trait, int y);
  Card& CreateCard(const Animal& animal, int y, int x);
  Ref<Quiz::Answer> GetAnswer(Trait trait) const;
  const TraitEntry* GetTraitEntry(Trait trait) const;

  void CardMouseDown(Card& card) { card.SetOrder(Card::kLiftedOrder); }
  void CardMovement(Vec3 finger);
  void CardMouseUp(Card& card);

 private:
  void Start2() override;
  void Next2() override;
  void End2() override { ReportCompleted("quiz"); }
  void Restart2() override;

  bool IsPlayable();
  bool IsOffered(const Animal& animal) const;
  void PlaceColumn();
  void Demonstrate(const Card& card);
};

}  // namespace Quiz
