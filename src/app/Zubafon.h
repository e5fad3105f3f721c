#pragma once

#include <functional>
#include <memory>

#include "platform/Files.h"

struct DbTeams;

/// The whole game: it builds the services and the layers above them, and wires them together. main(), the test
/// driver and the benchmarks each make one, and differ only in who steps the frame clock.
class Zubafon {
public:
    using TeamsSource = std::function<DbTeams()>;

    /// Needs a QGuiApplication. The window is open and empty when this returns.
    explicit Zubafon(const AppFolders& folders);
    /// With other clubs in place of those the game comes with.
    Zubafon(const AppFolders& folders, const TeamsSource& builtInTeams);
    ~Zubafon();

    /// Loads the first scene.
    void Start();

private:
    struct Parts;

    void RegisterScenes();

    std::unique_ptr<Parts> parts;
};
