/*
 * Pins the order in which an event calls its handlers and what ends a round, by having them append
 * letters to one string passed by reference. A handler's return value says whether the next may
 * run, which matters only among the handlers that are not fixed.
 */
#include "core/helpers/smart_event.h"

#include <gtest/gtest.h>

namespace {

using Notes = SmartEvent<std::string&>;

Notes::GenMethod Writes(char letter, bool passesOn = true) {
  return [=](std::string& heard) {
    heard += letter;
    return passesOn;
  };
}

std::string Heard(Notes& event) {
  std::string heard;
  event.Trigger(heard);
  return heard;
}

struct Listener : Referable {
  bool Hear(std::string& heard) {
    heard += 'L';
    return true;
  }
};

TEST(SmartEvent, FixedHandlersAlwaysRunAndDynamicOnesUntilOneDeclines) {
  Notes event;
  event += Writes('C', false);
  EXPECT_EQ(event.Add(Writes('D'), false), 1);
  event.Add(Writes('B'), true);
  // The fixed handlers are A, put in at place 0, then B; the others are C and D. A declines in
  // vain, but C keeps D from running until C is removed.
  event.Add(Writes('A', false), 0, true);
  EXPECT_EQ(Heard(event), "ABC");
  event.Remove(0, false);
  EXPECT_EQ(Heard(event), "ABD");
}

TEST(SmartEvent, RemovesOneOrEveryEqualHandlerAndThoseOfAnOwnerThatIsGone) {
  Notes event;
  Listener listener;
  auto other = std::make_unique<Listener>();
  event += {other.get(), &Listener::Hear};
  for (int i = 0; i < 3; ++i) event += {&listener, &Listener::Hear};
  event -= {&listener, &Listener::Hear};
  EXPECT_EQ(Heard(event), "LLL");
  event /= {&listener, &Listener::Hear};
  // Both remaining equal handlers are gone; the L left belongs to other.
  EXPECT_EQ(Heard(event), "L");
  other.reset();
  EXPECT_EQ(Heard(event), "");
}

TEST(SmartEvent, AHandlerAddedDuringATriggerRunsInItEvenAfterAFault) {
  Notes event;
  event += [&](std::string&) -> bool {
    event += Writes('B');
    throw std::runtime_error("fault");
  };
  EXPECT_EQ(Heard(event), "B");
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
