#pragma once

#include "kit/widgets/palette.h"
#include "platform/scene/node.h"
#include "platform/storage/json.h"

namespace Tracing {

/// Builds a form from its entry in forms.json: `strokes`, the narration `says`, and for a line the
/// emoji that it leads `from` and `to`.
NodePtr MakeForm(const Json& entry, Swatch paint);

}  // namespace Tracing
