#pragma once

#include <string>
#include <vector>

#include "platform/render/image.h"
#include "platform/render/text.h"

namespace Menu {

class LenguageButton final : public Component {
 public:
  Ref<Text> text;
  Ref<Image> flag;
  std::string code;

  void SetLenguage(std::string newCode, std::string label);
};

/// The language picker. A choice loads the screen beneath again, so that it is built in the new
/// language.
class Lenguage final : public Component {
 public:
  static inline Ref<Lenguage> Instance;
  static inline bool languageOpened = false;
  static inline Event<const std::string&> OnLenguageChange;

  Ref<Node> subsceneParent;  ///< The whole overlay; its own node when empty.
  std::vector<Ref<LenguageButton>> lenguageButtons;

  void CallbackLenguageButton(const LenguageButton& button);
  void CallbackClose() { Close(); }
  void Close();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace Menu
