// usage: rules_bench|screens_bench NAME [--option value]...

#include <iostream>

#include <QGuiApplication>

#include "Benchmark.h"
#include "platform/Log.h"
#include "support/TestEnvironment.h"

// The try covers the whole body: a wrong name, a refused option or a failed run ends as one line
// on stderr and exit code 1.
int main(int argc, char** argv) try {
    const auto found = argc > 1 ? Benchmark::All().find(argv[1]) : Benchmark::All().end();
    if (found == Benchmark::All().end()) {
        throw std::invalid_argument("no benchmark of that name");
    }
    const Benchmark& benchmark = *found->second;
    // The lookup above has failed already if argc is below 2, so argv + 2 is at most the end of
    // the arguments and the list may be empty.
    const BenchOptions options({argv + 2, argv + argc}, benchmark.options);

    SetTestEnvironment();
    const QGuiApplication application(argc, argv);
    const Subscription console = Log::PrintToConsole(Log::Level::Warning);
    std::cout << benchmark.run(options).dump() << '\n';
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return 1;
}
