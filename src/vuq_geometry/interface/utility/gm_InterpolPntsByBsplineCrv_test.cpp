// Point-row curves: lines where the row is straight, the Bessel spline or a
// B-spline of the chosen order otherwise, and polylines.
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::CurvePtr;

void ExpectControls(const NW_CURVE* pz, const std::vector<std::array<double, 3>>& v, const char* acCase)
{
    ASSERT_EQ(pz->ncpnt, static_cast<int>(v.size())) << acCase;
    for (size_t j = 0; j < v.size(); ++j) {
        double ad[4];
        ASSERT_EQ(0, nwGetXYZW(pz, static_cast<int32_t>(j), ad));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(ad[c], v[j][c], 1e-12) << acCase << " P" << j << " coordinate " << c;
    }
}

using InterpolatePointRowTest = CurveFitFixture;

TEST_F(InterpolatePointRowTest, StraightRowsGiveTheChordAndBentRowsTheCubicSpline)
{
    struct Case {
        const char* acName;
        std::vector<double> vPoint;
        int iOrder;                                 // of the result
        std::vector<std::array<double, 3>> vControl;  // of the result
    };
    const Case aCase[] = {
        {"two points", {0, 0, 0, 4, 0, 0}, 2, {{0, 0, 0}, {4, 0, 0}}},
        {"two coincident points", {1, 1, 1, 1, 1, 1}, 2, {{1, 1, 1}, {1, 1, 1}}},
        {"inner points within the fitting tolerance, unevenly spread",
         {0, 0, 0, 0.1, 0.0005, 0, 0.9, -0.0009, 0, 1, 0, 0},
         2,
         {{0, 0, 0}, {1, 0, 0}}},
        // Chord parameters 0, 1/2, 1; the order 3 asked for is ignored.
        {"three points in a bent row",
         {0, 0, 0, 1, 1, 0, 2, 0, 0},
         4,
         {{0, 0, 0}, {1.0 / 3, 2.0 / 3, 0}, {1, 4.0 / 3, 0}, {5.0 / 3, 2.0 / 3, 0}, {2, 0, 0}}},
        {"an inner point just beyond the fitting tolerance",
         {0, 0, 0, 1, 0.0011, 0, 2, 0, 0},
         4,
         {{0, 0, 0}, {1.0 / 3, 0.0011 / 1.5, 0}, {1, 0.0011 * 4.0 / 3, 0}, {5.0 / 3, 0.0011 / 1.5, 0}, {2, 0, 0}}},
    };
    for (const Case& c : aCase) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, gm_InterpolatePointByCrv(kCalcTol, static_cast<int>(c.vPoint.size() / 3), c.vPoint.data(), &pz))
            << c.acName;
        CurvePtr p(pz);
        EXPECT_EQ(p->mord, c.iOrder) << c.acName;
        ExpectControls(p.get(), c.vControl, c.acName);
    }
    const double adOne[3] = {0, 0, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(1, gm_InterpolatePointByCrv(kCalcTol, 1, adOne, &pz));
    EXPECT_EQ(pz, nullptr);
}

TEST_F(InterpolatePointRowTest, InputsAreCheckedInOrder)
{
    struct Case {
        const char* acName;
        std::vector<double> vPoint;
        bool bNullPoints;
        int iMethod, iOrder, iRc;
    };
    const Case aCase[] = {
        {"null points", {0, 0, 0, 1, 0, 0}, true, 0, 2, 11},
        {"one point", {0, 0, 0}, false, 0, 2, 12},
        {"order 1", {0, 0, 0, 1, 0, 0}, false, 0, 1, 13},
        {"fewer points than the order", {0, 0, 0, 1, 0, 0, 2, 1, 0}, false, 0, 4, 14},
        {"fewer points than the order, cubic method", {0, 0, 0, 1, 0, 0, 2, 1, 0}, false, 1, 4, 14},
        {"coincident points, cubic method", {1, 2, 3, 1, 2, 3, 1, 2, 3}, false, 1, 3, 33},
        {"coincident points, general method", {1, 2, 3, 1, 2, 3, 1, 2, 3}, false, 0, 3, 21},
    };
    for (const Case& c : aCase) {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(c.iRc, gm_InterpolPntsByBsplineCrv(kCalcTol, c.bNullPoints ? nullptr : c.vPoint.data(),
                                                     static_cast<int>(c.vPoint.size() / 3), c.iMethod, c.iOrder, &pz))
            << c.acName;
        EXPECT_EQ(pz, nullptr) << c.acName;
    }
}

// Order = number of points: one Bezier segment; the quadratic through three
// points at chord parameters 0, 1/2, 1 has its middle control point at
// (Q1 - Q0 / 4 - Q2 / 4) / (1 / 2).
TEST_F(InterpolatePointRowTest, GeneralMethodPassesThePointsAtChordParameters)
{
    const double adQ[9] = {0, 0, 0, 1, 1, 0, 2, 0, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_InterpolPntsByBsplineCrv(kCalcTol, adQ, 3, GM_INTERPOL_GENERAL, 3, &pz));
    CurvePtr p(pz);
    EXPECT_EQ(p->mord, 3);
    ExpectControls(p.get(), {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, "bezier");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->knot[i], i < 3 ? 0.0 : 1.0);

    // Seven points of a helix, order 4: every point at its chord parameter.
    std::vector<double> v;
    for (int i = 0; i < 7; ++i)
        v.insert(v.end(), {std::cos(0.4 * i * i), std::sin(0.4 * i * i), 0.3 * i});
    pz = nullptr;
    ASSERT_EQ(0, gm_InterpolPntsByBsplineCrv(kCalcTol, v.data(), 7, GM_INTERPOL_GENERAL, 4, &pz));
    CurvePtr q(pz);
    double dLen = 0.0, adT[7] = {0};
    for (int i = 1; i < 7; ++i)
        adT[i] = dLen += fittest::Dist(&v[3 * i], &v[3 * i - 3]);
    for (int i = 0; i < 7; ++i) {
        const auto e = fittest::Eval(q.get(), adT[i] / dLen);
        EXPECT_LT(fittest::Dist(e.data(), &v[3 * i]), 1e-10) << i;
    }
}

TEST(LineAndPolylineTest, LinesAndPolylinesHaveTheirKnots)
{
    const double a[3] = {0, 0, 0}, b[3] = {1, 2, 3};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_CreateLineNbc(a, b, &pz));
    CurvePtr pLine(pz);
    const auto m = fittest::Eval(pLine.get(), 0.5);
    EXPECT_NEAR(m[0], 0.5, 1e-15);
    EXPECT_NEAR(m[1], 1.0, 1e-15);
    EXPECT_NEAR(m[2], 1.5, 1e-15);

    struct Case {
        int n;
        std::vector<double> vKnot;
    };
    for (const Case& c : {Case{2, {0, 0, 1, 1}}, Case{4, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}}}) {
        std::vector<double> v;
        for (int i = 0; i < c.n; ++i)  // uneven spacing: the knots follow the index
            v.insert(v.end(), {double(i * i), 0.0, 1.0});
        pz = nullptr;
        ASSERT_EQ(0, gm_CreatePolylineFromPnts(c.n, v.data(), &pz));
        CurvePtr p(pz);
        ASSERT_EQ(p->mord, 2);
        ASSERT_EQ(p->ncpnt, c.n);
        for (size_t i = 0; i < c.vKnot.size(); ++i)
            EXPECT_NEAR(p->knot[i], c.vKnot[i], 1e-15) << c.n << " knot " << i;
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(fittest::Eval(p.get(), c.vKnot[i + 1])[0], i * i, 1e-12);
    }
    QrvErrorLogScope zLog;
    pz = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(99, gm_CreatePolylineFromPnts(1, a, &pz));
    EXPECT_EQ(pz, nullptr) << "the out pointer is nulled first";
    EXPECT_TRUE(QrvErrorLogScope::Has("gm_CreatePolylineFromPnts", "nPnt > 1"));
    EXPECT_EQ(99, gm_CreatePolylineFromPnts(2, a, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("gm_CreatePolylineFromPnts", "ppzNbc"));
}

} // namespace
