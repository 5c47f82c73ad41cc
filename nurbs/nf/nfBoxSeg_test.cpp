#include "nurbs/nf/nfBoxSeg.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace natest;

namespace {

class NfBoxSeg : public ProjectionTest {};

} // namespace

// A bilinear patch gives the exact box of its corners; for a single bicubic
// span the twelve points are the boundary control points of the net (the
// derivative legs of a Bezier patch), so the box is theirs.
TEST_F(NfBoxSeg, BoxesOfHandWorkedPatches)
{
    SurfacePtr bl = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 2, 1}, {3, -1, 0, 1}, {2, 2, 0, 1}}, {0, 0, 1, 1},
                                {0, 0, 1, 1});
    double lo[3], hi[3];
    ASSERT_EQ(0, nfBoxSeg(&kTol, 1, 0, 1, 1, 0, 1, bl.get(), lo, hi));
    ExpectNear3({0, -1, 0}, lo, 1e-14, "bilinear min");
    ExpectNear3({3, 2, 2}, hi, 1e-14, "bilinear max");
    std::mt19937 g(8);
    std::uniform_real_distribution<double> d(-1, 1);
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({i + 0.3 * d(g), j + 0.3 * d(g), d(g), 1});
    SurfacePtr bc = MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
    double e0[3] = {1e9, 1e9, 1e9}, e1[3] = {-1e9, -1e9, -1e9};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if ((i == 1 || i == 2) && (j == 1 || j == 2))
                continue;  // interior control points are not taken
            const V4& p = v[4 * i + j];
            for (int x = 0; x < 3; ++x) {
                e0[x] = std::min(e0[x], p[x]);
                e1[x] = std::max(e1[x], p[x]);
            }
        }
    ASSERT_EQ(0, nfBoxSeg(&kTol, 3, 0, 1, 3, 0, 1, bc.get(), lo, hi));
    ExpectNear3({e0[0], e0[1], e0[2]}, lo, 1e-12, "bicubic min");
    ExpectNear3({e1[0], e1[1], e1[2]}, hi, 1e-12, "bicubic max");
    // A flat sub-rectangle of a plane z = 1 has no thickness.
    SurfacePtr flat = MakeSurface(3, 2, 3, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}},
                                  {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    ASSERT_EQ(0, nfBoxSeg(&kTol, 2, 0.2, 0.6, 1, 0.1, 0.3, flat.get(), lo, hi));
    EXPECT_DOUBLE_EQ(1.0, lo[2]);
    EXPECT_DOUBLE_EQ(1.0, hi[2]);
    EXPECT_NEAR(0.4, lo[0], 1e-12);
    EXPECT_NEAR(1.2, hi[0], 1e-12);
}
