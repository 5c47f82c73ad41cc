// Chord length of a curve and the gaps of passing points.
#include "nurbs/uv/uvCalcCrvLen.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

namespace {

using namespace uvtest;

class UvMeasures : public UvTest {};

TEST_F(UvMeasures, LengthOfLinesAndACircle)
{
    CurvePtr pzLine = MakeCurve(2, {{1, 2, 3, 1}, {4, 6, 3, 1}}, {0, 0, 1, 1});
    double L = -1;
    ASSERT_EQ(0, uvCalcCrvLen(pzLine.get(), &L));
    EXPECT_NEAR(5.0, L, 1e-12);
    // A polyline over knots 0, 0, 1, 2, 3, 3: every span is reached.
    CurvePtr pzPoly = MakeCurve(2, {{0, 0, 0, 1}, {3, 0, 0, 1}, {3, 4, 0, 1}, {0, 4, 0, 1}}, {0, 0, 1, 2, 3, 3});
    ASSERT_EQ(0, uvCalcCrvLen(pzPoly.get(), &L));
    EXPECT_NEAR(10.0, L, 1e-12);
    // The full circle of four spans: the steps are a fifth of the way from
    // the start to each knot, so later spans get fewer chords.
    std::vector<V4> v = CirclePoints(2.0);
    CurvePtr pzCircle = MakeCurve(3, v, CircleKnots(), 3, 1);
    ASSERT_EQ(0, uvCalcCrvLen(pzCircle.get(), &L));
    const double adT[] = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.35, 0.45, 0.5, 0.65, 0.75, 0.95, 1.0};
    double dExpected = 0;
    for (size_t i = 1; i < sizeof(adT) / sizeof(adT[0]); ++i) {
        double P[3], Q[3];
        ASSERT_EQ(0, nwCvVect(pzCircle.get(), adT[i - 1], 0, P, nullptr));
        ASSERT_EQ(0, nwCvVect(pzCircle.get(), adT[i], 0, Q, nullptr));
        dExpected += std::sqrt((Q[0] - P[0]) * (Q[0] - P[0]) + (Q[1] - P[1]) * (Q[1] - P[1]));
    }
    EXPECT_NEAR(dExpected, L, 1e-12);
    EXPECT_LT(L, 4 * kPi * 0.98);
    EXPECT_EQ(1, uvCalcCrvLen(pzLine.get(), nullptr));
}

TEST_F(UvMeasures, LargestGapOfTheTable)
{
    SurfacePtr pzPlane = Plane();
    // The line 0.5 above the plane's diagonal, rising to 1.5.
    CurvePtr pzCurve = MakeCurve(2, {{0, 0, 0.5, 1}, {1, 1, 1.5, 1}}, {0, 0, 1, 1});
    UV_PASS_TABLE* pz = nullptr;
    ASSERT_EQ(0, uvAlcPassTable(4, &pz));
    pz->srfp = pzPlane.get();
    pz->crvp = pzCurve.get();
    double dMax = 0;
    ASSERT_EQ(0, uvClPpGp(pz, &dMax));
    EXPECT_EQ(-1e16, dMax);
    const double adT[3] = {0.0, 0.75, 0.5};
    for (int k = 0; k < 3; ++k) {
        UV_PASS_POINT* p = uvPassPoint(pz, k);
        p->t = adT[k];
        p->u = p->v = adT[k];
    }
    pz->npnt = 1;
    ASSERT_EQ(0, uvClPpGp(pz, &dMax));
    EXPECT_NEAR(0.5, dMax, 1e-12);
    pz->npnt = 3;
    ASSERT_EQ(0, uvClPpGp(pz, &dMax));
    EXPECT_NEAR(1.25, dMax, 1e-12);
    // A point off its place on the surface adds the offset in the plane.
    double dGap = 0;
    ASSERT_EQ(0, ap_CheckGap(pzCurve.get(), 0.0, pzPlane.get(), 0.3, 0.4, &dGap));
    EXPECT_NEAR(std::sqrt(0.25 + 0.25), dGap, 1e-12);
    EXPECT_EQ(1, ap_CheckGap(pzCurve.get(), 0.0, pzPlane.get(), 0.3, 0.4, nullptr));
    EXPECT_EQ(1, uvClPpGp(pz, nullptr));
    pz->crvp = nullptr;
    EXPECT_EQ(2, uvClPpGp(pz, &dMax));
    EXPECT_EQ(" Error in ap_CheckGap. ", TopError().comment);
    uvFrePassTable(&pz);
}

} // namespace
