/*
 * Starts the loading and unloading of scenes and finishes the work when a scene arrives.
 * Initialize hooks OnSceneLoaded to the load event. An overlay request leaves its follow-up in
 * actionOnLoad_; on arrival the scene is recorded, then the action runs, then sceneLoaded tells
 * the listeners.
 */
#include "core/manager_scenes.h"

#include "platform/engine.h"

void ManagerScenes::Initialize() { Scenes::loaded.Add(&ManagerScenes::OnSceneLoaded); }

SceneOperation ManagerScenes::LoadScene(const std::string& scene) {
  additiveScenes_.clear();
  if (Scenes::Exists(scene)) return Scenes::Load(scene, Scenes::Mode::Single);
  Log::Error("No scene is named \"{}\"", scene);
  return Scenes::Load("Menu", Scenes::Mode::Single);
}

void ManagerScenes::LoadSceneAdditiveMerge(const std::string& scene) {
  Scenes::Load(scene, Scenes::Mode::Additive);
  actionOnLoad_ = [] {
    if (lastAdditive_ && activeSceneObject_) Scenes::Merge(*lastAdditive_, *activeSceneObject_);
  };
}

void ManagerScenes::LoadSceneAdditive(const std::string& scene) {
  Scenes::Load(scene, Scenes::Mode::Additive);
  // Only the name is captured. lastAdditive_ is static and is read when the action runs, after
  // OnSceneLoaded has set it to the new overlay.
  actionOnLoad_ = [scene] { additiveScenes_.push_back({scene, lastAdditive_}); };
}

std::vector<SceneOperation> ManagerScenes::UnloadSceneAdditive(const std::string& scene, bool all) {
  std::vector<SceneOperation> operations;
  // Going from the newest down, an erased entry shifts only those already visited.
  for (int i = std::ssize(additiveScenes_) - 1; i >= 0 && (all || operations.empty()); --i) {
    if (additiveScenes_[i].name != scene) continue;
    operations.push_back(Scenes::Unload(additiveScenes_[i].scene));
    additiveScenes_.erase(additiveScenes_.begin() + i);
  }
  return operations;
}

// Taken by value because the caller may pass activeScene itself, which is cleared before the name
// is looked up.
SceneOperation ManagerScenes::UnloadScene(std::string scene) {
  activeScene.clear();
  const std::vector<Node*> loaded = Scenes::Loaded();
  const auto found = std::ranges::find(loaded, scene, &Node::name);
  return Scenes::Unload(found == loaded.end() ? nullptr : *found);
}

void ManagerScenes::ExitGame() { Engine::Quit(); }

void ManagerScenes::OnSceneLoaded(Node& scene, Scenes::Mode mode) {
  const bool first = activeScene.empty();
  if (first || mode == Scenes::Mode::Single) {
    if (!first) previousScene = activeScene;
    activeScene = scene.name;
    activeSceneObject_ = scene;
  } else {
    lastAdditive_ = scene;
  }
  if (first) return;

  // The slot is emptied before the action runs, so a later load cannot repeat it.
  if (const Action action = std::exchange(actionOnLoad_, {})) action();
  sceneLoaded.Trigger(scene.name);
}
