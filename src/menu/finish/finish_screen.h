#pragma once

#include <string>
#include <vector>

#include "kit/color_option.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/render/text.h"

namespace Menu {

/// Lies over a level that has ended. The hub fills the statics before it loads the scene, and
/// answers the events. The screen belongs to the level's scene, so however the level is left, it
/// never lies over the next one.
class FinishScreen final : public Component {
 public:
  struct ColorOptionConfig {
    ColorOption colorOption;
    Sprite starSprite;
    Color textColor;
  };

  static inline bool game_result_victory = true;
  static inline bool world_button_enabled = false;
  static inline int reward_amount = 100;
  static inline ColorOption colorOption = ColorOption::Blue;
  static inline std::string gameName;        ///< The scene of the level that has ended.
  static inline std::string nextLevelScene;  ///< Empty after a game's last level.
  static inline Ref<FinishScreen> Instance;

  static inline Event<FinishScreen&> OnStarted;
  static inline Event<FinishScreen&> OnClickReplay, OnClickReturn, OnClickReward, OnClickMap;

  Ref<Animator> animator;    ///< With the states "Reward" and "Out".
  Ref<Node> subsceneParent;  ///< The whole overlay; its own node when empty.
  Ref<Node> confetisParent;
  Ref<Node> worldButton;
  Ref<Node> smallCloud;  ///< Holds the star and the amount.
  Ref<Node> porDos;      ///< Holds the reward button.
  Ref<Node> goodText, badText;
  Ref<Text> rewardText;
  Ref<Image> starImage;
  Ref<ParticleSystem> rewardBurst;
  AudioClip goodAudio, badAudio, rewardAudio, wellDone;
  std::vector<ColorOptionConfig> colorConfigs;  ///< The first serves any other colour.

  /// The character that leads the level; the first one for a scene that nobody leads.
  int animalIndex = 0;

  void ReturnCallback() { OnClickReturn(*this); }
  void ReplayCallback() { OnClickReplay(*this); }
  /// Pays once for each victory.
  void RewardCallback();
  void MapCallback();
  void NextLevelCallback();

  void OutAndDestroy();
  void Destroy(float delay = 0) { ::Destroy(subsceneParent, delay); }
  const ColorOptionConfig& GetConfig(ColorOption option) const {
    return ConfigFor(colorConfigs, option);
  }

  /// Where the jigsaw's levels put every confetti effect, within `confetisParent`.
  static constexpr Placement kConfettiPlace{.position = {650, -572}, .scale = 90};

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void ShowVictory();
  void ShowDefeat();
  void ShowAmount(int amount) { rewardText->text = "+" + std::to_string(amount); }

  bool rewardOffered_ = false;
};

}  // namespace Menu
