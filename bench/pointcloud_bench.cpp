// Point clouds: building the octree from a reader (level-of-detail order
// and inner-node samples included) and the radius and nearest-point
// queries over a built cloud. The payload stays in memory.
#include "mox_model/ooc/KxmEpPointReader.h"
#include "mox_model/ooc/KxmPointCloud.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// Times building a KxmPointCloud from in-memory float triples and querying it. RandomPoints makes
// the coordinates, Build streams them through an ArrayReader into CreateFromReader, and the
// benchmarks time either Build itself or lookups on a million-point cloud made before the loop.
// Fixed seeds keep the input the same from run to run.
std::vector<float> RandomPoints(size_t n, uint32_t nSeed)
{
    std::mt19937 gen(nSeed);
    std::uniform_real_distribution<float> dist(0.0f, 100.0f);
    std::vector<float> v(3 * n);
    for (float& f : v)
        f = dist(gen);
    return v;
}

// Serves the array in one forward pass; m_nAt is not rewound, so another build needs a new reader.
// The vector is held by reference and must outlive the reader.
class ArrayReader : public mox::KxmEpPointReader {
public:
    explicit ArrayReader(const std::vector<float>& vf) : m_vf(vf) {}
    bool HasNormal() override { return false; }
    bool HasColor() override { return false; }
    int64_t GetPointCount() override { return static_cast<int64_t>(m_vf.size() / 3); }
    bool ReadPoints(uint32_t* pnCount, float* afPoints, float*, unsigned char*, uint64_t* anIndices,
                    unsigned char* pbEnd) override
    {
        const size_t nTotal = m_vf.size() / 3;
        // *pnCount comes in as the capacity and goes out as the count delivered. With 100 points
        // and a capacity of 64, the calls yield 64 and then 36, and the second sets *pbEnd; an
        // empty array ends on the first call with 0.
        const size_t n = std::min<size_t>(*pnCount, nTotal - m_nAt);
        std::copy_n(m_vf.begin() + static_cast<std::ptrdiff_t>(3 * m_nAt), 3 * n, afPoints);
        for (size_t k = 0; k < n; ++k)
            anIndices[k] = m_nAt + k;
        m_nAt += n;
        *pnCount = static_cast<uint32_t>(n);
        *pbEnd = m_nAt == nTotal ? 1 : 0;
        return true;
    }

private:
    const std::vector<float>& m_vf;
    size_t m_nAt = 0;
};

std::unique_ptr<mox::KxmPointCloud> Build(const std::vector<float>& vf)
{
    ArrayReader zReader(vf);
    std::unique_ptr<mox::KxmPointCloud> pz(new mox::KxmPointCloud());
    if (!pz->CreateFromReader(&zReader))
        pz.reset();
    return pz;
}

void BM_BuildCloud(benchmark::State& state)
{
    const std::vector<float> vf = RandomPoints(static_cast<size_t>(state.range(0)), 1);
    for (auto _ : state) {
        // The cloud dies at the end of the loop body, so its destruction is timed along with the
        // build.
        auto pz = Build(vf);
        benchmark::DoNotOptimize(pz.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildCloud)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FindPointsInRadius(benchmark::State& state)
{
    const std::vector<float> vf = RandomPoints(1000000, 2);
    auto pz = Build(vf);
    const std::vector<float> vfQ = RandomPoints(1024, 3);
    // The argument is in tenths: 5 gives 0.5 and 20 gives 2.0. At about one point per unit volume,
    // that averages roughly 0.5 and 33 hits per query away from the cloud's border.
    const float fRadius = static_cast<float>(state.range(0)) / 10.0f;
    std::vector<uint64_t> vn;
    size_t i = 0;
    for (auto _ : state) {
        pz->FindPointsInRadius(&vfQ[3 * (i++ % 1024)], fRadius, vn);
        benchmark::DoNotOptimize(vn.data());
    }
}
BENCHMARK(BM_FindPointsInRadius)->Arg(5)->Arg(20);

void BM_FindNearestPoints(benchmark::State& state)
{
    const std::vector<float> vf = RandomPoints(1000000, 2);
    auto pz = Build(vf);
    const std::vector<float> vfQ = RandomPoints(1024, 4);
    const uint32_t nCount = static_cast<uint32_t>(state.range(0));
    std::vector<uint64_t> vn;
    size_t i = 0;
    for (auto _ : state) {
        pz->FindNearestPoints(&vfQ[3 * (i++ % 1024)], nCount, nCount, vn);
        benchmark::DoNotOptimize(vn.data());
    }
}
BENCHMARK(BM_FindNearestPoints)->Arg(1)->Arg(10)->Arg(100);

// The nearest point of each of 1024 queries per iteration, inside the cloud
// or (range 1) far outside it.
void BM_FindNearestPoint(benchmark::State& state)
{
    const std::vector<float> vf = RandomPoints(1000000, 2);
    auto pz = Build(vf);
    std::vector<float> vfQ = RandomPoints(1024, 3);
    // Only x is shifted, to 1000 and beyond, so these queries lie at least 900 from the cloud.
    if (state.range(0) != 0)
        for (size_t i = 0; i < vfQ.size(); i += 3)
            vfQ[i] += 1000.0f;
    std::vector<uint64_t> vn;
    for (auto _ : state) {
        for (size_t q = 0; q < 1024; ++q) {
            pz->FindNearestPoints(&vfQ[3 * q], 1, 1, vn);
            benchmark::DoNotOptimize(vn.data());
        }
    }
    // One iteration runs 1024 queries, so the item rate is per query while the reported time is
    // per batch.
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_FindNearestPoint)->Arg(0)->Arg(1);

} // namespace
