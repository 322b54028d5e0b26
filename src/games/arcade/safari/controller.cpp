/*
 * Runs a photo hunt as an endless sequence that sends an animal out of a free spot after each
 * interval, while taps come in separately through ClickAnimal. A tap on the wanted animal adds its
 * card, records the capture and moves the level on, which draws a new target and shortens the
 * times through currentLevel. The captured list, the target and the run of wrong animals are the
 * shared state, and BeginHunt resets them for a first start and for a restart alike.
 */
#include "games/arcade/safari/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "core/manager_sound.h"
#include "kit/ratios.h"
#include "platform/input/input.h"

namespace Safari {
namespace {

constexpr char kGameId[] = "safari";
constexpr float kFotoFadeTime = 0.7f;

void Lower(Node& node, float units) { node.SetPosition(node.Position() - Vec2{0, units}); }

}  // namespace

void Foto::SetPicture(Sprite picture) {
  foto->sprite = std::move(picture);
  node().alpha = 0;
  StartSequence(Routines::While(kFotoFadeTime, [this](float t) { node().alpha = Clamp01(t); }));
}

void Controller::Start2() {
  if (!Keeps({{!animals.empty(), "it has no animals"}})) return;
  ReportStart(kGameId);
  for (const Ref<Spot>& spot : spots) {
    spot->hideSize = hideSize;
    spot->showSpeed = spotShowSpeed;
  }
  // Positions are moved relative to where things stand, so this belongs to the start and not to
  // BeginHunt: a restart would lower everything a second time.
  if (Ratios::height_to_width < kSquarerThan) {
    for (const Ref<Spot>& spot : spots) Lower(spot->node(), kLowering);
    for (const Ref<Node>& node : bajalos) Lower(*node, kLowering);
    Lower(*character, kCharacterLowering);
  }
  BeginHunt();
}

void Controller::Next2() { DrawTarget(); }

void Controller::End2() {
  ReportCompleted(kGameId);
  ShowProgress();
  // Ends new appearances. A visit that has begun is a sequence of its spot, which this handle does
  // not hold.
  routine_.Stop();
}

void Controller::Restart2() {
  routine_.Stop();
  for (Node* card : fotosParent->Children()) Destroy(card);
  BeginHunt();
}

void Controller::BeginHunt() {
  animalsCaptured_.clear();
  wrongAnimals_ = 0;
  DrawTarget();
  routine_ = StartSequence(AnimalsRoutine());
}

void Controller::DrawTarget() {
  const std::vector<int> all = Utils::IndexedArray(std::ssize(animals));
  // With four animals and 1 and 3 captured, the draw is between 0 and 2. Once all have been
  // captured it is among all of them again, so a game may have more rounds than animals.
  std::vector<int> missing = all;
  std::erase_if(missing, [this](int animal) { return Utils::Contains(animalsCaptured_, animal); });
  currentTarget_ = missing.empty() ? Random::Pick(all) : Random::Pick(missing);
  targetImage->sprite = animals[currentTarget_].foto;
}

Sequence Controller::AnimalsRoutine() {
  for (;;) {
    Log::Debug("Hola");
    ShowAnimal();
    co_await Seconds(spotFreqTime - currentLevel * spotFreqDecreaseTime);
  }
}

void Controller::ShowAnimal() {
  Log::Debug("ShowAnimal");
  Log::Debug("wrongAnimals:{}", wrongAnimals_);
  std::vector<Ref<Spot>> free = spots;
  std::erase_if(free, [](const Ref<Spot>& spot) { return spot->shown; });
  // With every spot taken the turn is skipped, and the count of wrong animals stays as it was.
  if (free.empty()) return;

  Spot& spot = *Random::Pick(free);
  const bool anyWillDo = wrongAnimals_ < maxWrongAnimals;
  const int animal = anyWillDo ? Random::Int(0, std::ssize(animals)) : currentTarget_;
  // With maxWrongAnimals at 2, two wrong animals bring the count to 2, the next one is forced to
  // be the target, and that sets it back to 0.
  wrongAnimals_ = animal == currentTarget_ ? 0 : wrongAnimals_ + 1;
  spot.ShowAnimal(animal, animals[animal], spotStartTime - currentLevel * spotStartDecreaseTime);
}

void Controller::ClickAnimal(int animal) {
  if (gameFinished) return;
  if (animal != currentTarget_) {
    ManagerSound::PlayEffect(alFallar);
    return;
  }
  fotosParent->AddChild(prefabFoto()).Get<Foto>()->SetPicture(animals[animal].foto);
  // Recorded before Next, because DrawTarget leaves out what is in this list.
  animalsCaptured_.push_back(animal);
  Answer(true);
  ManagerSound::PlayEffect(alClickar);
  Next();
  ShowProgress();
}

void Controller::ShowProgress() {
  const Ref camera = Camera::Main();
  progress->SetAmount(Fraction(currentLevel, iterations),
                      camera->ScreenToWorld(Input::PointerPosition()), camera);
}

}  // namespace Safari
