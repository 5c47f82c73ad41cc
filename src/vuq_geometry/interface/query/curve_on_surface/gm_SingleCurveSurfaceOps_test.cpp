// Knot continuity of surfaces, closed curves, circle extension, C0 repairs
// and collapsed control-net rows.
#include "vuq_geometry/interface/query/surface/gm_CheckDgnBndOfNbf.h"
#include "vuq_geometry/interface/query/curve/gm_CrvIsClosed.h"
#include "vuq_geometry/interface/query/analytic/gm_ExtendCircle.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfContinuity.h"
#include "vuq_geometry/interface/query/curve/gm_MakeNbcC0Con.h"
#include "vuq_geometry/interface/query/surface/gm_MakeNbfC0Con.h"
#include "vuq_geometry/interface/query/curve/gm_RepairGapCurve.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::CurvePtr;
using geotest::SurfacePtr;

// A flat surface of the given orders and knots over [0, 1]^2 (grid poles).
SurfacePtr Grid(int ku, int kv, const std::vector<double>& vU, const std::vector<double>& vV)
{
    // The number of control points is the number of knots less the order: 9 knots at order 4 give
    // 5.
    const int nu = static_cast<int>(vU.size()) - ku, nv = static_cast<int>(vV.size()) - kv;
    // The poles are spread evenly with u as the outer index. Each direction needs at least two, as
    // the spacing divides by the count less one; five poles lie at 0, 0.25, 0.5, 0.75 and 1.
    std::vector<double> v;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            v.insert(v.end(), {double(i) / (nu - 1), double(j) / (nv - 1), 0.0, 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(ku, kv, nu, nv, v.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// nwFreGeo takes the address of a void pointer, and an NW_CIRCLE** does not convert to void**,
// hence the local copy.
struct CircleDeleter {
    void operator()(NW_CIRCLE* p) const
    {
        void* pv = p;
        nwFreGeo(&pv);
    }
};
using CirclePtr = std::unique_ptr<NW_CIRCLE, CircleDeleter>;

// The angles are in radians, measured from the x axis towards the y axis about the origin.
CirclePtr Circle(double dRad, double a0, double a1)
{
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    NW_CIRCLE* pz = nullptr;
    EXPECT_EQ(0, ac_CreateCircle(o, u, v, dRad, a0, a1, &pz));
    return CirclePtr(pz);
}

using SingleOpsTest = CurveFitFixture;

// At an inner knot the continuity is the degree less the knot's multiplicity, and the lowest value
// in each direction is reported. For these cubics a simple knot gives 3 - 1 = 2 and a double one 3
// - 2 = 1, so the simple knot at 0.25 does not hide the double one at 0.5. With no inner knot the
// answer is -1.
TEST_F(SingleOpsTest, ContinuityIsTheLowestAtTheInnerKnots)
{
    struct Case {
        const char* acName;
        std::vector<double> vU, vV;
        int iU, iV;
    };
    const std::vector<double> vSimple = {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, vNone = {0, 0, 0, 0, 1, 1, 1, 1};
    const Case aCase[] = {
        {"simple inner knots", vSimple, {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}, 2, 2},
        {"a double inner knot in u", {0, 0, 0, 0, 0.25, 0.5, 0.5, 1, 1, 1, 1}, vSimple, 1, 2},
        {"no inner knot", vNone, vNone, -1, -1},
    };
    for (const Case& c : aCase) {
        SurfacePtr p = Grid(4, 4, c.vU, c.vV);
        // The start value -9 is none of the expected answers; -1 would not do, because it is the
        // result for no inner knot.
        int ai[2] = {-9, -9};
        ASSERT_EQ(0, gm_GetNbfContinuity(kCalcTol, p.get(), ai)) << c.acName;
        EXPECT_EQ(ai[0], c.iU) << c.acName;
        EXPECT_EQ(ai[1], c.iV) << c.acName;
    }
}

TEST_F(SingleOpsTest, ACurveIsClosedWhenItsEndsMeet)
{
    CurvePtr pFull = geotest::Arc({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4);
    CurvePtr pQuarter = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    int b = -5;
    ASSERT_EQ(0, gm_CrvIsClosed(pFull.get(), &b));
    EXPECT_EQ(b, 1);
    ASSERT_EQ(0, gm_CrvIsClosed(pQuarter.get(), &b));
    EXPECT_EQ(b, 0);
    EXPECT_EQ(1, gm_CrvIsClosed(pFull.get(), nullptr));
}

// The turn is the length divided by the radius, here 2. A length of pi adds pi/2 at each end, so
// [0, pi/2] becomes [-pi/2, pi]. In the last case 1.5 pi + pi would be 2.5 pi, and the end stops
// at 2 pi, one full turn from the start.
TEST_F(SingleOpsTest, CircleExtensionTurnsByLengthOverRadiusAndStopsAtOneTurn)
{
    struct Case {
        const char* acName;
        double a0, a1;
        int iDir;
        double dLength, e0, e1;
    };
    const double r = 2.0;
    const Case aCase[] = {
        {"quarter arc, both ends by a quarter turn", 0.0, M_PI / 2, GM_EXTEND_BOTH, 0.5 * M_PI * r, -M_PI / 2, M_PI},
        {"quarter arc, start only", 0.0, M_PI / 2, GM_EXTEND_START, r, -1.0, M_PI / 2},
        {"three quarters, end by half a turn: capped", 0.0, 1.5 * M_PI, GM_EXTEND_END, M_PI * r, 0.0, 2 * M_PI},
    };
    for (const Case& c : aCase) {
        CirclePtr p = Circle(r, c.a0, c.a1);
        NW_CIRCLE* pz = nullptr;
        ASSERT_EQ(0, gm_ExtendCircle(p.get(), c.iDir, c.dLength, &pz)) << c.acName;
        CirclePtr q(pz);
        EXPECT_NEAR(q->bgnang, c.e0, 1e-12) << c.acName;
        EXPECT_NEAR(q->endang, c.e1, 1e-12) << c.acName;
        // Compared exactly, since an extension changes the angles and must leave the radius alone.
        EXPECT_EQ(q->rad, r) << c.acName;
    }
    // Dividing by this radius would turn a length of 1 into 1e12 radians; the call refuses it with
    // code 12 and creates no circle.
    CirclePtr pTiny = Circle(1e-12, 0.0, 1.0);
    NW_CIRCLE* pz = nullptr;
    EXPECT_EQ(12, gm_ExtendCircle(pTiny.get(), GM_EXTEND_END, 1.0, &pz));
    EXPECT_EQ(pz, nullptr);
    CirclePtr p = Circle(r, 0.0, 1.0);
    // Direction 4 is refused with code 2, a null circle with code 1.
    EXPECT_EQ(2, gm_ExtendCircle(p.get(), 4, 1.0, &pz));
    EXPECT_EQ(1, gm_ExtendCircle(nullptr, GM_EXTEND_END, 1.0, &pz));
}

// An order-2 curve broken at t = 0.5 (a double knot) with its two halves
// meeting: one knot and one control point go.
TEST_F(SingleOpsTest, RepairWithoutFillIsTheC0RepairAndIgnoresTheGapTolerance)
{
    const double adCpnt[16] = {0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 2, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0.5, 0.5, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pz));
    CurvePtr p(pz);
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    int bA = -1, bB = -1;
    ASSERT_EQ(0, gm_MakeNbcC0Con(kCalcTol, p.get(), &bA, &pzA));
    // The gap tolerance 123.0 is far larger than the whole curve, so any use of it should show as
    // a difference from the plain repair. The 0 before it asks for no fill.
    ASSERT_EQ(0, gm_RepairGapCurve(kCalcTol, 0, 123.0, p.get(), &bB, &pzB));
    CurvePtr a(pzA), b(pzB);
    ASSERT_EQ(bA, 1);
    ASSERT_EQ(bB, 1);
    ASSERT_EQ(a->ncpnt, 3);
    ASSERT_EQ(b->ncpnt, 3);
    // All four coordinates, weight included, are compared without a tolerance, because both calls
    // must give the same numbers.
    for (int i = 0; i < 3; ++i) {
        double x[4], y[4];
        ASSERT_EQ(0, nwGetXYZW(a.get(), i, x));
        ASSERT_EQ(0, nwGetXYZW(b.get(), i, y));
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(x[c], y[c]);
    }
}

TEST_F(SingleOpsTest, SurfaceC0RepairDropsARowAtAFullKnot)
{
    // Six u knots at order 2 give four rows, at x = 0, 1/3, 2/3 and 1. The two rows at the double
    // knot 0.5 do not coincide, yet one is dropped all the same: three rows and the five knots
    // checked below remain.
    SurfacePtr p = Grid(2, 2, {0, 0, 0.5, 0.5, 1, 1}, {0, 0, 1, 1});
    NF_SURFACE* pz = nullptr;
    int b = -1;
    ASSERT_EQ(0, gm_MakeNbfC0Con(kCalcTol, p.get(), &b, &pz));
    SurfacePtr q(pz);
    ASSERT_EQ(b, 1);
    EXPECT_EQ(q->ucpnt, 3);
    EXPECT_EQ(q->vcpnt, 2);
    const double adExpect[5] = {0, 0, 0.5, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q->uknot[i], adExpect[i]);
    // The counter-example has a simple knot at 0.5, so there is nothing to repair and no surface
    // is handed back. pz is cleared first because it still holds the pointer that q owns.
    SurfacePtr pPlain = Grid(2, 2, {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    pz = nullptr;
    ASSERT_EQ(0, gm_MakeNbfC0Con(kCalcTol, pPlain.get(), &b, &pz));
    EXPECT_EQ(b, 0);
    EXPECT_EQ(pz, nullptr);
}

TEST_F(SingleOpsTest, CollapsedBoundaryRowsOfTheControlNet)
{
    // u-min row collapsed to the origin; the v-max row runs along the y axis.
    const double adP[16] = {0, 0, 0, 1, 0, 0, 0, 1, 1, -1, 0, 1, 1, 1, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adP, adK, adK, &pz));
    SurfacePtr p(pz);
    geotest::SetFlags(p.get(), 0);
    // The -1 presets make a flag that was not written fail its check. The poles run with v
    // fastest, so the first two, both at the origin, form the u-min row, and a[0] is its flag.
    // Each of the other three boundary rows joins two distinct points, hence the zeros.
    int a[4] = {-1, -1, -1, -1};
    ASSERT_EQ(0, gm_CheckDgnBndOfNbf(kCalcTol, p.get(), &a[0], &a[1], &a[2], &a[3]));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a[2], 0);
    EXPECT_EQ(a[3], 0);
}

} // namespace
