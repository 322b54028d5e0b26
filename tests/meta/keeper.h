#pragma once

#include "core/manager_items.h"
#include "menu/shell.h"
#include "meta/map/map.h"
#include "meta/pet/tamagochi.h"

/// A child who keeps pets: what the tests of the map and of the pet scene share.
namespace Keeper {

using Menu::Tamagochi;

inline constexpr int kTibo = 0, kMila = 1, kKiko = 2, kBibi = 4;
inline constexpr V4 kFortune{5000, 5000, 5000, 5000};

inline User& Record() { return ManagerUser::UserInfo; }
inline Menu::Map& TheMap() { return *Menu::Map::instance; }
inline Tamagochi& ThePet() { return *Tamagochi::Instance; }

/// Writes the save file that the game will start with.
inline void SaveRecord(V4 resources, const std::vector<V2>& pets = {}) {
  ManagerUser::DataLoad().resources = resources;
  Record().tamagochiAnimals = pets;
  for (const V2& pet : pets) Record().Items.push_back(pet.id);
  ManagerUser::DataSave();
}

inline int CountNodes(const std::string& name) {
  return std::ranges::count_if(Scenes::FindAll<Component>(), [&name](const Component* component) {
    const Node* parent = component->node().Parent();
    return dynamic_cast<const Image*>(component) && parent && parent->name == name;
  });
}

inline V4 CounterShows() {
  const auto shown = [](int kind) {
    return std::stof(Menu::Resources::Instance()->texts[kind]->text);
  };
  return {shown(0), shown(1), shown(2), shown(3)};
}

inline void TapOnMap(int id) { Child::Tap(TheMap().mapButtons[id]->node()); }

/// Drags the map by the open sea at the screen's edge until the pet is in reach.
inline void PanTo(int id) {
  const Vec2 middle = Screen::Size() / 2;
  for (int drag = 0; drag < 40; ++drag) {
    const Vec2 away = ScreenPoint(TheMap().mapButtons[id]->node()) - middle;
    if (away.Length() < 0.3f * Screen::Height()) return;
    const Vec2 grip = Screen::Size() * Vec2{drag % 2 ? 0.3f : 0.7f, 0.25f};
    Child::Drag(grip, grip - away.Normalized() * 0.2f * Screen::Height());
  }
}

/// From the whole map: one tap to zoom in, and one to open.
inline void Choose(int id) {
  PanTo(id);
  TapOnMap(id);
  Child::Wait(0.7f);
  TapOnMap(id);
  Shell::Settle();
}

inline Vec2 OnThePet() { return ScreenPoint(ThePet().animalSpine->node(), {0, 2}); }

inline void OpenTray(const std::string& need) {
  Child::Tap(need);
  Shell::Settle();
}

inline void Pat(int times) {
  for (int i = 0; i < times; ++i) Child::Tap(OnThePet());
}

/// Each stroke is a fifth of the screen's height.
inline void Rub(int strokes) {
  const Vec2 reach{Screen::Height() / 10, 0};
  Child::Press(OnThePet() + reach);
  for (int i = 0; i < strokes; ++i) Child::MoveTo(OnThePet() + (i % 2 ? reach : -reach));
  Child::Lift();
}

inline void Shower(float seconds) {
  Child::Press(OnThePet());
  Child::Wait(seconds);
  Child::Lift();
}

inline void Feed(const std::string& item) {
  Child::Drag(ScreenPoint(*Scenes::Find(item)), OnThePet());
}

}  // namespace Keeper
