#pragma once

#include <string>
#include <vector>

#include "kit/behaviours/action_on_click.h"
#include "platform/render/text.h"

/// The gate in front of every link: it spells a few digits out and asks for them on a keypad.
class ParentalControl final : public Component {
 public:
  static constexpr int kKeys = 9;

  /// The words for 1 to 9 in one language.
  struct Code {
    std::string Language = "en";
    std::vector<std::string> Numbers{"one", "two",   "three", "four", "five",
                                     "six", "seven", "eight", "nine"};

    /// Whether a grown-up can read any code in these words: one word for each key, none twice.
    bool IsWhole() const;
  };

  /// Runs once the gate is passed. It is cleared on every way out.
  static inline Action solutionCallback;

  Ref<Text> stringCodeText;
  Ref<Text> numberCodeText;
  std::vector<Ref<ActionOnClickUI>> numberButtons;  ///< Each has a Text in its subtree.
  int codeLength = 4;                               ///< At most kKeys: no digit comes twice.
  /// The first whole one serves any language whose words are missing or not whole. With none,
  /// the gate closes as it opens, and never lets anyone through.
  std::vector<Code> numbers;

  /// `value` is the key's index, one less than its digit.
  void CallbackNumber(int value);
  void CallbackClose();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { solutionCallback = {}; }
  const Code* Words() const;

  std::vector<int> code_;
  int index_ = 0;
};
