/*
 * Carries the player between menu and map in one chain: a request takes the lock, the cover
 * animation hides the screen, the other scene is loaded, and its arrival frees the lock and starts
 * the uncovering. The bar subscribes to loaded scenes just before its own load and leaves again at
 * the first one.
 */
#include "menu/bar/bar.h"

#include "core/helpers/routines.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "platform/scene/scenes.h"

namespace Menu {
namespace {

constexpr float kIconFadeTime = 0.4f;

}  // namespace

void Bar::OnCreate() {
  if (Instance) return Destroy(node().SetActive(false));
  Instance = this;
}

void Bar::OnFirstFrame() {
  Scenes::Keep(node());
  SetSprite(ManagerScenes::activeScene == "Map");
}

void Bar::OnDestroy() { ManagerScenes::sceneLoaded -= {this, &Bar::SceneLoaded}; }

void Bar::CallbackButton() {
  if (callbackButtonAction) callbackButtonAction();
}

void Bar::GoMap() {
  if (!Lock()) return;
  StartSequence(Cover(/*from_menu=*/true));
  EnableGlow(false);
}

void Bar::GoMenu(const Camera*) {
  if (!Lock()) return;
  node().SetPosition(kHome);
  StartSequence(Cover(/*from_menu=*/false));
}

bool Bar::Lock() {
  if (locked_) Log::Debug("Button locked");
  // The exchange sets the lock either way and returns its old value, so only the first caller gets
  // true until SceneLoaded opens it.
  return !std::exchange(locked_, true);
}

Sequence Bar::Cover(bool from_menu) {
  // The lock opens while Uncover is still waiting, so a new crossing may begin before that is
  // done; left running, it would uncover the screen too early.
  uncovering_.Stop();
  button->takesHits = false;
  animator->Play(from_menu ? cover_from_bottom_anim : cover_from_top_anim);
  co_await RealSeconds(coverDuration);

  if (!from_menu) ManagerSound::PlayNarration(marblelandClip);
  ManagerScenes::sceneLoaded += {this, &Bar::SceneLoaded};
  ManagerScenes::LoadScene(from_menu ? "Map" : "Menu");
}

bool Bar::SceneLoaded(const std::string& scene) {
  ManagerScenes::sceneLoaded -= {this, &Bar::SceneLoaded};
  const bool onMap = scene == "Map";
  locked_ = false;
  sortingGroup->order = onMap ? kOrderOnMap : kOrderInMenu;
  SetSprite(onMap);
  uncovering_ = StartSequence(Uncover(onMap));
  return false;
}

Sequence Bar::Uncover(bool from_menu) {
  co_await RealSeconds(coverWait);
  animator->Play(from_menu ? uncover_from_bottom_anim : uncover_from_top_anim);
  button->takesHits = true;
}

void Bar::SetSprite(bool tree) {
  Log::Debug("TREE: {}", tree ? "True" : "False");
  StartSequence(Routines::While(kIconFadeTime, [this, tree](float t) {
    // A quarter of the way to the tree, the tree has 0.25 and the world 0.75; the two add up to 1
    // throughout.
    const float treeAlpha = Clamp01(tree ? t : 1 - t);
    buttonTreeSprite->color = kWhite.WithAlpha(treeAlpha);
    buttonWorldSprite->color = kWhite.WithAlpha(1 - treeAlpha);
  }));
}

void Bar::EnableGlow(bool enabled) {
  barGlow->SetActive(enabled);
  buttonGlow->SetActive(enabled);
}

}  // namespace Menu
