// The partition's quickselect in blocks against the scheme it stands for,
// run one scan step at a time: the same order of the whole range, on runs
// of ties, signed zeros, infinities and NaN, on every axis.
#include "mox_model/ooc/KxmEpMedianSelect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The index i names the record. Ties, signed zeros and NaN cannot be told apart or matched by
// comparing coordinates, but i shows exactly which record went where.
struct Record {
    float af[3];
    int32_t i;
};

// The scheme as described: scan, swap, narrow to the side that holds m.
void SelectStepByStep(std::vector<Record>& v, int iAxis, int64_t f, int64_t l, int64_t m)
{
    // The range f to l is half open, while hi is the last index still in play.
    int64_t lo = f, hi = l - 1;
    while (lo < hi) {
        // A copy of the value, since the swaps below may move the pivot element. With 3, 1, 2 and
        // m = 1 the first pivot is 1; the scan gives 1, 3, 2 and lo becomes 1, the next pivot 3
        // gives 1, 2, 3.
        const float fPivot = v[static_cast<size_t>((lo + hi) / 2)].af[iAxis];
        int64_t i = lo, j = hi;
        for (;;) {
            // Strict comparisons stop both scans on ties, and on NaN too, as a comparison with NaN
            // is false. The stopped elements keep the scans inside the range.
            while (v[static_cast<size_t>(i)].af[iAxis] < fPivot)
                ++i;
            while (v[static_cast<size_t>(j)].af[iAxis] > fPivot)
                --j;
            if (i >= j)
                break;
            std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
        if (i <= m)
            lo = j + 1;
        else
            hi = i - 1;
    }
}

// The axis is a template argument, so the run-time value has to pick one of three instantiations.
void SelectInBlocks(std::vector<Record>& v, int iAxis, int64_t f, int64_t l, int64_t m)
{
    if (iAxis == 0)
        mox::KxmEpSelectMedian<0>(v.data(), f, l, m);
    else if (iAxis == 1)
        mox::KxmEpSelectMedian<1>(v.data(), f, l, m);
    else
        mox::KxmEpSelectMedian<2>(v.data(), f, l, m);
}

std::vector<int32_t> Order(const std::vector<Record>& v)
{
    std::vector<int32_t> vi;
    for (const Record& z : v)
        vi.push_back(z.i);
    return vi;
}

} // namespace

TEST(KxmEpMedianSelectTest, OrdersLikeTheSchemeStepByStep)
{
    const float fInf = std::numeric_limits<float>::infinity();
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* acName;
        // The coordinate of element k of a range of n (g: the case's generator).
        std::function<float(std::mt19937& g, int64_t k, int64_t n)> fnValue;
    } aCase[] = {
        {"distinct values", [](std::mt19937& g, int64_t, int64_t) { return std::uniform_real_distribution<float>(-1, 1)(g); }},
        {"few values, long runs of ties", [](std::mt19937& g, int64_t, int64_t) { return float(g() % 4); }},
        {"all equal", [](std::mt19937&, int64_t, int64_t) { return 2.5f; }},
        {"ascending", [](std::mt19937&, int64_t k, int64_t) { return float(k); }},
        {"descending", [](std::mt19937&, int64_t k, int64_t n) { return float(n - k); }},
        {"rows of a grid", [](std::mt19937&, int64_t k, int64_t) { return float(k % 37); }},
        {"signed zeros", [](std::mt19937& g, int64_t, int64_t) { return g() % 2 ? 0.0f : -0.0f; }},
        {"infinities among values",
         [fInf](std::mt19937& g, int64_t, int64_t) {
             // 0 and 1 become the infinities, 2 to 7 stay as they are, so ties occur as well.
             const uint32_t r = g() % 8;
             return r == 0 ? fInf : r == 1 ? -fInf : float(r);
         }},
        {"NaN among values",
         [fNaN](std::mt19937& g, int64_t, int64_t) {
             const uint32_t r = g() % 6;
             return r == 0 ? fNaN : float(r);
         }},
    };
    // One generator with a fixed seed serves all cases in turn: runs repeat exactly, but a new
    // case in the middle changes the data of those after it.
    std::mt19937 g(20270102);
    for (const auto& c : aCase) {
        for (int64_t n : {1, 2, 3, 7, 127, 128, 129, 255, 256, 257, 1000, 4099, 20000}) {
            for (int iAxis = 0; iAxis < 3; ++iAxis) {
                SCOPED_TRACE(std::string(c.acName) + ", n " + std::to_string(n) + ", axis " + std::to_string(iAxis));
                std::vector<Record> v(static_cast<size_t>(n));
                for (int64_t k = 0; k < n; ++k) {
                    Record& z = v[static_cast<size_t>(k)];
                    z.i = static_cast<int32_t>(k);
                    // The other two axes ascend with k, so reading the wrong one would generally
                    // show in the order.
                    for (int a = 0; a < 3; ++a)
                        z.af[a] = a == iAxis ? c.fnValue(g, k, n) : float(k);
                }
                // The whole range, and a range inside a larger one.
                const int64_t f = n > 8 ? n / 8 : 0, l = n > 8 ? n - n / 16 : n;
                // For n = 1000 the inner range is 125 to 938; up to n = 8 both rounds take the
                // whole range.
                for (int64_t r = 0; r < 2; ++r) {
                    const int64_t f0 = r == 0 ? 0 : f, l0 = r == 0 ? n : l;
                    for (const int64_t m : {f0, (f0 + l0) / 2, l0 - 1}) {
                        std::vector<Record> vStep = v, vBlock = v;
                        SelectStepByStep(vStep, iAxis, f0, l0, m);
                        SelectInBlocks(vBlock, iAxis, f0, l0, m);
                        // All records are compared, so a change outside the range fails too.
                        EXPECT_EQ(Order(vBlock), Order(vStep)) << "m " << m << ", range " << f0 << " to " << l0;
                    }
                }
            }
        }
    }
}
