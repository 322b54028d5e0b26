#pragma once

#include "games/paths/tracing/forms_file.h"
#include "kit/widgets/palette.h"
#include "platform/scene/node.h"

namespace Tracing {

/// Builds a form from its entry in forms.json.
NodePtr MakeForm(const FormEntry& entry, Swatch paint);

}  // namespace Tracing
