#pragma once

// What the fuzz targets share.

#include <cstdint>
#include <string_view>

#include <QGuiApplication>

#include "platform/Files.h"
#include "support/TestEnvironment.h"

inline void StartQt() {
    SetTestEnvironment();
    qputenv("QT_LOGGING_RULES", "*=false");
    static char name[] = "fuzz";
    static char* arguments[] = {name};
    static int argumentCount = 1;
    static const QGuiApplication application(argumentCount, arguments);
}

/// Puts a sound input into the corpus, which is the last argument unless a single input is being replayed.
inline void WriteSeed(int argc, char** argv, std::string_view name, std::string_view bytes) {
    const Path corpus = argv[argc - 1];
    if (std::filesystem::is_directory(corpus)) {
        Files::WriteSafely(corpus / name, bytes);
    }
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
