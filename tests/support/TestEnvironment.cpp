#include "support/TestEnvironment.h"

#include <QByteArray>

// Qt and the font libraries keep a few caches until the process ends.
// The sanitizer runtime looks these two up by name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:QSGTexture::QSGTexture\nleak:libdbus-1\nleak:libglib-2\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

void SetTestEnvironment() {
    // A screen of a common desktop, on which the window opens at its full size.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZUB_OFFSCREEN_SCREENS);
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("TZ", "UTC");
    // Tests never reach the developer's keyring or notification service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
