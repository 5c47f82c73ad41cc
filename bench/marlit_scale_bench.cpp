// Converting large models end to end through the converter's own entry:
// assemblies of 1 to 1000 parts of 100 faces (planes, cylinders, tori and
// NURBS patches, each with a hole), each part in two instances, written once
// per size by the kernel's component-file writer. Each conversion runs in a
// child process of its own, so that its peak resident memory is its own;
// the time is the child's, of the conversion alone.
//   marlit_scale_bench --benchmark_counters_tabular=true
#include "MarlitMain.h"
#include "SampleModel.h"

#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const int kFacesPerPart = 100;

// What a child reports: success, seconds, peak resident kilobytes.
struct ChildResult {
    int32_t iOk = 0;
    double dSeconds = 0.0;
    int64_t nPeakKb = 0;
};

// The peak resident size of this process (VmHWM) in kilobytes.
int64_t PeakKb()
{
    std::ifstream zIn("/proc/self/status");
    std::string strLine;
    while (std::getline(zIn, strLine))
        if (strLine.compare(0, 6, "VmHWM:") == 0)
            return std::atoll(strLine.c_str() + 6);
    return 0;
}

// The work in a child process; its report. The parent runs no kernel code,
// so the children start from a small process.
ChildResult InChild(const std::function<bool()>& fnWork)
{
    ChildResult z;
    int aiPipe[2];
    if (::pipe(aiPipe) != 0)
        return z;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(aiPipe[0]);
        ChildResult zChild;
        const auto t0 = std::chrono::steady_clock::now();
        zChild.iOk = fnWork() ? 1 : 0;
        zChild.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        zChild.nPeakKb = PeakKb();
        const bool bWritten = ::write(aiPipe[1], &zChild, sizeof zChild) == static_cast<ssize_t>(sizeof zChild);
        ::_exit(bWritten ? 0 : 1);
    }
    ::close(aiPipe[1]);
    if (pid > 0 && ::read(aiPipe[0], &z, sizeof z) != static_cast<ssize_t>(sizeof z))
        z = ChildResult();
    ::close(aiPipe[0]);
    int iStatus = 0;
    if (pid > 0)
        ::waitpid(pid, &iStatus, 0);
    return z;
}

marlit_sample::ScaleModel ModelOf(int nParts)
{
    return marlit_sample::ScaleModel{nParts, 2 * nParts, kFacesPerPart};
}

// The models' directories by part count, removed at exit (the largest
// model and its output take about a gigabyte).
struct Directories {
    std::map<int, std::string> map;
    ~Directories()
    {
        for (const auto& z : map) {
            std::error_code zError;
            if (!z.second.empty())
                std::filesystem::remove_all(z.second, zError);
        }
    }
};

// The directory holding the model of so many parts, written on first use
// (empty when it could not be written).
std::string ModelDirectory(int nParts)
{
    static Directories s_zDirectories;
    std::map<int, std::string>& s_map = s_zDirectories.map;
    const auto it = s_map.find(nParts);
    if (it != s_map.end())
        return it->second;
    char ac[] = "/tmp/marlit_scale_bench_XXXXXX";
    const char* p = mkdtemp(ac);
    std::string str = p != nullptr ? std::string(p) + "/" : std::string();
    s_map[nParts] = str;
    if (!str.empty() && InChild([&] {
                            std::string strError;
                            const bool bOk = ax_inienv() == 0 &&
                                             marlit_sample::WriteScaleModel(str, ModelOf(nParts),
                                                                            marlit_sample::SampleVersion(), &strError);
                            if (!bOk)
                                std::fprintf(stderr, "marlit_scale_bench: %s\n", strError.c_str());
                            ax_clrall();
                            return bOk;
                        }).iOk == 0)
        str.clear();
    return str;
}

void BM_ConvertScaleModel(benchmark::State& state)
{
    const int nParts = static_cast<int>(state.range(0));
    const std::string strDir = ModelDirectory(nParts);
    if (strDir.empty()) {
        state.SkipWithError("the model was not written");
        return;
    }
    std::vector<std::string> vec = {"Marlit", "-i" + strDir + "scale.tbk", "-o" + strDir + "scale.qox"};
    std::vector<char*> vecArgv;
    for (std::string& str : vec)
        vecArgv.push_back(&str[0]);
    vecArgv.push_back(nullptr);
    int64_t nPeakKb = 0;
    double dSeconds = 0.0;
    for (auto _ : state) {
        const ChildResult z =
            InChild([&] { return MarlitRun(static_cast<int>(vecArgv.size() - 1), vecArgv.data()) == 0; });
        if (z.iOk == 0) {
            state.SkipWithError("the conversion failed");
            break;
        }
        state.SetIterationTime(z.dSeconds);
        dSeconds += z.dSeconds;
        nPeakKb = std::max(nPeakKb, z.nPeakKb);
    }
    const double nFaces = static_cast<double>(marlit_sample::CountsOf(ModelOf(nParts)).nFaces);
    const double dIterations = static_cast<double>(state.iterations());
    state.counters["faces"] = nFaces;
    state.counters["faces_per_s"] = dSeconds > 0 ? nFaces * dIterations / dSeconds : 0.0;
    state.counters["peak_MB"] = static_cast<double>(nPeakKb) / 1024.0;
    state.counters["peak_KB_per_face"] = static_cast<double>(nPeakKb) / nFaces;
    std::error_code zError;
    state.counters["qox_MB"] =
        static_cast<double>(std::filesystem::file_size(strDir + "scale.qox", zError)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ConvertScaleModel)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// About 10^5 faces, minutes a run: once.
BENCHMARK(BM_ConvertScaleModel)->Arg(1000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
