#pragma once

#include <memory>

#include "platform/Files.h"

/// The whole game: it builds the services and the layers above them, and wires them together. main(), the test
/// driver and the benchmarks each make one, and differ only in who steps the frame clock.
class Zubafon {
public:
    /// Needs a QGuiApplication. The window is open and empty when this returns.
    explicit Zubafon(const AppFolders& folders);
    ~Zubafon();

    /// Loads the first scene.
    void Start();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
