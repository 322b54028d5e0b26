#pragma once

#include "platform/render/image.h"
#include "platform/storage/json.h"

/// The entries of one name in a table of labels: Translations("menu/finish", "well_done").
/// A name that the table lacks logs an error.
struct TextTranslation {
  std::string Language;
  std::string Text;
};
std::vector<TextTranslation> Translations(const std::string& table, const std::string& name);
/// The entries of one name as a table of labels holds them: {"es": "Bosque", "en": "Forest"}.
std::vector<TextTranslation> TranslationsOf(const Json& entry);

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
