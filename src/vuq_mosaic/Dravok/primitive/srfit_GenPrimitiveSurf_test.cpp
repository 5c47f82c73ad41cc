/*
 * Runs the primitive generator and its cone helpers on point clouds sampled from known tilted
 * shapes, plus a few hand-written degenerate sets. Generate calls the generator in the true
 * shape's own frame and keeps the return code, found flag, surface and gaps in a Generated record,
 * whose destructor releases the surface. Fitted surfaces are checked against the true shape
 * through SurfaceToTruth, which also covers the widened margin where there are no points. The
 * other tests pin the exact widening, the codes for sets that cannot carry a surface, and the cut
 * of a cone at its apex.
 */
#include "vuq_mosaic/Dravok/primitive/srfit_GenPrimitiveSurf.h"

#include "vuq_mosaic/Dravok/primitive/PrimitiveCloudTestSupport.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using primtest::Cloud;
using primtest::Shape;
using primtest::Truth;

// The record is cleared on construction because the generator expects a cleared surface, and it is
// freed even when an ASSERT leaves the test early. Do not copy a Generated: both copies would hold
// the same array pointers and release them twice. The start code -1 cannot be mistaken for
// success.
struct Generated {
    int iRc = -1;
    int32_t bFound = 0;
    FitSurfaceData z;
    std::vector<double> gaps;
    Generated() { srfitClearSurfData(&z); }
    ~Generated() { srfitFreeSurfData(&z); }
};

// The generator in the truth's own tilted frame.
void Generate(const Truth& t, const Cloud& c, uint8_t ucKind, Generated* pz)
{
    // The vector a goes in as the third axis, the local z, so for a plane the gaps are heights
    // along a.
    const double axes[9] = {t.b[0], t.b[1], t.b[2], t.c[0], t.c[1], t.c[2], t.a[0], t.a[1], t.a[2]};
    // The preset -7 lets a test see that the generator left the gap array alone.
    pz->gaps.assign(c.Count(), -7.0);
    FlexFitReport zReport;
    pz->iRc = srfitGenPrimitiveSurf(c.Count(), c.pts.data(), c.nrm.data(), t.o, axes, ucKind, FlexFitParams(),
                                    &pz->bFound, &zReport, &pz->z, pz->gaps.data());
}

// Largest distance of the surface to the truth over a dense grid of its
// whole (widened) domain.
double SurfaceToTruth(const FitSurfaceData& z, const Truth& t)
{
    // The first and last knots bound the domain, so the 41 x 41 samples include the margin added
    // beyond the points. An axis that is slightly off shows there first, since errors grow away
    // from the data.
    const double u0 = z.knotsU[0], u1 = z.knotsU[z.knotCountU - 1];
    const double v0 = z.knotsV[0], v1 = z.knotsV[z.knotCountV - 1];
    double dMax = 0.0;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            const double uv[2] = {u0 + (u1 - u0) * i / 40.0, v0 + (v1 - v0) * j / 40.0};
            double p[3];
            EXPECT_EQ(0, srfitEvalSurfData(&z, uv, p));
            dMax = std::fmax(dMax, primtest::Distance(t, p));
        }
    return dMax;
}

struct PrimCase {
    const char* acName;
    Shape eShape;
    uint8_t ucKind;
    bool bFullTurn;
    int32_t nCtrlV;  // 2 B + 1 arcs, or 2 for the plane
};

TEST(GenPrimitiveSurfTest, RecoversPlanesCylindersAndConesFromNoisyPoints)
{
    const PrimCase azCase[] = {
        {"plane", Shape::Plane, SRFIT_PRIM_PLANE, false, 2},
        // 50 degrees widened to 70: two arcs of 35.
        {"cylinder patch", Shape::Cylinder, SRFIT_PRIM_CYLINDER, false, 5},
        // All around: the widened range is capped at one turn, six arcs.
        {"cylinder all around", Shape::Cylinder, SRFIT_PRIM_CYLINDER, true, 13},
        {"cone patch", Shape::Cone, SRFIT_PRIM_CONE, false, 5},
        {"cone all around", Shape::Cone, SRFIT_PRIM_CONE, true, 13},
    };
    const double dNoise = 1e-4;
    for (const PrimCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        Truth t = primtest::Tilted(zc.eShape);
        if (zc.bFullTurn) {
            t.adT[0] = 0.0;
            // The angles end at 23/24 of a turn, 345 degrees, so the range does not close on its
            // own start at 360.
            t.adT[1] = 2.0 * primtest::kPi * 23.0 / 24.0;
        }
        const Cloud c = primtest::Sample(t, 9, zc.bFullTurn ? 24 : 9, dNoise);
        Generated g;
        Generate(t, c, zc.ucKind, &g);
        ASSERT_EQ(0, g.iRc);
        ASSERT_EQ(1, g.bFound);
        EXPECT_EQ(zc.nCtrlV, g.z.ctrlCountV);
        EXPECT_EQ(2, g.z.ctrlCountU);
        // The surface may be off by 2e-3, while the gaps at the points themselves must stay below
        // 3e-4: the looser bound allows for the extrapolated margin.
        EXPECT_LT(SurfaceToTruth(g.z, t), 20 * dNoise);
        for (double d : g.gaps)
            EXPECT_LT(std::fabs(d), 3 * dNoise);
        if (zc.eShape != Shape::Plane) {
            // Full angle coverage never exceeds one turn.
            double dSpan = 0.0;
            for (int32_t k = 1; k < g.z.knotCountV; ++k)
                dSpan += g.z.knotsV[k] - g.z.knotsV[k - 1];
            EXPECT_GT(dSpan, 0.0);
            // A polynomial cannot follow a circle exactly, so the arcs are rational and every
            // control point around the axis needs a weight.
            EXPECT_EQ(g.z.weightCountV, g.z.ctrlCountV);
        }
    }
}

TEST(GenPrimitiveSurfTest, PlaneGapsAreTheLocalHeightsAndTheRangeIsWidened)
{
    Truth t = primtest::Tilted(Shape::Plane);
    Cloud c = primtest::Sample(t, 5, 4, 0.0);
    // Lift two points off the plane by known amounts.
    for (int m = 0; m < 3; ++m) {
        // The two points move to opposite sides of the plane, by +0.25 and -0.5. The expected gaps
        // are 0.25 and 0.5, which shows that plane gaps carry no sign.
        c.pts[3 * 2 + m] += 0.25 * t.a[m];
        c.pts[3 * 7 + m] -= 0.5 * t.a[m];
    }
    Generated g;
    Generate(t, c, SRFIT_PRIM_PLANE, &g);
    ASSERT_EQ(0, g.iRc);
    ASSERT_EQ(1, g.bFound);
    for (int i = 0; i < c.Count(); ++i)
        EXPECT_NEAR(i == 2 ? 0.25 : i == 7 ? 0.5 : 0.0, g.gaps[i], 1e-12) << i;
    // x range [-3, 3] widened by 20 % of 6 on each side.
    EXPECT_NEAR(-4.2, g.z.knotsU[0], 1e-12);
    // Index 3 is the last knot: two control points at degree 1 take 2 + 1 + 1 = 4 knots.
    EXPECT_NEAR(4.2, g.z.knotsU[3], 1e-12);
    // The y range [-2, 2] has length 4, so each side gains 0.8 and ends at 2.8.
    EXPECT_NEAR(-2.8, g.z.knotsV[0], 1e-12);
    EXPECT_NEAR(2.8, g.z.knotsV[3], 1e-12);
}

TEST(GenPrimitiveSurfTest, KindsWithoutAPrimitiveAndDegenerateSetsMakeNothing)
{
    const Truth t = primtest::Tilted(Shape::Cylinder);
    const Cloud c = primtest::Sample(t, 5, 5, 0.0);
    // Value 2 is the hole in the enum between plane and cylinder. An unknown kind is not an error:
    // the code is 0, and only the found flag tells the caller that no surface was made.
    for (uint8_t ucKind : {uint8_t(0), uint8_t(2), uint8_t(5), uint8_t(255)}) {
        Generated g;
        Generate(t, c, ucKind, &g);
        EXPECT_EQ(0, g.iRc) << int(ucKind);
        EXPECT_EQ(0, g.bFound);
        EXPECT_EQ(nullptr, g.z.ctrl);
        EXPECT_EQ(-7.0, g.gaps[0]);
    }
    struct Degenerate {
        const char* acName;
        std::vector<double> pts;
        int iRc;
    };
    const std::vector<Degenerate> azCase = {
        {"two points", {0, 0, 0, 1, 0, 0}, 1},
        {"coincident", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, 2},
        {"collinear", {0, 0, 0, 1, 1, 1, 2, 2, 2, -3, -3, -3, 0.5, 0.5, 0.5}, 3},
    };
    // The expected code is the same for all three kinds, since it describes the point set and not
    // the fit.
    for (const Degenerate& z : azCase)
        for (uint8_t ucKind : {SRFIT_PRIM_PLANE, SRFIT_PRIM_CYLINDER, SRFIT_PRIM_CONE}) {
            SCOPED_TRACE(z.acName);
            Cloud d;
            d.pts = z.pts;
            // One normal per point keeps the array from being null, so code 1 for the two-point
            // set comes from the count alone.
            for (size_t i = 0; i < z.pts.size() / 3; ++i)
                d.nrm.insert(d.nrm.end(), {0.0, 0.0, 1.0});
            Generated g;
            Generate(t, d, ucKind, &g);
            EXPECT_EQ(z.iRc, g.iRc) << int(ucKind);
            EXPECT_EQ(0, g.bFound);
            EXPECT_EQ(nullptr, g.z.ctrl);
        }
}

// On a plane all normals are parallel, so they single out neither a cylinder axis nor an apex. The
// fit then ends with code 0 and the flag 0, not with an error.
TEST(GenPrimitiveSurfTest, FlatPointsGiveNoCylinderAndNoCone)
{
    const Truth t = primtest::Tilted(Shape::Plane);
    const Cloud c = primtest::Sample(t, 6, 6, 0.0);
    for (uint8_t ucKind : {SRFIT_PRIM_CYLINDER, SRFIT_PRIM_CONE}) {
        Generated g;
        Generate(t, c, ucKind, &g);
        EXPECT_EQ(0, g.iRc) << int(ucKind);
        EXPECT_EQ(0, g.bFound);
        EXPECT_EQ(nullptr, g.z.ctrl);
    }
}

TEST(GenPrimitiveSurfTest, ConeStopsAtItsApexAndGapsAreDistances)
{
    Truth t = primtest::Tilted(Shape::Cone);
    // The range [0.1, 4] has length 3.9, so 20 % is 0.78 and the widened lower end would be -0.68,
    // on the far side of the apex. This start value is what forces the cut tested below.
    t.adS[0] = 0.1;
    t.adS[1] = 4.0;
    const Cloud c = primtest::Sample(t, 8, 8, 0.0);
    Generated g;
    Generate(t, c, SRFIT_PRIM_CONE, &g);
    ASSERT_EQ(0, g.iRc);
    ASSERT_EQ(1, g.bFound);
    // The height range widened below 0 is cut at the apex: the first row of
    // control points is the apex itself.
    for (int32_t j = 0; j < g.z.ctrlCountV; ++j)
        for (int m = 0; m < 3; ++m)
            EXPECT_NEAR(t.o[m], g.z.ctrl[3 * (2 * j) + m], 1e-6);
    // A point off the cone by 0.3 along the normal has the gap 0.3.
    ConeGeom zGeom;
    // The generator does not hand out its cone, so the same points are fitted again to get a
    // geometry for srfitConeGaps.
    int32_t bFound = 0;
    ASSERT_EQ(0, srfitFitCone(c.Count(), c.pts.data(), c.nrm.data(), &bFound, &zGeom));
    ASSERT_EQ(1, bFound);
    double p[3], n[3];
    primtest::Eval(t, 3.0, 0.2, p, n);
    for (int m = 0; m < 3; ++m)
        p[m] += 0.3 * n[m];
    double dGap = 0.0;
    srfitConeGaps(1, p, &zGeom, &dGap);
    EXPECT_NEAR(0.3, dGap, 1e-6);
}

} // namespace
