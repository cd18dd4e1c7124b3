#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "host/host_settings.h"

namespace corallune {
namespace {

/// Reading a host file whose meta strings have as many keys as the argument; the time should grow in proportion.
void HostFileOfManyKeys(benchmark::State& state) {
    const std::string path = std::filesystem::temp_directory_path() / "corallune-bench-host.yaml";
    std::string text = "metaStrings:\n";
    for (int key = 0; key < state.range(0); ++key) text += fmt::format("  key{}: value {}\n", key, key);
    Files::Write(path, text);
    for (auto _ : state) benchmark::DoNotOptimize(HostSettings::Load(path));
    std::filesystem::remove(path);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(HostFileOfManyKeys)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace corallune
