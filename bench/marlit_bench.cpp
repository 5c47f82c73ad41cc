// Converting the sample model end to end (component files read, bodies
// pre-processed, neutral file written) through the converter's own entry,
// as the command line runs it. The sample is written once into a scratch
// directory by the kernel's component-file writer.
#include "MarlitMain.h"
#include "SampleModel.h"

#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string& SampleDirectory()
{
    static const std::string s_str = [] {
        char ac[] = "/tmp/marlit_bench_XXXXXX";
        const char* p = mkdtemp(ac);
        std::string str = p != nullptr ? std::string(p) + "/" : std::string("/tmp/");
        std::string strError;
        if (ax_inienv() != 0 || !marlit_sample::WriteSample(str, marlit_sample::SampleVersion(), &strError))
            std::fprintf(stderr, "marlit_bench: the sample was not written: %s\n", strError.c_str());
        ax_clrall();
        return str;
    }();
    return s_str;
}

void Convert(benchmark::State& state, const char* acInput)
{
    const std::string strDir = SampleDirectory();
    std::vector<std::string> vec = {"Marlit", "-i" + strDir + acInput, "-o" + strDir + "bench.qox"};
    std::vector<char*> vecArgv;
    for (std::string& str : vec)
        vecArgv.push_back(&str[0]);
    vecArgv.push_back(nullptr);
    for (auto _ : state) {
        if (MarlitRun(static_cast<int>(vec.size()), vecArgv.data()) != 0) {
            state.SkipWithError("the conversion failed");
            break;
        }
    }
    std::error_code zError;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(strDir + "bench.qox", zError));
}

void BM_ConvertSampleThroughRed(benchmark::State& state)
{
    Convert(state, "sample.red");
}
BENCHMARK(BM_ConvertSampleThroughRed)->Unit(benchmark::kMillisecond);

void BM_ConvertSampleThroughTbk(benchmark::State& state)
{
    Convert(state, "sample.tbk");
}
BENCHMARK(BM_ConvertSampleThroughTbk)->Unit(benchmark::kMillisecond);

} // namespace
