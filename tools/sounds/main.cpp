// Synthesises every sound of the game into the folder given.

#include <cstdio>

#include "Clips.h"

// Needs exactly one argument, otherwise it prints the usage and returns 2. A folder that already
// exists is kept.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sounds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Write scales every clip to its own peak, so these numbers set how loud the clips are against
    // one another.
    Click().Write(folder / "Click.pcm", 0.2);
    Goal().Write(folder / "Goal.pcm", 0.7);
    RedCard().Write(folder / "RedCard.pcm", 0.3);
    Injury().Write(folder / "Injury.pcm", 0.5);
    MatchEvent().Write(folder / "MatchEvent.pcm", 0.35);
    Winner().Write(folder / "Winner.pcm", 0.65);
    DivisionUp().Write(folder / "DivisionUp.pcm", 0.6);
    MenuMusic().Write(folder / "MenuMusic.pcm", 0.5);
    TeamMusic().Write(folder / "TeamMusic.pcm", 0.4);
}
