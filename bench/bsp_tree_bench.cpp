// The BSP tree of mesh polygons: building over a tessellated sphere and a
// drilled plate, and the point and ray queries on the built trees.
#include "vuq_mesh/bsp_tree/BspTreeTestSupport.h"
#include "vuq_mesh/bsp_tree/KBspTree.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Shape 0 gives the sphere and every other value the drilled plate. n sets the fineness: 16 passes
// 16 and 32 to the sphere, or 128 to the plate.
bsptest::TriMesh st_Mesh(int iShape, int n)
{
    return iShape == 0 ? bsptest::UvSphere(1.0, n, 2 * n) : bsptest::DrilledPlate(2.0, 0.5, 0.8, 8 * n);
}

void BM_BspBuild(benchmark::State& state)
{
    const bsptest::TriMesh m = st_Mesh(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // A build needs a new tree each round, so filling the pool and destroying the tree are
        // timed along with the build.
        vuq::KBspTree zTree(-1.0);
        bsptest::FillPool(zTree, m);
        benchmark::DoNotOptimize(zTree.BuildBspTreePB(false, true));
    }
    // The rate counts the entries of the input mesh, whatever number of polygons the tree ends up
    // with.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.vT.size()));
}
BENCHMARK(BM_BspBuild)->Args({0, 16})->Args({0, 48})->Args({1, 4})->Args({1, 16});

// Takes the same steps as a round of BM_BspBuild, so the queries run on the kind of tree timed
// there. The caller owns the result.
std::unique_ptr<vuq::KBspTree> st_Built(const bsptest::TriMesh& m)
{
    std::unique_ptr<vuq::KBspTree> pz(new vuq::KBspTree(-1.0));
    bsptest::FillPool(*pz, m);
    pz->BuildBspTreePB(false, true);
    return pz;
}

void BM_BspPointInSolid(benchmark::State& state)
{
    const std::unique_ptr<vuq::KBspTree> pzTree = st_Built(st_Mesh(static_cast<int>(state.range(0)), 32));
    std::mt19937 g(1);
    std::uniform_real_distribution<double> d(-2.2, 2.2);
    // The points are drawn before the loop to keep the random generator out of the timing. The
    // fixed seed repeats them from run to run, and round 1024 starts again at point 0.
    std::vector<bsptest::P3> v(1024);
    for (bsptest::P3& p : v)
        p = {d(g), d(g), d(g)};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pzTree->PointInSolid(1e-6, v[i++ % v.size()].data()));
}
BENCHMARK(BM_BspPointInSolid)->Arg(0)->Arg(1);

void BM_BspLineCrossings(benchmark::State& state)
{
    const std::unique_ptr<vuq::KBspTree> pzTree = st_Built(st_Mesh(static_cast<int>(state.range(0)), 32));
    std::mt19937 g(2);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    const double adP[3] = {-3, 0.1, 0.2};
    for (auto _ : state) {
        // The line heads along +x with slopes of at most 0.1 in y and z. Starting at x = -3, it
        // reaches x = 3 with y within 0.1 ± 0.6 and z within 0.2 ± 0.6.
        const double adD[3] = {1, 0.1 * d(g), 0.1 * d(g)};
        // A new set each round keeps earlier crossings out of the count; its set-up and release
        // are timed too.
        std::set<double> setT;
        pzTree->IntersectLineAndBspTree(1e-6, adP, adD, 0.0, 6.0, setT);
        benchmark::DoNotOptimize(setT.size());
    }
}
BENCHMARK(BM_BspLineCrossings)->Arg(0)->Arg(1);

} // namespace

namespace {

// The ray query needs no current model: the tree keeps the underflow
// tolerance of its build.
void BM_BspRay(benchmark::State& state)
{
    const std::unique_ptr<vuq::KBspTree> pzTree = st_Built(st_Mesh(static_cast<int>(state.range(0)), 32));
    std::mt19937 g(3);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    const double adP[3] = {0.05, 0.1, 0.2};
    for (auto _ : state) {
        // Unlike the line query, the rays leave one fixed point near the origin towards all
        // octants. The directions are not normalised.
        const double adD[3] = {d(g), d(g), d(g)};
        double dT = 0.0;
        benchmark::DoNotOptimize(pzTree->RayIntersect(adP, adD, 0.0, 10.0, &dT));
    }
}
BENCHMARK(BM_BspRay)->Arg(0)->Arg(1);

} // namespace
