/*
 * Checks the isoparametric test on two bilinear surfaces whose distances can be worked out by
 * hand: a plane whose parameters are lengths, and a saddle that doubles lengths in x. Straight
 * parameter segments are run through a table of directions and tolerances; further tests cover
 * parameters outside the surface and the step codes with their log records.
 */
#include "vuq_uv/ax_IsIsoparametric2DCurve.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include <gtest/gtest.h>

namespace {

const double TOL[2] = {1e-6, 1e-12};
// Clamped knots for order 2 with two control points, giving a linear parameter from 0 to 1; both
// surface directions and the order-2 segments use them.
const double KNOT[] = {0, 0, 1, 1};

// Bilinear surface with corners in (u, v) order (0,0), (0,1), (1,0), (1,1).
NF_SURFACE* MakeBilinear(const double adCorner[12])
{
    // The corners come as x, y, z triples, while the constructor gets fours with a weight, here 1
    // throughout.
    double adCpnt[16];
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k)
            adCpnt[4 * i + k] = adCorner[3 * i + k];
        adCpnt[4 * i + 3] = 1.0;
    }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, KNOT, KNOT, &pz), 0);
    return pz;
}

// The plane z = 0 whose parameters are its lengths: S(u, v) = (u, v, 0).
NF_SURFACE* MakeUnitPlane()
{
    // v runs fastest: the second corner, (0, 1, 0), belongs to u = 0, v = 1.
    const double adCorner[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0};
    return MakeBilinear(adCorner);
}

// A twisted surface, stretched in x: S(u, v) = (2u, v, u + v - 2uv).
NF_SURFACE* MakeSaddle()
{
    // The formula gives the corners: u = 1, v = 0 yields (2, 0, 1) and u = v = 1 yields (2, 1, 0).
    // Lines of constant u or v are straight, but the surface is not flat.
    const double adCorner[] = {0, 0, 0, 0, 1, 1, 2, 0, 1, 2, 1, 0};
    return MakeBilinear(adCorner);
}

// A straight parameter-space segment, of order 2 or (elevated) 3.
NW_CURVE* MakeSegment(double u0, double v0, double u1, double v1, int iOrder = 2)
{
    NW_CURVE* pz = nullptr;
    if (iOrder == 2) {
        const double adCpnt[] = {u0, v0, 0, 1, u1, v1, 0, 1};
        EXPECT_EQ(nwStNURB2(2, 2, adCpnt, KNOT, 2, 0, &pz), 0);
    } else {
        // With the middle control point halfway between the ends, the order-3 curve traces the
        // same line at the same parameters as the order-2 one.
        const double adCpnt[] = {u0, v0, 0, 1, (u0 + u1) / 2, (v0 + v1) / 2, 0, 1, u1, v1, 0, 1};
        const double adKnot[] = {0, 0, 0, 1, 1, 1};
        EXPECT_EQ(nwStNURB2(3, 3, adCpnt, adKnot, 2, 0, &pz), 0);
    }
    return pz;
}

// Owns both objects and frees them at the end of the scope, also when an ASSERT leaves a test
// early. A copy would free them a second time, so it must not be copied.
struct Geometry {
    NF_SURFACE* pzSurface;
    NW_CURVE* pzCurve;
    ~Geometry()
    {
        nfFreNbf(&pzSurface);
        nwFreNbs(&pzCurve);
    }
};

// The premise of the table below: on this plane a model-space tolerance can be read directly as an
// offset in u or v.
TEST(IsIsoparametric, ThePlaneHasLengthsAsParameters)
{
    Geometry z{MakeUnitPlane(), nullptr};
    double adP[3];
    ASSERT_EQ(ax_sfvect(TOL, 0, 0.3, 0.7, z.pzSurface, adP, nullptr, nullptr), 0);
    EXPECT_NEAR(adP[0], 0.3, 1e-15);
    EXPECT_NEAR(adP[1], 0.7, 1e-15);
    EXPECT_NEAR(adP[2], 0.0, 1e-15);
}

TEST(IsIsoparametric, LinesOfConstantParameterAgainstDiagonals)
{
    struct Case {
        const char* acName;
        bool bSaddle;
        double adSegment[4];
        int iOrder;
        int iDirection;
        double dDistTol;
        int bIso;
    };
    // The diagonal from u = 0.2 to 0.4 has the mean 0.3 and is 0.1 away at its ends, so it fails
    // at 0.01 and passes at 0.2. The line u = 0.3 asked as v is compared with v = 0.5 and is 0.5
    // away at its ends.
    const Case azCase[] = {
        {"u = 0.3 on the plane", false, {0.3, 0, 0.3, 1}, 2, 0, 0.01, 1},
        {"u = 0.3 on the saddle", true, {0.3, 0, 0.3, 1}, 2, 0, 1e-9, 1},
        {"u = 0.3, order 3", true, {0.3, 0, 0.3, 1}, 3, 0, 1e-9, 1},
        {"u = 0.3 asked as v", false, {0.3, 0, 0.3, 1}, 2, 1, 0.01, 0},
        {"v = 0.5 on the saddle", true, {0, 0.5, 1, 0.5}, 2, 1, 1e-9, 1},
        {"v = 0.5, any other direction is v", true, {0, 0.5, 1, 0.5}, 2, 7, 1e-9, 1},
        {"diagonal", false, {0.2, 0, 0.4, 1}, 2, 0, 0.01, 0},
        {"diagonal within a coarse tolerance", false, {0.2, 0, 0.4, 1}, 2, 0, 0.2, 1},
        {"slightly slanted", false, {0.3, 0, 0.305, 1}, 2, 0, 0.01, 1},
        // On the saddle u is stretched by 2: the same slant is 0.005 away.
        {"slightly slanted, stretched", true, {0.3, 0, 0.305, 1}, 2, 0, 0.004, 0},
        {"full diagonal", false, {0, 0, 1, 1}, 2, 1, 0.01, 0},
    };
    for (const Case& c : azCase) {
        Geometry z{c.bSaddle ? MakeSaddle() : MakeUnitPlane(),
                   MakeSegment(c.adSegment[0], c.adSegment[1], c.adSegment[2], c.adSegment[3], c.iOrder)};
        // Neither 0 nor 1, so a call that left the result unwritten would not match an expected
        // value.
        int bIso = -1;
        EXPECT_EQ(ax_IsIsoparametric2DCurve(TOL, c.dDistTol, z.pzCurve, z.pzSurface, c.iDirection, &bIso), 0)
            << c.acName;
        EXPECT_EQ(bIso, c.bIso) << c.acName;
    }
}

TEST(IsIsoparametric, AParameterOutsideTheSurfaceIsClampedFirst)
{
    // u = 1.5 lies beyond the plane: both points clamp to u = 1 and agree.
    Geometry z{MakeUnitPlane(), MakeSegment(1.5, 0, 1.5, 1)};
    int bIso = -1;
    EXPECT_EQ(ax_IsIsoparametric2DCurve(TOL, 1e-9, z.pzCurve, z.pzSurface, 0, &bIso), 0);
    EXPECT_EQ(bIso, 1);
}

TEST(IsIsoparametric, FailuresReturnTheStepAndRecordTheCallee)
{
    // The log is cleared before each later call, so a match cannot come from an earlier failure.
    QrvErrorLogScope zLog;
    Geometry z{MakeUnitPlane(), MakeSegment(0.3, 0, 0.3, 1)};
    int bIso = -1;
    EXPECT_EQ(ax_IsIsoparametric2DCurve(TOL, 0.01, z.pzCurve, z.pzSurface, 0, nullptr), 1);
    EXPECT_TRUE(zLog.HasExact("ax_IsIsoparametric2DCurve", "NULL pointer"));

    zLog.Clear();
    EXPECT_EQ(ax_IsIsoparametric2DCurve(TOL, 0.01, nullptr, z.pzSurface, 0, &bIso), 11);
    EXPECT_EQ(bIso, 0);
    EXPECT_TRUE(zLog.HasExact("ax_IsIsoparametric2DCurve", "gm_GetNbcTerminals"));
    EXPECT_EQ(zLog.Top().iCode, 1); // the callee's own code

    zLog.Clear();
    // The surface is first used inside the sample loop, by the range adjustment, so a null one
    // passes the curve steps and gives 22.
    EXPECT_EQ(ax_IsIsoparametric2DCurve(TOL, 0.01, z.pzCurve, nullptr, 0, &bIso), 22);
    EXPECT_TRUE(zLog.HasExact("ax_IsIsoparametric2DCurve", "ax_sfvect"));
    EXPECT_EQ(bIso, 0);
}

} // namespace
