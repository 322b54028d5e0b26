#pragma once

#include "platform/scene/node.h"

namespace Menu {

/// Registers the title screen, the menu and their overlays.
void RegisterScenes();

// Each of these is in the scene.cpp of its screen's folder.
void BuildLobby(Node& scene);
void BuildMenu(Node& scene);
void BuildFinishScreen(Node& scene);
void BuildDropDown(Node& scene);
void BuildLanguagePicker(Node& scene);
void BuildParentalGate(Node& scene);

/// For the first scene.
void AddSplash(Node& scene);

// For the menu, the map and the pet scene. Both outlive their scene, and one that is added while
// another lives removes itself: reach them through Bar::Instance and Resources::Instance().
enum class BarEdge { Bottom, Top };  ///< At the bottom of the menu, at the top of the map.
void AddBar(Node& scene, BarEdge edge);
void AddResourceCounter(Node& scene);

/// The row of buttons on a strip, for a scene that wants it in place of the usual drop-down.
void AddOlderDropDown(Node& scene);

}  // namespace Menu
