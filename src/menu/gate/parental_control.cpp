/*
 * Draws a random code, spells it in words and compares the keys with it one by one. A wrong key
 * closes the gate at once, and the last right one runs the waiting solutionCallback. Codes and
 * keys are indices from 0 to 8, and 1 is added only for display.
 */
#include "menu/gate/parental_control.h"

#include "core/helpers/utils.h"
#include "core/manager_user.h"

namespace {

constexpr std::string_view kSeparator = " - ";

}  // namespace

bool ParentalControl::Code::IsWhole() const {
  std::vector<std::string> words = Numbers;
  // Sorting a copy puts equal words side by side and an empty one in front. The size is checked
  // first, so front() is never called on an empty list.
  std::ranges::sort(words);
  return words.size() == kKeys && std::ranges::adjacent_find(words) == words.end() &&
         !words.front().empty();
}

void ParentalControl::OnFirstFrame() {
  const Code* words = Words();
  if (!words) return CallbackClose();
  // Cutting a shuffled list keeps the digits different. Indices 3, 0, 7, 5 are spelled "four - one
  // - eight - six" and solved with 4, 1, 8, 6.
  code_ = Utils::Resize(Utils::ShuffledIndexArray(kKeys), codeLength);
  std::string spelled;
  for (const int key : code_) {
    if (!spelled.empty()) spelled += kSeparator;
    spelled += words->Numbers.at(key);
  }
  stringCodeText->text = spelled;
  numberCodeText->text.clear();

  for (int key = 0; key < std::ssize(numberButtons); ++key) {
    numberButtons[key]->node().GetAllInChildren<Text>().at(0)->text = std::to_string(key + 1);
    numberButtons[key]->function = [self = Ref(this), key] { self->CallbackNumber(key); };
  }
}

const ParentalControl::Code* ParentalControl::Words() const {
  const Code* fallback = nullptr;
  for (const Code& entry : numbers) {
    if (!entry.IsWhole()) continue;
    if (entry.Language == ManagerUser::UserInfo.Language) return &entry;
    if (!fallback) fallback = &entry;
  }
  return fallback;
}

void ParentalControl::CallbackNumber(int value) {
  // A tap can still arrive after the gate has closed. After a solved code index_ equals
  // codeLength, and at() would throw.
  if (node().IsDoomed()) return;
  Log::Debug("CallbackNumber");  // Neither the key nor the code: the log is read by others.
  if (value != code_.at(index_)) return CallbackClose();

  numberCodeText->text += std::to_string(value + 1);
  if (++index_ < codeLength) {
    numberCodeText->text += kSeparator;
    return;
  }
  // Copied first, because CallbackClose clears the static.
  const Action solved = solutionCallback;
  CallbackClose();
  if (solved) solved();
}

void ParentalControl::CallbackClose() {
  solutionCallback = {};
  Destroy(node());
}
