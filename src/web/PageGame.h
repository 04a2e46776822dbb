#pragma once

#include "web/WebGame.h"

namespace quorbel {

// The one game of the page (src/web/Bindings.cpp), for the editor's test runs.
WebGame& PageGame();

}  // namespace quorbel
