#pragma once

#include "platform/render/camera.h"
#include "platform/render/image.h"

/// The usual camera: at z = -10, showing ten units from top to bottom.
Camera& AddCamera(Node& scene);

/// A picture behind everything, which covers the camera's view however that moves or zooms.
Image& AddBackdrop(Camera& camera, std::string_view sprite);
