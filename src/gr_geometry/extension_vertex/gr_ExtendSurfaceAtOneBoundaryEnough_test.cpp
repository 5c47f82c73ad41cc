// Extension at one boundary until enough, and the cut-back where the side
// boundary curves of an extension meet, on nets worked out by hand.
#include "gr_geometry/extension_vertex/gr_ExtendSurfaceAtOneBoundaryEnough.h"

#include "gr_geometry/extension_vertex/ExtendTestSupport.h"
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using namespace grtest;

const double kDist = 1e-4, kAngle = 0.5;

// The straight lines from a to b (u) swept between y-offsets of the two
// side rows: row j of the bilinear net runs from aa[j] to bb[j].
SurfacePtr Ruled(const V3& a0, const V3& b0, const V3& a1, const V3& b1)
{
    return GridSurface(
        2, 2,
        [&](int i, int j) {
            const V3& p = j == 0 ? (i == 0 ? a0 : b0) : (i == 0 ? a1 : b1);
            return V4{p[0], p[1], p[2], 1.0};
        },
        2, 2);
}

// Quarter cylinder of radius r about the z axis from angle 0 (u = 0) to
// 90 degrees (u = 1), 0 <= z <= h along v.
SurfacePtr QuarterCylinder(double r, double h)
{
    const double w = std::sqrt(0.5);
    const V4 aArc[3] = {{r, 0, 0, 1}, {r, r, 0, w}, {0, r, 0, 1}};
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({aArc[i][0], aArc[i][1], h * j, aArc[i][3]});
    SurfacePtr pz = MakeSurface(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    pz->type = 0;
    return pz;
}

// A flat patch sets no curvature limit and is taken for a plane, which is
// extended exactly by the full length (ratio -1: an analytic extension);
// the old surface sits unchanged on the far share of the new range.
TEST(ExtendAtOneBoundaryEnough, FlatPatchReachesTheLengthAtEachBoundary)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (int nOrd : {2, 4})
        for (int iBnd = 1; iBnd <= 4; ++iBnd) {
            SCOPED_TRACE(testing::Message() << "order " << nOrd << " boundary " << iBnd);
            SurfacePtr pz = FlatPatch(nOrd);
            NF_SURFACE* pzOut = nullptr;
            double dRatio = 0.0;
            ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), iBnd, 1.0, 0,
                                                             &pzOut, &dRatio));
            SurfacePtr pzExt(pzOut);
            ASSERT_NE(nullptr, pzOut);
            EXPECT_DOUBLE_EQ(-1.0, dRatio);
            const double dSide = iBnd <= 2 ? 4.0 : 2.0;
            const double r = 1.0 / (dSide + 1.0);
            double dOver = 0.0;
            switch (iBnd) {
            case 1: dOver = -At(pzOut, 0.0, 0.5)[0]; break;
            case 2: dOver = At(pzOut, 1.0, 0.5)[0] - 4.0; break;
            case 3: dOver = -At(pzOut, 0.5, 0.0)[1]; break;
            default: dOver = At(pzOut, 0.5, 1.0)[1] - 2.0; break;
            }
            EXPECT_NEAR(1.0, dOver, 1e-6);
            for (double s : {0.0, 0.4, 1.0})
                for (double t : {0.0, 0.7, 1.0}) {
                    double eu = s, ev = t;
                    switch (iBnd) {
                    case 1: eu = r + s * (1 - r); break;
                    case 2: eu = s * (1 - r); break;
                    case 3: ev = r + t * (1 - r); break;
                    default: ev = t * (1 - r); break;
                    }
                    const V3 a = At(pz.get(), s, t), b = At(pzOut, eu, ev);
                    EXPECT_LT(Dist(a.data(), b.data()), 1e-6);
                }
        }
}

// A pole boundary and a boundary of a closed direction are not extended.
TEST(ExtendAtOneBoundaryEnough, PoleAndClosedDirectionGiveAnUnextendedCopy)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pzTriangle = GridSurface(
        2, 2, [](int i, int j) { return i == 0 ? V4{0, 1, 0, 1} : V4{4.0, 2.0 * j, 0, 1}; }, 2, 2);
    // A full cylinder: the exact circle along u, closed in u.
    CurvePtr pzCircle = Circle(2.0);
    std::vector<V4> v;
    for (int i = 0; i < pzCircle->ncpnt; ++i)
        for (int j = 0; j < 2; ++j) {
            const double* p = pzCircle->cpnt + 4 * i;
            v.push_back({p[0] / p[3], p[1] / p[3], 3.0 * j, p[3]});
        }
    std::vector<double> vdU(pzCircle->knot, pzCircle->knot + pzCircle->mord + pzCircle->ncpnt);
    SurfacePtr pzTube = MakeSurface(3, 2, pzCircle->ncpnt, 2, v, vdU, {0, 0, 1, 1});
    struct Skip {
        const char* name;
        NF_SURFACE* pz;
        int iBnd;
    } const kSkips[] = {{"pole", pzTriangle.get(), 1}, {"closed u start", pzTube.get(), 1},
                        {"closed u end", pzTube.get(), 2}};
    for (const Skip& c : kSkips) {
        SCOPED_TRACE(c.name);
        NF_SURFACE* pzOut = nullptr;
        double dRatio = -1.0;
        ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, c.pz, c.iBnd, 1.0, 0, &pzOut,
                                                         &dRatio));
        SurfacePtr pzCopy(pzOut);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_NE(c.pz, pzOut);
        EXPECT_DOUBLE_EQ(0.0, dRatio);
        EXPECT_TRUE(SameNet(c.pz, pzOut));
    }
    // The tube still extends along its axis.
    NF_SURFACE* pzOut = nullptr;
    double dRatio = -1.0;
    ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pzTube.get(), 4, 1.0, 0, &pzOut,
                                                     &dRatio));
    SurfacePtr pzLonger(pzOut);
    EXPECT_NE(0.0, dRatio);
    EXPECT_GT(At(pzOut, 0.3, 1.0)[2], 3.0 + 1.0 - kDist);
}

TEST(ExtendAtOneBoundaryEnough, IllegalBoundaryCodes)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pz = FlatPatch(2);
    NF_SURFACE* pzOut = nullptr;
    for (int iBnd : {0, 5, -1}) {
        EXPECT_EQ(12, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), iBnd, 1.0, 0, &pzOut,
                                                          nullptr));
        EXPECT_EQ(nullptr, pzOut);
    }
    EXPECT_EQ(1, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 1.0, 0, nullptr,
                                                     nullptr));
    SurfacePtr pzOther = FlatPatch(2);
    NF_SURFACE* pzExt = pzOther.release();
    for (int iBnd : {0, 5})
        EXPECT_EQ(5, gr_AvoidSelfIntersectionSurfaceAfterExtension(&zCtx, kTol3, kDist, kAngle, iBnd, 0, pz.get(), 0,
                                                                    -1, 0.2, &pzExt));
    EXPECT_EQ(1, gr_AvoidSelfIntersectionSurfaceAfterExtension(&zCtx, kTol3, kDist, kAngle, 1, 0, pz.get(), 0, -1,
                                                                0.2, nullptr));
    nfFreNbf(&pzExt);
    erClear();
}

// The angle of a point about the z axis in [0, 2 pi).
double Angle(const V3& p)
{
    const double a = std::atan2(p[1], p[0]);
    return a < 0 ? a + 2 * M_PI : a;
}

// Across the curved direction of a cylinder of radius r the length given
// to the driver is capped at pi/3 r, where the arc turns by 60 degrees,
// however much more is asked. Still short of a long request, the extended
// surface is extended once more by the same length. Taken for a cylinder,
// the surface is extended exactly.
TEST(ExtendAtOneBoundaryEnough, CurvatureLimitsTheExtension)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    const double r = 2.0, dCap = M_PI / 3 * r;
    SurfacePtr pz = QuarterCylinder(r, 3.0);
    struct Request {
        double dLength, dTurn;
    } const kRequests[] = {{3.0, M_PI / 3}, {10.0, 2 * M_PI / 3}};
    for (const Request& c : kRequests) {
        SCOPED_TRACE(c.dLength);
        NF_SURFACE* pzOut = nullptr;
        double dRatio = 0.0;
        ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, c.dLength, 0,
                                                         &pzOut, &dRatio));
        SurfacePtr pzExt(pzOut);
        ASSERT_NE(nullptr, pzOut);
        for (double v : {0.0, 0.5, 1.0}) {
            const V3 p = At(pzOut, 1.0, v);
            EXPECT_NEAR(r, std::hypot(p[0], p[1]), 1e-6);
            EXPECT_NEAR(3.0 * v, p[2], 1e-6);
            EXPECT_NEAR(M_PI / 2 + c.dTurn, Angle(p), 1e-6);
            // The start of the arc stays.
            const V3 q = At(pzOut, 0.0, v);
            EXPECT_NEAR(0.0, Angle(q), 1e-6);
        }
    }
    // The single extension is the driver's for the capped length.
    NF_SURFACE* pzDirect = nullptr;
    double dUsed = 0.0;
    ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, dCap, -1.0, 0, 0, 1, &pzDirect, nullptr,
                                   nullptr, &dUsed, nullptr));
    SurfacePtr pzOnce(pzDirect);
    EXPECT_NEAR(dCap, dUsed, 1e-12);
    EXPECT_NEAR(M_PI / 2 + M_PI / 3, Angle(At(pzDirect, 1.0, 0.0)), 1e-6);
}

// Kept as a NURBS surface (G1 continuity kept: no analytic form is tried),
// the arc is extrapolated; asked for 10 it is extended twice, and the ratio
// names the share of both extensions: the old arc end lies at 1 - ratio.
TEST(ExtendAtOneBoundaryEnough, TwiceExtrapolatedArcKeepsItsRatio)
{
    const ToleranceScope zScope;
    GrgGeometryRoutines zCtx(nullptr);
    zCtx.KEEP_G1_CONTINUITY = 1;
    const double r = 2.0;
    SurfacePtr pz = QuarterCylinder(r, 3.0);
    NF_SURFACE* pzOut = nullptr;
    double dOnce = 0.0, dTwice = 0.0;
    ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 3.0, 0, &pzOut, &dOnce));
    SurfacePtr pzOnce(pzOut);
    ASSERT_EQ(0,
              gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 10.0, 0, &pzOut, &dTwice));
    SurfacePtr pzTwice(pzOut);
    ASSERT_GT(dOnce, 0.0);
    EXPECT_GT(dTwice, dOnce);
    for (const auto& c : {std::make_pair(pzOnce.get(), dOnce), std::make_pair(pzTwice.get(), dTwice)}) {
        const V3 p = At(c.first, 1.0, 0.0), q = At(c.first, 1.0 - c.second, 0.0);
        EXPECT_NEAR(r, std::hypot(p[0], p[1]), 1e-6);
        EXPECT_NEAR(0.0, q[0], 1e-6);
        EXPECT_NEAR(r, q[1], 1e-6);
    }
    EXPECT_GT(Angle(At(pzTwice.get(), 1.0, 0.0)), Angle(At(pzOnce.get(), 1.0, 0.0)) + 1e-3);
}

// Side rows that cross at u = 0.1: a bow tie whose crossing lies in an
// extension taking 0.3 of the range is cut there; one whose extension is
// only 0.05 of the range is kept.
TEST(AvoidSelfIntersectionAfterExtension, CutsWhereTheSideCurvesMeetInTheExtension)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    // Row v = 0 runs straight from (0, 0.1) to (10, -0.9), row v = 1 is its
    // mirror image: they cross at (1, 0), u = 0.1.
    const auto Row0 = [](double u) { return V3{10 * u, -(u - 0.1), 0}; };
    const auto Row1 = [](double u) { return V3{10 * u, (u - 0.1), 0}; };
    SurfacePtr pzBefore = Ruled(Row0(0.3), Row0(1.0), Row1(0.3), Row1(1.0));
    for (double dRatio : {0.3, 0.05}) {
        SCOPED_TRACE(dRatio);
        NF_SURFACE* pzExt = Ruled(Row0(0.0), Row0(1.0), Row1(0.0), Row1(1.0)).release();
        NF_SURFACE* const pzOld = pzExt;
        ASSERT_EQ(0, gr_AvoidSelfIntersectionSurfaceAfterExtension(&zCtx, kTol3, kDist, kAngle, 1, 0, pzBefore.get(),
                                                                    0, -1, dRatio, &pzExt));
        SurfacePtr pzKeep(pzExt);
        if (dRatio > 0.1) {
            EXPECT_NE(pzOld, pzExt);
            // The new u = 0 boundary is the crossing point, the far end unchanged.
            for (double v : {0.0, 0.5, 1.0}) {
                const V3 p = At(pzExt, 0.0, v), e = At(pzExt, 1.0, v);
                EXPECT_NEAR(1.0, p[0], 1e-6);
                EXPECT_NEAR(0.0, p[1], 1e-6);
                EXPECT_NEAR(10.0, e[0], 1e-9);
            }
        } else {
            EXPECT_EQ(pzOld, pzExt);
            EXPECT_NEAR(0.0, At(pzExt, 0.0, 0.0)[0], 1e-12);
        }
    }
}

// A trapezoid whose sides would meet 2 beyond boundary 1: asked for 3, the
// extension is cut back to the apex.
TEST(ExtendAtOneBoundaryEnough, ExtensionPastTheMeetingOfItsSidesIsCutBack)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    // Sides y = -1 - x/2 and y = 1 + x/2 in z = 0; the middle row is lifted
    // so that the net is no plane (a plane would be rebuilt from its form).
    SurfacePtr pz = GridSurface(
        2, 3,
        [](int i, int j) {
            const double x = 4.0 * i, h = 1.0 + x / 2;
            return V4{x, (j - 1) * h, j == 1 ? 0.5 : 0.0, 1.0};
        },
        2, 3);
    NF_SURFACE* pzOut = nullptr;
    double dRatio = -1.0;
    ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 3.0, 0, &pzOut,
                                                     &dRatio));
    SurfacePtr pzExt(pzOut);
    ASSERT_NE(nullptr, pzOut);
    for (double v : {0.0, 0.5, 1.0}) {
        const V3 p = At(pzOut, 0.0, v);
        EXPECT_NEAR(-2.0, p[0], 1e-5);
        EXPECT_NEAR(0.0, p[1], 1e-5);
        if (v != 0.5) {
            EXPECT_NEAR(0.0, p[2], 1e-9);
        }
        const V3 e = At(pzOut, 1.0, v), f = At(pz.get(), 1.0, v);
        EXPECT_LT(Dist(e.data(), f.data()), 1e-9);
        // The ratio is the share of the kept extension: the old boundary there.
        const V3 g = At(pzOut, dRatio, v), h = At(pz.get(), 0.0, v);
        EXPECT_LT(Dist(g.data(), h.data()), 1e-6);
    }
}

// A full cone (closed in u) extended along its axis past the apex: the
// generators at u = 0 and at the middle of u, the far side of the closed
// direction, cross at the apex, and the extension is cut back there.
TEST(ExtendAtOneBoundaryEnough, ConeExtendedPastItsApexIsCutAtTheApex)
{
    const ToleranceScope zScope;
    GrgGeometryRoutines zCtx(nullptr);
    // Kept as a NURBS surface, so that it is extrapolated.
    zCtx.KEEP_G1_CONTINUITY = 1;
    CurvePtr pzCircle = Circle(1.0);
    std::vector<V4> v;
    for (int i = 0; i < pzCircle->ncpnt; ++i)
        for (int j = 0; j < 2; ++j) {
            const double* p = pzCircle->cpnt + 4 * i;
            const double r = j == 0 ? 2.0 : 1.0;
            v.push_back({r * p[0] / p[3], r * p[1] / p[3], 1.0 * j, p[3]});
        }
    std::vector<double> vdU(pzCircle->knot, pzCircle->knot + pzCircle->mord + pzCircle->ncpnt);
    SurfacePtr pzCone = MakeSurface(3, 2, pzCircle->ncpnt, 2, v, vdU, {0, 0, 1, 1});
    pzCone->type = 0;
    NF_SURFACE* pzOut = nullptr;
    double dRatio = -1.0;
    ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pzCone.get(), 4, 3.0, 0, &pzOut,
                                                     &dRatio));
    SurfacePtr pzExt(pzOut);
    ASSERT_NE(nullptr, pzOut);
    for (double u : {0.0, 0.25, 0.5, 0.8}) {
        const V3 p = At(pzOut, u, 1.0), q = At(pzOut, u, 0.0), o = At(pzCone.get(), u, 0.0);
        EXPECT_NEAR(0.0, std::hypot(p[0], p[1]), 1e-4);
        EXPECT_NEAR(2.0, p[2], 1e-4);
        EXPECT_LT(Dist(q.data(), o.data()), 1e-9);
    }
    // The share of the kept extension: the old top circle there.
    const V3 t = At(pzOut, 0.0, 1.0 - dRatio);
    EXPECT_NEAR(1.0, std::hypot(t[0], t[1]), 1e-6);
    EXPECT_NEAR(1.0, t[2], 1e-6);
}

// The last u span of this flat net is a hundredth of the range but ten of
// the eleven units long, so the extrapolation there grows by
// 0.7 L / 11 * 1000, about 63.6 L. Asked for 1, the length is quartered
// until the growth falls below five times that: 1/4 still gives 15.9, 1/16
// gives 3.98, which is kept, being more than the length asked for.
TEST(ExtendAtOneBoundaryEnough, OverlongExtensionIsShortenedUntilBelowFiveTimesTheLength)
{
    const ToleranceScope zScope;
    GrgGeometryRoutines zCtx(nullptr);
    zCtx.KEEP_G1_CONTINUITY = 1;
    const double ax[3] = {0, 1, 11};
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({ax[i], 2.0 * j, 0, 1});
    SurfacePtr pz = MakeSurface(2, 2, 3, 2, v, {0, 0, 0.99, 1, 1}, {0, 0, 1, 1});
    pz->type = 0;
    NF_SURFACE* pzOut = nullptr;
    double dRatio = -1.0;
    ASSERT_EQ(0, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 1.0, 0, &pzOut,
                                                     &dRatio));
    SurfacePtr pzExt(pzOut);
    ASSERT_NE(nullptr, pzOut);
    const double dU = 0.7 / 16 / 11, dGrowth = dU * 1000;
    EXPECT_NEAR(dU / (1 + dU), dRatio, 1e-9);
    for (double s : {0.0, 1.0}) {
        const V3 p = At(pzOut, 1.0, s), q = At(pzOut, 1.0 - dRatio, s);
        EXPECT_NEAR(11.0 + dGrowth, p[0], 1e-6);
        EXPECT_NEAR(2.0 * s, p[1], 1e-9);
        EXPECT_NEAR(11.0, q[0], 1e-6);
    }
}

// The side row v = 0 is a polyline whose second leg crosses its first at
// (1, 0): a self-intersecting compared curve makes the result -1, whether
// short ones are tolerated or not (this one is long), and the extension
// itself then gives -1 with no surface.
TEST(AvoidSelfIntersectionAfterExtension, SelfIntersectingSideCurveGivesMinusOne)
{
    const ToleranceScope zScope;
    GrgGeometryRoutines zCtx(nullptr);
    zCtx.KEEP_G1_CONTINUITY = 1;
    const V3 aRow[4] = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, -1, 0}};
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({aRow[i][0], aRow[i][1] + 3.0 * j, 1.0 * j, 1.0});
    SurfacePtr pz = MakeSurface(2, 2, 4, 2, v, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}, {0, 0, 1, 1});
    pz->type = 0;
    for (int bShortOk : {0, 1}) {
        SurfacePtr pzExt = MakeSurface(2, 2, 4, 2, v, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}, {0, 0, 1, 1});
        NF_SURFACE* pzKeep = pzExt.get();
        NF_SURFACE* pzIo = pzKeep;
        EXPECT_EQ(-1, gr_AvoidSelfIntersectionSurfaceAfterExtension(&zCtx, kTol3, kDist, kAngle, 1, bShortOk, pz.get(),
                                                                     0, -1, 0.2, &pzIo))
            << bShortOk;
        EXPECT_EQ(pzKeep, pzIo);
    }
    NF_SURFACE* pzOut = nullptr;
    double dRatio = 7.0;
    EXPECT_EQ(-1, gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 0.5, 0, &pzOut,
                                                      &dRatio));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_DOUBLE_EQ(7.0, dRatio);
    erClear();
}

} // namespace

namespace {

// A flat net typed as a cone or sphere: its form cannot be attached nor its
// rotation decided. The result is no cone or sphere; the caller's surface
// keeps its type and its undecided flag.
TEST(ExtendAtOneBoundaryEnough, UndecidedRotationLeavesTheCallersTypeAlone)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (int iType : {3, 4}) {
        SCOPED_TRACE(iType);
        SurfacePtr pz = FlatPatch(2);
        pz->type = iType;
        pz->rotprm = -1;
        NF_SURFACE* pzOut = nullptr;
        double dRatio = 0.0;
        const int iRc =
            gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 0.5, 0, &pzOut, &dRatio);
        SurfacePtr pzExt(pzOut);
        erClear();
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(iType, pz->type);
        EXPECT_EQ(-1, pz->rotprm);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_NE(iType, pzOut->type);
    }
}

} // namespace
