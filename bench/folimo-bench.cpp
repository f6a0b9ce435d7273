// Throughput of every mode and of the suggestion on the corpora of
// make-corpora.py, beside ICU's own uppercasing of the same text in the same run.
//
//   folimo-bench [CORPORA_DIR] [benchmark options]

#include "CaseStream.h"
#include "SuggestionCounter.h"

#include <benchmark/benchmark.h>
#include <unicode/ucasemap.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

using namespace folimo;

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void convert(benchmark::State &state, const std::string *text, CaseConversion mode)
{
    // Touched once, so that the runs measure conversion, not page faults.
    std::string out(text->size() * 3 / 2, '\0');
    for (auto _ : state) {
        out.clear();
        CaseStream stream(mode);
        stream.convert(*text, out);
        stream.finish(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations() * text->size()));
}

void suggest(benchmark::State &state, const std::string *text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(suggestion(*text));
    state.SetBytesProcessed(int64_t(state.iterations() * text->size()));
}

void icuUpper(benchmark::State &state, const std::string *text)
{
    UErrorCode status = U_ZERO_ERROR;
    UCaseMap *map = ucasemap_open("", 0, &status);
    std::string out(text->size() * 3 / 2 + 16, '\0');
    for (auto _ : state) {
        status = U_ZERO_ERROR;
        benchmark::DoNotOptimize(ucasemap_utf8ToUpper(map, out.data(), int32_t(out.size()), text->data(),
                                                      int32_t(text->size()), &status));
    }
    ucasemap_close(map);
    state.SetBytesProcessed(int64_t(state.iterations() * text->size()));
}

// Prints each benchmark's speed as a multiple of ICU's on the same corpus. On a
// busy machine, run with --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true: the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // One figure per benchmark: the run itself, or the median of its repetitions.
        for (const Run &run : runs) {
            const auto speed = run.counters.find("bytes_per_second");
            const bool isFigure = run.repetitions > 1 ? run.aggregate_name == "median" : run.run_type == Run::RT_Iteration;
            if (speed != run.counters.end() && isFigure)
                m_speeds.emplace_back(run.run_name.function_name, speed->second.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::map<std::string, double> icu;
        for (const auto &[name, speed] : m_speeds)
            if (name.rfind("icu-upper/", 0) == 0)
                icu[name.substr(name.find('/') + 1)] = speed;
        std::sort(m_speeds.begin(), m_speeds.end());
        std::printf("\n%-28s %10s %10s\n", "benchmark", "MB/s", "x ICU");
        for (const auto &[name, speed] : m_speeds) {
            const double baseline = icu[name.substr(name.find('/') + 1)];
            std::printf("%-28s %10.0f %10.1f\n", name.c_str(), speed / 1e6, baseline > 0 ? speed / baseline : 0.0);
        }
    }

private:
    std::vector<std::pair<std::string, double>> m_speeds;
};

} // namespace

int main(int argc, char **argv)
{
    std::string directory = "bench/corpora";
    if (argc > 1 && argv[1][0] != '-') {
        directory = argv[1];
        --argc;
        ++argv;
    }
    static std::map<std::string, std::string> corpora;
    for (const char *name : {"ascii", "mixed", "ascii-2k", "mixed-2k"}) {
        corpora[name] = readFile(directory + "/" + name + ".txt");
        if (corpora[name].empty()) {
            std::fprintf(stderr, "folimo-bench: no corpus %s/%s.txt; run bench/make-corpora.py first\n",
                         directory.c_str(), name);
            return 1;
        }
    }
    for (const auto &[name, text] : corpora) {
        for (CaseConversion mode : allCases) {
            std::string modeName(label(mode));
            for (char &c : modeName)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            benchmark::RegisterBenchmark((modeName + "/" + name).c_str(), convert, &text, mode);
        }
        benchmark::RegisterBenchmark(("suggestion/" + name).c_str(), suggest, &text);
        benchmark::RegisterBenchmark(("icu-upper/" + name).c_str(), icuUpper, &text);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
