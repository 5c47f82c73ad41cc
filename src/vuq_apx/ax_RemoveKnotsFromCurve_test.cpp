// Knot removal within the fitting tolerance.
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

const double TOL[3] = {1e-7, 1e-14, 1e-6};

NW_CURVE* Planar(int k, const std::vector<P2>& vPoint, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (const P2& p : vPoint)
        v.insert(v.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, static_cast<int32_t>(vPoint.size()), v.data(), vKnot.data(), 3, 0, &pz));
    return pz;
}

std::array<double, 4> ControlPoint(const NW_CURVE* pz, int i)
{
    std::array<double, 4> a{};
    EXPECT_EQ(0, nwGetXYZW(pz, i, a.data()));
    return a;
}

// The Bezier (0,0) (1,2) (3,2) (4,0) split at 0.5 by de Casteljau: halves
// (0,0) (0.5,1) (1.25,1.5) (2,1.5) and (2,1.5) (2.75,1.5) (3.5,1) (4,0).
// All three occurrences of the joint knot go and the Bezier comes back.
TEST(RemoveKnotsFromCurve, SplitBezierComesBackWhole)
{
    NW_CURVE* pz = Planar(4, {{0, 0}, {0.5, 1}, {1.25, 1.5}, {2, 1.5}, {2.75, 1.5}, {3.5, 1}, {4, 0}},
                          {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
    int nRemoved = -1;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pz, &nRemoved, &pzOut));
    EXPECT_EQ(3, nRemoved);
    ASSERT_NE(nullptr, pzOut);
    ASSERT_EQ(4, pzOut->ncpnt);
    const P2 aExpect[4] = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    for (int i = 0; i < 4; ++i) {
        const auto a = ControlPoint(pzOut, i);
        EXPECT_NEAR(aExpect[i][0], a[0] / a[3], 1e-12) << i;
        EXPECT_NEAR(aExpect[i][1], a[1] / a[3], 1e-12) << i;
    }
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

struct PolylineCase {
    const char* acName;
    double dMiddleY;  // of the middle control point (1, y)
    int nRemoved;
};

class RemoveKnotsPolylineTest : public ::testing::TestWithParam<PolylineCase> {};

// A polyline (0,0) (1,y) (2,0): its knot goes only when the middle point
// lies within the fitting tolerance of the chord.
TEST_P(RemoveKnotsPolylineTest, MiddleKnotGoesOnlyOnTheChord)
{
    NW_CURVE* pz = Planar(2, {{0, 0}, {1, GetParam().dMiddleY}, {2, 0}}, {0, 0, 0.5, 1, 1});
    int nRemoved = -1;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pz, &nRemoved, &pzOut));
    EXPECT_EQ(GetParam().nRemoved, nRemoved);
    EXPECT_EQ(GetParam().nRemoved > 0, pzOut != nullptr);
    if (pzOut != nullptr) {
        EXPECT_EQ(2, pzOut->ncpnt);
        nwFreNbs(&pzOut);
    }
    nwFreNbs(&pz);
}

INSTANTIATE_TEST_SUITE_P(Polylines, RemoveKnotsPolylineTest,
                         ::testing::Values(PolylineCase{"Straight", 0.0, 1}, PolylineCase{"WithinTolerance", 4e-7, 1},
                                           PolylineCase{"Kinked", 1e-3, 0}, PolylineCase{"Corner", 1.0, 0}),
                         [](const ::testing::TestParamInfo<PolylineCase>& info) {
                             return std::string(info.param.acName);
                         });

TEST(RemoveKnotsFromCurve, BadArgumentsAreRefused)
{
    int n = 0;
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(1, ax_RemoveKnotsFromCurve(TOL, nullptr, &n, &pzOut));
    NW_CURVE* pz = Planar(2, {{0, 0}, {1, 0}, {2, 0}}, {0, 0, 0.5, 1, 1});
    NW_CURVE* pzBusy = pz;
    EXPECT_EQ(2, ax_RemoveKnotsFromCurve(TOL, pz, &n, &pzBusy));
    EXPECT_EQ(pz, pzBusy);
    nwFreNbs(&pz);
    erClear();
}

// The largest distance between two curves over [0, 1] at 1001 parameters.
double MaxDistance(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    double dMax = 0.0;
    for (int m = 0; m <= 1000; ++m) {
        double a[3], b[3];
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, m / 1000.0, pzA, a, nullptr, nullptr));
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, m / 1000.0, pzB, b, nullptr, nullptr));
        dMax = std::fmax(dMax, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
    }
    return dMax;
}

// A quarter circle (rational quadratic) with knots inserted at 0.3 (twice)
// and 0.7: all three go, the weights come back and the arc is unchanged.
TEST(RemoveKnotsFromCurve, InsertedKnotsOfARationalArcGo)
{
    const double w = std::sqrt(0.5);
    const double adCpnt[] = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1};
    const double adKnot[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pzArc));
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    const double adValue[] = {0.3, 0.7};
    const int32_t anCount[] = {2, 1};
    NW_CURVE* pzDense = nullptr;
    ASSERT_EQ(0, nwInsNts3(&zTol, 2, adValue, anCount, pzArc, &pzDense));
    ASSERT_EQ(6, pzDense->ncpnt);
    int nRemoved = 0;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pzDense, &nRemoved, &pzOut));
    EXPECT_EQ(3, nRemoved);
    ASSERT_NE(nullptr, pzOut);
    ASSERT_EQ(3, pzOut->ncpnt);
    const auto a = ControlPoint(pzOut, 1);
    EXPECT_NEAR(w, a[0], 1e-12);
    EXPECT_NEAR(w, a[3], 1e-12);
    EXPECT_LT(MaxDistance(pzArc, pzOut), 1e-12);
    nwFreNbs(&pzOut);
    nwFreNbs(&pzDense);
    nwFreNbs(&pzArc);
}

struct DenseCase {
    const char* acName;
    double dNoise; // control-point perturbation, in units of the distance tolerance
    bool bAllGo; // every inserted knot goes, back to the single Bezier
};

class RemoveKnotsDenseTest : public ::testing::TestWithParam<DenseCase> {};

// A cubic polynomial arc held on 20 spans, its inner control points
// perturbed in a fixed pattern: what goes keeps the curve within three
// distance tolerances (the summed bound) at 1001 samples.
TEST_P(RemoveKnotsDenseTest, StaysWithinTheAllowance)
{
    const double adBez[] = {0, 0, 0, 1, 1, 2, 0, 1, 3, 2, 1, 1, 4, 0, 0, 1};
    const double adK[] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pzBez = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 4, adBez, adK, 3, 0, &pzBez));
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    std::vector<double> vValue;
    std::vector<int32_t> vCount;
    for (int i = 1; i < 20; ++i) {
        vValue.push_back(i / 20.0);
        vCount.push_back(1 + i % 3);
    }
    NW_CURVE* pzDense = nullptr;
    ASSERT_EQ(0, nwInsNts3(&zTol, 19, vValue.data(), vCount.data(), pzBez, &pzDense));
    for (int i = 1; i + 1 < pzDense->ncpnt; ++i) {
        double a[4];
        nwGetXYZW(pzDense, i, a);
        a[1] += GetParam().dNoise * TOL[2] * ((i * 7) % 5 - 2) / 2.0;
        nwStXYZW(pzDense, i, a);
    }
    int nRemoved = 0;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pzDense, &nRemoved, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(pzDense->ncpnt - nRemoved, pzOut->ncpnt);
    EXPECT_LT(MaxDistance(pzDense, pzOut), 3.0 * TOL[2]);
    EXPECT_EQ(GetParam().bAllGo, pzOut->ncpnt == 4);
    nwFreNbs(&pzOut);
    nwFreNbs(&pzDense);
    nwFreNbs(&pzBez);
}

INSTANTIATE_TEST_SUITE_P(Perturbations, RemoveKnotsDenseTest,
                         ::testing::Values(DenseCase{"Exact", 0.0, true}, DenseCase{"Small", 0.3, false},
                                           DenseCase{"NearTolerance", 0.9, false}, DenseCase{"Large", 50.0, false}),
                         [](const ::testing::TestParamInfo<DenseCase>& info) {
                             return std::string(info.param.acName);
                         });

// Order 2, control points on a line but with a deviation of 0.6 d each:
// each removal alone would pass, their sum stops at 3 d.
TEST(RemoveKnotsFromCurve, SummedDeviationStopsAChain)
{
    std::vector<P2> vPoint;
    std::vector<double> vKnot = {0, 0};
    const int n = 12;
    for (int i = 0; i < n; ++i)
        vPoint.push_back({double(i), (i % 2 == 1) ? 0.6 * TOL[2] : 0.0});
    for (int i = 1; i + 1 < n; ++i)
        vKnot.push_back(double(i) / (n - 1));
    vKnot.insert(vKnot.end(), {1, 1});
    NW_CURVE* pz = Planar(2, vPoint, vKnot);
    int nRemoved = 0;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pz, &nRemoved, &pzOut));
    EXPECT_GT(nRemoved, 0);
    EXPECT_LT(nRemoved, n - 2);
    if (pzOut != nullptr) {
        EXPECT_LT(MaxDistance(pz, pzOut), 3.0 * TOL[2]);
    }
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

// A knot of multiplicity order inside a curve breaks the walk: the curve
// is kept, result 0, nothing handed out.
TEST(RemoveKnotsFromCurve, KnotOfFullMultiplicityKeepsTheCurve)
{
    NW_CURVE* pz = Planar(2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 0, 0.2, 0.5, 0.5, 1, 1});
    int nRemoved = -1;
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pz, &nRemoved, &pzOut));
    EXPECT_EQ(0, nRemoved);
    EXPECT_EQ(nullptr, pzOut);
    nwFreNbs(&pz);
    NW_CURVE* pzBez = Planar(3, {{0, 0}, {1, 1}, {2, 0}}, {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pzBez, &nRemoved, &pzOut));
    EXPECT_EQ(0, nRemoved);
    EXPECT_EQ(nullptr, pzOut);
    nwFreNbs(&pzBez);
    erClear();
}

} // namespace
