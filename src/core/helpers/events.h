#pragma once

#include "platform/base/event.h"

/// The event types that several subsystems share. An event that passes an object of its own names
/// it directly, as in Event<Level&>.
namespace Events {
using Void = Event<>;
using Int = Event<int>;
using Float = Event<float>;
}  // namespace Events
