#pragma once

#include "core/helpers/smart_event.h"
#include "platform/input/listeners.h"
#include "platform/scene/scenes.h"

/// Changes scenes and lays overlays over them. Every load arrives in the next frame.
class ManagerScenes {
 public:
  /// The names of the last two single loads. Overlays change neither.
  static inline std::string previousScene;
  static inline std::string activeScene;

  /// Triggered with the name of every scene after the first, overlays included.
  static inline SmartEvent<const std::string&> sceneLoaded;

  /// Once, before the first scene loads.
  static void Initialize();

  /// A name that no scene bears logs an error and leads to the menu, so nobody is left stranded.
  static SceneOperation LoadScene(const std::string& scene);
  static SceneOperation ReloadScene() { return LoadScene(activeScene); }

  /// The overlay's objects become part of the active scene. Only one action waits for the next
  /// load: of two overlays asked for in one frame, the second stays a scene of its own.
  static void LoadSceneAdditiveMerge(const std::string& scene);

  /// The overlay stays a scene of its own, for UnloadSceneAdditive.
  static void LoadSceneAdditive(const std::string& scene);

  /// Unloads the latest overlay of that name, or all of them.
  static std::vector<SceneOperation> UnloadSceneAdditive(const std::string& scene, bool all);
  static SceneOperation UnloadScene() { return UnloadScene(activeScene); }
  static SceneOperation UnloadScene(std::string scene);
  static void ExitGame();

 private:
  struct Additive {
    std::string name;
    Ref<Node> scene;
  };

  static void OnSceneLoaded(Node& scene, Scenes::Mode mode);

  static inline Ref<Node> activeSceneObject_;
  static inline Ref<Node> lastAdditive_;
  static inline Action actionOnLoad_;
  static inline std::vector<Additive> additiveScenes_;
};

/// Loads a scene, without a transition, when its node is pressed.
class OnClickLoadScene final : public Component, public PointerListener {
 public:
  std::string scene;

 private:
  void OnPress() override { ManagerScenes::LoadScene(scene); }
};
