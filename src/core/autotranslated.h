#pragma once

#include "platform/render/image.h"
#include "platform/storage/json.h"

/// The longest label, in bytes. The longest that the game has is 137 bytes, a sentence of the
/// privacy panel in Russian, and a label is one short sentence at most. Laying out a text takes
/// time that grows with its length, so one of megabytes would stall its screen for seconds.
inline constexpr size_t kLongestLabel = 512;

/// The entries of one name in a table of labels: Translations("menu/finish", "well_done"), from
/// "menu/finish.labels.json". A table that cannot be read, a name that it lacks and a label longer
/// than kLongestLabel, which is left out, each cost one error for the whole run.
struct TextTranslation {
  std::string Language;
  std::string Text;
};
std::vector<TextTranslation> Translations(const std::string& table, const std::string& name);

/// The entries of one name as a table of labels holds them: {"es": "Bosque", "en": "Forest"}. An
/// entry that is no text is left out, and so is one longer than kLongestLabel, which `fault` names.
struct LabelsOfName {
  std::vector<TextTranslation> translations;
  std::string fault;  ///< Such as "has a label of \"forest\" longer than 512 bytes in ko".
};
LabelsOfName TranslationsOf(const Json& entry, std::string_view name);

/// Puts the player's language into the Text on its node, once: a change of language builds every
/// screen anew. Without an entry for that language the label stays as it is.
class AutotranslatedText final : public Component {
 public:
  using Translation = TextTranslation;

  explicit AutotranslatedText(std::vector<Translation> translations = {})
      : translations(std::move(translations)) {}

  std::vector<Translation> translations;
  bool marked = false;  ///< It has been applied by hand, so its creation leaves it alone.

  void changeText();
  void UpdateText();

 private:
  void OnCreate() override;
  Sequence ApplyWhenReady();
};

/// Labels in the world are the same Text as those on a canvas.
using AutotranslatedTextMeshPro = AutotranslatedText;

/// The same for the Image on its node.
class AutotranslatedImage final : public Component {
 public:
  struct Translation {
    std::string Language;
    Sprite sprite;
  };

  std::vector<Translation> translations;

  void changeImage();

 private:
  void OnFirstFrame() override;
};
