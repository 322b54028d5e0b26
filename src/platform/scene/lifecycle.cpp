/*
 * Keeps the lists that decide which component hooks run and when doomed objects are freed. A
 * created component is admitted to the waiting list and to all four rounds; its first-frame hook
 * must run before a round will call it. Dooming only marks and queues, and DestroyDoomed later
 * runs the last hooks and frees the objects. The lists hold references that are checked before
 * use, so entries may outlive what they point to.
 */
#include "platform/scene/lifecycle.h"

#include <array>

#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace {

struct Sentence {
  Ref<Node> node;
  double time;
};

std::vector<Ref<Component>> unstarted;
// One list for each Round, indexed by its value.
std::array<std::vector<Ref<Component>>, 4> rounds;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<Node>> doomedNodes;
std::vector<Sentence> delayedNodes;

}  // namespace

// These lists are walked by index, because a hook may add to them.

void Lifecycle::Admit(Component& component) {
  unstarted.emplace_back(component);
  for (auto& round : rounds) round.emplace_back(component);
}

void Lifecycle::RunFirstFrameHooks() {
  // A hook may activate a component that this pass has already skipped.
  for (bool again = true; std::exchange(again, false);) {
    for (size_t i = 0; i < unstarted.size(); ++i) {
      Component* component = unstarted[i].Get();
      if (!component || !component->active_ || component->IsDoomed()) continue;
      // Emptied rather than erased, which keeps the indices steady while hooks append; the empty
      // slots go at the end.
      unstarted[i] = nullptr;
      component->started_ = again = true;
      Guarded([component] { component->OnFirstFrame(); });
    }
  }
  std::erase(unstarted, static_cast<Component*>(nullptr));
}

void Lifecycle::Run(Round round) {
  // The order must match the Round enumerators, whose values index it.
  static constexpr std::array kHooks{&Component::OnFixedStep, &Component::OnUpdate,
                                     &Component::OnAnimate, &Component::OnLateUpdate};
  const auto hook = kHooks[static_cast<size_t>(round)];
  auto& members = rounds[static_cast<size_t>(round)];

  RunFirstFrameHooks();
  for (size_t i = 0; i < members.size(); ++i) {
    Component* component = members[i].Get();
    // A component admitted during this round is reached by the loop but passed over, as it has not
    // started yet.
    if (!component || !component->IsRunning()) continue;
    Guarded([&] { (component->*hook)(); });
    // The base version of the hook raises this flag, so an override that calls the base also drops
    // out of the round.
    if (std::exchange(component->hookUnused_, false)) members[i] = nullptr;
  }
  std::erase(members, static_cast<Component*>(nullptr));
}

void Lifecycle::RunQuitHooks() {
  for (Component* component : Scenes::FindAll<Component>()) {
    if (component->created_) Guarded([component] { component->OnQuit(); });
  }
}

void Lifecycle::Doom(Component& component) {
  component.doomed_ = true;
  doomedComponents.emplace_back(component);
}

void Lifecycle::Doom(Node& node, float delay) {
  // The node is not marked while it waits, so IsDoomed stays false until the delay has run out.
  if (delay > 0) return delayedNodes.push_back({node, Time::Now() + delay});
  node.doomed_ = true;
  doomedNodes.emplace_back(node);
}

void Lifecycle::DestroyDoomed() {
  std::erase_if(delayedNodes, [](const Sentence& sentence) {
    if (sentence.node && sentence.time <= Time::Now()) Doom(*sentence.node, 0);
    // Drops nodes that are already gone, and those just doomed above or by an earlier call.
    return !sentence.node || sentence.node->doomed_;
  });

  // The last hooks may doom more objects. Each batch is taken out of its list first, and the loop
  // goes on until both lists stay empty.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->node().components_,
                    [gone = component.Get()](const auto& other) { return other.get() == gone; });
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (!node) continue;
      Retire(*node);
      // The returned owner is dropped here, which frees the whole subtree.
      node->Detach();
    }
  }
}

void Lifecycle::Retire(Node& node) {
  // Marking the node first keeps a component that a last hook adds here from being created.
  node.doomed_ = true;
  for (size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->Retire();
  for (Node* child : node.Children()) Retire(*child);
}
