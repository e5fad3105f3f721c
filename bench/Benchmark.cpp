/*
 * Reads a benchmark's options, keeps the registry in which main looks benchmarks up by name, and
 * takes the times and memory figures they report. Each Benchmark object enters itself into the
 * registry as it is constructed. The option names it registers are the ones its command line is
 * then checked against, so an unknown name ends the run before any measuring.
 */
#include "Benchmark.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "services/util/Texts.h"

namespace {

// The kernel gives these fields in kB: `VmRSS:   20480 kB` comes back as 20, since stod skips the
// blanks and stops at the unit. Without the file or the field the result is 0.
double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

}  // namespace

BenchOptions::BenchOptions(const std::vector<std::string>& arguments, const std::vector<std::string>& known) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (std::ranges::find(known, arguments[i]) == known.end()) {
            throw std::invalid_argument("unknown option " + arguments[i]);
        }
        // An option that no value follows is a switch.
        const std::string& name = arguments[i];
        // Only a leading `--` marks the next option, so `--seed -1` stores "-1", which Number then
        // refuses. A name given twice keeps its last value.
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
        values[name] = hasValue ? arguments[++i] : "";
    }
}

bool BenchOptions::Has(const std::string& name) const {
    return values.contains(name);
}

std::optional<std::string> BenchOptions::Text(const std::string& name) const {
    const auto found = values.find(name);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

int BenchOptions::Number(const std::string& name, int defaultValue) const {
    const std::optional<std::string> text = Text(name);
    // Text that is no number becomes -1, so one test refuses it together with real negatives.
    const int number = text ? Util::StrToIntDef(*text, -1) : defaultValue;
    if (number < 0) {
        throw std::invalid_argument(name + " takes a whole number");
    }
    return number;
}

Benchmark::Benchmark(const std::string& name, std::vector<std::string> knownOptions, Body body)
    : options(std::move(knownOptions)), run(std::move(body)) {
    // The map holds a bare pointer, so a benchmark must stay where it was constructed for as long
    // as it can be looked up.
    All()[name] = this;
}

std::map<std::string, const Benchmark*>& Benchmark::All() {
    // Built on first use, so a benchmark in another source file can register whatever the order in
    // which static objects are initialised.
    static std::map<std::string, const Benchmark*> all;
    return all;
}

double Stopwatch::WallMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
}

double Stopwatch::ProcessMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMb() {
    return StatusMb("VmRSS:");
}

double PeakResidentMb() {
    return StatusMb("VmHWM:");
}

double Rounded(double value) {
    return std::round(value * 10) / 10;
}
