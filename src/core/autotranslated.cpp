#include "core/autotranslated.h"

#include "core/helpers/routines.h"
#include "core/manager_user.h"
#include "platform/render/text.h"

namespace {

template <class Translation>
const Translation* ForPlayer(const std::vector<Translation>& translations) {
  const auto found =
      std::ranges::find(translations, ManagerUser::UserInfo.Language, &Translation::Language);
  return ManagerUser::READY && found != translations.end() ? &*found : nullptr;
}

}  // namespace

std::vector<TextTranslation> TranslationsOf(const Json& entry) {
  std::vector<TextTranslation> translations;
  for (const auto& [language, text] : entry.Members()) {
    if (text.IsString()) translations.push_back({language, text.AsString()});
  }
  return translations;
}

std::vector<TextTranslation> Translations(const std::string& table, const std::string& name) {
  std::vector<TextTranslation> translations =
      TranslationsOf(Json::Load(table + ".labels.json")[name]);
  if (translations.empty()) Log::Error("The labels \"{}\" have no \"{}\"", table, name);
  return translations;
}

void AutotranslatedText::OnCreate() {
  if (!marked) StartSequence(ApplyWhenReady());
}

Sequence AutotranslatedText::ApplyWhenReady() {
  while (!ManagerUser::READY) co_await NextFrame();
  changeText();
}

void AutotranslatedText::changeText() {
  if (const auto* entry = ForPlayer(translations)) Ref(node().Get<Text>())->text = entry->Text;
}

void AutotranslatedText::UpdateText() {
  marked = true;
  StopAllSequences();
  changeText();
}

void AutotranslatedImage::OnFirstFrame() {
  if (ManagerUser::READY) return changeImage();
  StartSequence(Routines::Do(0, [this] { changeImage(); }));
}

void AutotranslatedImage::changeImage() {
  if (const auto* entry = ForPlayer(translations)) Ref(node().Get<Image>())->sprite = entry->sprite;
}
