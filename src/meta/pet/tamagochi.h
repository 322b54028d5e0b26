#pragma once

#include "core/user.h"
#include "kit/behaviours/on_mouse_events.h"
#include "kit/hand.h"
#include "meta/pet/pieces.h"
#include "meta/pet/tamagochi_animal.h"
#include "meta/star_flight.h"
#include "platform/animation/skeleton.h"
#include "platform/audio/audio_player.h"
#include "platform/render/particles.h"

namespace Menu {

/// A visit to one pet. A bar's tab opens a tray, a thing from the tray arms one kind of care, and
/// care fills the bar. Filling a bar that was empty earns stars.
class Tamagochi final : public Component {
 public:
  enum Need { kHeart, kWater, kFood };

  template <class T>
  using PerNeed = std::array<T, V2::kNeedBars>;

  // Set by the map.
  static inline std::string file_to_load = "Tibo";
  static inline int animal_id = 0;
  static inline int bars_depleted = V2::kNeedBars;

  static inline Ref<Tamagochi> Instance;

  float resourcesRewardAmount = 20;  ///< Multiplies the pet's own reward.
  Ref<Camera> cam;
  AudioClip starsAppear, starsDisappear;
  StarSprites particleSprites;
  AudioClip BackgroundClip, LocutionClip;
  AudioClip Love, Tickle, Food, moreFood;
  PerNeed<Ref<TamagochiBar>> tamagochiBars;
  Ref<TamagochiPanel> tamagochiPanel;
  Ref<Text> animalName;
  Ref<Skeleton> animalSpine;
  Ref<Image> backgroundSprite;
  Ref<OnMouseEvents> mouseEvents;
  Ref<Hand> hand;
  PerNeed<Color> barColors;
  Sprite clickItem, tickleItem, clickWater, clickSponge;
  std::vector<Sprite> clickFood;  ///< A visit offers three of them.
  std::vector<Color> foodColors;

  // The heart is full after twice the clicks or twice the distance, or a mix.
  int heartHeartsOnClick = 1;
  int heartClicksNeeded = 15;
  float heartTickleDistance = 4;  ///< In screen heights.
  Ref<ParticleSystem> clickHeartParticle, happyHeartParticle, dragHeartParticle;

  float blueTimerDuration = 4;      ///< Seconds under the shower that fill the bar.
  float blueFingerDistance = 1.5f;  ///< In screen heights; the less, the faster the sponge works.
  Ref<Node> blueSpongeTransform;
  Ref<ParticleSystem> blueDropSmallParticle, blueBubblesSmallParticle, blueBubblesBigParticle;
  AudioPlayer dropsSound;

  Ref<Node> foodObject;
  Ref<Image> foodImage;
  int foodFeedAmount = 3;
  Ref<ParticleSystem> foodParticles;
  int particleCount = 0;

  bool IsFull(Need need) const { return fullBars_[need]; }

  void ClickBarHeart() { SelectBar(kHeart); }
  void ClickBarWater() { SelectBar(kWater); }
  void ClickBarFork() { SelectBar(kFood); }
  void ItemDown(int item_id);
  void ItemUp(int item_id);
  void TamagochiClickBack();

 private:
  /// What an empty bar still shows, so that it reads as a bar.
  static constexpr float kEmptyFill = 0.15f;

  /// One answer to the pointer on the pet.
  struct Reaction {
    SmartEvent<bool> OnMouseEvents::* event;
    void (Tamagochi::*action)();
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override { FollowFinger(); }
  void Greet();
  void DealNeeds();
  void SelectBar(Need need);
  void OpenPanel(Need need);
  void DismissHand();
  void Arm(std::vector<Reaction> reactions) { armed_ = std::move(reactions); }
  void Disarm() { armed_.clear(); }
  void React(SmartEvent<bool> OnMouseEvents::* event);
  void CompleteBar(Need need);
  Sequence ShowReward();

  // care.cpp
  void DownPink(int item_id);
  void Pat();
  void BeginTickle();
  void TickleOn();
  void EndTickle() { dragHeartParticle->Stop(); }
  void UpdateHeart();
  void ShowLove();

  void DownBlue(int item_id);
  void WashEnters();
  void WashLeaves();
  void BeginWash();
  void EndWash();
  Sequence Washing();
  void UpdateWater();

  void DownGreen(int item_id);
  void UpGreen();
  void Feed();
  void FollowFinger();

  Vec2 PointerInWorld() const;

  TamagochiAnimal tamagochiAnimal_;
  PerNeed<bool> fullBars_{};
  std::optional<Need> selectedBar_;
  bool barsBlocked_ = false;  // While the tray moves to another bar.
  float panelHeight_ = 0;
  std::vector<Reaction> armed_;
  std::vector<int> menu_;  // Indices of foods; the first three are on the tray.
  SequenceHandle reward_;

  int heartClicks_ = 0;
  float heartTickleDone_ = 0;  // In pixels.
  Vec2 heartFingerPos_;
  float pinkProgress_ = 0, prevPinkProgress_ = 0;

  bool withSponge_ = false;
  bool blueFingerIn_ = false;
  float blueTimerDone_ = 0, blueFingerDone_ = 0;
  Vec2 blueFingerPos_;
  float blueProgress_ = 0;
  SequenceHandle blueRoutine_;

  int foodPoints_ = 0;
};

}  // namespace Menu
