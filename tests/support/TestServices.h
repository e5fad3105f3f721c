#pragma once

#include "services/Services.h"
#include "services/util/Random.h"
#include "support/TemporaryFolder.h"

/// The real services of a new installation, in a temporary folder and with both random sources seeded.
struct TestServices : TemporaryFolder, Services {
    explicit TestServices(std::uint64_t seed = 1) : Services(AppFolders::Below(path)) {
        Util::randGenerator.Seed(seed);
        Random::generator.Seed(~seed);
    }

    void PassSeconds(double seconds) {
        for (const double end = clock.Time() + seconds; clock.Time() < end;) {
            clock.Step();
        }
    }
};
