// Tidying joined curves, and the edges made by joins.
#include "vuq_topology/illegal_face/ax_ApproximateConnectedCurve.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedEdge.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tjtest::P3;

// The Bezier (0,0) (1,2) (3,2) (4,0) split at 0.5 and kept as one curve
// with the joint knot 0.5 three times.
NW_CURVE* SplitBezier()
{
    const double ad[28] = {0, 0, 0, 1, 0.5, 1, 0, 1, 1.25, 1.5, 0, 1, 2, 1.5, 0, 1,
                           2.75, 1.5, 0, 1, 3.5, 1, 0, 1, 4, 0, 0, 1};
    const double adKnot[11] = {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 7, ad, adKnot, 3, 0, &pz));
    return pz;
}

class ApproximateConnectedTest : public tjtest::TangentJoinFixture {};

TEST_F(ApproximateConnectedTest, TwoPointCurveComesBackAsACopy)
{
    NW_CURVE* pz = uvtest::Line({0, 0, 0}, {2, 1, 0});
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ApproximateConnectedCurve(pz, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_NE(pz, pzOut);
    EXPECT_EQ(2, pzOut->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pzOut, 1.0), {2, 1, 0}), 1e-12);
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

// The joint of the split Bezier can go: the Bezier comes back, the input
// stays as it was.
TEST_F(ApproximateConnectedTest, RemovableJointKnotGoes)
{
    NW_CURVE* pz = SplitBezier();
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ApproximateConnectedCurve(pz, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(4, pzOut->ncpnt);
    EXPECT_EQ(7, pz->ncpnt);
    for (double t : {0.0, 0.25, 0.5, 0.8, 1.0})
        EXPECT_LT(tjtest::Distance(tjtest::PointAt(pzOut, t), tjtest::PointAt(pz, t)), 1e-9) << t;
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

// A cubic of six points over knots 0 0 0 0 0.5^m 1 1 1 1 (m = 1 or 2) whose
// interior knot cannot go: the points do not lie on one cubic.
NW_CURVE* KneeCubic(int m)
{
    const double ad2[24] = {0, 0, 0, 1, 1, 2, 0, 1, 2, 2, 0, 1, 3, 0, 0, 1, 4, -3, 0, 1, 5, 0, 0, 1};
    const double ad1[20] = {0, 0, 0, 1, 1, 2, 0, 1, 2.5, 1, 0, 1, 4, -3, 0, 1, 5, 0, 0, 1};
    const double adKnot2[10] = {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1};
    const double adKnot1[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, m == 2 ? nwStNURB2(4, 6, ad2, adKnot2, 3, 0, &pz) : nwStNURB2(4, 5, ad1, adKnot1, 3, 0, &pz));
    return pz;
}

// The largest multiplicity of an interior knot of the curve.
int InteriorMultiplicity(const NW_CURVE* pz)
{
    int iBest = 0;
    for (int i = pz->mord; i < pz->ncpnt;) {
        int j = i;
        while (j + 1 < pz->ncpnt && pz->knot[j + 1] - pz->knot[i] < 1e-12)
            ++j;
        iBest = std::max(iBest, j - i + 1);
        i = j + 1;
    }
    return iBest;
}

struct ContinuityCase {
    const char* acName;
    int iContinuity;
    int iMultiplicity;
    bool bRefit;
};

// With continuity c required, an interior knot of multiplicity k - c or
// more (continuity below c) is refitted away (the curve stays within the fitting tolerance);
// a simple knot, or no requirement without a cusp, stays as it is.
TEST_F(ApproximateConnectedTest, LowContinuityKnotIsRefitted)
{
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    const std::vector<ContinuityCase> vCase = {
        {"C1 knot, C1 asked", 1, 2, false},
        {"C1 knot, C2 asked", 2, 2, true},
        {"C2 knot, C2 asked", 2, 1, false},
        {"C2 knot, C1 asked", 1, 1, false},
        {"C1 knot, nothing asked", 0, 2, false},
    };
    for (const ContinuityCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        ax_SetSwitch(AX_SW_REQUIRED_CRV_CONTINUITY, c.iContinuity);
        NW_CURVE* pz = KneeCubic(c.iMultiplicity);
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ax_ApproximateConnectedCurve(pz, &pzOut));
        ASSERT_NE(nullptr, pzOut);
        if (c.bRefit) {
            EXPECT_LT(InteriorMultiplicity(pzOut), pzOut->mord - c.iContinuity);
        } else {
            EXPECT_EQ(pz->ncpnt, pzOut->ncpnt);
            EXPECT_EQ(c.iMultiplicity, InteriorMultiplicity(pzOut));
        }
        // The refit may run at other parameters: its points are measured
        // against dense samples of the input.
        const double u0 = pzOut->knot[pzOut->mord - 1], u1 = pzOut->knot[pzOut->ncpnt];
        for (int i = 0; i <= 20; ++i) {
            const P3 p = tjtest::PointAt(pzOut, u0 + i / 20.0 * (u1 - u0));
            double d = 1e9;
            for (int j = 0; j <= 4000; ++j)
                d = std::min(d, tjtest::Distance(p, tjtest::PointAt(pz, j / 4000.0)));
            EXPECT_LT(d, c.bRefit ? adTol[2] : 1e-9) << i;
        }
        nwFreNbs(&pzOut);
        nwFreNbs(&pz);
    }
    ax_SetSwitch(AX_SW_REQUIRED_CRV_CONTINUITY, 0);
}

TEST_F(ApproximateConnectedTest, NullResultIsRefused)
{
    QrvErrorLogScope zLog;
    NW_CURVE* pz = SplitBezier();
    EXPECT_EQ(1, ax_ApproximateConnectedCurve(pz, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_ApproximateConnectedCurve", "null pointer"));
    nwFreNbs(&pz);
}

// Only edges above the index get their curves tidied.
TEST_F(ApproximateConnectedTest, OnlyEdgesAboveTheIndexChange)
{
    NewBody({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {{0, 1, SplitBezier()}, {2, 3, SplitBezier()}}, {});
    ASSERT_EQ(1, IdOf(m_vEdge[0]));
    ASSERT_EQ(2, IdOf(m_vEdge[1]));
    for (AX_ELEMENT* pzEdge : m_vEdge)
        ASSERT_EQ(0, ax_ApproximateConnectedEdge(pzEdge, 1));
    EXPECT_EQ(7, CurveOf(m_vEdge[0])->ncpnt);
    EXPECT_EQ(4, CurveOf(m_vEdge[1])->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(CurveOf(m_vEdge[1]), 0.5), {2, 1.5, 0}), 1e-9);
}

} // namespace
