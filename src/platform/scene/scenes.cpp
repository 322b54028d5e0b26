/*
 * Holds the loaded scenes as a list of nodes and changes it through a queue. Load and Unload just
 * queue work and return a state, whose `done` turns true once RunPendingOperations has run that
 * work. The kept objects hang under a separate node outside the list, so dropping all scenes
 * leaves them alone.
 */
#include "platform/scene/scenes.h"

#include <map>

#include "platform/scene/lifecycle.h"

namespace {

struct Pending {
  Action work;
  std::shared_ptr<SceneOperationState> state = std::make_shared<SceneOperationState>();
};

struct World {
  std::map<std::string, Scenes::Builder, std::less<>> builders;
  std::vector<NodePtr> scenes;  // The active one first.
  NodePtr kept;
  std::vector<Pending> pending;
};

// Never torn down as a static: components must not die after the services that they use.
World& world = *new World;

SceneOperation Queue(Action work) { return world.pending.emplace_back(std::move(work)).state; }

void Drop(Node& scene) {
  // Retiring comes first because the erase gives up the list's hold on the node, after which
  // `scene` may dangle.
  Lifecycle::Retire(scene);
  std::erase_if(world.scenes, [&scene](const NodePtr& other) { return other.get() == &scene; });
}

void DropAllScenes() {
  while (!world.scenes.empty()) Drop(*world.scenes.back());
}

void CollectActive(const Node& parent, std::string Node::* field, std::string_view wanted,
                   std::vector<Node*>& found) {
  for (Node* node : parent.Children()) {
    // An inactive node takes its whole subtree out of the search.
    if (!node->IsActiveInScene()) continue;
    if (node->*field == wanted) found.push_back(node);
    CollectActive(*node, field, wanted, found);
  }
}

std::vector<Node*> FindActive(std::string Node::* field, std::string_view wanted) {
  std::vector<Node*> found;
  for (const Node* scene : Scenes::Loaded()) CollectActive(*scene, field, wanted, found);
  return found;
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
  world.builders[std::move(name)] = std::move(builder);
}

bool Scenes::Exists(std::string_view name) { return world.builders.contains(name); }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : world.builders) names.push_back(name);
  return names;
}

SceneOperation Scenes::Load(std::string name, Mode mode) {
  // The name is looked up when the work runs, not here, so a scene may still be registered in
  // between. An unknown name ends with `done` set as well.
  return Queue([name = std::move(name), mode] { LoadNow(name, mode); });
}

SceneOperation Scenes::Unload(Ref<Node> scene) {
  return Queue([scene] {
    // An operation queued earlier, such as a single load, may have dropped the scene already.
    if (scene) Drop(*scene);
  });
}

void Scenes::LoadNow(const std::string& name, Mode mode) {
  if (!Exists(name)) return Log::Error("No scene is named \"{}\"", name);
  Log::Debug("scene: {}", name);
  if (mode == Mode::Single) DropAllScenes();
  Node& scene = *world.scenes.emplace_back(MakeScene(name, world.builders[name]));
  if (mode == Mode::Single) std::swap(world.scenes.front(), world.scenes.back());
  scene.RefreshActivity();

  // A builder that spawns a root object has made a stand-in for the active scene.
  if (mode == Mode::Single) Merge(*world.scenes.back(), scene);
  loaded(scene, mode);
}

NodePtr Scenes::MakeScene(std::string name, const Builder& builder) {
  NodePtr scene = Node::Make(std::move(name));
  if (builder) Guarded([&] { builder(*scene); });
  scene->isScene_ = true;
  return scene;
}

void Scenes::Merge(Node& from, Node& into) {
  if (&from == &into) return;
  for (Node* root : from.Children()) root->SetParent(&into);
  Unload(from);  // Not at once: others may still be hearing the notice of its load.
}

void Scenes::Keep(Node& node) {
  if (node.parent_ != &Kept()) node.SetParent(&Kept());
}

Node& Scenes::Kept() {
  // Stored before the refresh, so that a call to Kept() from within the refresh finds this node
  // and doesn't make a second one.
  if (!world.kept) (world.kept = MakeScene("Kept"))->RefreshActivity();
  return *world.kept;
}

Node& Scenes::Active() {
  if (world.scenes.empty()) world.scenes.emplace_back(MakeScene(""))->RefreshActivity();
  return *world.scenes.front();
}

std::vector<Node*> Scenes::Loaded() {
  std::vector<Node*> scenes;
  for (const NodePtr& scene : world.scenes) scenes.push_back(scene.get());
  scenes.push_back(&Kept());
  return scenes;
}

Node* Scenes::Find(std::string_view name) {
  const std::vector<Node*> found = FindActive(&Node::name, name);
  return found.empty() ? nullptr : found.front();
}

void Scenes::RunPendingOperations() {
  // The queue is emptied before the work starts, so an operation queued by running work waits for
  // the next call and can't disturb this loop.
  for (const Pending& pending : std::exchange(world.pending, {})) {
    pending.work();
    pending.state->done = true;
  }
}

void Scenes::DestroyAll() {
  DropAllScenes();
  Lifecycle::Retire(Kept());
  world.kept.reset();
  // Cleared last, to take along whatever the retiring above has queued. The states of these
  // operations stay not done.
  world.pending.clear();
}
