// Distinct knot lists of curves and surfaces, plain and in arc length.
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnotsScaled.h"
#include "gr_geometry/routines/evaluation/gr_GetNbfKnots2.h"
#include "gr_geometry/routines/evaluation/gr_GetNbfKnotsScaled.h"
#include "nurbs/nw/nw_length.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace grtest;

// One cubic knot vector and the lists expected from it, both for a curve and for a surface that
// uses it in u and v.
struct KnotCase {
    const char* acName;
    std::vector<double> vdKnot;
    double dTol;
    std::vector<double> vdCurve;  // values of the curve list
    std::vector<int> viCurve;     // and their multiplicities
    std::vector<double> vdSurface;
    // The surface list gives the end knots multiplicity 1 where the curve list has 4; inner
    // entries agree.
    std::vector<int> viSurface;
};

// In the second case 0.5 occurs as often as the order, 4, and is split into 3 + 1. In the third,
// 0.4 + 1e-7 lies within 1e-6 of 0.4 and joins it; values are compared exactly, so the entry must
// keep 0.4 and not a mean.
const KnotCase s_aCase[] = {
    {"single inner knot", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 1e-9, {0, 0.5, 1}, {4, 1, 4}, {0, 0.5, 1}, {1, 1, 1}},
    {"full inner knot listed twice",
     {0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1},
     1e-9,
     {0, 0.5, 0.5, 1},
     {4, 3, 1, 4},
     {0, 0.5, 0.5, 1},
     {1, 3, 1, 1}},
    {"close knots merge into the first",
     {0, 0, 0, 0, 0.4, 0.4 + 1e-7, 0.7, 1, 1, 1, 1},
     1e-6,
     {0, 0.4, 0.7, 1},
     {4, 2, 1, 4},
     {0, 0.4, 0.7, 1},
     {1, 2, 1, 1}},
};

TEST(GrGetKnotsTest, CurveAndSurfaceListsOfTheSameKnotVector)
{
    for (const KnotCase& c : s_aCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pzCurve = CubicWithKnots(c.vdKnot);
        ASSERT_TRUE(pzCurve);
        int32_t n = -1;
        TsArray<double> zValue;
        TsArray<int32_t> zMult;
        ASSERT_EQ(0, gr_GetNbcKnots2(c.dTol, pzCurve.get(), &n, zValue.Out(), zMult.Out()));
        ASSERT_EQ(static_cast<int32_t>(c.vdCurve.size()), n);
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(c.vdCurve[i], zValue.p[i]) << i;
            EXPECT_EQ(c.viCurve[i], zMult.p[i]) << i;
        }
        // The same vector in both directions of a surface.
        const int nCpt = static_cast<int>(c.vdKnot.size()) - 4;
        // The control point count is knots minus order, 9 - 4 = 5 in the first case. The
        // alternating height of 0 and 0.1 keeps the net from being flat.
        std::vector<V4> v;
        for (int i = 0; i < nCpt; ++i)
            for (int j = 0; j < nCpt; ++j)
                v.push_back({double(i), double(j), 0.1 * ((i + j) % 2), 1.0});
        SurfacePtr pzSurface = MakeSurface(4, 4, nCpt, nCpt, v, c.vdKnot, c.vdKnot);
        ASSERT_TRUE(pzSurface);
        // Both directions share one knot vector, so the same expected list serves for u and v.
        for (int iUV = 0; iUV < 2; ++iUV) {
            TsArray<double> zSV;
            TsArray<int32_t> zSM;
            ASSERT_EQ(0, gr_GetNbfKnots2(c.dTol, pzSurface.get(), iUV, &n, zSV.Out(), zSM.Out()));
            ASSERT_EQ(static_cast<int32_t>(c.vdSurface.size()), n);
            for (int32_t i = 0; i < n; ++i) {
                EXPECT_EQ(c.vdSurface[i], zSV.p[i]) << iUV << " " << i;
                EXPECT_EQ(c.viSurface[i], zSM.p[i]) << iUV << " " << i;
            }
        }
    }
}

TEST(GrGetKnotsTest, MissingCountOrCurveFailsAndHandsNothingOver)
{
    CurvePtr pzCurve = CubicWithKnots({0, 0, 0, 0, 1, 1, 1, 1});
    // Both pointers start as non-null junk, so finding them null proves that the call cleared them
    // before it checked the count.
    double* pd = reinterpret_cast<double*>(0x1);
    int32_t* pi = reinterpret_cast<int32_t*>(0x1);
    EXPECT_EQ(1, gr_GetNbcKnots2(1e-9, pzCurve.get(), nullptr, &pd, &pi));
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(nullptr, pi);
    // The count starts at 5 for the same reason: it must be reset to 0 although the curve cannot
    // be read.
    int32_t n = 5;
    EXPECT_EQ(11, gr_GetNbcKnots2(1e-9, nullptr, &n, &pd, &pi));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(1, gr_GetNbfKnots2(1e-9, nullptr, 0, nullptr, &pd, nullptr));
    EXPECT_NE(0, gr_GetNbfKnots2(1e-9, nullptr, 0, &n, &pd, &pi));
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(nullptr, pi);
}

TEST(GrGetKnotsScaledTest, ArcLengthValuesOfAStraightCurve)
{
    // A line of length 4 on [0, 2], knots at 0.5 and 1.5, control points
    // at twice their Greville abscissae: the arc length is 2 t.
    const double ag[5] = {0, 0.25, 1, 1.75, 2};
    // For order 3 an abscissa is the mean of two neighbouring inner knots, as in (0 + 0.5) / 2 =
    // 0.25 and (0.5 + 1.5) / 2 = 1. Such control points make x(t) = 2 t exactly.
    std::vector<V4> v;
    for (double g : ag)
        v.push_back({2.0 * g, 0.0, 0.0, 1.0});
    CurvePtr pzLine = MakeCurve(3, v, {0, 0, 0, 0.5, 1.5, 2, 2, 2});
    ASSERT_TRUE(pzLine);
    int32_t n = 0;
    TsArray<double> zV;
    TsArray<int32_t> zM;
    ASSERT_EQ(0, gr_GetNbcKnotsScaled(kTol3, 1e-9, pzLine.get(), 1, &n, zV.Out(), zM.Out()));
    ASSERT_EQ(4, n);
    // Twice the knots 0, 0.5, 1.5 and 2.
    const double adWant[4] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(adWant[i], zV.p[i], 1e-6) << i;
    // Scaling changes the values only; the clamped ends keep multiplicity 3, the order of this
    // curve.
    EXPECT_EQ(3, zM.p[0]);
    EXPECT_EQ(3, zM.p[3]);
}

// Where scaling does not apply, the call still returns 0 and must give exactly the values of
// gr_GetNbcKnots.
TEST(GrGetKnotsScaledTest, PlainValuesWhenTheListCannotBeScaled)
{
    // In the last case the whole range, 2e-7, is below the tolerance 1e-6, so all nine knots fall
    // into one entry and the list has no spacing to scale.
    const struct {
        const char* acName;
        std::vector<double> vdKnot;
        double dTol;
        int iMode;
    } aCase[] = {
        {"mode other than 1", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 1e-9, 0},
        {"a value listed twice has spacing 0", {0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1}, 1e-9, 1},
        {"range shorter than the tolerance", {0, 0, 0, 0, 1e-7, 2e-7, 2e-7, 2e-7, 2e-7}, 1e-6, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pzCurve = CubicWithKnots(c.vdKnot);
        int32_t nPlain = 0, n = 0;
        TsArray<double> zPlain, zV;
        ASSERT_EQ(0, gr_GetNbcKnots(c.dTol, pzCurve.get(), &nPlain, zPlain.Out()));
        // Fresh holders for each case, so no list carries over from the one before.
        TsArray<int32_t> zM;
        ASSERT_EQ(0, gr_GetNbcKnotsScaled(kTol3, c.dTol, pzCurve.get(), c.iMode, &n, zV.Out(), zM.Out()));
        ASSERT_EQ(nPlain, n);
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(zPlain.p[i], zV.p[i]) << i;
    }
}

TEST(GrGetKnotsScaledTest, SurfaceDirectionUsesTheMiddleIsoCurveAndRefusesAnotherDirection)
{
    const std::vector<double> vdKnot = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    // A flat grid with x = 3 i and y = j for i, j from 0 to 4, so iso-curves are straight lines of
    // length 12 in u and 4 in v.
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            v.push_back({3.0 * i, 1.0 * j, 0.0, 1.0});
    SurfacePtr pzSurface = MakeSurface(4, 4, 5, 5, v, vdKnot, vdKnot);
    int32_t n = 0;
    TsArray<double> zV;
    TsArray<int32_t> zM;
    // Direction 2 is neither u nor v: code 6, and no array is handed out.
    EXPECT_EQ(6, gr_GetNbfKnotsScaled(kTol3, 1e-9, pzSurface.get(), 2, 1, &n, zV.Out(), zM.Out()));
    EXPECT_EQ(nullptr, zV.p);
    for (int iUV = 0; iUV < 2; ++iUV) {
        TsArray<double> zVal;
        TsArray<int32_t> zMul;
        ASSERT_EQ(0, gr_GetNbfKnotsScaled(kTol3, 1e-9, pzSurface.get(), iUV, 1, &n, zVal.Out(), zMul.Out()));
        ASSERT_EQ(3, n);
        // The iso-parameter curve's list: clamped ends at multiplicity 4.
        EXPECT_EQ(4, zMul.p[0]);
        EXPECT_EQ(4, zMul.p[2]);
        // The last scaled knot equals the length of the iso-curve, whatever the speed along it;
        // the allowed error grows with that length.
        const double dLen = iUV == 0 ? 12.0 : 4.0;
        EXPECT_NEAR(0.0, zVal.p[0], 1e-9);
        EXPECT_NEAR(dLen, zVal.p[2], 1e-4 * dLen) << iUV;
    }
}

} // namespace
