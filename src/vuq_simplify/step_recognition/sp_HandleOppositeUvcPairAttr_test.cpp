// Opposite-uv-curve pairs on the stepped block: two edges of its front
// face, the bottom (0,0,0)-(4,0,0) and the upper top's (2,0,2)-(0,0,2).
// Hand-worked: from the bottom to the upper edge the farthest point is
// (4,0,0), sqrt(8) from (2,0,2); the other way every point is 2 away; the
// two whole edges are 2 apart at the least.
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "nurbs/zb/zb_record.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace steptest;

class OppositeUvcPairTest : public StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = AddSteppedBlock(b);
        m_pzBottom = UvcOfEdge({0, 0, 0}, {4, 0, 0});
        m_pzUpper = UvcOfEdge({2, 0, 2}, {0, 0, 2});
        ASSERT_NE(nullptr, m_pzBottom);
        ASSERT_NE(nullptr, m_pzUpper);
    }
    // A uv curve of the edge between the two corners.
    AX_ELEMENT* UvcOfEdge(const P3& a, const P3& b) const
    {
        for (AX_ELEMENT* pzEdge : m_z.zHandles.vEdge) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
            P3 p = {0, 0, 0}, q = {0, 0, 0};
            EXPECT_EQ(0, ax_GetVertexGeometry(pzStart, p.data()));
            EXPECT_EQ(0, ax_GetVertexGeometry(pzEnd, q.data()));
            if ((p == a && q == b) || (p == b && q == a))
                return axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).at(0);
        }
        return nullptr;
    }
    // The pair with the given terminal parameters (side 0 start, end, side
    // 1 start, end); a negative one is left out.
    AX_ELEMENT* Pair(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, const std::array<double, 4>& ad) const
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateOppositeUvcPairAttr(pzUvc0, pzUvc1, &pz));
        for (int i = 0; i < 4; ++i) {
            const int eCon = i % 2 == 0 ? SP_OUP_TERMINAL_START : SP_OUP_TERMINAL_END;
            if (ad[static_cast<size_t>(i)] >= 0) {
                EXPECT_EQ(0, sp_SetOppositeUvcPairTerminalParam(pz, i / 2, eCon, ad[static_cast<size_t>(i)]));
            }
        }
        return pz;
    }
    static bool HasValue(AX_ELEMENT* pzPair, const char* acKey)
    {
        double d = 0;
        return vuq::KelElementCast::GetQox3Attribute(pzPair)->GetFloatingPointProperty(mox::KxmPropertyKey(acKey),
                                                                                          &d);
    }
    static double Param(AX_ELEMENT* pz, int iSide, int eCon)
    {
        double d = -5;
        sp_GetOppositeUvcPairTerminalParam(pz, iSide, eCon, &d);
        return d;
    }

    SteppedBlock m_z;
    AX_ELEMENT* m_pzBottom = nullptr;
    AX_ELEMENT* m_pzUpper = nullptr;
};

TEST_F(OppositeUvcPairTest, WidthsAgainstHandWorkedValues)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0, 1});
    double dMax = 0, aadPos[2][3] = {}, dMin = 0;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &dMax, aadPos, &dMin));
    EXPECT_NEAR(std::sqrt(8.0), dMax, 1e-6);
    EXPECT_NEAR(4.0, aadPos[0][0], 1e-6);
    EXPECT_NEAR(0.0, aadPos[0][2], 1e-9);
    EXPECT_NEAR(2.0, aadPos[1][0], 1e-6);
    EXPECT_NEAR(2.0, aadPos[1][2], 1e-9);
    EXPECT_NEAR(2.0, dMin, 1e-6);
    EXPECT_TRUE(HasValue(pz, "$OUPWidth"));
    EXPECT_TRUE(HasValue(pz, "$OUPWidthMin"));
}

TEST_F(OppositeUvcPairTest, PieceShorterThanTheToleranceIsMeasuredAsAPoint)
{
    // Side 1 at its start point (2,0,2) only: the farthest point of the
    // bottom from it is (4,0,0) or (0,0,0), sqrt(8) away.
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0, 0});
    double dMax = 0;
    QrvErrorLogScope zErrors;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &dMax, nullptr, nullptr))
        << zErrors.Top().acName << " " << zErrors.Top().acComment;
    EXPECT_NEAR(std::sqrt(8.0), dMax, 1e-6);
}

TEST_F(OppositeUvcPairTest, OnlyARefinedMaximumIsCached)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0, 1});
    // With the threshold 1 the search may stop at the first width above 1.
    double dEarly = 0;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 1.0, &dEarly, nullptr, nullptr));
    EXPECT_GT(dEarly, 1.0);
    EXPECT_FALSE(HasValue(pz, "$OUPWidth"));
    double dRefined = 0;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &dRefined, nullptr, nullptr));
    EXPECT_NEAR(std::sqrt(8.0), dRefined, 1e-6);
    // A threshold above the width lets the search run to its end.
    AX_ELEMENT* pzOther = Pair(m_pzBottom, m_pzUpper, {0, 1, 0, 1});
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pzOther, 5.0, &dRefined, nullptr, nullptr));
    EXPECT_NEAR(std::sqrt(8.0), dRefined, 1e-6);
    EXPECT_TRUE(HasValue(pzOther, "$OUPWidth"));
}

TEST_F(OppositeUvcPairTest, CachesAnswerWithoutMeasuringAgain)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0, 1});
    double dMax = 0, dMin = 0;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &dMax, nullptr, &dMin));
    // Without terminal parameters a cached maximum still answers, a minimum
    // alone never does.
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pz);
    pzQox3->RemoveProperty(mox::KxmPropertyKey("$OUPParam1E"));
    double d = 0;
    EXPECT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &d, nullptr, nullptr));
    EXPECT_EQ(dMax, d);
    EXPECT_EQ(-1, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, nullptr, nullptr, &d));
    // Both cached: no parameter is needed.
    double dBoth = 0;
    EXPECT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &d, nullptr, &dBoth));
    EXPECT_EQ(dMin, dBoth);
}

TEST_F(OppositeUvcPairTest, SwapTurnsSidesParametersAndPointsButKeepsWidths)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0.75, 0.25});
    double dMax = 0, aadPos[2][3] = {}, dMin = 0;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &dMax, aadPos, &dMin));
    ASSERT_EQ(0, sp_SwapOppositeUvcPairSide(pz));
    AX_ELEMENT *pzUvc0 = nullptr, *pzUvc1 = nullptr;
    ASSERT_EQ(0, sp_GetInfoOppositeUvcPairAttr(pz, &pzUvc0, &pzUvc1));
    EXPECT_EQ(m_pzUpper, pzUvc0);
    EXPECT_EQ(m_pzBottom, pzUvc1);
    EXPECT_EQ(0.75, Param(pz, 0, SP_OUP_TERMINAL_START));
    EXPECT_EQ(0.25, Param(pz, 0, SP_OUP_TERMINAL_END));
    EXPECT_EQ(0.0, Param(pz, 1, SP_OUP_TERMINAL_START));
    EXPECT_EQ(1.0, Param(pz, 1, SP_OUP_TERMINAL_END));
    double dMax2 = 0, aadPos2[2][3] = {}, dMin2 = 0;
    ASSERT_EQ(0, sp_CalcOppositeUvcPairMaxWidth(pz, 0.0, &dMax2, aadPos2, &dMin2));
    EXPECT_EQ(dMax, dMax2);
    EXPECT_EQ(dMin, dMin2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(aadPos[0][k], aadPos2[1][k]);
        EXPECT_EQ(aadPos[1][k], aadPos2[0][k]);
    }
    // Swapping twice gives the pair back.
    ASSERT_EQ(0, sp_SwapOppositeUvcPairSide(pz));
    ASSERT_EQ(0, sp_GetInfoOppositeUvcPairAttr(pz, &pzUvc0, &pzUvc1));
    EXPECT_EQ(m_pzBottom, pzUvc0);
    EXPECT_EQ(0.75, Param(pz, 1, SP_OUP_TERMINAL_START));
}

TEST_F(OppositeUvcPairTest, SwapWithAMissingParameterChangesNothing)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0.5, -1});
    EXPECT_EQ(-1, sp_SwapOppositeUvcPairSide(pz));
    AX_ELEMENT *pzUvc0 = nullptr, *pzUvc1 = nullptr;
    ASSERT_EQ(0, sp_GetInfoOppositeUvcPairAttr(pz, &pzUvc0, &pzUvc1));
    EXPECT_EQ(m_pzBottom, pzUvc0);
    EXPECT_EQ(m_pzUpper, pzUvc1);
    EXPECT_EQ(0.0, Param(pz, 0, SP_OUP_TERMINAL_START));
    EXPECT_EQ(0.5, Param(pz, 1, SP_OUP_TERMINAL_START));
    EXPECT_EQ(-1.0, Param(pz, 1, SP_OUP_TERMINAL_END));
}

TEST_F(OppositeUvcPairTest, CorrespondingCurvesRunFromStartToEnd)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0.25, 0.5, 0.75, 0.25});
    NW_CURVE* apz[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_GetOppositeUvcPairCorrespondingNbc(pz, apz));
    ASSERT_NE(nullptr, apz[0]);
    ASSERT_NE(nullptr, apz[1]);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    auto ends = [&](NW_CURVE* pzCurve) {
        const double t0 = pzCurve->knot[0], t1 = pzCurve->knot[pzCurve->ncpnt + pzCurve->mord - 1];
        std::array<P3, 2> a = {};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t0, pzCurve, a[0].data(), nullptr, nullptr));
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t1, pzCurve, a[1].data(), nullptr, nullptr));
        return a;
    };
    // The bottom from x = 1 to x = 2 (its line runs from x = 0 to 4); the
    // upper edge, stored against its run, from 0.75 back to 0.25.
    const std::array<P3, 2> a0 = ends(apz[0]), a1 = ends(apz[1]);
    EXPECT_NEAR(1.0, a0[0][0], 1e-9);
    EXPECT_NEAR(2.0, a0[1][0], 1e-9);
    const double x075 = a1[0][0], x025 = a1[1][0];
    EXPECT_NEAR(std::fabs(x075 - x025), 1.0, 1e-9);
    nwFreNbs(&apz[0]);
    nwFreNbs(&apz[1]);
    // A missing parameter fails and hands out nothing.
    AX_ELEMENT* pzMissing = Pair(m_pzBottom, m_pzUpper, {0, 1, 0.5, -1});
    NW_CURVE* apzNone[2] = {nullptr, nullptr};
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, sp_GetOppositeUvcPairCorrespondingNbc(pzMissing, apzNone));
    EXPECT_EQ(nullptr, apzNone[0]);
}

TEST_F(OppositeUvcPairTest, RelatedPairsOfAUvCurve)
{
    AX_ELEMENT* pz = Pair(m_pzBottom, m_pzUpper, {0, 1, 0, 1});
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetRelatedOppositeUvcPairAttr(m_pzUpper, &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pz}, st_Take(n, apz));
}

} // namespace
