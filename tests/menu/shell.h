#pragma once

#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/widgets/level_frame.h"
#include "menu/pop_up/pop_up.h"
#include "menu/scenes.h"
#include "platform/render/screen.h"
#include "playtest/child.h"

/// What the tests of the menu's screens share.
namespace Shell {

inline constexpr int kOlu = 0, kRumi = 1, kPipo = 3, kBako = 4, kMomo = 5, kLulu = 6;

/// Longer than any slide or entrance.
inline void Settle() { Child::Wait(0.6f); }

inline bool IsShowing(const std::string& name) { return Scenes::Find(name) != nullptr; }
inline Menu::Controller& TheMenu() { return *Child::Find<Menu::Controller>(); }

/// The character whose pop-up is open, or -1.
inline int OpenCharacter() { return Child::Find<Menu::PopUp>() ? TheMenu().index : -1; }

/// With a character, as on the way back from one of its levels.
inline void OpenMenu(int character = -1, const Child::Setup& setup = {}) {
  Menu::Controller::goToThis = character;
  Child::Open("Menu", setup);
  Settle();
}

inline void TapCentreCard() {
  Child::Tap(Screen::Size() / 2);
  Settle();
}

/// Taps the node of that name under `parent`, where two screens use one name.
inline void TapIn(const Component& parent, std::string_view name) {
  Child::Tap(*parent.node().Find(name));
}

/// A level that ends when a test says so.
class StubLevel final : public Level {
 public:
  using Level::End;
};

/// Stands in for a scene, whether or not the game has one of that name.
inline void StubLevelScene(const std::string& name) {
  Scenes::Register(name, [](Node& scene) {
    AddLevelFrame(scene, scene.AddChild("Level").Add<StubLevel>(), {Cast::Momo, "", "name_momo"});
  });
}

/// A map that has only the way back.
inline void StubMapScene() {
  Scenes::Register("Map", [](Node& scene) {
    AddCamera(scene);
    Menu::AddBar(scene, Menu::BarEdge::Top);
    scene.AddChild("Map");
  });
}

inline std::vector<std::string> Narrations() {
  std::vector<std::string> names;
  for (const auto& sound : ManagerSound::NarrationsL) names.push_back(sound->clip.Name());
  return names;
}

}  // namespace Shell
