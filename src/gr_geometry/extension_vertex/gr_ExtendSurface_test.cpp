// The surface extension driver, its extension lines and planar patch, and
// the fold test, on flat and curved nets worked out by hand.
#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"

#include "gr_geometry/extension_vertex/ExtendTestSupport.h"
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ExtendCone.h"
#include "gr_geometry/extension_vertex/gr_ExtendCylinder.h"
#include "gr_geometry/extension_vertex/gr_ExtendPlane.h"
#include "gr_geometry/extension_vertex/gr_ExtendRevolution.h"
#include "gr_geometry/extension_vertex/gr_ExtendSphere.h"
#include "gr_geometry/extension_vertex/gr_ExtendTabCyl.h"
#include "gr_geometry/extension_vertex/gr_ExtendTorus.h"
#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "gr_geometry/extension_vertex/gr_JudgeExtendPosition.h"
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace grtest;

const double kDist = 1e-4, kAngle = 0.5;

// Where the point (u, v) of the unextended surface lies on a surface
// extended at iBnd whose extension takes the share r of the unit range.
void Mapped(int iBnd, double r, double u, double v, double* pu, double* pv)
{
    *pu = u;
    *pv = v;
    switch (iBnd) {
    case 1: *pu = r + u * (1 - r); break;
    case 2: *pu = u * (1 - r); break;
    case 3: *pv = r + v * (1 - r); break;
    default: *pv = v * (1 - r); break;
    }
}

// How far the new boundary iBnd lies outside the rectangle.
double Overhang(int iBnd, const NF_SURFACE* pz)
{
    switch (iBnd) {
    case 1: return -At(pz, 0.0, 0.5)[0];
    case 2: return At(pz, 1.0, 0.5)[0] - 4.0;
    case 3: return -At(pz, 0.5, 0.0)[1];
    default: return At(pz, 0.5, 1.0)[1] - 2.0;
    }
}

struct Case {
    const char* name;
    int iOrd;
    int iBnd;
};

const Case kCases[] = {
    {"bilinear u0", 2, 1}, {"bilinear u1", 2, 2}, {"bilinear v0", 2, 3}, {"bilinear v1", 2, 4},
    {"bicubic u0", 4, 1},  {"bicubic u1", 4, 2},  {"bicubic v0", 4, 3},  {"bicubic v1", 4, 4},
};

// Extrapolation by length: the library turns a length into 0.7 of it over
// the longest control row, so a flat patch grows by 0.7 of the length.
TEST(ExtendSurfaceDriver, FlatPatchExtrapolatesAtEachBoundary)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SurfacePtr pz = FlatPatch(c.iOrd);
        NF_SURFACE* pzOut = nullptr;
        int iPlanar = -1, iFolded = -1;
        double dUsed = 0.0, dRatio = 0.0;
        ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), c.iBnd, 1.0, -1.0,
                                       GR_EXTEND_EXTRAPOLATE, 0, 0, &pzOut, &iPlanar, &iFolded, &dUsed, &dRatio));
        SurfacePtr pzExt(pzOut);
        EXPECT_EQ(0, iPlanar);
        EXPECT_EQ(0, iFolded);
        EXPECT_NEAR(0.7, dUsed, 1e-9);
        EXPECT_NEAR(0.7, Overhang(c.iBnd, pzExt.get()), 1e-9);
        // The side that takes the extension: 0.7 of 4 or of 2.
        EXPECT_NEAR(c.iBnd <= 2 ? 0.7 / 4.7 : 0.7 / 2.7, dRatio, 1e-9);
        for (double u : {0.0, 0.3, 1.0})
            for (double v : {0.0, 0.6, 1.0}) {
                double eu = 0, ev = 0;
                Mapped(c.iBnd, dRatio, u, v, &eu, &ev);
                const V3 a = At(pz.get(), u, v), b = At(pzExt.get(), eu, ev);
                EXPECT_LT(Dist(a.data(), b.data()), 1e-9);
            }
        // The input is not touched.
        EXPECT_DOUBLE_EQ(0.0, pz->uknot[0]);
    }
}

// A planar patch continues the net along its boundary legs by the full
// length, joined to the surface.
TEST(ExtendSurfaceDriver, PlanarPatchAddsTheFullLength)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SurfacePtr pz = FlatPatch(c.iOrd);
        NF_SURFACE* pzOut = nullptr;
        int iPlanar = -1, iFolded = -1;
        double dUsed = 0.0, dRatio = 0.0;
        ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), c.iBnd, 1.5, -1.0, GR_EXTEND_PLANAR, 0, 0,
                                       &pzOut, &iPlanar, &iFolded, &dUsed, &dRatio));
        SurfacePtr pzExt(pzOut);
        EXPECT_EQ(1, iPlanar);
        EXPECT_EQ(0, iFolded);
        EXPECT_DOUBLE_EQ(1.5, dUsed);
        EXPECT_NEAR(1.5, Overhang(c.iBnd, pzExt.get()), 1e-7);
        // Still the flat plane z = 0, and the old corners are on it.
        for (double u : {0.0, 0.5, 1.0})
            for (double v : {0.0, 0.5, 1.0})
                EXPECT_NEAR(0.0, At(pzExt.get(), u, v)[2], 1e-9);
    }
}

TEST(ExtendSurfaceDriver, RejectsBadCallsWithTheirCodes)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pz = FlatPatch(2);
    NF_SURFACE* pzOut = nullptr;
    int iPlanar = -1, iFolded = -1;
    // A parameter amount with a mode, or with the analytic try.
    EXPECT_EQ(12, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 0.1, -1.0, -1.0, 1, 0, 0, &pzOut,
                                    &iPlanar, &iFolded, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(0, iPlanar);
    EXPECT_EQ(0, iFolded);
    EXPECT_EQ(12, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 0.1, -1.0, -1.0, 0, 0, 1, &pzOut,
                                    nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, gr_ExtendSurface(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 1.0, nullptr));
    // A boundary code the pole test refuses.
    EXPECT_EQ(21, gr_ExtendSurface(&zCtx, kTol3, kDist, kAngle, pz.get(), 5, 1.0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

// A boundary collapsed to a point is never extended, whether its pole flag
// is stored or still undecided.
TEST(ExtendSurfaceDriver, DegeneratedBoundaryIsRefused)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    // A triangle: the u = 0 row of the net is the single point (0, 1).
    SurfacePtr pz = GridSurface(
        2, 2, [](int i, int j) { return i == 0 ? V4{0, 1, 0, 1} : V4{4.0, 2.0 * j, 0, 1}; }, 2, 2);
    for (int iStored : {-1, 1}) {
        SCOPED_TRACE(iStored);
        pz->upolflg = iStored;
        for (int iMode : {0, 1, 2, 3}) {
            NF_SURFACE* pzOut = nullptr;
            EXPECT_EQ(26, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 1.0, 0.1, iMode, 0, 0, &pzOut,
                                            nullptr, nullptr, nullptr, nullptr));
            SurfacePtr pzFree(pzOut);
        }
    }
    // The opposite boundary is a proper line and extends.
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(0, gr_ExtendSurfaceWithParam(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 0.5, &pzOut, nullptr, nullptr,
                                           nullptr));
    SurfacePtr pzFree(pzOut);
    EXPECT_NEAR(6.0, At(pzOut, 1.0, 0.0)[0], 1e-9);
}

// With mode 1 an extrapolation beyond maxRatio of the range becomes a patch.
TEST(ExtendSurfaceDriver, RatioLimitTurnsIntoPlanarPatch)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pz = FlatPatch(4);
    double dUsed = 0.0;
    int iPlanar = -1;
    NF_SURFACE* pzOut = nullptr;
    // 0.7 of 1 over 4 is 0.175 of the u range: beyond 0.1, a patch.
    ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 1.0, 0.1, GR_EXTEND_LIMIT_BY_RATIO, 0, 0,
                                   &pzOut, &iPlanar, nullptr, &dUsed, nullptr));
    SurfacePtr pzFirst(pzOut);
    EXPECT_EQ(1, iPlanar);
    EXPECT_NEAR(1.0, Overhang(2, pzFirst.get()), 1e-7);
    // Within the cap the surface is extrapolated.
    ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 0.4, 0.1, GR_EXTEND_LIMIT_BY_RATIO, 0, 0,
                                   &pzOut, &iPlanar, nullptr, &dUsed, nullptr));
    SurfacePtr pzSecond(pzOut);
    EXPECT_EQ(0, iPlanar);
    EXPECT_NEAR(0.28, dUsed, 1e-9);
}

TEST(ExtensionLines, NeighbouringLinesLimitTheLength)
{
    const double adP[6] = {0, 0, 0, 0, 2, 0};
    const double s = std::sqrt(0.5);
    struct LineCase {
        const char* name;
        double adD[6];
        double dExpected;
    } const kLines[] = {
        // Parallel lines never limit.
        {"parallel", {-1, 0, 0, -1, 0, 0}, 3.0},
        // Converging at (-1, 1): sqrt 2 along each line.
        {"converging", {-s, s, 0, -s, -s, 0}, std::sqrt(2.0)},
        // Meeting ahead of one boundary point and behind the other.
        {"crossed", {-s, s, 0, s, s, 0}, 0.0},
        // A zero direction never limits.
        {"zero direction", {-s, s, 0, 0, 0, 0}, 3.0},
    };
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        double d = -1.0;
        ASSERT_EQ(0, gr_VerifyExtensionLength(kTol3, kAngle, 2, adP, c.adD, 3.0, &d));
        EXPECT_NEAR(c.dExpected, d, 1e-12);
    }
    // The closest points of two skew lines one apart.
    const double adP1[3] = {0, 0, 0}, adD1[3] = {1, 0, 0}, adP2[3] = {2, 3, 1}, adD2[3] = {0, 1, 0};
    double dDist = 0, adT[2] = {0, 0}, adQ[6];
    ASSERT_EQ(0, gr_IntersectLineLine(kTol3, kAngle, adP1, adD1, adP2, adD2, &dDist, adT, adQ));
    EXPECT_NEAR(1.0, dDist, 1e-12);
    EXPECT_NEAR(2.0, adT[0], 1e-12);
    EXPECT_NEAR(-3.0, adT[1], 1e-12);
    EXPECT_EQ(-2, gr_IntersectLineLine(kTol3, kAngle, adP1, adD1, adP2, adD1, nullptr, nullptr, nullptr));
}

TEST(ExtensionLines, BoundaryPointsAndOutwardLegs)
{
    SurfacePtr pz = FlatPatch(4);
    TsArray<double> zP, zD;
    int32_t n = 0;
    ASSERT_EQ(0, gr_GetExtendingLinesOnBoundary(kTol3, pz.get(), 3, &n, zP.Out(), zD.Out()));
    ASSERT_EQ(4, n);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(4.0 * i / 3, zP.p[3 * i], 1e-12);
        EXPECT_NEAR(0.0, zP.p[3 * i + 1], 1e-12);
        EXPECT_NEAR(0.0, zD.p[3 * i], 1e-12);
        EXPECT_NEAR(-1.0, zD.p[3 * i + 1], 1e-12);
    }
    EXPECT_EQ(2, gr_GetExtendingLinesOnBoundary(kTol3, pz.get(), 0, &n, zP.Out(), zD.Out()));
}

// A corner that opens by more than a right angle against the row before
// extension is a fold; exactly a right angle is not.
TEST(FoldTest, CornersOpeningBeyondARightAngleFold)
{
    const ToleranceScope zScope;
    CurvePtr pzBefore = MakeCurve(3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr pzRight = MakeCurve(3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr pzBack = MakeCurve(3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {0.5, 1, 0, 1}}, {0, 0, 0, 1, 1, 1});
    int iTurned = -1;
    ASSERT_EQ(0, gr_IsCurveTurned(kTol3, kTol3[2], M_PI / 2, pzBefore.get(), pzRight.get(), 1, &iTurned));
    EXPECT_EQ(0, iTurned);
    ASSERT_EQ(0, gr_IsCurveTurned(kTol3, kTol3[2], M_PI / 2, pzBefore.get(), pzBack.get(), 2, &iTurned));
    EXPECT_EQ(1, iTurned);

    // Surfaces built from these rows: only the folding one is reported.
    const auto Sheet = [](const NW_CURVE* pzRow) {
        return GridSurface(
            3, 2,
            [pzRow](int i, int j) {
                const double* p = pzRow->cpnt + 4 * i;
                return V4{p[0], p[1], 1.0 * j, 1.0};
            },
            3, 2);
    };
    SurfacePtr pzA = Sheet(pzBefore.get()), pzB = Sheet(pzBack.get()), pzC = Sheet(pzRight.get());
    int iFolded = -1;
    ASSERT_EQ(0, gr_CheckFoldingExtension(kTol3, pzA.get(), pzB.get(), 2, 0, &iFolded));
    EXPECT_EQ(1, iFolded);
    ASSERT_EQ(0, gr_CheckFoldingExtension(kTol3, pzA.get(), pzC.get(), 2, 0, &iFolded));
    EXPECT_EQ(0, iFolded);
    SurfacePtr pzOther = FlatPatch(2);
    EXPECT_EQ(12, gr_CheckFoldingExtension(kTol3, pzA.get(), pzOther.get(), 2, 0, &iFolded));
}

TEST(ControlPointCurve, RowsOfTheNet)
{
    SurfacePtr pz = FlatPatch(4);
    CurvePtr pzRow;
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, gr_GetNbfCptCrv(pz.get(), 1, 2, &pzCurve));
    pzRow.reset(pzCurve);
    ASSERT_EQ(4, pzCurve->ncpnt);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(4.0 * j / 3, pzCurve->cpnt[4 * j], 1e-12);
        EXPECT_NEAR(4.0 / 3, pzCurve->cpnt[4 * j + 1], 1e-12);
    }
    EXPECT_EQ(2, gr_GetNbfCptCrv(pz.get(), 2, 0, &pzCurve));
    EXPECT_EQ(1, gr_GetNbfCptCrv(pz.get(), 0, 0, nullptr));
}

// A knot of full multiplicity where the net turns by 45 degrees, beside a
// first strip narrower than the skinny distance: no crease before the
// extension. Extended at that boundary the strip widens, and in a healing
// run for Parasolid the crease is reported as a fold; outside one the
// test does not run.
TEST(ExtendSurfaceDriver, CreaseAppearingWithTheExtensionIsReported)
{
    const ToleranceScope zScope;
    const double a = 3e-4 / std::sqrt(2.0);
    const V4 aRow[3] = {{-a, 0, -a, 1}, {0, 0, 0, 1}, {2, 0, 0, 1}};
    std::vector<V4> vNet;
    for (const V4& p : aRow)
        for (int j = 0; j < 2; ++j)
            vNet.push_back({p[0], p[1] + j, p[2], 1.0});
    SurfacePtr pz = MakeSurface(2, 2, 3, 2, vNet, {0, 0, 0.05, 1, 1}, {0, 0, 1, 1});
    GrgGeometryRoutines zHealing(nullptr);
    zHealing.IsCallingProcessHealing = 1;
    zHealing.ParasolidConversionType2 = 1;
    const GrgGeometryRoutines zPlain(nullptr);
    struct Run {
        const GrgGeometryRoutines* pzCtx;
        int iBnd, iFolded;
    } const kRuns[] = {{&zHealing, 1, 1}, {&zPlain, 1, 0}, {&zHealing, 2, 0}};
    for (const Run& r : kRuns) {
        NF_SURFACE* pzOut = nullptr;
        int iFolded = -1;
        ASSERT_EQ(0, gr_ExtendSurface3(r.pzCtx, kTol3, kDist, kAngle, pz.get(), r.iBnd, 1.0, -1.0, 0, 0, 0, &pzOut,
                                       nullptr, &iFolded, nullptr, nullptr));
        SurfacePtr pzExt(pzOut);
        EXPECT_EQ(r.iFolded, iFolded) << r.iBnd;
    }
    // A surface creased before is never reported by its extension.
    const V4 aBent[3] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 1, 1}};
    vNet.clear();
    for (const V4& p : aBent)
        for (int j = 0; j < 2; ++j)
            vNet.push_back({p[0], p[1] + j, p[2], 1.0});
    SurfacePtr pzBent = MakeSurface(2, 2, 3, 2, vNet, {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        NF_SURFACE* pzOut = nullptr;
        int iFolded = -1;
        ASSERT_EQ(0, gr_ExtendSurface3(&zHealing, kTol3, kDist, kAngle, pzBent.get(), iBnd, 1.0, -1.0, 0, 0, 0, &pzOut,
                                       nullptr, &iFolded, nullptr, nullptr));
        SurfacePtr pzExt(pzOut);
        EXPECT_EQ(0, iFolded) << iBnd;
    }
}

// The positions of the boundaries on a form's ranges.
TEST(AnalyticExtension, PositionTable)
{
    struct Row {
        int iForm, iBnd, iRot, iNd, iPos;
    } const kRows[] = {
        {2, 1, 0, 1, 1}, {2, 2, 0, 1, 2}, {2, 3, 0, 1, 4}, {2, 4, 0, 1, 3}, {2, 3, 0, 0, 3},
        {2, 1, 1, 1, 3}, {2, 2, 1, 0, 3}, {2, 3, 1, 1, 1}, {2, 4, 1, 0, 2}, {3, 3, 0, 1, 3},
        {3, 1, 1, 1, 4}, {4, 1, -1, 1, 3}, {4, 3, -1, 1, 4},
    };
    for (const Row& r : kRows) {
        int iPos = 0;
        ASSERT_EQ(0, gr_JudgeExtendPosition(r.iForm, r.iBnd, r.iRot, r.iNd, &iPos));
        EXPECT_EQ(r.iPos, iPos) << r.iForm << " " << r.iBnd << " " << r.iRot << " " << r.iNd;
    }
    int iPos = 0;
    EXPECT_EQ(20, gr_JudgeExtendPosition(2, 5, 0, 0, &iPos));
}

struct FormFree {
    template <class T>
    void operator()(T* p) const
    {
        void* q = p;
        nfFreGeo(&q);
    }
};

TEST(AnalyticExtension, FormsWidenTheirRanges)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    // A flags carrier: angle along u, normal direction 1.
    SurfacePtr pzFlags = FlatPatch(2);
    pzFlags->rotprm = 0;
    pzFlags->nrmdir = 1;
    double ao[3], au[3], av[3], an[3], a = 0, b = 0, c = 0, d = 0, e = 0;

    // The plane keeps its old part: the origin moves back, the range grows.
    NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_CreatePlane(o, u, v, n, 0, 4, 0, 2, &pzPlane));
    std::unique_ptr<NF_PLANE, FormFree> zPlane(pzPlane);
    NF_PLANE* pzWide = nullptr;
    ASSERT_EQ(0, gr_ExtendPlane(kTol3, pzPlane, 1, 1.0, &pzWide));
    std::unique_ptr<NF_PLANE, FormFree> zWide(pzWide);
    double f = 0;
    ASSERT_EQ(0, ac_GetPlaneAll(pzWide, ao, au, av, an, &a, &b, &c, &f));
    EXPECT_DOUBLE_EQ(-1.0, ao[0]);
    EXPECT_DOUBLE_EQ(5.0, b);
    EXPECT_DOUBLE_EQ(2.0, f);
    EXPECT_EQ(7, gr_ExtendPlane(kTol3, pzPlane, 0, 1.0, &pzWide));

    // A half cylinder widened by more than its remaining half turn becomes
    // a full turn ending at the old end; a height boundary moves down.
    NF_CYLINDER* pzCyl = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(o, u, v, n, 1.0, 0.0, M_PI, 0.0, 3.0, &pzCyl));
    std::unique_ptr<NF_CYLINDER, FormFree> zCyl(pzCyl);
    NF_CYLINDER* pzFull = nullptr;
    ASSERT_EQ(0, gr_ExtendCylinder(kTol3, pzFlags.get(), pzCyl, 1, 5.0, &pzFull));
    std::unique_ptr<NF_CYLINDER, FormFree> zFull(pzFull);
    ASSERT_EQ(0, ac_GetCylinderAll(pzFull, ao, au, av, an, &a, &b, &c, &d, &e));
    EXPECT_NEAR(-M_PI, b, 1e-12);
    EXPECT_NEAR(M_PI, c, 1e-12);
    NF_CYLINDER* pzLower = nullptr;
    ASSERT_EQ(0, gr_ExtendCylinder(kTol3, pzFlags.get(), pzCyl, 3, 0.5, &pzLower));
    std::unique_ptr<NF_CYLINDER, FormFree> zLower(pzLower);
    ASSERT_EQ(0, ac_GetCylinderAll(pzLower, ao, au, av, an, &a, &b, &c, &d, &e));
    EXPECT_DOUBLE_EQ(-0.5, d);
    EXPECT_DOUBLE_EQ(3.0, e);

    // A cone extended towards its apex stops there.
    NF_CONE* pzCone = nullptr;
    ASSERT_EQ(0, ac_CreateCone(o, u, v, n, M_PI / 6, 0.0, M_PI, 1.0, 3.0, &pzCone));
    std::unique_ptr<NF_CONE, FormFree> zCone(pzCone);
    NF_CONE* pzApex = nullptr;
    ASSERT_EQ(0, gr_ExtendCone(nullptr, kTol3, pzFlags.get(), pzCone, 3, 5.0, &pzApex));
    std::unique_ptr<NF_CONE, FormFree> zApex(pzApex);
    ASSERT_EQ(0, ac_GetConeAll(pzApex, ao, au, av, an, &a, &b, &c, &d, &e));
    EXPECT_DOUBLE_EQ(0.0, e);
    EXPECT_DOUBLE_EQ(3.0, d);

    // A sphere never passes its pole.
    NF_SPHERE* pzSph = nullptr;
    ASSERT_EQ(0, ac_CreateSphere(o, u, v, n, 2.0, 0.0, M_PI, 0.5, 2.5, &pzSph));
    std::unique_ptr<NF_SPHERE, FormFree> zSph(pzSph);
    NF_SPHERE* pzPolar = nullptr;
    ASSERT_EQ(0, gr_ExtendSphere(kTol3, kDist, kAngle, pzFlags.get(), pzSph, 3, 10.0, &pzPolar));
    std::unique_ptr<NF_SPHERE, FormFree> zPolar(pzPolar);
    ASSERT_EQ(0, ac_GetSphereAll(pzPolar, ao, au, av, an, &a, &b, &c, &d, &e));
    EXPECT_DOUBLE_EQ(M_PI, d);
    EXPECT_DOUBLE_EQ(0.5, e);

    // A ring torus: about the axis the widest tube circle of the range
    // (radius 3) measures the angle; along the tube the minor radius.
    NF_TORUS* pzTorus = nullptr;
    ASSERT_EQ(0, ac_CreateTorus(o, u, v, n, 3.0, 1.0, 0.0, M_PI, 0.0, M_PI / 2, &pzTorus));
    std::unique_ptr<NF_TORUS, FormFree> zTorus(pzTorus);
    struct TorusCase {
        int iBnd;
        double dLength, dBgn, dBot;
    } const kTori[] = {{1, 3.0, -1.0, 0.0}, {3, 0.5, 0.0, -0.5}};
    for (const TorusCase& t : kTori) {
        NF_TORUS* pzWide = nullptr;
        ASSERT_EQ(0, gr_ExtendTorus(kTol3, kDist, kAngle, pzFlags.get(), pzTorus, t.iBnd, t.dLength, &pzWide));
        std::unique_ptr<NF_TORUS, FormFree> zWide(pzWide);
        double dMaj = 0, dMin = 0, dTop = 0;
        ASSERT_EQ(0, ac_GetTorusAll(pzWide, ao, au, av, an, &dMaj, &dMin, &b, &c, &d, &dTop));
        EXPECT_NEAR(t.dBgn, b, 1e-12) << t.iBnd;
        EXPECT_NEAR(t.dBot, d, 1e-12) << t.iBnd;
        EXPECT_NEAR(M_PI / 2, dTop, 1e-12) << t.iBnd;
    }
}

// The revolution turns its profile's nearest point by the length, a full
// turn when the profile touches the axis; the tabulated cylinder moves its
// sweep range or extends its profile by the surface's increment.
TEST(AnalyticExtension, ProfileFormsWiden)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    SurfacePtr pzFlags = FlatPatch(2);
    pzFlags->rotprm = 0;
    pzFlags->nrmdir = 1;
    double ao[3], au[3], av[3], an[3], b = 0, c = 0, d = 0, e = 0;
    struct RevCase {
        V3 a, z;
        double dBgn;
    } const kRevs[] = {{{2, 0, 0}, {2, 0, 3}, -M_PI / 2}, {{0, 0, 0}, {2, 0, 3}, M_PI / 2 - 2 * M_PI}};
    for (const RevCase& r : kRevs) {
        CurvePtr pzProfile = Line(r.a, r.z);
        NF_REVOLUTION* pzRev = nullptr;
        ASSERT_EQ(0, ac_CreateRevolution(o, u, v, n, 0.0, M_PI / 2, 0.0, 1.0, pzProfile.get(), &pzRev));
        std::unique_ptr<NF_REVOLUTION, FormFree> zRev(pzRev);
        NF_REVOLUTION* pzWide = nullptr;
        ASSERT_EQ(0, gr_ExtendRevolution(kTol3, pzFlags.get(), pzRev, 1, M_PI, &pzWide));
        std::unique_ptr<NF_REVOLUTION, FormFree> zWide(pzWide);
        NW_CURVE* pzCopy = nullptr;
        ASSERT_EQ(0, ac_GetRevolutionAll(pzWide, ao, au, av, an, &pzCopy, &b, &c, &d, &e));
        CurvePtr zCopy(pzCopy);
        EXPECT_NEAR(r.dBgn, b, 1e-9);
        EXPECT_NEAR(M_PI / 2, c, 1e-12);
    }
    const double adSwp[3] = {0, 0, 1};
    CurvePtr pzLine = Line({0, 0, 0}, {1, 0, 0});
    NF_TABCYL* pzTab = nullptr;
    ASSERT_EQ(0, ac_CreateTabCyl(adSwp, 0.0, 2.0, 0.0, 1.0, pzLine.get(), &pzTab));
    std::unique_ptr<NF_TABCYL, FormFree> zTab(pzTab);
    NF_TABCYL* pzHigher = nullptr;
    ASSERT_EQ(0, gm_ExtendTabCyl(nullptr, kTol3, pzFlags.get(), pzTab, 2, 0.5, &pzHigher));
    std::unique_ptr<NF_TABCYL, FormFree> zHigher(pzHigher);
    double aSwp[3];
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ac_GetTabCylAll(pzHigher, aSwp, &pzCopy, &b, &c, &d, &e));
    CurvePtr zCopy(pzCopy);
    EXPECT_DOUBLE_EQ(0.0, b);
    EXPECT_DOUBLE_EQ(2.5, c);
    // The flat carrier turns 1 into a v increment of 0.7 / 2 of its unit range.
    NF_TABCYL* pzLonger = nullptr;
    ASSERT_EQ(0, gm_ExtendTabCyl(nullptr, kTol3, pzFlags.get(), pzTab, 4, 1.0, &pzLonger));
    std::unique_ptr<NF_TABCYL, FormFree> zLonger(pzLonger);
    ASSERT_EQ(0, ac_GetTabCylAll(pzLonger, aSwp, &pzCopy, &b, &c, &d, &e));
    CurvePtr zProfile(pzCopy);
    V3 p{0, 0, 0};
    ASSERT_EQ(0, gr_gtptvc(kTol3, 0, 1.0, zProfile.get(), p.data(), nullptr, nullptr));
    EXPECT_NEAR(1.35, p[0], 1e-9);
    int iPos = 0;
    EXPECT_EQ(20, ap_JudgeExtendPosition(0, 0, &iPos));
}

// A surface with an analytic form is extended exactly through it; with
// mode 3 the form is passed over.
TEST(ExtendSurfaceDriver, AnalyticFormExtendsExactly)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    const double w = std::sqrt(0.5);
    std::vector<V4> vNet;
    const V4 aArc[3] = {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}};
    for (const V4& p : aArc)
        for (int j = 0; j < 2; ++j)
            vNet.push_back({p[0], p[1], 3.0 * j, p[3]});
    SurfacePtr pz = MakeSurface(3, 2, 3, 2, vNet, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    NF_SURFACE* pzOut = nullptr;
    double dUsed = 0.0, dRatio = 0.0;
    int iPlanar = -1;
    ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, M_PI, -1.0, 0, 0, 1, &pzOut, &iPlanar,
                                   nullptr, &dUsed, &dRatio));
    SurfacePtr pzHalf(pzOut);
    EXPECT_EQ(0, iPlanar);
    EXPECT_DOUBLE_EQ(M_PI, dUsed);
    EXPECT_DOUBLE_EQ(-1.0, dRatio);
    // An arc of length pi on radius 2 is a quarter turn more: it ends at angle pi.
    const V3 p = At(pzOut, 1.0, 1.0);
    EXPECT_NEAR(-2.0, p[0], 1e-6);
    EXPECT_NEAR(0.0, p[1], 1e-6);
    EXPECT_NEAR(3.0, p[2], 1e-6);
    ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, M_PI / 2, -1.0, GR_EXTEND_PLANAR_NO_FORM,
                                   0, 1, &pzOut, &iPlanar, nullptr, &dUsed, &dRatio));
    SurfacePtr pzPatched(pzOut);
    EXPECT_EQ(1, iPlanar);
    EXPECT_GT(dRatio, 0.0);
}

} // namespace

namespace {

const double kHalfPi = M_PI / 2, kTwoPi = 2 * M_PI;

// A flags carrier for the form routines: rotation flag and normal
// direction as given.
SurfacePtr Flags(int iRot, int iNd)
{
    SurfacePtr pz = FlatPatch(2);
    pz->rotprm = iRot;
    pz->nrmdir = iNd;
    return pz;
}

struct RangeCase {
    const char* name;
    int iBnd, iRot, iNd;
    double dLength;
    // Angles begin and end, then the second range as the form stores it.
    double adExpect[4];
};

// The cylinder of radius 2 over 0..pi/2 and heights 0..3: the angle grows
// by length / 2 up to a full turn, heights by the length.
TEST(AnalyticExtension, CylinderRangesByHand)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_CYLINDER* pzCyl = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(o, u, v, n, 2.0, 0.0, kHalfPi, 0.0, 3.0, &pzCyl));
    std::unique_ptr<NF_CYLINDER, FormFree> zCyl(pzCyl);
    const RangeCase kCases[] = {
        {"start of angle", 1, 0, 1, 1.0, {-0.5, kHalfPi, 0.0, 3.0}},
        {"end of angle", 2, 0, 1, 1.0, {0.0, kHalfPi + 0.5, 0.0, 3.0}},
        {"end capped at a full turn", 2, 0, 1, 20.0, {0.0, kTwoPi, 0.0, 3.0}},
        {"start capped at a full turn", 1, 0, 1, 20.0, {kHalfPi - kTwoPi, kHalfPi, 0.0, 3.0}},
        {"top", 4, 0, 1, 1.0, {0.0, kHalfPi, 0.0, 4.0}},
        {"bottom", 3, 0, 1, 1.0, {0.0, kHalfPi, -1.0, 3.0}},
        {"normal reversed", 3, 0, 0, 1.0, {0.0, kHalfPi, 0.0, 4.0}},
        {"angle along v", 3, 1, 1, 1.0, {-0.5, kHalfPi, 0.0, 3.0}},
        {"height along u", 1, 1, 1, 1.0, {0.0, kHalfPi, 0.0, 4.0}},
    };
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SurfacePtr pzFlags = Flags(c.iRot, c.iNd);
        NF_CYLINDER* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendCylinder(kTol3, pzFlags.get(), pzCyl, c.iBnd, c.dLength, &pzNew));
        std::unique_ptr<NF_CYLINDER, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], r = 0, a[4];
        ASSERT_EQ(0, ac_GetCylinderAll(pzNew, ao, au, av, an, &r, &a[0], &a[1], &a[2], &a[3]));
        EXPECT_DOUBLE_EQ(2.0, r);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.adExpect[i], a[i], 1e-12) << i;
    }
}

// Cones of half-angle 30 degrees: the angle grows by length over the
// radius at the non-apex boundary height, heights move by length cos 30
// along the axis and stop at the apex from either side.
TEST(AnalyticExtension, ConeRangesByHand)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    const double t = std::tan(M_PI / 6), c30 = std::cos(M_PI / 6);
    struct ConeCase {
        const char* name;
        double dTop, dBot;
        int iBnd;
        double dLength;
        double adExpect[4]; // bgnang, endang, topheight, botheight
    } const kCases[] = {
        {"start of angle over radius 3 tan 30", 1.0, 3.0, 1, 1.0, {-1.0 / (3 * t), M_PI, 1.0, 3.0}},
        {"bottom away from the apex", 1.0, 3.0, 4, 1.0, {0.0, M_PI, 1.0, 3.0 + c30}},
        {"top towards the apex", 1.0, 3.0, 3, 1.0, {0.0, M_PI, 1.0 - c30, 3.0}},
        {"top stops at the apex", 1.0, 3.0, 3, 5.0, {0.0, M_PI, 0.0, 3.0}},
        {"negative bottom stops at the apex", -3.0, -1.0, 4, 5.0, {0.0, M_PI, -3.0, 0.0}},
        {"negative heights: radius at the top", -3.0, -1.0, 2, 1.0, {0.0, M_PI + 1.0 / (3 * t), -3.0, -1.0}},
    };
    SurfacePtr pzFlags = Flags(0, 1);
    for (const ConeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        NF_CONE* pzCone = nullptr;
        ASSERT_EQ(0, ac_CreateCone(o, u, v, n, M_PI / 6, 0.0, M_PI, c.dTop, c.dBot, &pzCone));
        std::unique_ptr<NF_CONE, FormFree> zCone(pzCone);
        NF_CONE* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendCone(nullptr, kTol3, pzFlags.get(), pzCone, c.iBnd, c.dLength, &pzNew));
        std::unique_ptr<NF_CONE, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], dApx = 0, a[4];
        ASSERT_EQ(0, ac_GetConeAll(pzNew, ao, au, av, an, &dApx, &a[0], &a[1], &a[3], &a[2]));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.adExpect[i], a[i], 1e-12) << i;
    }
    // A narrow end (radius tan 30 at height 1) would turn a half cone right
    // round with a length of 2; when faces are divided and trimmed anyway
    // the mid-height radius 2 tan 30 measures it instead.
    NF_CONE* pzCone = nullptr;
    ASSERT_EQ(0, ac_CreateCone(o, u, v, n, M_PI / 6, 0.0, M_PI, 3.0, 1.0, &pzCone));
    std::unique_ptr<NF_CONE, FormFree> zCone(pzCone);
    GrgGeometryRoutines zDivide(nullptr);
    zDivide.DIVIDE_CLOSED_FACE = 1;
    zDivide.TRIM_SURFACE = 1;
    GrgGeometryRoutines zKeep(nullptr);
    zKeep.DIVIDE_CLOSED_FACE = 0;
    zKeep.TRIM_SURFACE = 1;
    const struct {
        const GrgGeometryRoutines* pzCtx;
        double dEnd;
    } kRuns[] = {{&zDivide, M_PI + 2.0 / (2 * t)}, {&zKeep, kTwoPi}};
    for (const auto& r : kRuns) {
        NF_CONE* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendCone(r.pzCtx, kTol3, pzFlags.get(), pzCone, 2, 2.0, &pzNew));
        std::unique_ptr<NF_CONE, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], a[5];
        ASSERT_EQ(0, ac_GetConeAll(pzNew, ao, au, av, an, &a[0], &a[1], &a[2], &a[3], &a[4]));
        EXPECT_NEAR(0.0, a[1], 1e-12);
        EXPECT_NEAR(r.dEnd, a[2], 1e-12);
    }
}

// The sphere of radius 2 over angles 0..pi/2 and polar angles 0.5..2.5:
// polar angles move by length / 2 and stop at the poles; the angle about
// the axis grows over the radius of the mid polar circle, or of the circle
// at the angle tolerance for a band at the pole, never below tolDist.
TEST(AnalyticExtension, SphereRangesByHand)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    const double dTolRad = kAngle * M_PI / 180;
    struct SphereCase {
        const char* name;
        double dRad, dTop, dBot;
        int iBnd;
        double dLength;
        double adExpect[4]; // bgnang, endang, topang, botang
    } const kCases[] = {
        {"top polar angle", 2.0, 0.5, 2.5, 4, 0.4, {0.0, kHalfPi, 0.3, 2.5}},
        {"top stops at the pole", 2.0, 0.5, 2.5, 4, 10.0, {0.0, kHalfPi, 0.0, 2.5}},
        {"bottom polar angle", 2.0, 0.5, 2.5, 3, 0.4, {0.0, kHalfPi, 0.5, 2.7}},
        {"bottom stops at the pole", 2.0, 0.5, 2.5, 3, 10.0, {0.0, kHalfPi, 0.5, M_PI}},
        {"angle over the mid polar circle", 2.0, 0.5, 2.5, 1, 1.0, {-1.0 / (2 * std::sin(1.5)), kHalfPi, 0.5, 2.5}},
        {"band at the pole", 2.0, 0.0, 0.004, 2, 0.01,
         {0.0, kHalfPi + 0.01 / (2 * std::sin(dTolRad)), 0.0, 0.004}},
        {"radius floored at tolDist", 0.001, 0.0, 0.004, 2, 1e-5, {0.0, kHalfPi + 1e-5 / kDist, 0.0, 0.004}},
    };
    SurfacePtr pzFlags = Flags(0, 1);
    for (const SphereCase& c : kCases) {
        SCOPED_TRACE(c.name);
        NF_SPHERE* pzSph = nullptr;
        ASSERT_EQ(0, ac_CreateSphere(o, u, v, n, c.dRad, 0.0, kHalfPi, c.dTop, c.dBot, &pzSph));
        std::unique_ptr<NF_SPHERE, FormFree> zSph(pzSph);
        NF_SPHERE* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendSphere(kTol3, kDist, kAngle, pzFlags.get(), pzSph, c.iBnd, c.dLength, &pzNew));
        std::unique_ptr<NF_SPHERE, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], r = 0, a[4];
        ASSERT_EQ(0, ac_GetSphereAll(pzNew, ao, au, av, an, &r, &a[0], &a[1], &a[3], &a[2]));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.adExpect[i], a[i], 1e-9) << i;
    }
}

// The plane's boundaries 2 to 4; the tube range of a ring torus grows by
// length over the minor radius, at most to a full turn.
TEST(AnalyticExtension, PlaneAndTorusTubeByHand)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_CreatePlane(o, u, v, n, 0, 4, 0, 2, &pzPlane));
    std::unique_ptr<NF_PLANE, FormFree> zPlane(pzPlane);
    const struct {
        int iBnd;
        double adOrigin[2], adRange[4];
    } kPlanes[] = {{2, {0, 0}, {0, 5, 0, 2}}, {3, {0, -1}, {0, 4, 0, 3}}, {4, {0, 0}, {0, 4, 0, 3}}};
    for (const auto& c : kPlanes) {
        NF_PLANE* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendPlane(kTol3, pzPlane, c.iBnd, 1.0, &pzNew));
        std::unique_ptr<NF_PLANE, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], a[4];
        ASSERT_EQ(0, ac_GetPlaneAll(pzNew, ao, au, av, an, &a[0], &a[1], &a[2], &a[3]));
        EXPECT_DOUBLE_EQ(c.adOrigin[0], ao[0]) << c.iBnd;
        EXPECT_DOUBLE_EQ(c.adOrigin[1], ao[1]) << c.iBnd;
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(c.adRange[i], a[i]) << c.iBnd << " " << i;
    }

    NF_TORUS* pzTorus = nullptr;
    ASSERT_EQ(0, ac_CreateTorus(o, u, v, n, 3.0, 1.0, 0.0, M_PI, 0.0, kHalfPi, &pzTorus));
    std::unique_ptr<NF_TORUS, FormFree> zTorus(pzTorus);
    SurfacePtr pzFlags = Flags(0, 1);
    const struct {
        int iBnd;
        double dLength, dBot, dTop;
    } kTubes[] = {{4, 0.5, 0.0, kHalfPi + 0.5}, {4, 20.0, 0.0, kTwoPi}, {3, 20.0, kHalfPi - kTwoPi, kHalfPi}};
    for (const auto& c : kTubes) {
        NF_TORUS* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendTorus(kTol3, kDist, kAngle, pzFlags.get(), pzTorus, c.iBnd, c.dLength, &pzNew));
        std::unique_ptr<NF_TORUS, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], dMaj = 0, dMin = 0, b = 0, e = 0, dBot = 0, dTop = 0;
        ASSERT_EQ(0, ac_GetTorusAll(pzNew, ao, au, av, an, &dMaj, &dMin, &b, &e, &dBot, &dTop));
        EXPECT_NEAR(c.dBot, dBot, 1e-12) << c.iBnd << " " << c.dLength;
        EXPECT_NEAR(c.dTop, dTop, 1e-12) << c.iBnd << " " << c.dLength;
        EXPECT_NEAR(M_PI, e, 1e-12);
    }
}

// The dispatcher passes a surface without a form through without output,
// and has no extension for an infinite plane or a helix.
TEST(AnalyticExtension, DispatcherWithoutFormOrWithoutRoutine)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (int iType : {-1, 0, 8, 9}) {
        SCOPED_TRACE(iType);
        SurfacePtr pz = FlatPatch(2);
        pz->type = iType;
        NF_SURFACE* pzOut = nullptr;
        EXPECT_EQ(iType <= 0 ? 0 : -1,
                  ap_ExtendAnalyticSurface(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 1.0, &pzOut));
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(iType, pz->type);
        erClear();
    }
}

} // namespace

namespace {

// The patch leaves its input alone, undecided pole flags included, and
// still finds that a flat rectangle has no pole.
TEST(PlanarPatch, InputIsNotChanged)
{
    const ToleranceScope zScope;
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        SCOPED_TRACE(iBnd);
        SurfacePtr pz = FlatPatch(2), pzOrig = FlatPatch(2);
        pz->upolflg = -1;
        pz->vpolflg = -1;
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gr_ExtendSurfaceByAddingPlanarPart(kTol3, kAngle, pz.get(), iBnd, 1.0, &pzOut));
        SurfacePtr pzExt(pzOut);
        EXPECT_EQ(-1, pz->upolflg);
        EXPECT_EQ(-1, pz->vpolflg);
        EXPECT_TRUE(SameNet(pz.get(), pzOrig.get()));
        EXPECT_NEAR(1.0, Overhang(iBnd, pzOut), 1e-7);
    }
}

// No patch is added, and an unextended copy comes back with result 0,
// when the boundary runs along a pole, when the lines cross between
// ahead of one boundary point and behind the other, or when the length is
// below the fitting tolerance. Through the driver that is a planar patch
// asked for: planarAdded 1 and the full length reported.
TEST(PlanarPatch, NoPatchGivesAnUnextendedCopy)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    // The v = 0 row collapsed to the point (2, 0): a pole in v.
    SurfacePtr pzPole = GridSurface(
        2, 2, [](int i, int j) { return j == 0 ? V4{2, 0, 0, 1} : V4{4.0 * i, 2, 0, 1}; }, 2, 2);
    // Row v = 0 leaves boundary 2 along +x from (4, 0); row v = 1 runs from
    // (5, 3) back to (4, 2), so its line leaves along (-1, -1): the lines
    // meet at (2, 0), behind the first point and ahead of the second.
    SurfacePtr pzCrossed = GridSurface(
        2, 2,
        [](int i, int j) {
            return j == 0 ? V4{4.0 * i, 0, 0, 1} : (i == 0 ? V4{5, 3, 0, 1} : V4{4, 2, 0, 1});
        },
        2, 2);
    SurfacePtr pzFlat = FlatPatch(2);
    const struct {
        const char* name;
        NF_SURFACE* pz;
        int iBnd;
        double dLength;
    } kCases[] = {{"pole along the boundary", pzPole.get(), 1, 1.0},
                  {"crossed lines", pzCrossed.get(), 2, 1.0},
                  {"length below fit", pzFlat.get(), 2, 0.5 * kTol3[2]}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gr_ExtendSurfaceByAddingPlanarPart(kTol3, kAngle, c.pz, c.iBnd, c.dLength, &pzOut));
        SurfacePtr pzCopy(pzOut);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_NE(c.pz, pzOut);
        EXPECT_TRUE(SameNet(c.pz, pzOut));
        // The driver says that nothing was added and no length used.
        int iPlanar = -1, iFolded = -1;
        double dUsed = -1.0, dRatio = -1.0;
        ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, c.pz, c.iBnd, c.dLength, -1.0,
                                       GR_EXTEND_PLANAR_NO_FORM, 0, 0, &pzOut, &iPlanar, &iFolded, &dUsed, &dRatio));
        SurfacePtr pzDriver(pzOut);
        EXPECT_EQ(0, iPlanar);
        EXPECT_EQ(0, iFolded);
        EXPECT_EQ(0.0, dUsed);
        EXPECT_EQ(0.0, dRatio);
        EXPECT_TRUE(SameNet(c.pz, pzOut));
    }
}

} // namespace

namespace {

// A boundary point whose inner neighbour coincides with it takes its leg
// from the next distinct one; where every inner point coincides, the
// direction is zero, and such a line limits nothing.
TEST(ExtensionLines, CoincidentInnerPointsGiveZeroDirections)
{
    // Along u: row v = 0 runs (0, 0), (4, 0), (4, 0); row v = 1 is the
    // single point (4, 2) three times.
    SurfacePtr pz = GridSurface(
        3, 2,
        [](int i, int j) { return j == 1 ? V4{4, 2, 0, 1} : V4{i == 0 ? 0.0 : 4.0, 0, 0, 1}; }, 2, 2);
    TsArray<double> zP, zD;
    int32_t n = 0;
    ASSERT_EQ(0, gr_GetExtendingLinesOnBoundary(kTol3, pz.get(), 2, &n, zP.Out(), zD.Out()));
    ASSERT_EQ(2, n);
    const double adP[6] = {4, 0, 0, 4, 2, 0}, adD[6] = {1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(adP[i], zP.p[i], 1e-12) << i;
        EXPECT_NEAR(adD[i], zD.p[i], 1e-12) << i;
    }
    double d = -1.0;
    ASSERT_EQ(0, gr_VerifyExtensionLength(kTol3, kAngle, n, zP.p, zD.p, 2.5, &d));
    EXPECT_DOUBLE_EQ(2.5, d);
}

// Lines leaving (0, 0, 0) along (-1, 1, 0) and (0, 2, h) along (-1, -1, 0)
// pass over each other at x = -1, sqrt 2 out along each, h apart. Each
// boundary point lies sqrt(2 + h^2) from the other line: half of that is
// 0.75 for h = 0.5, so the lines meet and limit the length to sqrt 2; for
// h = 1 half of it is 0.87, below their distance, and they do not meet.
TEST(ExtensionLines, SkewLinesMeetOnlyWhenCloseForTheirSpacing)
{
    const double s = std::sqrt(0.5);
    const double adD[6] = {-s, s, 0, -s, -s, 0};
    const struct {
        double h, dExpected;
    } kCases[] = {{0.5, std::sqrt(2.0)}, {1.0, 3.0}};
    for (const auto& c : kCases) {
        const double adP[6] = {0, 0, 0, 0, 2, c.h};
        double d = -1.0;
        ASSERT_EQ(0, gr_VerifyExtensionLength(kTol3, kAngle, 2, adP, adD, 3.0, &d));
        EXPECT_NEAR(c.dExpected, d, 1e-12) << c.h;
    }
}

// Given a parameter amount, an analytic surface is extrapolated as NURBS:
// the share of the range is the amount over the widened range, and the
// arc goes on as the same circle.
TEST(ExtendSurfaceDriver, ParameterAmountExtrapolatesAnAnalyticSurface)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    const double w = std::sqrt(0.5);
    std::vector<V4> vNet;
    const V4 aArc[3] = {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}};
    for (const V4& p : aArc)
        for (int j = 0; j < 2; ++j)
            vNet.push_back({p[0], p[1], 3.0 * j, p[3]});
    SurfacePtr pz = MakeSurface(3, 2, 3, 2, vNet, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    pz->type = 2;
    NF_SURFACE* pzOut = nullptr;
    int iFolded = -1;
    double dUsed = 0.0, dRatio = 0.0;
    ASSERT_EQ(0, gr_ExtendSurfaceWithParam(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, 0.25, &pzOut, &iFolded, &dUsed,
                                           &dRatio));
    SurfacePtr pzExt(pzOut);
    EXPECT_EQ(0, iFolded);
    EXPECT_NEAR(0.25 / 1.25, dRatio, 1e-12);
    EXPECT_GT(dUsed, 0.0);
    // The old arc end (0, 2) at 1 - ratio; beyond it the points stay on the
    // circle of radius 2.
    const V3 q = At(pzOut, 1.0 - dRatio, 0.0);
    EXPECT_NEAR(0.0, q[0], 1e-9);
    EXPECT_NEAR(2.0, q[1], 1e-9);
    for (double u : {1.0 - 0.5 * dRatio, 1.0}) {
        const V3 p = At(pzOut, u, 1.0);
        EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-9);
        EXPECT_NEAR(3.0, p[2], 1e-9);
        EXPECT_LT(p[0], 0.0);
    }
}

} // namespace

namespace {

// At the profile ends a revolution's profile grows by the carrier's v
// increment for the length (0.35 for 1 on the 4 x 2 carrier), at its end
// for position 3 and at its start for position 4 while botprm <= topprm,
// the other way round otherwise; the angles and profile parameters stay.
TEST(AnalyticExtension, RevolutionProfileEndsByHand)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    CurvePtr pzProfile = Line({2, 0, 0}, {2, 0, 3});
    SurfacePtr pzFlags = Flags(0, 1);
    const struct {
        int iBnd;
        double dBot, dTop, adZ[2];
    } kCases[] = {{4, 0.0, 1.0, {0.0, 4.05}}, {3, 0.0, 1.0, {-1.05, 3.0}}, {4, 1.0, 0.0, {-1.05, 3.0}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.iBnd << " " << c.dBot);
        NF_REVOLUTION* pzRev = nullptr;
        ASSERT_EQ(0, ac_CreateRevolution(o, u, v, n, 0.0, kHalfPi, c.dBot, c.dTop, pzProfile.get(), &pzRev));
        std::unique_ptr<NF_REVOLUTION, FormFree> zRev(pzRev);
        NF_REVOLUTION* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendRevolution(kTol3, pzFlags.get(), pzRev, c.iBnd, 1.0, &pzNew));
        std::unique_ptr<NF_REVOLUTION, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], a[4];
        NW_CURVE* pzCopy = nullptr;
        ASSERT_EQ(0, ac_GetRevolutionAll(pzNew, ao, au, av, an, &pzCopy, &a[0], &a[1], &a[2], &a[3]));
        CurvePtr zCopy(pzCopy);
        EXPECT_DOUBLE_EQ(0.0, a[0]);
        EXPECT_DOUBLE_EQ(kHalfPi, a[1]);
        EXPECT_DOUBLE_EQ(c.dBot, a[2]);
        EXPECT_DOUBLE_EQ(c.dTop, a[3]);
        for (int i = 0; i < 2; ++i) {
            V3 p{0, 0, 0};
            ASSERT_EQ(0, gr_gtptvc(kTol3, 0, 1.0 * i, pzCopy, p.data(), nullptr, nullptr));
            EXPECT_NEAR(2.0, p[0], 1e-9);
            EXPECT_NEAR(c.adZ[i], p[2], 1e-9) << i;
        }
    }
}

} // namespace

namespace {

// The driver and the form routines work under the record's tolerances and
// give the caller's back on every way out, a failure after they were set
// included (a negative length: 80).
TEST(ExtendSurfaceDriver, CallersThreadTolerancesComeBack)
{
    const ToleranceScope zScope;
    const double adMine[2] = {2e-6, 3e-13}, dMineFit = 4e-5;
    ASSERT_EQ(0, nfSetTol(adMine, dMineFit));
    // Pole and seam tolerances set apart from the group survive too.
    ASSERT_EQ(0, nfSetPoleTol(0.25));
    ASSERT_EQ(0, nfSetSeamTol(0.125));
    const auto ExpectMine = [&] {
        double adNow[2] = {0, 0}, dNowFit = 0, dPole = 0, dSeam = 0;
        ASSERT_EQ(0, nfGetTol(adNow, &dNowFit));
        nfGetPoleTol(&dPole);
        nfGetSeamTol(&dSeam);
        EXPECT_DOUBLE_EQ(adMine[0], adNow[0]);
        EXPECT_DOUBLE_EQ(adMine[1], adNow[1]);
        EXPECT_DOUBLE_EQ(dMineFit, dNowFit);
        EXPECT_EQ(0.25, dPole);
        EXPECT_EQ(0.125, dSeam);
    };
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pz = FlatPatch(4);
    const struct {
        const char* name;
        double dLength;
        int iMode, iExpected;
    } kRuns[] = {{"extrapolated", 1.0, GR_EXTEND_EXTRAPOLATE, 0},
                 {"planar patch", 1.0, GR_EXTEND_PLANAR_NO_FORM, 0},
                 {"analytic plane", 1.0, GR_EXTEND_PLANAR, 0},
                 {"negative length", -1.0, GR_EXTEND_EXTRAPOLATE, 80}};
    for (const auto& r : kRuns) {
        SCOPED_TRACE(r.name);
        NF_SURFACE* pzOut = nullptr;
        EXPECT_EQ(r.iExpected, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, -1.0, r.dLength, -1.0,
                                                 r.iMode, 0, r.dLength > 0.0 ? 1 : 0, &pzOut, nullptr, nullptr,
                                                 nullptr, nullptr));
        SurfacePtr pzFree(pzOut);
        erClear();
        ExpectMine();
    }
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_CreatePlane(o, u, v, n, 0, 4, 0, 2, &pzPlane));
    std::unique_ptr<NF_PLANE, FormFree> zPlane(pzPlane);
    NF_PLANE* pzNew = nullptr;
    EXPECT_EQ(7, gr_ExtendPlane(kTol3, pzPlane, 9, 1.0, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    erClear();
    ExpectMine();
    NF_PLANE* pzWider = nullptr;
    EXPECT_EQ(0, gr_ExtendPlane(kTol3, pzPlane, 2, 1.0, &pzWider));
    std::unique_ptr<NF_PLANE, FormFree> zWider(pzWider);
    ExpectMine();
}

} // namespace

namespace {

// Rows that slow down towards their end, (0, 0), (1, 0), (1.7, 0),
// (1.9, 0.05): extrapolated far enough, the cubic turns back, and the
// last control leg reverses. With mode 0 that fold is returned and
// reported; with mode 1 the planar patch along the last leg replaces it,
// reaching the full length along (0.2, 0.05).
TEST(ExtendSurfaceDriver, FoldedExtrapolationIsReportedOrReplaced)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    const V3 aRow[4] = {{0, 0, 0}, {1, 0, 0}, {1.7, 0, 0}, {1.9, 0.05, 0}};
    SurfacePtr pz = GridSurface(
        4, 2, [&](int i, int j) { return V4{aRow[i][0], aRow[i][1], 5.0 * j, 1.0}; }, 4, 2);
    pz->type = 0;
    const double dLeg = std::hypot(0.2, 0.05);
    const struct {
        double dLength;
        int iMode, iFolded, iPlanar;
    } kRuns[] = {{0.5, 0, 0, 0}, {2.0, 0, 1, 0}, {2.0, 1, 0, 1}};
    for (const auto& r : kRuns) {
        SCOPED_TRACE(testing::Message() << r.dLength << " mode " << r.iMode);
        NF_SURFACE* pzOut = nullptr;
        int iPlanar = -1, iFolded = -1;
        double dUsed = 0.0;
        ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 2, r.dLength, -1.0, r.iMode, 0, 0,
                                       &pzOut, &iPlanar, &iFolded, &dUsed, nullptr));
        SurfacePtr pzExt(pzOut);
        EXPECT_EQ(r.iFolded, iFolded);
        EXPECT_EQ(r.iPlanar, iPlanar);
        if (r.iPlanar != 0) {
            EXPECT_DOUBLE_EQ(r.dLength, dUsed);
            for (double v : {0.0, 1.0}) {
                const V3 p = At(pzOut, 1.0, v);
                EXPECT_NEAR(1.9 + r.dLength * 0.2 / dLeg, p[0], 1e-7);
                EXPECT_NEAR(0.05 + r.dLength * 0.05 / dLeg, p[1], 1e-7);
                EXPECT_NEAR(5.0 * v, p[2], 1e-9);
            }
        }
    }
}

} // namespace

namespace {

// A torus without major radius is a sphere of the minor radius whose tube
// angle runs from the equator: a band about the equator turns by length
// over the minor radius, one at the pole over the circle at the angle
// tolerance.
TEST(AnalyticExtension, SphericalTorusTurnsOverItsBandRadius)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    const double dTolRad = kAngle * M_PI / 180;
    const struct {
        double dBot, dTop, dBgn;
    } kCases[] = {{-0.3, 0.3, -1.0 / 2.0},
                  {0.4, 0.8, -1.0 / (2.0 * std::cos(0.6))},
                  {kHalfPi - 0.004, kHalfPi, -0.01 / (2.0 * std::sin(dTolRad))}};
    SurfacePtr pzFlags = Flags(0, 1);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dBot);
        NF_TORUS* pzTorus = nullptr;
        ASSERT_EQ(0, ac_CreateTorus(o, u, v, n, 0.0, 2.0, 0.0, kHalfPi, c.dBot, c.dTop, &pzTorus));
        std::unique_ptr<NF_TORUS, FormFree> zTorus(pzTorus);
        const double dLength = c.dTop == kHalfPi ? 0.01 : 1.0;
        NF_TORUS* pzNew = nullptr;
        ASSERT_EQ(0, gr_ExtendTorus(kTol3, kDist, kAngle, pzFlags.get(), pzTorus, 1, dLength, &pzNew));
        std::unique_ptr<NF_TORUS, FormFree> zNew(pzNew);
        double ao[3], au[3], av[3], an[3], dMaj = 0, dMin = 0, b = 0, e = 0, dBot = 0, dTop = 0;
        ASSERT_EQ(0, ac_GetTorusAll(pzNew, ao, au, av, an, &dMaj, &dMin, &b, &e, &dBot, &dTop));
        EXPECT_NEAR(c.dBgn, b, 1e-9);
        EXPECT_NEAR(kHalfPi, e, 1e-12);
        EXPECT_NEAR(c.dBot, dBot, 1e-12);
    }
}

} // namespace

namespace {

// The distance of P from the surface: the nearest point of a dense grid,
// refined by the local projection.
double DistanceToSurface(const NF_SURFACE* pz, const V3& P)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gr_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    double dBest = 1e300, uBest = u0, vBest = v0;
    const int n = 60;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double u = u0 + (u1 - u0) * i / n, v = v0 + (v1 - v0) * j / n;
            const V3 q = At(pz, u, v);
            const double d = Dist(q.data(), P.data());
            if (d < dBest) {
                dBest = d;
                uBest = u;
                vBest = v;
            }
        }
    double adFoot[3], u = 0, v = 0, d = 0;
    int iBoundary = 0;
    if (nfcSfPrp1(pz, P.data(), uBest, vBest, adFoot, &u, &v, &d, &iBoundary) == 0)
        dBest = std::min(dBest, d);
    else
        erClear();
    return dBest;
}

// A plane, a quarter cylinder and a bumpy bicubic patch, with the type the
// extension must keep.
struct Shape {
    const char* name;
    SurfacePtr pz;
    int iType;
};

std::vector<Shape> Shapes()
{
    std::vector<Shape> v;
    SurfacePtr pzPlane = FlatPatch(4);
    pzPlane->type = 1;
    EXPECT_EQ(0, gr_AttachAnalyticSurface(kTol3, kAngle, pzPlane.get()));
    v.push_back({"plane", std::move(pzPlane), 1});
    const double w = std::sqrt(0.5);
    const V4 aArc[3] = {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}};
    std::vector<V4> vNet;
    for (const V4& p : aArc)
        for (int j = 0; j < 2; ++j)
            vNet.push_back({p[0], p[1], 3.0 * j, p[3]});
    SurfacePtr pzCyl = MakeSurface(3, 2, 3, 2, vNet, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    pzCyl->type = 2;
    EXPECT_EQ(0, gr_AttachAnalyticSurface(kTol3, kAngle, pzCyl.get()));
    v.push_back({"cylinder", std::move(pzCyl), 2});
    SurfacePtr pzBump = GridSurface(
        4, 4,
        [](int i, int j) {
            return V4{4.0 * i / 3, 3.0 * j / 3, (i == 1 || i == 2) && (j == 1 || j == 2) ? 0.6 : 0.0, 1.0};
        },
        4, 4);
    pzBump->type = 0;
    v.push_back({"bicubic patch", std::move(pzBump), 0});
    return v;
}

// Whatever way a surface is extended, its old part stays where it was, the
// caller's surface is untouched, and the result keeps the analytic type.
TEST(ExtendSurfaceDriver, OldPartAndTypeSurviveTheExtension)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (Shape& s : Shapes()) {
        ASSERT_EQ(s.iType, s.pz->type) << s.name;
        NF_SURFACE* pzBefore = nullptr;
        ASSERT_EQ(0, nfCpyNbf(s.pz.get(), &pzBefore));
        SurfacePtr zBefore(pzBefore);
        for (int iBnd = 1; iBnd <= 4; ++iBnd)
            for (int iMode : {GR_EXTEND_EXTRAPOLATE, GR_EXTEND_LIMIT_BY_RATIO}) {
                SCOPED_TRACE(testing::Message() << s.name << " boundary " << iBnd << " mode " << iMode);
                NF_SURFACE* pzOut = nullptr;
                double dUsed = 0.0;
                ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, s.pz.get(), iBnd, 0.5, 0.1, iMode, 0, 1,
                                               &pzOut, nullptr, nullptr, &dUsed, nullptr));
                SurfacePtr pzExt(pzOut);
                EXPECT_GT(dUsed, 0.0);
                EXPECT_EQ(s.iType, pzOut->type);
                EXPECT_TRUE(SameNet(pzBefore, s.pz.get()));
                EXPECT_EQ(s.iType, s.pz->type);
                for (int i = 0; i <= 4; ++i)
                    for (int j = 0; j <= 4; ++j)
                        EXPECT_LT(DistanceToSurface(pzOut, At(pzBefore, i / 4.0, j / 4.0)), 1e-6) << i << "," << j;
            }
    }
}

} // namespace

namespace {

// The patch stops where the boundary's lines meet, and the driver reports
// the length it actually added: the lines from (0, 0) and (0, 2) leaving
// along (-1, 1) and (-1, -1) meet at (-1, 1), sqrt 2 out.
TEST(ExtendSurfaceDriver, LimitedPatchReportsTheLengthAdded)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pz = GridSurface(
        2, 2, [](int i, int j) { return i == 0 ? V4{0, 2.0 * j, 0, 1} : V4{1, -1.0 + 4.0 * j, 0, 1}; }, 2, 2);
    pz->type = 0;
    NF_SURFACE* pzOut = nullptr;
    int iPlanar = -1;
    double dUsed = 0.0;
    ASSERT_EQ(0, gr_ExtendSurface3(&zCtx, kTol3, kDist, kAngle, pz.get(), 1, 3.0, -1.0, GR_EXTEND_PLANAR, 0, 0, &pzOut,
                                   &iPlanar, nullptr, &dUsed, nullptr));
    SurfacePtr pzExt(pzOut);
    EXPECT_EQ(1, iPlanar);
    EXPECT_NEAR(std::sqrt(2.0), dUsed, 1e-9);
    const V3 p = At(pzOut, 0.0, 0.5);
    EXPECT_NEAR(-1.0, p[0], 1e-7);
    EXPECT_NEAR(1.0, p[1], 1e-7);
}

// A plane stored with a longer u vector (points origin + s u_vec) keeps
// its old part: the new form has unit vectors and lengths for ranges.
TEST(AnalyticExtension, PlaneWithLongVectorsKeepsItsOldPart)
{
    const ToleranceScope zScope;
    const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_CreatePlane2(o, u, v, n, 0, 0.0, 2.0, 0.0, 2.0, &pzPlane));
    std::unique_ptr<NF_PLANE, FormFree> zPlane(pzPlane);
    for (int iBnd : {1, 2}) {
        SCOPED_TRACE(iBnd);
        NF_PLANE* pzWide = nullptr;
        ASSERT_EQ(0, gr_ExtendPlane(kTol3, pzPlane, iBnd, 1.0, &pzWide));
        std::unique_ptr<NF_PLANE, FormFree> zWide(pzWide);
        double ao[3], au[3], av[3], an[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, ac_GetPlaneAll(pzWide, ao, au, av, an, &u0, &u1, &v0, &v1));
        // The old part ran over x in 0..4; one more at the extended side.
        EXPECT_NEAR(iBnd == 1 ? -1.0 : 0.0, ao[0] + u0 * au[0], 1e-12);
        EXPECT_NEAR(iBnd == 1 ? 4.0 : 5.0, ao[0] + u1 * au[0], 1e-12);
        EXPECT_NEAR(2.0, v1 - v0, 1e-12);
    }
}

} // namespace

namespace {

// A tabulated cylinder over a rational quarter arc of radius 2 about the z
// axis, profile parameters [2, 5], heights 0..3, its bottom parameter at
// the profile start and its top one at the arc's middle (45 degrees). A
// profile boundary is extended on the profile's cubic approximation, which
// runs on [0, 1]: the flat carrier's increment 0.7 * 0.5 / 4 over the
// range 3 becomes 0.0875, about 0.0875 * pi of arc on an arc of length pi.
// The cubic's continuation leaves the circle slowly (order of the fourth
// power of the arc added), so the new end is checked more loosely.
TEST(AnalyticExtension, RationalTabCylProfileIsApproximatedFirst)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    const double w = std::sqrt(0.5), dLength = 0.5, dArc = 0.0875 * M_PI;
    CurvePtr pzArc = MakeCurve(3, {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}}, {2, 2, 2, 5, 5, 5}, 3, 1);
    const double adSwp[3] = {0, 0, 1};
    NF_TABCYL* pzTab = nullptr;
    ASSERT_EQ(0, ac_CreateTabCyl(adSwp, 0.0, 3.0, 2.0, 3.5, pzArc.get(), &pzTab));
    std::unique_ptr<NF_TABCYL, FormFree> zTab(pzTab);
    NF_SURFACE* pzSrf = nullptr;
    ASSERT_EQ(0, gr_CnvTabCylToNURB(kTol3, kDist, 1, pzTab, &pzSrf));
    SurfacePtr zSrf(pzSrf);
    ASSERT_EQ(NF_TYPE_TABCYL, pzSrf->type);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gr_GetSurfParamRange(pzSrf, &u0, &u1, &v0, &v1));
    ASSERT_DOUBLE_EQ(2.0, u0);
    ASSERT_DOUBLE_EQ(5.0, u1);

    // The form: a non-rational profile, parameters on its new range.
    NF_TABCYL* pzNew = nullptr;
    ASSERT_EQ(0, gm_ExtendTabCyl(&zCtx, kTol3, pzSrf, pzTab, 2, dLength, &pzNew));
    std::unique_ptr<NF_TABCYL, FormFree> zNew(pzNew);
    double aSwp[3], dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ac_GetTabCylAll(pzNew, aSwp, &pzCopy, &dBgn, &dEnd, &dBot, &dTop));
    CurvePtr zProfile(pzCopy);
    EXPECT_NE(1, zProfile->ratflg);
    EXPECT_DOUBLE_EQ(0.0, dBgn);
    EXPECT_DOUBLE_EQ(3.0, dEnd);
    EXPECT_DOUBLE_EQ(0.0, dBot);
    EXPECT_NEAR(0.5, dTop, 1e-3);
    // A context whose lower bound forbids the approximation: the arc is
    // extended as it is, on its own range.
    ::CurveIntersectionOptions zOptions = {{1, 1, 1, 1, 0, 0}};
    const GrgGeometryRoutines zNoApprox(0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.0, 0.0, 0.0, 1e-2, 0.0, 0, 0, 0, 0, 0, zOptions,
                                        0.0, 0, nullptr);
    NF_TABCYL* pzKept = nullptr;
    ASSERT_EQ(0, gm_ExtendTabCyl(&zNoApprox, kTol3, pzSrf, pzTab, 2, dLength, &pzKept));
    std::unique_ptr<NF_TABCYL, FormFree> zKept(pzKept);
    ASSERT_EQ(0, ac_GetTabCylAll(pzKept, aSwp, &pzCopy, &dBgn, &dEnd, &dBot, &dTop));
    CurvePtr zKeptProfile(pzCopy);
    EXPECT_EQ(1, zKeptProfile->ratflg);
    EXPECT_DOUBLE_EQ(2.0, dBot);
    EXPECT_DOUBLE_EQ(3.5, dTop);

    // The surface, at the profile end (boundary 2) and start (boundary 1).
    for (int iBnd : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "boundary " << iBnd);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, ap_ExtendAnalyticSurface(&zCtx, kTol3, kDist, kAngle, pzSrf, iBnd, dLength, &pzOut));
        SurfacePtr zOut(pzOut);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_EQ(NF_TYPE_TABCYL, pzOut->type);
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 2; ++j)
                EXPECT_LT(DistanceToSurface(pzOut, At(pzSrf, u0 + (u1 - u0) * i / 6, v0 + (v1 - v0) * j / 2)),
                          2 * kTol3[2])
                    << i << "," << j;
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        ASSERT_EQ(0, gr_GetSurfParamRange(pzOut, &a0, &a1, &b0, &b1));
        for (double t : {0.0, 1.0}) {
            const V3 p = At(pzOut, iBnd == 1 ? a0 : a1, b0 + (b1 - b0) * t);
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 5e-4);
            EXPECT_NEAR(3.0 * t, p[2], 1e-9);
            const double dAngle = std::atan2(p[1], p[0]);
            EXPECT_NEAR(iBnd == 1 ? -dArc / 2 : M_PI / 2 + dArc / 2, dAngle, 1e-3);
        }
    }
}

} // namespace
