#include "vuq_cleaner/face_surface_repair/st_NarrowPatchKnotMove.h"

#include "vuq_cleaner/face_surface_repair/NarrowPatchTestSupport.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace {

using namespace narrowtest;

struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    explicit CurveHolder(NW_CURVE* pz) : p(pz) {}
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder() { nwFreNbs(&p); }
};

// A planar cubic piecewise Bezier curve: the parabola y = x^2 / 10 through
// the segment ends at x 0, 0.01, 4.5 and 10 (knots 0, 0.1, 0.5, 1), the
// first segment 0.01 long.
NW_CURVE* NarrowStartCurve()
{
    const double adX[10] = {0, 0.0033, 0.0066, 0.01, 1.5, 3, 4.5, 6.33, 8.17, 10};
    std::vector<double> v;
    for (double x : adX)
        v.insert(v.end(), {x, x * x / 10.0, 0.0, 1.0});
    const double adK[14] = {0, 0, 0, 0, 0.1, 0.1, 0.1, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 10, v.data(), adK, &pz));
    return pz;
}

// The same shape with the narrow segment in the middle (knots 0, 0.45,
// 0.46, 1; ends at x 0, 4.5, 4.51, 10).
NW_CURVE* NarrowMiddleCurve()
{
    const double adX[10] = {0, 1.5, 3, 4.5, 4.5033, 4.5066, 4.51, 6.34, 8.17, 10};
    std::vector<double> v;
    for (double x : adX)
        v.insert(v.end(), {x, x * x / 10.0, 0.0, 1.0});
    const double adK[14] = {0, 0, 0, 0, 0.45, 0.45, 0.45, 0.46, 0.46, 0.46, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 10, v.data(), adK, &pz));
    return pz;
}

std::vector<double> CurvePoint(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    std::vector<double> p(3);
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

double Length(const NW_CURVE* pz, double t0, double t1)
{
    double d = 0.0;
    EXPECT_EQ(0, ax_CalculatePartCurveLengthByPassPoints(Tol(), pz, t0, t1, &d));
    return d;
}

std::vector<double> Knots(const NW_CURVE* pz)
{
    int32_t k = 0, n = 0, nKnot = 0;
    EXPECT_EQ(0, nwGetInt(pz, &k, &n, &nKnot));
    std::vector<double> vCpnt(4 * static_cast<size_t>(n)), vKnot(static_cast<size_t>(k + n));
    EXPECT_EQ(0, nwGetDbl(pz, vCpnt.data(), vKnot.data()));
    return vKnot;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

class NarrowPatchKnotMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bLogging = KxuErrorLog::IsLogging();
        KxuErrorLog::SetLoggingFlag(true);
        erClear();
    }
    void TearDown() override
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bLogging);
    }
    static int32_t Records()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        return n;
    }

private:
    bool m_bLogging = false;
};

// Forward: the first segment takes 0.5 of the second; it keeps its first
// three control points and ends at the old curve point at g, after which the
// curve is the old one.
TEST_F(NarrowPatchKnotMoveTest, ForwardMoveOnACurveTakesThePieceAfterTheSpan)
{
    CurveHolder zOld(NarrowStartCurve());
    double g = -1.0;
    ASSERT_EQ(0, st_GetParameterToMoveKnot(Tol(), 0, 0.5, 0.01, AX_DIR_FORWARD, zOld.p, &g));
    EXPECT_GT(g, 0.1);
    EXPECT_LT(g, 0.5);
    EXPECT_NEAR(0.5, Length(zOld.p, 0.1, g), 0.01);

    int bModified = -1;
    CurveHolder zNew;
    ASSERT_EQ(0, st_MoveCpntOnCurve(Tol(), 0, 0.5, 0.01, AX_DIR_FORWARD, zOld.p, &bModified, &zNew.p));
    ASSERT_EQ(1, bModified);
    ASSERT_NE(nullptr, zNew.p);
    const std::vector<double> vKnot = Knots(zNew.p);
    ASSERT_EQ(14u, vKnot.size());
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0, g, g, g, 0.5, 0.5, 0.5, 1, 1, 1, 1}), vKnot);
    for (double s : {g, 0.5 * (g + 0.5), 0.5, 0.77, 1.0})
        EXPECT_LT(Distance(CurvePoint(zOld.p, s), CurvePoint(zNew.p, s)), 1e-12) << s;
    // The first segment now reaches the old point at g: 0.51 long.
    EXPECT_NEAR(Length(zOld.p, 0.0, g), Length(zNew.p, 0.0, g), 0.005);
    EXPECT_GT(Distance(CurvePoint(zNew.p, 0.0), CurvePoint(zNew.p, g)), 0.49);
}

// Against: the narrow middle segment starts at the old point at g; the
// knots stay, the first segment is the old piece up to g and the last one
// is untouched.
TEST_F(NarrowPatchKnotMoveTest, MoveAgainstOnACurveKeepsTheKnots)
{
    CurveHolder zOld(NarrowMiddleCurve());
    double g = -1.0;
    ASSERT_EQ(0, st_GetParameterToMoveKnot(Tol(), 1, 0.05, 0.0025, AX_DIR_AGAINST, zOld.p, &g));
    EXPECT_NEAR(0.05, Length(zOld.p, g, 0.45), 0.0025);
    int bModified = -1;
    CurveHolder zNew;
    ASSERT_EQ(0, st_MoveCpntOnCurve(Tol(), 1, 0.05, 0.0025, AX_DIR_AGAINST, zOld.p, &bModified, &zNew.p));
    ASSERT_EQ(1, bModified);
    EXPECT_EQ(Knots(zOld.p), Knots(zNew.p));
    EXPECT_LT(Distance(CurvePoint(zOld.p, g), CurvePoint(zNew.p, 0.45)), 1e-12);
    EXPECT_LT(Distance(CurvePoint(zOld.p, 0.0), CurvePoint(zNew.p, 0.0)), 1e-12);
    for (double s : {0.46, 0.7, 1.0})
        EXPECT_LT(Distance(CurvePoint(zOld.p, s), CurvePoint(zNew.p, s)), 1e-12) << s;
    // The middle segment's chord grew from 0.01 to about 0.06.
    EXPECT_NEAR(0.06, Distance(CurvePoint(zNew.p, 0.45), CurvePoint(zNew.p, 0.46)), 0.003);
}

// A cubic with simple interior knots (an edge curve as the fitters make
// it): the forward move of its first span keeps the start clamped and on the
// old start point, the first span ends at the old point at g and the rest of
// the curve is the old one.
TEST_F(NarrowPatchKnotMoveTest, ForwardMoveOfTheFirstSpanOfASplineKeepsItsStart)
{
    const double adX[7] = {0, 0.004, 0.008, 2, 5, 7.5, 10};
    std::vector<double> v;
    for (double x : adX)
        v.insert(v.end(), {x, x * x / 10.0, 0.0, 1.0});
    const double adK[11] = {0, 0, 0, 0, 0.01, 0.3, 0.6, 1, 1, 1, 1};
    CurveHolder zOld;
    ASSERT_EQ(0, nwStNURB(4, 7, v.data(), adK, &zOld.p));
    double g = -1.0;
    ASSERT_EQ(0, st_GetParameterToMoveKnot(Tol(), 0, 0.5, 0.01, AX_DIR_FORWARD, zOld.p, &g));
    int bModified = -1;
    CurveHolder zNew;
    ASSERT_EQ(0, st_MoveCpntOnCurve(Tol(), 0, 0.5, 0.01, AX_DIR_FORWARD, zOld.p, &bModified, &zNew.p));
    ASSERT_EQ(1, bModified);
    const std::vector<double> vKnot = Knots(zNew.p);
    ASSERT_GE(vKnot.size(), 8u);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), std::vector<double>(vKnot.begin(), vKnot.begin() + 4));
    EXPECT_EQ((std::vector<double>{1, 1, 1, 1}), std::vector<double>(vKnot.end() - 4, vKnot.end()));
    EXPECT_LT(Distance(CurvePoint(zOld.p, 0.0), CurvePoint(zNew.p, 0.0)), 1e-12);
    EXPECT_LT(Distance(CurvePoint(zOld.p, 1.0), CurvePoint(zNew.p, 1.0)), 1e-12);
    for (double s : {g, 0.5 * (g + 0.3), 0.3, 0.6, 0.8})
        EXPECT_LT(Distance(CurvePoint(zOld.p, s), CurvePoint(zNew.p, s)), 1e-9) << s;
    EXPECT_NEAR(Length(zOld.p, 0.0, g), Length(zNew.p, 0.0, g), 0.005);
    EXPECT_GT(Distance(CurvePoint(zNew.p, 0.0), CurvePoint(zNew.p, g)), 0.49);

    // Against at the third span [0.3, 0.6]: it starts at the old point at g,
    // the ends and the curve after the span stay.
    ASSERT_EQ(0, st_GetParameterToMoveKnot(Tol(), 2, 0.5, 0.01, AX_DIR_AGAINST, zOld.p, &g));
    CurveHolder zBack;
    ASSERT_EQ(0, st_MoveCpntOnCurve(Tol(), 2, 0.5, 0.01, AX_DIR_AGAINST, zOld.p, &bModified, &zBack.p));
    ASSERT_EQ(1, bModified);
    EXPECT_LT(Distance(CurvePoint(zOld.p, g), CurvePoint(zBack.p, 0.3)), 1e-9);
    for (double s : {0.0, 0.6, 0.8, 1.0})
        EXPECT_LT(Distance(CurvePoint(zOld.p, s), CurvePoint(zBack.p, s)), 1e-9) << s;
}

// Moves that cannot be made hand nothing out and leave no record behind.
TEST_F(NarrowPatchKnotMoveTest, MovesThatCannotBeMadeChangeNothing)
{
    CurveHolder zCurve(NarrowMiddleCurve());
    const std::vector<double> vKnot = Knots(zCurve.p);
    double g = -1.0;
    struct Case {
        const char* acName;
        int32_t iSpan;
        double a, b;
        int eDir;
        int iExpected;
    } const azCase[] = {
        {"against at the first span", 0, 0.05, 0.001, AX_DIR_AGAINST, -1},
        {"forward at the last span", 2, 0.05, 0.001, AX_DIR_FORWARD, -1},
        {"no length", 1, 0.0, 0.001, AX_DIR_FORWARD, -1},
        {"no tolerance", 1, 0.05, 0.0, AX_DIR_FORWARD, -1},
        // Longer than the whole neighbouring span.
        {"too long", 1, 100.0, 0.001, AX_DIR_FORWARD, -2},
        {"no such span", 3, 0.05, 0.001, AX_DIR_FORWARD, 99},
    };
    for (const Case& c : azCase) {
        EXPECT_EQ(c.iExpected, st_GetParameterToMoveKnot(Tol(), c.iSpan, c.a, c.b, c.eDir, zCurve.p, &g)) << c.acName;
        erClear();
        if (c.iExpected == 99)
            continue;
        int bModified = -1;
        CurveHolder zNew;
        EXPECT_EQ(0, st_MoveCpntOnCurve(Tol(), c.iSpan, c.a, c.b, c.eDir, zCurve.p, &bModified, &zNew.p)) << c.acName;
        EXPECT_EQ(0, bModified) << c.acName;
        EXPECT_EQ(nullptr, zNew.p) << c.acName;
        EXPECT_EQ(0, Records()) << c.acName;
    }
    EXPECT_EQ(vKnot, Knots(zCurve.p));

    // A target within b of the piece up to the first middle is taken at once.
    const double dFirst = Length(zCurve.p, 0.46, 0.73);
    ASSERT_EQ(0, st_GetParameterToMoveKnot(Tol(), 1, dFirst, 1e-9, AX_DIR_FORWARD, zCurve.p, &g));
    EXPECT_DOUBLE_EQ(0.73, g);

    // A curve of one segment is never moved.
    const double adP[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    CurveHolder zLine;
    ASSERT_EQ(0, nwStNURB(2, 2, adP, adK, &zLine.p));
    int bModified = -1;
    CurveHolder zNew;
    EXPECT_EQ(0, st_MoveCpntOnCurve(Tol(), 0, 0.5, 0.01, AX_DIR_FORWARD, zLine.p, &bModified, &zNew.p));
    EXPECT_EQ(0, bModified);
    EXPECT_EQ(nullptr, zNew.p);
    EXPECT_EQ(99, st_MoveCpntOnCurve(Tol(), 2, 0.5, 0.01, AX_DIR_FORWARD, zLine.p, &bModified, &zNew.p));
}

TEST_F(NarrowPatchKnotMoveTest, KnotAndControlPointEditsOfCurves)
{
    // 13 control points of a cubic.
    std::vector<double> vP, vK{0, 0, 0, 0};
    for (int i = 0; i < 13; ++i)
        vP.insert(vP.end(), {double(i), double(i % 3), 0.0, 1.0});
    for (int i = 1; i <= 9; ++i)
        vK.push_back(i / 10.0);
    vK.insert(vK.end(), {1, 1, 1, 1});
    CurveHolder z;
    ASSERT_EQ(0, nwStNURB(4, 13, vP.data(), vK.data(), &z.p));

    CurveHolder zCopy;
    ASSERT_EQ(0, st_RemoveCpnt(z.p, {}, &zCopy.p));
    EXPECT_EQ(vK, Knots(zCopy.p));

    CurveHolder zLess;
    ASSERT_EQ(0, st_RemoveCpnt(z.p, {3, 4, 5}, &zLess.p));
    int32_t k = 0, n = 0, nKnot = 0;
    ASSERT_EQ(0, nwGetInt(zLess.p, &k, &n, &nKnot));
    EXPECT_EQ(10, n);
    std::vector<double> vExpected = vK;
    vExpected.erase(vExpected.begin() + 4, vExpected.begin() + 7);
    EXPECT_EQ(vExpected, Knots(zLess.p));
    double ad[4];
    ASSERT_EQ(0, nwGetXYZW(zLess.p, 3, ad));
    EXPECT_EQ(6.0, ad[0]);

    CurveHolder zBad;
    EXPECT_EQ(99, st_RemoveCpnt(z.p, {0}, &zBad.p));
    EXPECT_EQ(99, st_RemoveCpnt(z.p, {5, 4}, &zBad.p));
    EXPECT_EQ(99, st_RemoveCpnt(z.p, {13}, &zBad.p));
    EXPECT_EQ(nullptr, zBad.p);

    CurveHolder zModified;
    ASSERT_EQ(0, st_ModifyKnot(z.p, 4, 0.15, &zModified.p));
    EXPECT_EQ(0.15, Knots(zModified.p)[4]);
    EXPECT_EQ(99, st_ModifyKnot(z.p, 4, 1.5, &zBad.p));
    EXPECT_EQ(99, st_ModifyKnot(z.p, 17, 0.5, &zBad.p));
    // The knots must not decrease.
    EXPECT_EQ(99, st_ModifyKnot(z.p, 4, 0.5, &zBad.p));
    EXPECT_EQ(nullptr, zBad.p);
}

// The knot line u = 0.4 of the strip moves back by the 0.05 that the strip
// lacks at v = 0 (its thinnest line) for a width of 0.06: the plane keeps
// its shape and extent, the strip is 0.06 wide at v = 0.
TEST_F(NarrowPatchKnotMoveTest, KnotLineOfAPlaneMovesBack)
{
    SurfaceHolder zOld(TaperedStrip());
    SurfaceHolder zNew;
    ASSERT_EQ(0, st_MoveCpntAtOneNarrowPatch(Tol(), NF_U, 1, 0.0, 0.05, 0.003, AX_DIR_AGAINST, zOld.p, &zNew.p));
    ASSERT_NE(nullptr, zNew.p);
    SurfaceHolder zFresh(TaperedStrip());
    EXPECT_TRUE(SameSurface(zFresh.p, zOld.p));

    StPatchWidthMap map;
    ASSERT_EQ(0, st_CreateMinPatchWidthMap(Tol(), NF_U, zNew.p, map));
    EXPECT_NEAR(0.06, map[1].dWidth, 0.003);
    EXPECT_EQ(0, map[1].iKnot);
    EXPECT_NEAR(3.95, map[0].dWidth, 0.003);
    EXPECT_NEAR(5.95, map[2].dWidth, 1e-12);
    EXPECT_LT(IsoDeviation(zNew.p, zOld.p), 1e-9);
    // The corners stay.
    for (double u : {0.0, 1.0})
        for (double v : {0.0, 1.0})
            EXPECT_LT(Distance(Point(zOld.p, u, v), Point(zNew.p, u, v)), 1e-12);
}

// The narrow u segment of the bicubic takes 0.05 from its neighbour below
// (against) or above (forward); the surface keeps its shape within the fit
// tolerance.
TEST_F(NarrowPatchKnotMoveTest, KnotLineOfABicubicMovesEitherWay)
{
    SurfaceHolder zOld(NarrowRowBicubic());
    for (int eDir : {AX_DIR_AGAINST, AX_DIR_FORWARD}) {
        SurfaceHolder zNew;
        ASSERT_EQ(0, st_MoveCpntAtOneNarrowPatch(Tol(), NF_U, 1, 0.0, 0.05, 0.0025, eDir, zOld.p, &zNew.p));
        ASSERT_NE(nullptr, zNew.p);
        int n = 0;
        StNarrowList lst;
        StPatchWidthMap map;
        ASSERT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.055, NF_V, 0.0, zNew.p, &n, lst, map));
        EXPECT_EQ(0, n) << eDir;
        EXPECT_NEAR(0.06, map[1].dLength, 0.003) << eDir;
        int32_t aiInt[6];
        ASSERT_EQ(0, nfGetInt(zNew.p, &aiInt[0], &aiInt[1], &aiInt[2], &aiInt[3], &aiInt[4], &aiInt[5]));
        EXPECT_EQ(10, aiInt[2]);
        EXPECT_LT(IsoDeviation(zNew.p, zOld.p), Tol()[2]) << eDir;
    }
    SurfaceHolder zFresh(NarrowRowBicubic());
    EXPECT_TRUE(SameSurface(zFresh.p, zOld.p));
}

// A move that finds no parameter, or has no neighbour on its side, hands
// nothing out.
TEST_F(NarrowPatchKnotMoveTest, RejectedSurfaceMoveHandsNothingOut)
{
    SurfaceHolder zOld(NarrowRowBicubic());
    for (auto [iSpan, a, eDir] : {std::tuple{1, 100.0, AX_DIR_FORWARD}, std::tuple{0, 0.05, AX_DIR_AGAINST},
                                  std::tuple{1, 0.0, AX_DIR_AGAINST}}) {
        SurfaceHolder zNew;
        EXPECT_EQ(0, st_MoveCpntAtOneNarrowPatch(Tol(), NF_U, iSpan, 0.0, a, 0.0025, eDir, zOld.p, &zNew.p));
        EXPECT_EQ(nullptr, zNew.p);
        EXPECT_EQ(0, Records());
    }
    SurfaceHolder zNew;
    EXPECT_EQ(99, st_MoveCpntAtOneNarrowPatch(Tol(), NF_U, 3, 0.0, 0.05, 0.0025, AX_DIR_AGAINST, zOld.p, &zNew.p));
    EXPECT_EQ(99, st_MoveCpntAtOneNarrowPatch(Tol(), NF_U, 1, 0.0, 0.05, 0.0025, 0, zOld.p, &zNew.p));
    EXPECT_EQ(nullptr, zNew.p);
    SurfaceHolder zFresh(NarrowRowBicubic());
    EXPECT_TRUE(SameSurface(zFresh.p, zOld.p));
}

// The knot line of a surface whose u knots are simple moves forward without
// unclamping the u start: the corners stay.
TEST_F(NarrowPatchKnotMoveTest, ForwardMoveOfTheFirstSpanOfASplineSurfaceKeepsItsCorners)
{
    const double adX[7] = {0, 0.004, 0.008, 2, 5, 7.5, 10};
    std::vector<double> v;
    for (double x : adX)
        for (int k = 0; k < 2; ++k)
            v.insert(v.end(), {x, 3.0 * k, x * x / 10.0});
    SurfaceHolder zOld(MakeSurface(4, 2, 7, 2, v, {0, 0, 0, 0, 0.01, 0.3, 0.6, 1, 1, 1, 1}, {0, 0, 1, 1}));
    SurfaceHolder zNew;
    ASSERT_EQ(0, st_MoveCpntAtOneNarrowPatch(Tol(), NF_U, 0, 0.0, 0.5, 0.01, AX_DIR_FORWARD, zOld.p, &zNew.p));
    ASSERT_NE(nullptr, zNew.p);
    int32_t a[6];
    ASSERT_EQ(0, nfGetInt(zNew.p, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]));
    std::vector<double> vP(4 * static_cast<size_t>(a[2]) * a[3]), vU(static_cast<size_t>(a[0] + a[2])),
        vV(static_cast<size_t>(a[1] + a[3]));
    ASSERT_EQ(0, nfGetDbl(zNew.p, vP.data(), vU.data(), vV.data()));
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), std::vector<double>(vU.begin(), vU.begin() + 4));
    for (double u : {0.0, 1.0})
        for (double w : {0.0, 1.0})
            EXPECT_LT(Distance(Point(zOld.p, u, w), Point(zNew.p, u, w)), 1e-12) << u << " " << w;
    EXPECT_LT(Distance(Point(zOld.p, 0.8, 0.5), Point(zNew.p, 0.8, 0.5)), 1e-9);
}

TEST_F(NarrowPatchKnotMoveTest, ColumnsAndRowsOfASurfaceGo)
{
    SurfaceHolder z(TaperedStrip());
    const int32_t aiOne[1] = {1};
    SurfaceHolder zU, zV, zBad;
    ASSERT_EQ(0, st_RemovePatchInU(z.p, 1, aiOne, &zU.p));
    ASSERT_EQ(0, st_RemovePatchInV(z.p, 1, aiOne, &zV.p));
    int32_t a[6];
    ASSERT_EQ(0, nfGetInt(zU.p, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]));
    EXPECT_EQ(3, a[2]);
    EXPECT_EQ(3, a[3]);
    // Column 1 (x = 4) and the u knot 0.4 are gone.
    std::vector<double> vP(4 * 9), vU(5), vV(5);
    ASSERT_EQ(0, nfGetDbl(zU.p, vP.data(), vU.data(), vV.data()));
    EXPECT_EQ((std::vector<double>{0, 0, 0.41, 1, 1}), vU);
    EXPECT_EQ(4.01, vP[12]);
    ASSERT_EQ(0, nfGetInt(zV.p, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]));
    EXPECT_EQ(4, a[2]);
    EXPECT_EQ(2, a[3]);
    std::vector<double> vP2(4 * 8), vU2(6), vV2(4);
    ASSERT_EQ(0, nfGetDbl(zV.p, vP2.data(), vU2.data(), vV2.data()));
    EXPECT_EQ((std::vector<double>{0, 0, 1, 1}), vV2);
    // Column 2, row 1 (y = 5 now): x 4.05.
    EXPECT_EQ(4.05, vP2[4 * 5]);

    const int32_t aiOut[1] = {4};
    EXPECT_EQ(99, st_RemovePatchInU(z.p, 1, aiOut, &zBad.p));
    EXPECT_EQ(99, st_RemovePatchInV(z.p, 1, nullptr, &zBad.p));
    SurfaceHolder zKnot;
    ASSERT_EQ(0, st_ModifyKnot(z.p, NF_V, 2, 0.6, &zKnot.p));
    EXPECT_EQ(99, st_ModifyKnot(z.p, NF_V, 5, 0.6, &zBad.p));
    EXPECT_EQ(99, st_ModifyKnot(z.p, NF_U, 2, 0.5, &zBad.p));
    EXPECT_EQ(nullptr, zBad.p);
}

}  // namespace
