#include "nurbs/analysis/ftCvPtF6.h"

#include "nurbs/analysis/ExtensionTestSupport.h"
#include "nurbs/analysis/na_record_copy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace exttest;

class EndAdjustment : public ProjectionTest {};

// The x axis from 0 to 10 as a cubic Bezier, x = 10 t.
CurvePtr Line10()
{
    return MakeCurve(4, {{0, 0, 0, 1}, {10.0 / 3, 0, 0, 1}, {20.0 / 3, 0, 0, 1}, {10, 0, 0, 1}},
                     {0, 0, 0, 0, 1, 1, 1, 1});
}

// A two-span cubic in the xy plane.
CurvePtr Wave()
{
    return MakeCurve(4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, -1, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}},
                     {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
}

CurvePtr FullCircle()
{
    const double w = std::sqrt(0.5);
    return MakeCurve(3,
                     {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}, {-1, -1, 0, w},
                      {0, -1, 0, 1}, {1, -1, 0, w}, {1, 0, 0, 1}},
                     {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, 3, 1);
}

struct EndDirCase {
    const char* name;
    V3 point;
    int result;
    int end;
};

TEST_F(EndAdjustment, EndDirectionTable)
{
    const EndDirCase aCase[] = {
        {"near the start", {1, 1, 0}, 0, 1},
        {"near the end", {9, -1, 0}, 0, 2},
        {"equal distances give the end", {5, 3, 0}, 0, 2},
    };
    CurvePtr c = Line10();
    for (const EndDirCase& k : aCase) {
        SCOPED_TRACE(k.name);
        int iEnd = -1;
        EXPECT_EQ(k.result, ftEndDir(c.get(), k.point.data(), &iEnd));
        EXPECT_EQ(k.end, iEnd);
    }
    CurvePtr circle = FullCircle();
    int iEnd = -1;
    const double ad[3] = {2, 0, 0};
    EXPECT_EQ(4, ftEndDir(circle.get(), ad, &iEnd));
    EXPECT_EQ("given curve closes.", TopError().comment);
}

struct ArgumentCase {
    const char* name;
    bool bNullCurve;
    bool bNullFound;
    int fTrmDet;
    int code;
    const char* comment;
};

TEST_F(EndAdjustment, TrimCheckArgumentsTable)
{
    const ArgumentCase aCase[] = {
        {"null curve", true, false, 1, 1, "No input NURBS curve ??"},
        {"null found", false, true, 1, 2, "NULL pointer"},
        {"end 3", false, false, 3, 3, "Illegal value of fTrmDet."},
        {"end 0", false, false, 0, 3, "Illegal value of fTrmDet."},
    };
    CurvePtr c = Line10();
    const double ad[3] = {9, 1, 0};
    for (const ArgumentCase& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        int iFound = 7;
        NW_CURVE* pzTrim = reinterpret_cast<NW_CURVE*>(&pzTrim);
        EXPECT_EQ(k.code, ap_CheckTrimCurve(&kTol, 1e-5, k.bNullCurve ? nullptr : c.get(), k.fTrmDet, ad,
                                            k.bNullFound ? nullptr : &iFound, &pzTrim, nullptr));
        EXPECT_EQ(nullptr, pzTrim);
        EXPECT_EQ(k.comment, TopError().comment);
        EXPECT_EQ("ap_CheckTrimCurve", TopError().name);
    }
}

// A point over the curve near the end: cut at the foot, keep the start.
TEST_F(EndAdjustment, PointOverCurveCutsAtFoot)
{
    CurvePtr c = Line10();
    const double ad[3] = {9, 0.5, 0};
    int iFound = 0;
    NW_CURVE* pzTrim = nullptr;
    double d = 0;
    ASSERT_EQ(0, ap_CheckTrimCurve(&kTol, 1e-5, c.get(), 2, ad, &iFound, &pzTrim, &d));
    CurvePtr trim(pzTrim);
    ASSERT_EQ(1, iFound);
    EXPECT_NEAR(0.5, d, 1e-9);
    ExpectNear3({9, 0, 0}, CurvePoint(trim.get(), EndParam(trim.get())).data(), 1e-9, "cut");
    ExpectNear3({0, 0, 0}, CurvePoint(trim.get(), StartParam(trim.get())).data(), 1e-12, "kept");
    // A cut shorter than the minimum trim length is not made.
    iFound = 7;
    ASSERT_EQ(0, ap_CheckTrimCurve(&kTol, 2.0, c.get(), 2, ad, &iFound, &pzTrim, &d));
    EXPECT_EQ(0, iFound);
    EXPECT_EQ(nullptr, pzTrim);
}

// The foot is the far end of an open curve: the whole curve would go, and
// a point line at the foot stands for it.
TEST_F(EndAdjustment, FootAtFarEndGivesPointLine)
{
    CurvePtr c = Line10();
    const double ad[3] = {-3, 0.5, 0};
    int iFound = 0;
    NW_CURVE* pzTrim = nullptr;
    ASSERT_EQ(0, ap_CheckTrimCurve(&kTol, 1e-5, c.get(), 2, ad, &iFound, &pzTrim, nullptr));
    CurvePtr trim(pzTrim);
    ASSERT_EQ(1, iFound);
    ExpectNear3({0, 0, 0}, CurvePoint(trim.get(), StartParam(trim.get())).data(), 1e-9);
    ExpectNear3({0, 0, 0}, CurvePoint(trim.get(), EndParam(trim.get())).data(), 1e-9);
}

// A point beyond the end on the tangent: no trim on the curve itself, but
// the end extended by twice the distance can be cut back to it.
TEST_F(EndAdjustment, PointBeyondEndExtendsAndTrims)
{
    CurvePtr c = Line10();
    const double ad[3] = {11, 0, 0};
    int iAdjusted = 0;
    NW_CURVE* pzOut = nullptr;
    double d = -1;
    ASSERT_EQ(0, ftAdjustCurveToPntPlain(&kTol, 1e-5, c.get(), 2, ad, &iAdjusted, &pzOut, &d));
    CurvePtr out(pzOut);
    ASSERT_EQ(1, iAdjusted);
    EXPECT_LT(d, 1e-6);
    ExpectNear3({11, 0, 0}, CurvePoint(out.get(), EndParam(out.get())).data(), 1e-6, "end");
    ExpectNear3({0, 0, 0}, CurvePoint(out.get(), StartParam(out.get())).data(), 1e-12, "start");
    // The caller's curve is left as it was.
    EXPECT_DOUBLE_EQ(1.0, EndParam(c.get()));
    ExpectNear3({10, 0, 0}, CurvePoint(c.get(), 1.0).data(), 1e-12);
}

// With the check flag a trim that keeps under 1% of the length is dropped.
TEST_F(EndAdjustment, ShortRemainderCheckDropsTrim)
{
    CurvePtr c = Line10();
    const double ad[3] = {0.05, 0.01, 0};
    for (int iCheck : {0, 1}) {
        SCOPED_TRACE(iCheck);
        int iAdjusted = -1;
        NW_CURVE* pzOut = nullptr;
        double d = -1;
        ASSERT_EQ(0, ftAdjustCurveToPnt(&kTol, 1e-5, c.get(), 2, iCheck, ad, &iAdjusted, &pzOut, &d));
        CurvePtr out(pzOut);
        EXPECT_EQ(iCheck == 0 ? 1 : 0, iAdjusted);
        EXPECT_EQ(iCheck == 0, out != nullptr);
    }
    int iAdjusted = 0;
    NW_CURVE* pzOut = nullptr;
    double d = 0;
    EXPECT_EQ(1, ftAdjustCurveToPnt(&kTol, 1e-5, c.get(), 2, 0, ad, nullptr, &pzOut, &d));
    EXPECT_EQ(3, ftAdjustCurveToPnt(&kTol, 1e-5, c.get(), 0, 0, ad, &iAdjusted, &pzOut, &d));
}

TEST_F(EndAdjustment, PointOnEndNeedsNoDifference)
{
    CurvePtr c = Wave();
    const double ad[3] = {4, 0, 0};
    NW_CURVE* pzDiff = reinterpret_cast<NW_CURVE*>(&pzDiff);
    EXPECT_EQ(-1, ap_GetDiffCurve(&kTol, c.get(), 2, ad, 1, &pzDiff));
    EXPECT_EQ(nullptr, pzDiff);
    EXPECT_EQ(0, ErrorCount());
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ftCvPtF6(c.get(), 2, ad, 0, 1, &kTol, &pzOut));
    CurvePtr out(pzOut);
    EXPECT_LT(CurveGap(c.get(), out.get(), 0, 1), 1e-15);
}

struct MoveCase {
    const char* name;
    bool bRational;
    int fTrm;
    int iBlend;
    V3 point;
    int iMovedEnd;
};

// The chosen end lands on the point and the other end stays; a rational end
// of weight 2 moves by the displacement itself, not by twice it.
TEST_F(EndAdjustment, EndMovesOntoPointTable)
{
    const MoveCase aCase[] = {
        {"blend, end", false, 2, 1, {4.2, 0.3, 0.1}, 2},
        {"blend, start", false, 1, 1, {-0.1, 0.2, 0}, 1},
        {"no blend, end", false, 2, 0, {4.2, 0.3, 0.1}, 2},
        {"nearer end", false, 0, 1, {-0.1, 0.2, 0}, 1},
        {"rational, no blend, end", true, 2, 0, {4.2, 0.3, 0}, 2},
        {"rational, no blend, start", true, 1, 0, {0.1, -0.2, 0}, 1},
        {"rational, blend, end", true, 2, 1, {4.2, 0.3, 0}, 2},
    };
    for (const MoveCase& k : aCase) {
        SCOPED_TRACE(k.name);
        CurvePtr c = k.bRational ? MakeCurve(4, {{0, 0, 0, 2}, {1, 1, 0, 1}, {2, -1, 0, 0.5}, {3, 1, 0, 1}, {4, 0, 0, 2}},
                                             {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 3, 1)
                                 : Wave();
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ftCvPtF6(c.get(), k.fTrm, k.point.data(), 0, k.iBlend, &kTol, &pzOut))
            << TopError().name << " " << TopError().comment;
        CurvePtr out(pzOut);
        const double tMoved = k.iMovedEnd == 1 ? 0.0 : 1.0, tKept = 1.0 - tMoved;
        ExpectNear3(k.point, CurvePoint(out.get(), tMoved).data(), 1e-12, "moved end");
        EXPECT_LT(Dist(CurvePoint(c.get(), tKept), CurvePoint(out.get(), tKept)), 1e-12);
    }
}

// A cubic with several spans: after the shift, the inner values lie between
// 0 and D by the cube law, and the curve's start does not move.
TEST_F(EndAdjustment, BlendConcentratesTowardsTheEnd)
{
    CurvePtr c = MakeCurve(
        4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, -1, 0, 1}, {3, 1, 0, 1}, {4, -1, 0, 1}, {5, 1, 0, 1}, {6, 0, 0, 1}},
        {0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1, 1});
    const double ad[3] = {6, 0, 1};
    NW_CURVE* pzDiff = nullptr;
    ASSERT_EQ(0, ap_GetDiffCurve(&kTol, c.get(), 2, ad, 1, &pzDiff));
    CurvePtr diff(pzDiff);
    ASSERT_EQ(7, diff->ncpnt);
    double adV[4];
    nwGetXYZW(diff.get(), 6, adV);
    EXPECT_NEAR(1.0, adV[2], 1e-12);
    EXPECT_EQ(0.0, adV[3]);
    double dPrev = -1;
    for (int32_t i = 0; i < 7; ++i) {
        nwGetXYZW(diff.get(), i, adV);
        EXPECT_GE(adV[2], -1e-15);
        EXPECT_LE(adV[2], 1.0 + 1e-12);
        EXPECT_GE(adV[2], dPrev - 1e-15) << i;
        dPrev = adV[2];
    }
    nwGetXYZW(diff.get(), 0, adV);
    EXPECT_EQ(0.0, adV[2]);
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_AddVectorToCurve(1e-12, c.get(), diff.get(), &pzOut));
    CurvePtr out(pzOut);
    ExpectNear3({6, 0, 1}, CurvePoint(out.get(), 1.0).data(), 1e-12, "end");
    ExpectNear3({0, 0, 0}, CurvePoint(out.get(), 0.0).data(), 1e-12, "start");
}

TEST_F(EndAdjustment, PlaneCurveWithRaisedDisplacementBecomesSpatial)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    CurvePtr diff = MakeCurve(2, {{0, 0, 0, 1}, {0, 0, 1, 1}}, {0, 0, 1, 1});
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_AddVectorToCurve(1e-12, c.get(), diff.get(), &pzOut));
    CurvePtr out(pzOut);
    EXPECT_NE(2, out->dim);
    ExpectNear3({1, 0, 1}, CurvePoint(out.get(), 1.0).data(), 1e-15);
    // A difference curve with fewer values than the curve is refused.
    CurvePtr longer = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0.5, 1, 1});
    EXPECT_EQ(1, ap_AddVectorToCurve(1e-12, longer.get(), diff.get(), &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

// The point over the curve and off it: cut, then moved onto it.
TEST_F(EndAdjustment, AdjustThenMove)
{
    CurvePtr c = Line10();
    const double ad[3] = {9, 0.5, 0};
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ftCvPtF6BlendAdjust(c.get(), 0, ad, &kTol, &pzOut));
    CurvePtr out(pzOut);
    ExpectNear3({9, 0.5, 0}, CurvePoint(out.get(), EndParam(out.get())).data(), 1e-12, "end");
    ExpectNear3({0, 0, 0}, CurvePoint(out.get(), StartParam(out.get())).data(), 1e-12, "start");
}

// The thread's tolerances come back exactly, on success and on failure.
TEST_F(EndAdjustment, ThreadTolerancesAreRestored)
{
    ASSERT_EQ(0, nfSetPoleTol(3e-5));
    const ZB_THREAD_CONTEXT zBefore = *zbGetThreadContext();
    CurvePtr c = Wave();
    const double ad[3] = {4.2, 0.3, 0};
    const ZB_TOL zOwn = {1e-4, 1e-10, 0};
    for (int fTrm : {2, 7}) {
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(fTrm == 2 ? 0 : 12, ftCvPtF6(c.get(), fTrm, ad, 1, 1, &zOwn, &pzOut));
        CurvePtr out(pzOut);
        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        EXPECT_EQ(zBefore.zTol.pnttol, pz->zTol.pnttol);
        EXPECT_EQ(zBefore.zTol.undflw, pz->zTol.undflw);
        EXPECT_EQ(zBefore.zTol.fittol, pz->zTol.fittol);
        EXPECT_EQ(zBefore.poletol, pz->poletol);
        EXPECT_EQ(zBefore.seamtol, pz->seamtol);
        EXPECT_EQ(zBefore.prmtol, pz->prmtol);
    }
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(1, ftCvPtF6(c.get(), 2, ad, 0, 0, &zOwn, nullptr));
    EXPECT_EQ(2, ftCvPtF6(nullptr, 2, ad, 0, 0, &zOwn, &pzOut));
}

} // namespace
