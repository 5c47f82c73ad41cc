/*
 * Runs the collapsed-side test and the closure test over the same set of surfaces, then checks how
 * both refuse bad input. Bilinear builds flat patches from four corners, where a side collapses
 * when two corners are equal, and Revolved builds rings and spheres by turning an arc about z. The
 * two properties are tested together because neither implies the other.
 */
#include "nurbs/construction/nfCkDgNf.h"

#include "nurbs/construction/nfCkCycl.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;

class SurfaceSideTest : public evaltest::EvalTest {};

// In Pij, i is the u index and j the v index. P00 and P01 therefore make up side u0, and P00 and
// P10 side v0.
SurfacePtr Bilinear(const evaltest::V3& P00, const evaltest::V3& P01, const evaltest::V3& P10,
                    const evaltest::V3& P11)
{
    return evaltest::MakeSurface(2, 2, 2, 2,
                                 {{P00[0], P00[1], P00[2], 1}, {P01[0], P01[1], P01[2], 1},
                                  {P10[0], P10[1], P10[2], 1}, {P11[0], P11[1], P11[2], 1}},
                                 {0, 0, 1, 1}, {0, 0, 1, 1});
}

// An arc of radius r about (c, 0, 0) in the xz plane, from angle a0 to a1,
// turned about z.
SurfacePtr Revolved(double c, double r, double a0, double a1, double dTurn)
{
    // The vectors u and v carry the radius as their length; angle 0 points along x and pi / 2
    // along z.
    const double adC[3] = {c, 0, 0}, u[3] = {r, 0, 0}, v[3] = {0, 0, r}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&evaltest::kTol, adC, u, v, a0, a1, &pz));
    CurvePtr arc(pz);
    NF_SURFACE* ps = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&evaltest::kTol, o, z, dTurn, arc.get(), &ps));
    return SurfacePtr(ps);
}

TEST_F(SurfaceSideTest, CollapsedSidesAndClosedDirectionsAreFound)
{
    // The sphere's u sides shrink to points at z = -2 and z = 2, yet these are 4 apart, so u stays
    // open. The torus closes in both directions without a collapsed side.
    const struct {
        const char* acCase;
        // Each surface is made inside the loop, under the trace, so that a failure while building
        // it names its case too.
        SurfacePtr (*pfnMake)();
        int aiDeg[4];  // u0, u1, v0, v1
        int bU, bV;
    } aCase[] = {
        {"rectangle", [] { return Bilinear({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}); }, {0, 0, 0, 0}, 0, 0},
        // Column u index 0 is one point; so is row v index 1.
        {"triangle, u0 collapsed", [] { return Bilinear({0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}); },
         {1, 0, 0, 0}, 0, 0},
        {"triangle, v1 collapsed", [] { return Bilinear({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, 1, 0}); },
         {0, 0, 0, 1}, 0, 0},
        {"torus", [] { return Revolved(3, 1, 0, 2 * M_PI, 2 * M_PI); }, {0, 0, 0, 0}, 1, 1},
        {"ring half way round", [] { return Revolved(3, 1, 0, 2 * M_PI, M_PI); }, {0, 0, 0, 0}, 1, 0},
        // A meridian from pole to pole: both u sides collapse.
        {"sphere", [] { return Revolved(0, 2, -M_PI / 2, M_PI / 2, 2 * M_PI); }, {1, 1, 0, 0}, 0, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        int aiDeg[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, nfCkDgNf(&evaltest::kTol, s.get(), &aiDeg[0], &aiDeg[1], &aiDeg[2], &aiDeg[3]));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.aiDeg[k], aiDeg[k]) << "side " << k;
        int bU = -1, bV = -1;
        ASSERT_EQ(0, nfCkCycl(&evaltest::kTol, s.get(), &bU, &bV));
        EXPECT_EQ(c.bU, bU);
        EXPECT_EQ(c.bV, bV);
    }
}

TEST_F(SurfaceSideTest, ZeroWeightsAndMissingSurfacesAreRefused)
{
    SurfacePtr s = Bilinear({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0});
    s->cpnt[4 * 2 + 3] = 0.0;  // weight of point (0, 1), stored u fastest: the second of side u0
    int d = -1;
    // Side u0 comes first with code base 0, and a point after the first adds 3. One variable can
    // serve all four outputs because none of them may be written.
    EXPECT_EQ(3, nfCkDgNf(&evaltest::kTol, s.get(), &d, &d, &d, &d));
    EXPECT_EQ("weight of ctrl pnt is almost zero", evaltest::TopError().comment);
    EXPECT_EQ(-1, d);
    EXPECT_EQ(1, nfCkCycl(&evaltest::kTol, nullptr, &d, &d));
    EXPECT_EQ("illegal inputs ( surfp )", evaltest::TopError().comment);
}

} // namespace
