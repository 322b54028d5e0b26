/*
 * Runs the language picker: it labels one button for each configured language, and a tap applies
 * the choice and reloads a scene. Instance keeps a second picker from opening, and languageOpened
 * tells whether one is open.
 */
#include "menu/language/lenguage.h"

#include "core/main_config.h"
#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "menu/language/dict.h"
#include "platform/input/input.h"

namespace Menu {

void LenguageButton::SetLenguage(std::string newCode, std::string label) {
  code = std::move(newCode);
  text->text = std::move(label);
  // Reads the member, since newCode has been moved from.
  flag->sprite = Sprite::Load("menu/flags/" + code);
}

void Lenguage::OnCreate() {
  if (!subsceneParent) subsceneParent = node();
  if (Instance) return Destroy(subsceneParent);
  Instance = this;
}

void Lenguage::OnFirstFrame() {
  languageOpened = true;
  const auto& codes = MainConfig::Languages;
  for (size_t i = 0; i < lenguageButtons.size(); ++i) {
    if (i < codes.size()) lenguageButtons[i]->SetLenguage(codes[i], Dict::FromCode(codes[i]));
    lenguageButtons[i]->node().SetActive(i < codes.size());
  }
  // Logs once for each language left without a button: 9 languages and 6 buttons give three
  // errors.
  for (size_t i = lenguageButtons.size(); i < codes.size(); ++i) {
    Log::Error("Error: there's not enough Lenguage Buttons assigned in scene");
  }
}

void Lenguage::OnUpdate() {
  if (Input::WentDown(Key::Back)) Close();
}

void Lenguage::OnDestroy() {
  // A rejected second picker is destroyed too, and must not clear the flag of the one still open.
  if (Instance == this) languageOpened = false;
}

void Lenguage::Close() {
  languageOpened = false;
  Destroy(subsceneParent);
}

void Lenguage::CallbackLenguageButton(const LenguageButton& button) {
  // The language changes before the event, so handlers already find the new one in place.
  ManagerUser::ChangeLanguage(button.code);
  OnLenguageChange(button.code);
  languageOpened = false;
  ManagerScenes::LoadScene(ManagerScenes::activeScene == "Lobby" ? "Lobby" : "Menu");
}

}  // namespace Menu
