// The lookup of the focused selection against the Qt fixture on a private desktop, one
// lookup per repetition so that the median and the 95th percentile are of single lookups:
// with the focus remembered from the previous lookup (the usual case) and searched anew.
//
//   tests/e2e/with-desktop.sh folimo-accessibility-bench [benchmark options]

#include "AtspiAccessibility.h"
#include "DesktopProgram.h"
#include "FocusedSelection.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace folimo;

namespace {

using Case = FocusedSelection::Lookup::Case;

constexpr int repetitions = 300;

double percentile95(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
}

void lookUp(benchmark::State &state, AtspiAccessibility &accessibility)
{
    for (auto _ : state) {
        const FocusedSelection::Lookup lookup = FocusedSelection::lookup(accessibility);
        if (lookup.result != Case::found)
            state.SkipWithError("the fixture's selection was not found");
        benchmark::DoNotOptimize(lookup);
    }
}

void lookUpRemembered(benchmark::State &state)
{
    static AtspiAccessibility accessibility;
    lookUp(state, accessibility);
}

void lookUpSearched(benchmark::State &state)
{
    AtspiAccessibility accessibility;
    lookUp(state, accessibility);
}

void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Iterations(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("p95", percentile95)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(lookUpRemembered)->Apply(configure);
BENCHMARK(lookUpSearched)->Apply(configure);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    DesktopProgram target(TEXT_FIELDS_TARGET, {});
    if (target.readLine() != "ready" || !target.activate()) {
        std::fprintf(stderr, "the Qt fixture did not show\n");
        return 1;
    }
    target.write("set line Grüße aus Köln 😀");
    target.write("focus line");
    pressKeys({"End", "shift+ctrl+Left", "shift+ctrl+Left"});
    AtspiAccessibility accessibility;
    if (!waitUntil([&] { return FocusedSelection::lookup(accessibility).result == Case::found; })) {
        std::fprintf(stderr, "the fixture's selection never reached the accessibility bus\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
