#pragma once

/// The keys that change what a press on a control means.
namespace Keyboard {

bool IsShiftHeld();

}  // namespace Keyboard
