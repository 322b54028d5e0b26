/*
 * Reads labels from JSON tables and puts the one in the player's language on screen. Translations
 * opens a table and hands the named entry to TranslationsOf, which separates the labels that are
 * too long. The components hold such lists and choose from them through ForPlayer, which finds
 * nothing until ManagerUser::READY is set, so they wait for that before applying.
 */
#include "core/autotranslated.h"

#include <fmt/ranges.h>

#include "core/helpers/routines.h"
#include "core/manager_user.h"
#include "platform/render/text.h"
#include "platform/storage/assets.h"

namespace {

// Null means that the user is not ready or that the language has no entry. Otherwise the pointer
// leads into the given vector and lasts only while that is unchanged; of duplicates, the first
// wins.
template <class Translation>
const Translation* ForPlayer(const std::vector<Translation>& translations) {
  const auto found =
      std::ranges::find(translations, ManagerUser::UserInfo.Language, &Translation::Language);
  return ManagerUser::READY && found != translations.end() ? &*found : nullptr;
}

}  // namespace

LabelsOfName TranslationsOf(const Json& entry, std::string_view name) {
  LabelsOfName labels;
  std::vector<std::string> tooLong;
  for (const auto& [language, text] : entry.Members()) {
    if (!text.IsString()) continue;
    std::string words = text.AsString();
    // The limit counts bytes and not letters: 300 Cyrillic letters take 600 bytes in UTF-8 and are
    // left out.
    if (words.size() <= kLongestLabel) {
      labels.translations.push_back({language, std::move(words)});
    } else {
      tooLong.push_back(language);
    }
  }
  if (!tooLong.empty()) {
    labels.fault = fmt::format("has a label of \"{}\" longer than {} bytes in {}", name,
                               kLongestLabel, fmt::join(tooLong, ", "));
  }
  return labels;
}

std::vector<TextTranslation> Translations(const std::string& table, const std::string& name) {
  const std::string file = table + ".labels.json";
  const Assets::Reading reading = Assets::ReadQuietly(file);
  const std::optional<Json> json = reading.bytes ? Json::Parse(*reading.bytes) : std::nullopt;
  if (!json || !json->IsObject()) {
    // A stated refusal takes precedence. Bytes without a usable object mean damage, and no bytes
    // at all mean that the file is missing.
    const std::string why = !reading.refusal.empty() ? reading.refusal
                            : reading.bytes          ? "is damaged"
                                                     : "is missing";
    Log::ErrorOnce("{} {}, so its labels are not shown", file, why);
    return {};
  }
  LabelsOfName labels = TranslationsOf((*json)[name], name);
  if (!labels.fault.empty()) {
    // Tested before the empty list, so a name whose labels were all too long costs one error and
    // not two.
    Log::ErrorOnce("{} {}, where it is not shown", file, labels.fault);
  } else if (labels.translations.empty()) {
    Log::ErrorOnce("{} has no labels \"{}\"", file, name);
  }
  return std::move(labels.translations);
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

// Stops the pending wait, which would apply the label a second time. Call it once READY is set:
// earlier, changeText finds no entry and the stopped wait will not try again.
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
