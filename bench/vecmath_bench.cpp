// The vector-math functions on the road of every evaluation, projection and
// box test: unit vectors and lengths, polar angles, point-to-line and
// point-to-segment distances, the closest point of a triangle, box tests and
// the 4 x 4 matrix product. Inputs cycle through a small table so that no
// branch is always taken.
#include "vecmath/hx_box.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vector.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Times single vector, box and matrix calls on inputs computed in advance. P and Q hand out two
// tables of kCount points, and most loops step an index through them, taking further points at
// small offsets that wrap around at the end. DoNotOptimize keeps the calls and their results from
// being removed as unused. The matrix product is the exception: it works on one fixed pair of
// matrices.
constexpr int kCount = 256;
using V3 = std::array<double, 3>;

// Each coordinate follows its own frequency, so the points do not repeat in step, and no
// coordinate exceeds dScale in size. The values depend on the index alone, so every run times the
// same inputs.
std::vector<V3> Points(double dScale)
{
    std::vector<V3> v;
    for (int i = 0; i < kCount; ++i)
        v.push_back({dScale * std::sin(0.37 * i), dScale * std::cos(0.61 * i), dScale * std::sin(1.3 * i + 0.5)});
    return v;
}

const std::vector<V3>& P()
{
    // Built on the first call and kept until the program ends, so the pointers taken from the
    // table in the loops stay valid.
    static const std::vector<V3> v = Points(3.0);
    return v;
}

const std::vector<V3>& Q()
{
    // Half the scale of P, so the two tables hold different points at the same index.
    static const std::vector<V3> v = Points(1.5);
    return v;
}

void BM_VecUnt(benchmark::State& st)
{
    double out[3];
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxVecUnt(1e-12, P()[i].data(), out));
        benchmark::DoNotOptimize(out);
        i = (i + 1) % kCount;
    }
}

void BM_VecNrm(benchmark::State& st)
{
    double out[3];
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxVecNrm(1e-12, P()[i].data(), out));
        i = (i + 1) % kCount;
    }
}

void BM_VecRad2(benchmark::State& st)
{
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double a = 0.0;
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxVecRad2(1e-12, P()[i].data(), x, y, &a));
        benchmark::DoNotOptimize(a);
        i = (i + 1) % kCount;
    }
}

void BM_VecPtL(benchmark::State& st)
{
    double foot[3], d = 0.0;
    size_t i = 0;
    for (auto _ : st) {
        // The line runs through neighbouring entries of Q; at i = 255 the second point wraps
        // around to entry 0.
        benchmark::DoNotOptimize(hxVecPtL(1e-12, P()[i].data(), Q()[i].data(), Q()[(i + 1) % kCount].data(), foot, &d));
        benchmark::DoNotOptimize(d);
        i = (i + 1) % kCount;
    }
}

void BM_VecPointToLineSegment(benchmark::State& st)
{
    double t = 0.0, d = 0.0, n[3];
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(
            hxVecPointToLineSegment(1e-12, P()[i].data(), Q()[i].data(), Q()[(i + 5) % kCount].data(), &t, &d, n));
        benchmark::DoNotOptimize(d);
        i = (i + 1) % kCount;
    }
}

void BM_ClosestPointOnTriangle(benchmark::State& st)
{
    double c[3], w[3];
    size_t i = 0;
    for (auto _ : st) {
        // Offsets 0, 3 and 7 pick three different entries as corners: i = 255 takes 255, 2 and 6.
        benchmark::DoNotOptimize(hxCalcClosestPointOnTriangle(P()[i].data(), Q()[i].data(), Q()[(i + 3) % kCount].data(),
                                                              Q()[(i + 7) % kCount].data(), c, w));
        benchmark::DoNotOptimize(c);
        i = (i + 1) % kCount;
    }
}

void BM_SegmentToSegment(benchmark::State& st)
{
    double s = 0, t = 0, q1[3], q2[3], d = 0;
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxVecLineSegmentToLineSegment(1e-12, P()[i].data(), P()[(i + 1) % kCount].data(),
                                                               Q()[i].data(), Q()[(i + 2) % kCount].data(), &s, &t,
                                                               q1, q2, &d));
        benchmark::DoNotOptimize(d);
        i = (i + 1) % kCount;
    }
}

void BM_BoxSegInt(benchmark::State& st)
{
    // The coordinates of P reach up to 3 and those of Q up to 1.5, so segment ends can lie inside
    // or outside this box.
    const double box[6] = {-1, -1, -1, 1, 1, 1};
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxBoxSegInt(1e-9, box, P()[i].data(), Q()[(i + 11) % kCount].data()));
        i = (i + 1) % kCount;
    }
}

void BM_BoxPnt(benchmark::State& st)
{
    // Box of 16 points, the size of a bicubic control net.
    double box[6];
    size_t i = 0;
    for (auto _ : st) {
        // The call reads 16 points in a row through one pointer, which works because the vector
        // stores its arrays contiguously. The start is therefore limited to 0 to 239: a start of
        // 239 reads entries 239 to 254, and i = 240 starts again at 0.
        benchmark::DoNotOptimize(hxBxnPnt(16, 3, P()[i % (kCount - 16)].data(), box));
        benchmark::DoNotOptimize(box);
        i = (i + 1) % kCount;
    }
}

void BM_MtxPrd4(benchmark::State& st)
{
    double a[16], b[16], r[16];
    // Filled once before the loop, so only the product is timed.
    for (int k = 0; k < 16; ++k)
        a[k] = std::sin(0.3 * k), b[k] = std::cos(0.7 * k);
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxMtxPrd(4, 4, 4, a, b, r));
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(BM_VecUnt);
BENCHMARK(BM_VecNrm);
BENCHMARK(BM_VecRad2);
BENCHMARK(BM_VecPtL);
BENCHMARK(BM_VecPointToLineSegment);
BENCHMARK(BM_ClosestPointOnTriangle);
BENCHMARK(BM_SegmentToSegment);
BENCHMARK(BM_BoxSegInt);
BENCHMARK(BM_BoxPnt);
BENCHMARK(BM_MtxPrd4);
