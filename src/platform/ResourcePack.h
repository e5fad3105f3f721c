#pragma once

/// Makes a pack that the build put into the program readable through Resources. See cmake/Resources.cmake.
struct ResourcePack {
    explicit ResourcePack(const unsigned char* data);
};
