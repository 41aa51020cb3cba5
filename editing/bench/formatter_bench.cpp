// Formatter benchmark (not a test): formats generated sources of 10 MB and 20 MB of mixed
// constructs and prints the throughput of each, so that linearity shows. Timings are of a
// shared machine: take the best of the runs.
#include "editing/formatter.h"
#include "editing/formatter_corpus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double BestSeconds(const std::string& source, int runs) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        FormatterOptions options;
        auto start = std::chrono::steady_clock::now();
        FormatterResult result = FormatSourceLines(source, options, [](int) {});
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (result.error != FormatterError::None)
            std::printf("error %d at line %d\n", int(result.error), result.errorLine);
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace

int main() {
    for (std::size_t megabytes : {10u, 20u}) {
        std::string source = GenerateFormatterCorpus(megabytes * 1000 * 1000);
        double seconds = BestSeconds(source, 5);
        std::printf("%zu MB: %.3f s, %.1f MB/s\n", megabytes, seconds,
                    double(source.size()) / 1e6 / seconds);
    }
    return 0;
}
