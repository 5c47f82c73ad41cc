/*
 * Tests the check for curves collapsed to a point around its size limit, on a planar curve without
 * weights, and on weights that are tiny, zero or negative. Polygon builds the order-2 curves. The
 * fixture sets the thread's tolerances before each test and restores the old ones after it,
 * because nwCvDegn reads one of them from the thread.
 */
#include "nurbs/nw/nw_break.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Homogeneous control points (x, y, z, w) of a clamped curve of order 2.
NW_CURVE* Polygon(const std::vector<std::array<double, 4>>& vPoint, int32_t nDim = 3, int32_t iRat = 1)
{
    // Callers give Cartesian coordinates and a weight. They are stored multiplied by that weight,
    // so the division in nwCvDegn gives back the numbers written in the test.
    std::vector<double> vdCpnt;
    for (const auto& p : vPoint)
        vdCpnt.insert(vdCpnt.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    const int32_t n = static_cast<int32_t>(vPoint.size());
    // Order 2 needs n + 2 knots: three points give 0 0 0.5 1 1. At least two points are required,
    // as the step divides by n - 1.
    std::vector<double> vdKnot{0.0};
    for (int32_t i = 0; i < n; ++i)
        vdKnot.push_back(static_cast<double>(i) / (n - 1));
    vdKnot.push_back(1.0);
    NW_CURVE* pzCurve = nullptr;
    nwStNURB2(2, n, vdCpnt.data(), vdKnot.data(), nDim, iRat, &pzCurve);
    return pzCurve;
}

using ertest::Top;

class NwBreak : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        // Later weights are checked against the thread's underflow tolerance.
        m_zSaved = *zbGetThreadContext();
        const double adPair[2] = {1e-6, 1e-12};
        ASSERT_EQ(nfSetTol(adPair, 1e-5), 0);
    }
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = m_zSaved.zTol;
        pz->prmtol = m_zSaved.prmtol;
        pz->zerotol = m_zSaved.zerotol;
        pz->poletol = m_zSaved.poletol;
        pz->seamtol = m_zSaved.seamtol;
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
    ZB_THREAD_CONTEXT m_zSaved{};
};

TEST_F(NwBreak, CollapsedCurveIsDegenerateByAbsoluteBox)
{
    struct Case {
        double dOffset;
        int iExpected;
    };
    // The box must be below 1e-4 in every coordinate, whatever the weights.
    for (const Case& c : {Case{0.5e-4, 1}, Case{0.99e-4, 1}, Case{1e-4, 0}, Case{2e-4, 0}}) {
        SCOPED_TRACE(c.dOffset);
        // y and z spread over half the offset, so x alone decides. An offset of exactly 1e-4 is
        // not collapsed, because the comparison is strict.
        m_pzCurve = Polygon({{0, 0, 0, 1}, {c.dOffset, 0, 0, 0.5}, {0, -c.dOffset / 2, c.dOffset / 2, 2}});
        ASSERT_NE(m_pzCurve, nullptr);
        int iDegenerate = -1;
        ASSERT_EQ(nwCvDegn(m_pzCurve, &iDegenerate), 0);
        EXPECT_EQ(iDegenerate, c.iExpected);
        nwFreNbs(&m_pzCurve);
    }
}

TEST_F(NwBreak, PlanarPolynomialCurveReadsZeroZAndUnitWeight)
{
    m_pzCurve = Polygon({{1, 1, 0, 1}, {1 + 0.3e-4, 1, 0, 1}}, 2, 0);
    ASSERT_NE(m_pzCurve, nullptr);
    int iDegenerate = -1;
    ASSERT_EQ(nwCvDegn(m_pzCurve, &iDegenerate), 0);
    EXPECT_EQ(iDegenerate, 1);
}

TEST_F(NwBreak, RefusesNullCurveAndWeightsNearZero)
{
    int iDegenerate = -1;
    EXPECT_EQ(nwCvDegn(nullptr, &iDegenerate), 1);
    EXPECT_STREQ(Top().acComment, "illegal inputs ( crvp == NULL )  ");
    EXPECT_EQ(std::string(Top().acComment).size(), 33u);

    m_pzCurve = Polygon({{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}});
    ASSERT_NE(m_pzCurve, nullptr);
    // Weights are written raw: the constructor refuses non-positive ones.
    m_pzCurve->cpnt[3] = 1e-15;
    EXPECT_EQ(nwCvDegn(m_pzCurve, &iDegenerate), 2);
    EXPECT_STREQ(Top().acName, "nwCvDegn");
    EXPECT_STREQ(Top().acComment, "invalid weight (zero or negative)");

    // Each point takes four doubles with the weight last. The first weight must be good again, or
    // the call would stop at it with code 2 before reaching the zero weight of the third point.
    m_pzCurve->cpnt[3] = 1.0;
    m_pzCurve->cpnt[4 * 2 + 3] = 0.0;
    EXPECT_EQ(nwCvDegn(m_pzCurve, &iDegenerate), 3);

    // A negative weight is not refused.
    for (int c = 0; c < 4; ++c)
        m_pzCurve->cpnt[4 * 2 + c] = -m_pzCurve->cpnt[4 * 1 + c];
    // Negating all four values of the second point gives weight -1 but, after division, the same
    // Cartesian point (1, 0, 0). The box still spans 1 in x, so the curve is not degenerate.
    EXPECT_EQ(nwCvDegn(m_pzCurve, &iDegenerate), 0);
    EXPECT_EQ(iDegenerate, 0);
}

} // namespace
