#pragma once

/// Makes this process the same on every machine: no display, English, and none of the desktop's services. Tests and
/// benchmarks call it before they make their application object.
void SetTestEnvironment();
