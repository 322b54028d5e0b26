#pragma once

#include "games/arcade/safari/spot.h"
#include "kit/level.h"

namespace Safari {

/// A photo in the album.
class Foto final : public Component {
 public:
  Ref<Image> foto;

  /// Shows the picture and fades the card in.
  void SetPicture(Sprite picture);
};

/// A photo hunt: animals peep out in turn, and the child taps the one on the wanted picture.
/// Each photo is a round, and makes the animals quicker.
class Controller final : public Level {
 public:
  std::vector<Animal> animals;
  std::vector<Ref<Spot>> spots;
  float hideSize = 0.42f;
  Ref<Image> targetImage;
  Ref<Node> fotosParent;
  Template prefabFoto;
  int maxWrongAnimals = 2;  ///< In a row, before the wanted one is sure to come.

  // Seconds, but for the speed, which is movements a second.
  float spotShowSpeed = 2;
  float spotFreqTime = 2;   ///< Between two appearances.
  float spotStartTime = 3;  ///< That an animal stays out.
  float spotFreqDecreaseTime = 0, spotStartDecreaseTime = 0;

  AudioClip alClickar, alFallar;

  // These are lowered on a squarer screen, as the spots are.
  Ref<Node> character;
  std::vector<Ref<Node>> bajalos;

  /// The aspect below which that happens, and by how many world units.
  static constexpr float kSquarerThan = 1.5f, kLowering = 1, kCharacterLowering = 2;

  void ClickAnimal(int animal);
  int CurrentTarget() const { return currentTarget_; }

 private:
  void Start2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;
  void BeginHunt();
  void DrawTarget();
  void ShowAnimal();
  void ShowProgress();
  Sequence AnimalsRoutine();

  std::vector<int> animalsCaptured_;
  int currentTarget_ = 0;
  int wrongAnimals_ = 0;
  SequenceHandle routine_;
};

}  // namespace Safari
