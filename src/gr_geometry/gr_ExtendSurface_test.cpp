// The surface extension driver, its extension lines and planar patch, and
// the fold test, on flat and curved nets worked out by hand.
#include "gr_geometry/gr_ExtendSurface.h"

#include "gr_geometry/GrGeometryTestSupport.h"
#include "gr_geometry/GrgGeometryRoutines.h"
#include "gr_geometry/gr_ExtendCone.h"
#include "gr_geometry/gr_ExtendCylinder.h"
#include "gr_geometry/gr_ExtendPlane.h"
#include "gr_geometry/gr_ExtendRevolution.h"
#include "gr_geometry/gr_ExtendSphere.h"
#include "gr_geometry/gr_ExtendTabCyl.h"
#include "gr_geometry/gr_ExtendTorus.h"
#include "gr_geometry/gr_GetNbfCptCrv.h"
#include "gr_geometry/gr_JudgeExtendPosition.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "gr_geometry/gr_NurbsAnalysisServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace grtest;

const double kDist = 1e-4, kAngle = 0.5;

// The flat rectangle [0, 4] x [0, 2] in z = 0, u along x, v along y, with
// the given orders and evenly spaced control points.
SurfacePtr FlatPatch(int nOrd)
{
    return GridSurface(
        nOrd, nOrd,
        [nOrd](int i, int j) {
            return V4{4.0 * i / (nOrd - 1), 2.0 * j / (nOrd - 1), 0.0, 1.0};
        },
        nOrd, nOrd);
}

V3 At(const NF_SURFACE* pz, double u, double v)
{
    V3 p{0, 0, 0};
    EXPECT_EQ(0, gr_sfvect(0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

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
