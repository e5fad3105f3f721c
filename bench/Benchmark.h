#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// What a benchmark has measured. It is printed as one line of JSON, in the order it was filled.
using Figures = nlohmann::ordered_json;

/// The `--name value` pairs of the command line.
class BenchOptions {
public:
    /// Throws std::invalid_argument for a name that is not among the known ones. One without a value is a switch.
    BenchOptions(const std::vector<std::string>& arguments, const std::vector<std::string>& known);

    bool Has(const std::string& name) const;
    std::optional<std::string> Text(const std::string& name) const;
    /// Throws std::invalid_argument for anything but a whole number from 0 up.
    int Number(const std::string& name, int defaultValue) const;

private:
    std::map<std::string, std::string> values;
};

/// A measurement that `scripts/bench NAME` runs. Its file registers it by defining one:
///
///     const Benchmark benchmark("season", {"--clubs", "--seed"}, Run);
struct Benchmark {
    using Body = std::function<Figures(const BenchOptions&)>;

    Benchmark(const std::string& name, std::vector<std::string> knownOptions, Body body);

    static std::map<std::string, const Benchmark*>& All();

    std::vector<std::string> options;
    Body run;
};

/// Measures the processor time of this process, which other work on the machine disturbs far less than it does the
/// time on the wall. Use the latter where waiting counts, as it does for a disk.
class Stopwatch {
public:
    double CpuMs() const { return ProcessMs() - cpuStart; }
    double WallMs() const;

private:
    static double ProcessMs();

    double cpuStart = ProcessMs();
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
};

/// The memory the process holds now, and the most it ever has.
double ResidentMb();
double PeakResidentMb();

/// To one decimal, as figures are printed.
double Rounded(double value);
