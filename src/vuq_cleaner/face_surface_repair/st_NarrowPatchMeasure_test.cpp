#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "vuq_cleaner/face_surface_repair/NarrowPatchTestSupport.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace narrowtest;

StPatchWidthMap WidthMap(const std::vector<double>& vdWidth)
{
    StPatchWidthMap map;
    for (size_t i = 0; i < vdWidth.size(); ++i)
        map[static_cast<int32_t>(i)] = StPatchWidth{vdWidth[i], vdWidth[i], -1};
    return map;
}

// The sheared plane (X(u) + 5v, 5v, 0), X = 0, 6, 10 at the u knots 0, 0.5,
// 1: its u knot lines run at 45 degrees to the v = const lines.
NF_SURFACE* ShearedPlane()
{
    std::vector<double> v;
    for (double x : {0.0, 6.0, 10.0})
        v.insert(v.end(), {x, 0.0, 0.0, x + 5.0, 5.0, 0.0});
    return MakeSurface(2, 2, 3, 2, v, {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
}

// The plane x = u over the u knots 0, 0.5, 0.75, 1: spans of exactly 0.5,
// 0.25 and 0.25, every point on them exact in binary.
NF_SURFACE* ExactStrip()
{
    std::vector<double> v;
    for (double x : {0.0, 0.5, 0.75, 1.0})
        v.insert(v.end(), {x, 0.0, 0.0, x, 1.0, 0.0});
    return MakeSurface(2, 2, 4, 2, v, {0, 0, 0.5, 0.75, 1, 1}, {0, 0, 1, 1});
}

class NarrowPatchMeasureTest : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }
};

// The strip between the u knots 0.4 and 0.41 is 0.01 wide at v = 0 and 0.05
// at v = 1: totally narrow only for a tolerance of at least 0.05.
TEST_F(NarrowPatchMeasureTest, TotallyNarrowSpansAreNarrowAlongEveryKnotLine)
{
    SurfaceHolder z(TaperedStrip());
    struct Case {
        double x;
        int eUV;
        StNarrowList lstExpected;
    } const azCase[] = {
        {0.06, NF_U, {1}},
        {0.03, NF_U, {}},
        {4.5, NF_U, {0, 1}},
        {0.06, NF_V, {}},
        {2.6, NF_V, {0, 1}},
    };
    for (const Case& c : azCase) {
        int n = -1;
        StNarrowList lst;
        ASSERT_EQ(0, st_CheckTotallyNarrowPatchIn1Dir(Tol(), c.x, c.eUV, z.p, &n, lst));
        EXPECT_EQ(c.lstExpected, lst) << c.x;
        EXPECT_EQ(static_cast<int>(c.lstExpected.size()), n);
    }
    // The polyline test is "at most x": a span exactly x wide is narrow.
    SurfaceHolder zExact(ExactStrip());
    int n = -1;
    StNarrowList lst;
    ASSERT_EQ(0, st_CheckTotallyNarrowPatchIn1Dir(Tol(), 0.25, NF_U, zExact.p, &n, lst));
    EXPECT_EQ((StNarrowList{1, 2}), lst);
}

// Smallest chords of each u span over the v knot lines 0, 0.5 and 1; ties
// (span 0 is 4 wide on every line) keep the first line.
TEST_F(NarrowPatchMeasureTest, MinimumWidthMapKeepsTheThinnestKnotLine)
{
    SurfaceHolder z(TaperedStrip());
    StPatchWidthMap map;
    ASSERT_EQ(0, st_CreateMinPatchWidthMap(Tol(), NF_U, z.p, map));
    ASSERT_EQ(3u, map.size());
    const double adWidth[3] = {4.0, 0.01, 5.95};
    const int32_t aiKnot[3] = {0, 0, 2};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(adWidth[i], map[i].dWidth, 1e-12) << i;
        EXPECT_EQ(map[i].dWidth, map[i].dLength);
        EXPECT_EQ(aiKnot[i], map[i].iKnot) << i;
    }
    // A span already in the map keeps its record.
    StPatchWidthMap mapOld{{1, StPatchWidth{7.0, 8.0, 5}}};
    ASSERT_EQ(0, st_CreateMinPatchWidthMap(Tol(), NF_U, z.p, mapOld));
    EXPECT_EQ(7.0, mapOld[1].dWidth);
    EXPECT_EQ(5, mapOld[1].iKnot);
    EXPECT_NEAR(4.0, mapOld[0].dWidth, 1e-12);
}

// Along a boundary iso-line the width is the part of the chord across the
// knot lines, which run along the derivative of the boundary's parameter.
TEST_F(NarrowPatchMeasureTest, IsoLineWidthsAreTakenAcrossTheKnotLines)
{
    SurfaceHolder z(TaperedStrip());
    int n = -1;
    StNarrowList lst;
    StPatchWidthMap map;
    ASSERT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.03, NF_V, 0.0, z.p, &n, lst, map));
    EXPECT_EQ(1, n);
    EXPECT_EQ((StNarrowList{1}), lst);
    // At (0.41, 0) the v derivative is (0.02, 5, 0); the chord (0.01, 0, 0).
    const double f = 0.02 / std::sqrt(25.0004);
    EXPECT_NEAR(0.01 * std::sqrt(1 - f * f), map[1].dWidth, 1e-12);
    EXPECT_NEAR(0.01, map[1].dLength, 1e-12);
    EXPECT_NEAR(4.0, map[0].dWidth, 1e-12);
    EXPECT_NEAR(5.99, map[2].dWidth, 1e-12);
    EXPECT_EQ(-1, map[2].iKnot);

    // At v = 1 the strip is 0.05 wide: not narrow for 0.03.
    StNarrowList lstEnd;
    StPatchWidthMap mapEnd;
    ASSERT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.03, NF_V, 1.0, z.p, &n, lstEnd, mapEnd));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(lstEnd.empty());

    // On the sheared plane the knot lines run at 45 degrees: widths 6 / sqrt 2
    // and 4 / sqrt 2 for the chords 6 and 4, and the move to widen span 1 to
    // 3.5 is measured along the slanted chord.
    SurfaceHolder zShear(ShearedPlane());
    StNarrowList lstShear;
    StPatchWidthMap mapShear;
    ASSERT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 3.5, NF_V, 0.0, zShear.p, &n, lstShear, mapShear));
    EXPECT_EQ((StNarrowList{1}), lstShear);
    EXPECT_NEAR(6.0 / std::sqrt(2.0), mapShear[0].dWidth, 1e-12);
    EXPECT_NEAR(4.0 / std::sqrt(2.0), mapShear[1].dWidth, 1e-12);
    EXPECT_NEAR(4.0, mapShear[1].dLength, 1e-12);
    EXPECT_NEAR(3.5 * std::sqrt(2.0) - 4.0, st_GetDistanceToMove(Tol(), 3.5, mapShear, 1), 1e-12);
    EXPECT_EQ(0.0, st_GetDistanceToMove(Tol(), 3.5, mapShear, 0));
}

// The segments of a curve are measured by their chords; the test is strict.
TEST_F(NarrowPatchMeasureTest, ShortSegmentsOfACurve)
{
    const double adP[16] = {0, 0, 0, 1, 0.5, 0, 0, 1, 0.75, 0, 0, 1, 1, 0, 0, 1};
    const double adK[6] = {0, 0, 0.5, 0.75, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 4, adP, adK, &pz));
    for (double x : {0.25, 0.3}) {
        int n = -1;
        StNarrowList lst;
        StPatchWidthMap map;
        ASSERT_EQ(0, st_CheckShortSegment(Tol(), x, pz, &n, lst, map));
        ASSERT_EQ(3u, map.size());
        EXPECT_EQ(0.5, map[0].dWidth);
        EXPECT_EQ(0.25, map[2].dLength);
        EXPECT_EQ((x == 0.25 ? StNarrowList{} : StNarrowList{1, 2}), lst);
        EXPECT_EQ(static_cast<int>(lst.size()), n);
    }
    nwFreNbs(&pz);
}

TEST_F(NarrowPatchMeasureTest, DistanceBetweenKnotLines)
{
    SurfaceHolder z(TaperedStrip());
    // The iso-curves at u = 0.4 and 0.41 lie 0.01 to 0.05 apart.
    for (auto [x, bExpected] : {std::pair{0.06, 1}, std::pair{0.04, 0}}) {
        int bNarrow = -1;
        ASSERT_EQ(0, st_CheckDistBetweenIsoCurves(Tol(), x, z.p, NF_U, 0.4, 0.41, &bNarrow));
        EXPECT_EQ(bExpected, bNarrow) << x;
    }
    int bNarrow = -1;
    ASSERT_EQ(0, st_CheckDistBetweenIsoCurves(Tol(), 0.06, z.p, NF_V, 0.0, 0.5, &bNarrow));
    EXPECT_EQ(0, bNarrow);
    EXPECT_EQ(1, st_CheckDistBetweenIsoCurves(Tol(), 0.06, z.p, NF_U, 0.4, 0.41, nullptr));
}

TEST_F(NarrowPatchMeasureTest, DistanceToMoveIsTheDeficit)
{
    const StPatchWidthMap map = WidthMap({1.0, 0.02, 0.0});
    EXPECT_EQ(0.0, st_GetDistanceToMove(Tol(), 0.1, map, 0));
    EXPECT_NEAR(0.08, st_GetDistanceToMove(Tol(), 0.1, map, 1), 1e-15);
    // A width of nothing takes the deficit as it is.
    EXPECT_EQ(0.1, st_GetDistanceToMove(Tol(), 0.1, map, 2));
    EXPECT_THROW(st_GetDistanceToMove(Tol(), 0.1, map, 3), KxuRuntimeError);
}

// Areas from narrow lists over hand-made width maps (x = 0.1): each run of
// narrow spans grows until its neighbours are wider than twice the deficit
// of its half plus x; areas that come to touch are merged and regrown.
TEST_F(NarrowPatchMeasureTest, NarrowAreasGrowAndMerge)
{
    struct Case {
        const char* acName;
        int iMode;
        std::vector<double> vdWidth;
        StNarrowList lstNarrow;
        StNarrowCenterMap mapExpected;
    } const azCase[] = {
        // (1, 3): deficits 0.05, 0.09 below the center, 0.08 above; its
        // neighbours (1.0) are wide enough. (6, 6) takes in span 5 (0.25 <
        // 2 x 0.099 + 0.1) and stops at span 4.
        {"apart", ST_AREA_SURFACE_MODE, {1.0, 0.05, 0.01, 0.02, 1.0, 0.25, 0.001, 1.0}, {1, 2, 3, 6},
         {{{1, 3}, 2}, {{5, 6}, 6}}},
        // With span 4 at 0.2 both grow over the other and merge into (1, 6),
        // which the next pass centres at 3.
        {"merged", ST_AREA_SURFACE_MODE, {1.0, 0.05, 0.01, 0.02, 0.2, 0.25, 0.001, 1.0}, {1, 2, 3, 6},
         {{{1, 6}, 3}}},
        // A narrow last span cannot move its end line: its neighbour below
        // becomes the center.
        {"last span", ST_AREA_SURFACE_MODE, {1.0, 0.5, 0.01}, {2}, {{{1, 2}, 1}}},
        {"curve end", ST_AREA_CURVE_MODE, {1.0, 0.5, 0.01}, {2}, {{{2, 2}, 2}}},
        {"curve start", ST_AREA_CURVE_MODE, {0.01, 1.0, 1.0}, {0}, {{{0, 0}, 0}}},
        {"one span", ST_AREA_SURFACE_MODE, {0.01}, {0}, {{{0, 0}, 0}}},
    };
    for (const Case& c : azCase) {
        StNarrowAreaList lstArea{{9, 9}};
        StNarrowCenterMap mapCenter{{{9, 9}, 9}};
        ASSERT_EQ(0, st_MergeNarrowPatchAreaToMove(0.1, c.iMode, c.lstNarrow, WidthMap(c.vdWidth), lstArea, mapCenter))
            << c.acName;
        EXPECT_EQ(c.mapExpected, mapCenter) << c.acName;
        StNarrowAreaList lstExpected;
        for (const auto& zEntry : c.mapExpected)
            lstExpected.push_back(zEntry.first);
        EXPECT_EQ(lstExpected, lstArea) << c.acName;
    }
    // An empty narrow list leaves both outputs as they were.
    StNarrowAreaList lstArea{{9, 9}};
    StNarrowCenterMap mapCenter{{{9, 9}, 9}};
    ASSERT_EQ(0, st_MergeNarrowPatchAreaToMove(0.1, ST_AREA_SURFACE_MODE, {}, WidthMap({1.0}), lstArea, mapCenter));
    EXPECT_EQ((StNarrowAreaList{{9, 9}}), lstArea);
    EXPECT_EQ(1u, mapCenter.size());
}

// The growing of one area around a given center, each half on its own.
TEST_F(NarrowPatchMeasureTest, RangeAroundCenter)
{
    const StPatchWidthMap map = WidthMap({0.3, 0.25, 0.05, 0.01, 0.05, 0.19, 1.0});
    // Against: the center counts below. Deficits 0.05 + 0.09 = 0.14: span 1
    // (0.25 <= 0.38) is taken in, then span 0 (0.3 <= 0.38) too.
    int32_t iStart = 2, iEnd = 4;
    ASSERT_EQ(0, st_GetNarrowRangeAroundCenter(0.1, -1, map, 3, &iStart, &iEnd));
    EXPECT_EQ(0, iStart);
    // Above: deficit 0.05: span 5 (0.19 <= 0.2) is taken in, span 6 stops it.
    EXPECT_EQ(5, iEnd);
    // Forward: the center counts above, so only 0.05 is below: span 1 (0.25
    // > 0.2) stops the start; above 0.09 + 0.05: span 5 comes in.
    iStart = 2, iEnd = 4;
    ASSERT_EQ(0, st_GetNarrowRangeAroundCenter(0.1, 1, map, 3, &iStart, &iEnd));
    EXPECT_EQ(2, iStart);
    EXPECT_EQ(5, iEnd);
    // An end at its center stays.
    iEnd = 3;
    ASSERT_EQ(0, st_GetMaximumKnotToMove(0.1, -1, map, 3, &iEnd));
    EXPECT_EQ(3, iEnd);

    // Refused bounds and directions change nothing.
    iStart = 4, iEnd = 4;
    EXPECT_EQ(99, st_GetNarrowRangeAroundCenter(0.1, -1, map, 3, &iStart, &iEnd));
    EXPECT_EQ(99, st_GetMinimumKnotToMove(0.1, 0, map, 3, &iStart));
    EXPECT_EQ(99, st_GetMaximumKnotToMove(0.1, 1, map, 5, &iEnd));
    EXPECT_EQ(99, st_GetMinimumKnotToMove(0.1, 1, map, 3, nullptr));
    EXPECT_EQ(4, iStart);
    EXPECT_EQ(4, iEnd);
    // A map without the spans the growth must look at.
    iStart = 2, iEnd = 2;
    EXPECT_EQ(99, st_GetNarrowRangeAroundCenter(0.1, -1, WidthMap({0.3}), 2, &iStart, &iEnd));
    EXPECT_EQ(2, iStart);
}

TEST_F(NarrowPatchMeasureTest, BezierTest)
{
    SurfaceHolder zBezier(NarrowRowBicubic());
    SurfaceHolder zStrip(TaperedStrip());
    // A uniform cubic B-spline in u: single interior knots.
    std::vector<double> v;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            v.insert(v.end(), {double(i), double(k), 0.0});
    SurfaceHolder zSpline(MakeSurface(4, 4, 5, 4, v, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}));
    struct Case {
        const NF_SURFACE* pz;
        int aiCount[4];
        int bExpected;
    } const azCase[] = {
        {zBezier.p, {4, 4, 10, 4}, 1},
        {zStrip.p, {2, 2, 4, 3}, 1},
        {zSpline.p, {4, 4, 5, 4}, 0},
        // Counts that do not match the knots.
        {zBezier.p, {4, 4, 9, 4}, 0},
    };
    for (const Case& c : azCase) {
        int b = -1;
        ASSERT_EQ(0, st_IsBezierSurf(Tol(), c.pz, c.aiCount[0], c.aiCount[1], c.aiCount[2], c.aiCount[3], &b));
        EXPECT_EQ(c.bExpected, b);
    }
    EXPECT_EQ(99, st_IsBezierSurf(Tol(), nullptr, 4, 4, 10, 4, nullptr));
}

TEST_F(NarrowPatchMeasureTest, ReplacingSurfaceIsGoodWithoutNarrowPatches)
{
    SurfaceHolder z(TaperedStrip());
    int bGood = -1;
    ASSERT_EQ(0, st_ValidateReplacingSurf(Tol(), 0.06, z.p, &bGood));
    EXPECT_EQ(0, bGood);
    ASSERT_EQ(0, st_ValidateReplacingSurf(Tol(), 0.005, z.p, &bGood));
    EXPECT_EQ(1, bGood);
    EXPECT_EQ(99, st_ValidateReplacingSurf(Tol(), 0.005, z.p, nullptr));
}

TEST_F(NarrowPatchMeasureTest, RefusedArguments)
{
    SurfaceHolder z(TaperedStrip());
    NW_CURVE* pzIso = nullptr;
    EXPECT_EQ(99, st_GetIsoCurve(z.p, NF_U, 1.5, &pzIso));
    EXPECT_EQ(99, st_GetIsoCurve(z.p, 2, 0.5, &pzIso));
    EXPECT_EQ(99, st_GetIsoCurve(nullptr, NF_U, 0.5, &pzIso));
    EXPECT_EQ(nullptr, pzIso);
    int n = 0;
    StNarrowList lst;
    StPatchWidthMap map;
    EXPECT_EQ(99, st_CheckShortSegmentOnIsoCurve(Tol(), 0.1, NF_U, -0.5, z.p, &n, lst, map));
    EXPECT_EQ(99, st_CheckTotallyNarrowPatchIn1Dir(Tol(), 0.1, NF_U, z.p, nullptr, lst));
    EXPECT_EQ(99, st_CreateMinPatchWidthMap(Tol(), 3, z.p, map));
    EXPECT_EQ(99, st_CheckShortSegment(Tol(), 0.1, nullptr, &n, lst, map));
    EXPECT_TRUE(lst.empty());
    EXPECT_TRUE(map.empty());

    // The iso-curve runs in the other direction: at u = 0.41 it is the
    // polyline over x 4.01, 4.02, 4.05.
    ASSERT_EQ(0, st_GetIsoCurve(z.p, NF_U, 0.41, &pzIso));
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    double ad[3];
    ASSERT_EQ(0, nwGtPtVc(&zTol, 0, 1.0, pzIso, ad, nullptr, nullptr));
    EXPECT_NEAR(4.05, ad[0], 1e-12);
    EXPECT_NEAR(5.0, ad[1], 1e-12);
    nwFreNbs(&pzIso);
}

}  // namespace
