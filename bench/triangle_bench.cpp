// Triangle storage: building a grid through the creator (in one pass, and
// through the editing operations for comparison), and the vertex star and
// triangle ring queries over it.
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Grid {
    std::unique_ptr<mox::KxmTriangleSet> pzSet;
    std::vector<int64_t> vVertex;
    std::vector<int64_t> vTriangle;
};

// n by n quads, two triangles each.
Grid Build(int n, bool bBulk = true)
{
    Grid z;
    mox::KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    zCreator.SetBulkPath(bBulk);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            zCreator.AddVertex(static_cast<float>(i), static_cast<float>(j), 0.0f, nullptr);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
            zCreator.AddTriangle(a, b, c, nullptr);
            zCreator.AddTriangle(a, c, d, nullptr);
        }
    }
    z.pzSet.reset(new mox::KxmTriangleSet(1));
    zCreator.Create(z.pzSet.get(), &z.vVertex, &z.vTriangle);
    return z;
}

// Minor page faults of the process so far.
int64_t PageFaults()
{
    rusage z{};
    getrusage(RUSAGE_SELF, &z);
    return static_cast<int64_t>(z.ru_minflt);
}

// The process's peak resident size in MB (VmHWM), 0 when unknown.
double PeakResidentMb()
{
    std::FILE* pz = std::fopen("/proc/self/status", "r");
    if (pz == nullptr)
        return 0.0;
    char ac[256];
    double d = 0.0;
    while (std::fgets(ac, sizeof(ac), pz) != nullptr)
        if (std::strncmp(ac, "VmHWM:", 6) == 0)
            d = std::atof(ac + 6) / 1024.0;
    std::fclose(pz);
    return d;
}

// The faults per build show how much memory a build touches afresh (the
// allocator hands some of it back between builds); the peak is the
// process's, so it means most when the case runs alone.
void BM_CreateGrid(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int64_t nFaults = PageFaults();
    for (auto _ : state) {
        Grid z = Build(n);
        benchmark::DoNotOptimize(z.pzSet->CountEdges());
    }
    state.SetItemsProcessed(state.iterations() * 2 * int64_t(n) * n);
    state.counters["faults_per_build"] =
        benchmark::Counter(static_cast<double>(PageFaults() - nFaults), benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = PeakResidentMb();
}
BENCHMARK(BM_CreateGrid)->Arg(100)->Arg(708)->Unit(benchmark::kMillisecond);

// The same build with every triangle added by AddTriangle.
void BM_CreateGridGeneralPath(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Grid z = Build(n, false);
        benchmark::DoNotOptimize(z.pzSet->CountEdges());
    }
    state.SetItemsProcessed(state.iterations() * 2 * int64_t(n) * n);
}
BENCHMARK(BM_CreateGridGeneralPath)->Arg(100)->Arg(708)->Unit(benchmark::kMillisecond);

void BM_VertexStar(benchmark::State& state)
{
    const Grid z = Build(300);
    std::vector<int64_t> vEdge, vTriangle;
    size_t i = 0;
    for (auto _ : state) {
        z.pzSet->GetVertexStar(z.vVertex[i], vEdge, &vTriangle);
        benchmark::DoNotOptimize(vTriangle.data());
        i = (i + 7919) % z.vVertex.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VertexStar);

void BM_TriangleRings(benchmark::State& state)
{
    const Grid z = Build(300);
    std::vector<int64_t> vRing;
    size_t i = 0;
    for (auto _ : state) {
        z.pzSet->GetTriangleRings(z.vTriangle[i], vRing, static_cast<uint32_t>(state.range(0)));
        benchmark::DoNotOptimize(vRing.data());
        i = (i + 7919) % z.vTriangle.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriangleRings)->Arg(1)->Arg(2)->Arg(3);

void BM_StructureCheck(benchmark::State& state)
{
    const Grid z = Build(300);
    for (auto _ : state)
        benchmark::DoNotOptimize(z.pzSet->IsValid());
    state.SetItemsProcessed(state.iterations() * int64_t(z.vTriangle.size()));
}
BENCHMARK(BM_StructureCheck)->Unit(benchmark::kMillisecond);

} // namespace
