#pragma once

class Component;
class Node;

/// Calls the components' hooks for the frame loop, in the order the components were created.
class Lifecycle {
 public:
  enum class Round { FixedStep, Update, Animate, LateUpdate };

  static void Admit(Component& component);
  static void RunFirstFrameHooks();
  static void Run(Round round);
  static void RunQuitHooks();

  static void Doom(Component& component);
  static void Doom(Node& node, float delay);
  static void DestroyDoomed();

  /// Runs the last hooks of a subtree that is about to be freed.
  static void Retire(Node& node);
};
