/*
 * Builds what the levels share: their registration, the frame with its progress bar, and the
 * tutorial hand. The scene's name carries data: RegisterLevels ends it in a digit, from which
 * AddLevelFrame derives the next level, and the whole name is looked up for the reward's colour.
 * So a level has to be built under its registered name.
 */
#include "kit/widgets/level_frame.h"

#include "core/main_config.h"
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/motion.h"
#include "platform/scene/scenes.h"

namespace {

/// The star that a scene pays. A scene without a reward is blue.
ColorOption ThemeOf(const std::string& scene) {
  const auto reward = MainConfig::gameRewards.find(scene);
  // The first option with a positive count wins, in the order of kColorOptions; a reward of
  // nothing but zeros ends in blue too.
  for (const ColorOption option : kColorOptions) {
    if (reward == MainConfig::gameRewards.end()) break;
    if (reward->second[static_cast<int>(option)] > 0) return option;
  }
  return ColorOption::Blue;
}

std::string LevelAfter(std::string scene) {
  // Reads one digit only: a name ending in 3 gives the one ending in 4, while 4, a letter or an
  // empty name gives an empty string.
  const int digit = scene.empty() ? -1 : scene.back() - '0';
  if (digit < 0 || digit + 1 >= kLevelsPerGame) return "";
  ++scene.back();
  return scene;
}

Progress& AddProgress(Node& scene) {
  Node& canvas = AddCanvas(scene, "Progress", CanvasOrder::kProgress);
  Node& bar =
      canvas.AddChild("Bar", {.size = {560, 100}, .anchors = Anchor::kTop, .pivot = {0.5f, 1}});
  auto& progress = canvas.Add<Progress>();
  progress.rect = bar;

  const Placement trough{
      .position = {8, kProgressStar.y}, .size = {470, 54}, .anchors = Anchor::kTop};
  const Tile tile = AddTile(bar, trough, Palette::kSnow);
  // With kFill the size is added to the parent's: 20 less on each side, moved 10 to the right,
  // leaves 30 free at the left, by the star, and 10 at the right.
  const Placement groove{.position = {10, 0}, .size = {-40, -20}, .anchors = Anchor::kFill};
  progress.completionBg = AddBox(tile.Face(), groove, kWhite, RoundedBox::kRound);
  progress.completionFill = AddBox(tile.Face(), groove, kWhite, RoundedBox::kRound);

  progress.star =
      AddPicture(bar, "kit/stars/yellow",
                 {.position = kProgressStar, .size = {84, 84}, .anchors = Anchor::kTop});
  progress.animator = canvas.Add<Animator>().AddState("Grow", Bump(progress.star->node()));
  for (const ColorOption option : kColorOptions) {
    const Swatch swatch = Palette::Of(option);
    progress.colorConfigs.push_back({option, StarSprite(option), swatch.Pale(), swatch.face});
  }
  return progress;
}

}  // namespace

void RegisterLevels(const std::string& game, std::function<void(Node&, int)> build) {
  for (int level = 0; level < kLevelsPerGame; ++level) {
    // The lambda keeps copies of `build` and `level`, as the scene is built after this call has
    // returned.
    Scenes::Register(game + std::to_string(level), [=](Node& scene) { build(scene, level); });
  }
}

Camera& AddLevelFrame(Node& scene, Level& level, const LevelFrameSetup& setup) {
  level.colorOption = ThemeOf(scene.name);
  level.nextLevel = LevelAfter(scene.name);
  level.backgroundSound = MusicOf(setup.leader);
  level.instructionSound = Narration(setup.instruction);
  level.progress = AddProgress(scene);

  Camera& camera = AddCamera(scene);
  if (!setup.backdrop.empty()) AddBackdrop(camera, setup.backdrop);
  return camera;
}

Hand& AddHand(Node& scene, Ref<Camera> worldCamera) {
  // Higher than the sparkles' order of 1000, so that the hand shows over them too.
  constexpr int kAboveTheWorld = 2000;
  const int order = worldCamera ? kAboveTheWorld : CanvasOrder::kHand;
  Node& node = AddCanvas(scene, "Tutorial", order, worldCamera).AddChild("Hand").SetActive(false);
  auto& hand = node.Add<Hand>();
  hand.moveCurve = Curve::EaseInOut();
  hand.holdScale = 0.88f;
  hand.holdColor = Color::Hex(0xFFF1DC);

  // Yellow in white, to show on pale boards and on dark ones.
  const auto addSpot = [&node](float size) -> Node& {
    auto& spot = AddBox(node, {.size = {size, size}}, kWhite.WithAlpha(0.7f), RoundedBox::kRound);
    AddBox(spot.node(), {.anchors = Anchor::kFill}, Palette::kYellow.face, size).border = 6;
    return spot.node();
  };
  hand.click_effect = addSpot(64).SetActive(false);
  Node& ripple = addSpot(96);
  ripple.alpha = 0;
  hand.hand_image = AddPicture(node, "kit/hand");

  // The ripple reaches full alpha at 0.15 s, just as the hand is smallest, then fades while it
  // grows until 0.7 s.
  hand.animator = node.Add<Animator>().AddState(
      "Click", Clip()
                   .Scale(hand.hand_image->node(), {{0, 1}, {0.15f, 0.82f}, {0.45f, 1}})
                   .Scale(ripple, {{0.1f, 0.2f}, {0.7f, 1.2f}})
                   .Alpha(ripple, {{0.1f, 0}, {0.15f, 1}, {0.7f, 0}}));
  return hand;
}
