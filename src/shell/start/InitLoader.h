#pragma once

#include "platform/Routine.h"

/// The first scene. The services have read the texts by then, so all it does is let the empty window appear while the
/// splash pictures are drawn.
namespace InitLoader {

Routine LoadMainScene();

}  // namespace InitLoader
