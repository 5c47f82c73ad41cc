/*
 * Checks the per-patch boxes against hand-made corner points, dense samples of random rational
 * surfaces, bad indices, an empty knot span and a zero weight. Each test fills the table with
 * nfSetMMB and reads boxes back by the knots that start the spans. The table stays with the
 * surface, so later calls in a test see the first fill.
 */
#include "nurbs/it/nfSetMMB.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/it/IntersectTestSupport.h"

namespace {

using namespace ittest;

class PatchBoxes : public IntersectTest {};

TEST_F(PatchBoxes, BilinearPatchGetsTheBoxOfItsCorners)
{
    // Order 2 on knots 0 0 1 1 leaves one span per direction, 0 to 1, which starts at knot 1;
    // hence the indices 1, 1 below.
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 1, 1}, {0, 2, -1, 1}, {3, 0, 0.5, 1}, {3, 2, 2, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    ASSERT_EQ(0, nfSetMMB(&kTol, s.get()));
    double lo[3], hi[3];
    ASSERT_EQ(0, nfSfGetMMB(s.get(), 1, 1, lo, hi));
    ExpectNear3({0, 0, -1}, lo, 0.0, "min");
    ExpectNear3({3, 2, 2}, hi, 0.0, "max");
}

TEST_F(PatchBoxes, RationalPointsAreDividedByTheirWeights)
{
    // The expected max is the last point as listed, (1, 1, 3), despite its weight of 2: the box
    // must hold the points after division by the weight.
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 4}, {1, 0, 0, 0.5}, {1, 1, 3, 2}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    ASSERT_EQ(0, nfSetMMB(&kTol, s.get()));
    double lo[3], hi[3];
    ASSERT_EQ(0, nfSfGetMMB(s.get(), 1, 1, lo, hi));
    ExpectNear3({0, 0, 0}, lo, 1e-15, "min");
    ExpectNear3({1, 1, 3}, hi, 1e-15, "max");
}

// Every patch of a random rational surface lies in its box, and the boxes
// are indexed by the knot that starts each span.
TEST_F(PatchBoxes, EveryPatchLiesInItsBox)
{
    for (unsigned uSeed : {3u, 11u, 29u}) {
        natest::SurfacePtr s = natest::RandomSurface(uSeed);
        NF_SURFACE* pz = s.get();
        ASSERT_EQ(0, nfSetMMB(&kTol, pz));
        // Empty spans count too: six control points of order 4 give 3 segments even where two
        // inner knots coincide.
        EXPECT_EQ(pz->ucpnt - pz->uord + 1, pz->mmbox->useg);
        EXPECT_EQ(pz->vcpnt - pz->vord + 1, pz->mmbox->vseg);
        for (int32_t ku = pz->uord - 1; ku < pz->ucpnt; ++ku)
            for (int32_t kv = pz->vord - 1; kv < pz->vcpnt; ++kv) {
                double lo[3], hi[3];
                ASSERT_EQ(0, nfSfGetMMB(pz, ku, kv, lo, hi));
                const double u0 = pz->uknot[ku], u1 = pz->uknot[ku + 1];
                const double v0 = pz->vknot[kv], v1 = pz->vknot[kv + 1];
                for (int a = 0; a <= 8; ++a)
                    for (int b = 0; b <= 8; ++b) {
                        // The factor keeps the last sample just short of the upper knot, where the
                        // next span begins.
                        const natest::V3 p = natest::ReferencePoint(pz, u0 + (u1 - u0) * a / 8.0 * 0.999999,
                                                                    v0 + (v1 - v0) * b / 8.0 * 0.999999);
                        for (int c = 0; c < 3; ++c) {
                            EXPECT_GE(p[c], lo[c] - 1e-12) << "seed " << uSeed << " patch " << ku << "," << kv;
                            EXPECT_LE(p[c], hi[c] + 1e-12) << "seed " << uSeed << " patch " << ku << "," << kv;
                        }
                    }
            }
    }
}

TEST_F(PatchBoxes, TableIsComputedOnceAndIndicesAreChecked)
{
    natest::SurfacePtr s = natest::RandomSurface(5);
    NF_SURFACE* pz = s.get();
    double lo[3], hi[3];
    EXPECT_EQ(4, nfSfGetMMB(pz, 3, 2, lo, hi));
    ASSERT_EQ(0, nfSetMMB(&kTol, pz));
    ASSERT_EQ(0, nfSfGetMMB(pz, pz->ucpnt - 1, pz->vcpnt - 1, lo, hi));
    // A second fill is refused and the boxes stay.
    pz->cpnt[0] += 100.0;
    EXPECT_EQ(6, nfSetMMB(&kTol, pz));
    EXPECT_EQ("minmaxbox already exist", TopError().comment);
    double lo2[3], hi2[3];
    ASSERT_EQ(0, nfSfGetMMB(pz, pz->ucpnt - 1, pz->vcpnt - 1, lo2, hi2));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(lo[c], lo2[c]);
        EXPECT_EQ(hi[c], hi2[c]);
    }
    int32_t iFlag = 9;
    // The 9 shows that the flag is written. Attaching to a surface that has a table succeeds and
    // reports 0, where nfSetMMB refuses with 6.
    EXPECT_EQ(0, nfAtcMMB(pz, &iFlag));
    EXPECT_EQ(0, iFlag);
    // One below the first start knot and one past the last are refused, with 5 for u and 6 for v.
    EXPECT_EQ(5, nfSfGetMMB(pz, pz->uord - 2, pz->vord - 1, lo, hi));
    EXPECT_EQ(5, nfSfGetMMB(pz, pz->ucpnt, pz->vord - 1, lo, hi));
    EXPECT_EQ(6, nfSfGetMMB(pz, pz->uord - 1, pz->vcpnt, lo, hi));
    EXPECT_EQ(3, nfSetMMB(&kTol, nullptr));
}

TEST_F(PatchBoxes, ZeroLengthSpanIsFlaggedDegenerate)
{
    natest::SurfacePtr s = natest::RandomSurface(5);  // u knots 0 0 0 0 1 1 3 3 3 3
    int32_t fu = 9, fv = 9;
    // Span 4 runs from knot value 1 to 1, span 3 from 0 to 1.
    ASSERT_EQ(0, nfCkParPch(&kTol, s.get(), 4, 3, &fu, &fv));
    EXPECT_EQ(1, fu);
    EXPECT_EQ(0, fv);
    ASSERT_EQ(0, nfCkParPch(&kTol, s.get(), 3, 3, &fu, &fv));
    EXPECT_EQ(0, fu);
    // The patch still gets a box.
    ASSERT_EQ(0, nfSetMMB(&kTol, s.get()));
    double lo[3], hi[3];
    ASSERT_EQ(0, nfSfGetMMB(s.get(), 4, 3, lo, hi));
    // An empty span still selects a block of control points, and their spread gives the box its
    // width.
    EXPECT_LT(lo[0], hi[0]);
}

TEST_F(PatchBoxes, ZeroWeightLeavesThePartTableAttached)
{
    SurfacePtr s = MakeSurface(2, 2, 3, 2,
                               {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {2, 1, 0, 1}},
                               {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    s->cpnt[4 * 2 + 3] = 0.0;  // u index 2, v index 0: only in the second patch
    EXPECT_EQ(10, nfSetMMB(&kTol, s.get()));
    ASSERT_NE(nullptr, s->mmbox);
    double lo[3], hi[3];
    // The first patch uses u indices 0 and 1 and was filled before the failure; the second still
    // holds the zeros from attaching.
    ASSERT_EQ(0, nfSfGetMMB(s.get(), 1, 1, lo, hi));
    EXPECT_EQ(1.0, hi[0]);
    ASSERT_EQ(0, nfSfGetMMB(s.get(), 2, 1, lo, hi));
    EXPECT_EQ(0.0, hi[0]);
    EXPECT_EQ(6, nfSetMMB(&kTol, s.get()));
}

} // namespace
