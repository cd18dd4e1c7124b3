#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "busy.h"
#include "engine/core/strings.h"
#include "start.h"

namespace {

constexpr int MAX_SPRITES = 1'000'000;

int Busy(const char* count) {
    const int sprites = corallune::ParseInt(count).value_or(-1);
    try {
        if (sprites < 0 || sprites > MAX_SPRITES) throw std::runtime_error("usage: bench busy <number of sprites>");
        fmt::print("{:.3f}\n", corallune::TimeBusyFrame(sprites));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

/// `bench busy N` times the reference frame, `bench start` the game's start; anything else is for the benchmarks in
/// the `*_bench.cpp` files.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "busy") return Busy(argc == 3 ? argv[2] : "");
    if (argc == 2 && std::string_view(argv[1]) == "start") {
        fmt::print("{:.1f}\n", corallune::TimeStart());
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
