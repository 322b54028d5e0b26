#pragma once

#include "platform/scene/node.h"

/// A load or an unload that happens at the start of the next frame.
struct SceneOperationState {
  bool done = false;
};
using SceneOperation = std::shared_ptr<const SceneOperationState>;

/// The loaded scenes. A scene is a node named after it, whose children are its root objects.
class Scenes {
 public:
  /// Adds the scene's objects. No hook runs until it has returned.
  using Builder = std::function<void(Node& scene)>;
  enum class Mode { Single, Additive };

  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();

  /// A single load replaces all loaded scenes. An unknown name logs an error and changes nothing.
  static SceneOperation Load(std::string name, Mode mode);
  static SceneOperation Unload(Ref<Node> scene);

  /// Raised after the creation hooks of a loaded scene and before its first-frame hooks.
  static inline Event<Node&, Mode> loaded;

  /// Moves every object of `from` into `into` and drops the emptied scene.
  static void Merge(Node& from, Node& into);

  /// Makes the node a root object that survives every scene change.
  static void Keep(Node& node);

  /// The scene of the last single load: where new root objects go.
  static Node& Active();

  /// The loaded scenes, and last the one that holds the kept objects.
  static std::vector<Node*> Loaded();

  /// Searches among the active nodes.
  static Node* Find(std::string_view name);

  /// Every T in the loaded scenes, active or not.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const Node* scene : Loaded()) {
      for (T* found : scene->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }

  // For the frame loop.
  static void RunPendingOperations();
  static void DestroyAll();

 private:
  static Node& Kept();
  static NodePtr MakeScene(std::string name, const Builder& builder = {});
  static void LoadNow(const std::string& name, Mode mode);
};

/// Places a subtree as a root object of the active scene.
inline Node& Spawn(NodePtr node) { return Scenes::Active().AddChild(std::move(node)); }
