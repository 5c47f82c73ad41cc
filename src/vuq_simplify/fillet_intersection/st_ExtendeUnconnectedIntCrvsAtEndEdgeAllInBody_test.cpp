// Fillet end edges on built boxes: a fillet face on the top face (loop
// e4 e5 e6 e7, neighbours front, right, back, left), its sides and end
// edges chosen per case; judged by the partner uv curves, the end edges
// excluded beside two different G1-discontinuous fillet neighbours, and
// the half-boundary rule for giving up a face (hand-worked edge lengths).
#include "vuq_simplify/fillet_intersection/st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/ax_CurrentBody.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class EndEdgeTest : public fictest::FilletIntCrvFixture {
protected:
    void SetUp() override
    {
        FilletIntCrvFixture::SetUp();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zLong = axtest::AddBox(b, {30, 0, 0}, {20, 10, 10});
    }
    // The use of edge i of the box by face j.
    static AX_ELEMENT* Use(const axtest::BrepHandles& z, int iEdge, int iFace)
    {
        for (AX_ELEMENT* pz : z.vUvc) {
            AX_ELEMENT* pzE = nullptr;
            AX_ELEMENT* pzF = nullptr;
            if (ax_GetUvcEdge(pz, &pzE) == 0 && ax_GetUvcFace(pz, &pzF) == 0 && pzE == z.vEdge[iEdge] &&
                pzF == z.vFace[iFace])
                return pz;
        }
        return nullptr;
    }
    // A fillet-face attribute on face iFace with one-uv-curve runs on its
    // sides (uses of the edges by that face) and the given end edges.
    static AX_ELEMENT* Fillet(const axtest::BrepHandles& z, int iFace, const std::vector<int>& viSide0,
                              const std::vector<int>& viSide1, int iEnd0, int iEnd1)
    {
        std::vector<AX_ELEMENT*> av[2];
        const std::vector<int>* apv[2] = {&viSide0, &viSide1};
        for (int s = 0; s < 2; ++s)
            for (int i : *apv[s]) {
                av[s].push_back(Use(z, i, iFace));
                av[s].push_back(Use(z, i, iFace));
            }
        AX_ELEMENT* const apzEnd[2] = {iEnd0 < 0 ? nullptr : z.vEdge[iEnd0], iEnd1 < 0 ? nullptr : z.vEdge[iEnd1]};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(z.vFace[iFace], 1, 1.0, 1.0, 1.0, 0.0, 0.0,
                                             static_cast<int>(viSide0.size()), av[0].data(),
                                             static_cast<int>(viSide1.size()), av[1].data(), apzEnd, 0, &pz));
        return pz;
    }
    axtest::BrepHandles m_zLong;
};

TEST_F(EndEdgeTest, APartnerIsTheOtherUseOfTheEdgeOnTheFace)
{
    AX_ELEMENT* pzTopUse = Use(m_zBox, 5, 1);
    AX_ELEMENT* pzRightUse = Use(m_zBox, 5, 3);
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(0, st_FindUvcRelated2ThisFace(pzTopUse, m_zBox.vFace[3], &pz));
    EXPECT_EQ(pzRightUse, pz);
    EXPECT_EQ(-1, st_FindUvcRelated2ThisFace(pzTopUse, m_zBox.vFace[1], &pz));
    EXPECT_EQ(nullptr, pz);
}

TEST_F(EndEdgeTest, ATerminalConnectorIsTheConnectorOfThatEnd)
{
    mox::KxmAttribute* apzCon[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), fictest::Point{0, 0, 0}.data(), nullptr, &apzCon[0]));
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), fictest::Point{1, 0, 0}.data(), nullptr, &apzCon[1]));
    const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {1, 0, 0});
    mox::KxmAttribute* pzCrv = nullptr;
    ASSERT_EQ(0, sp_CreateFilletIntCrv(0, NewFilletFace(), 0, nullptr, pzLine.get(), 0.0, 1.0, 0, &pzCrv));
    mox::KxmAttribute* pzRel = nullptr;
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, SP_INT_CRV_END_START, apzCon[0], &pzRel));
    QrvErrorLogScope zLog;
    mox::KxmAttribute* pz = nullptr;
    EXPECT_EQ(0, st_GetIntCrvTerminalConnector(pzCrv, 1, &pz));
    EXPECT_EQ(apzCon[0], pz);
    EXPECT_EQ(11, st_GetIntCrvTerminalConnector(pzCrv, 0, &pz));
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, SP_INT_CRV_END_END, apzCon[1], &pzRel));
    EXPECT_EQ(0, st_GetIntCrvTerminalConnector(pzCrv, 0, &pz));
    EXPECT_EQ(apzCon[1], pz);
}

// The top face meets the right face at 90 degrees: a fillet neighbour there
// is G1-discontinuous unless the edge is one of its sides.
TEST_F(EndEdgeTest, AFilletNeighbourAcrossAnEndIsDiscontinuous)
{
    struct Case {
        bool bNeighborFillet;
        std::vector<int> viNeighborSide;  // uses of edges by the right face
        int bDiscont;
    };
    const Case aCase[] = {
        {false, {}, 0},
        {true, {1}, 1},
        {true, {5}, 0},
    };
    for (const Case& c : aCase) {
        TearDown();
        SetUp();
        if (c.bNeighborFillet)
            Fillet(m_zBox, 3, c.viNeighborSide, {10}, -1, -1);
        int bDiscont = -1;
        AX_ELEMENT* pzAdjacent = nullptr;
        ASSERT_EQ(0, st_GetAdjacentG1DiscontFilletFace(10.0, m_zBox.vFace[1], Use(m_zBox, 5, 1), &bDiscont,
                                                       &pzAdjacent));
        EXPECT_EQ(c.bDiscont, bDiscont);
        EXPECT_EQ(c.bDiscont != 0 ? m_zBox.vFace[3] : nullptr, pzAdjacent);
    }
    QrvErrorLogScope zLog;
    int bDiscont = 0;
    EXPECT_EQ(99, st_GetAdjacentG1DiscontFilletFace(10.0, m_zBox.vFace[1], Use(m_zBox, 5, 1), &bDiscont, nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "pbIsG1DiscontEnd && ppzAdjacentFace"));
}

// Sides e4 and e5: one end closes without an end edge, the other has the
// end uv curves of e6 and e7, beside the back and the left face. Both
// fillet faces there: both edges excluded; only one: none.
TEST_F(EndEdgeTest, EndEdgesBesideTwoDiscontinuousFilletsAreExcluded)
{
    for (const bool bBoth : {true, false}) {
        SCOPED_TRACE(bBoth);
        TearDown();
        SetUp();
        AX_ELEMENT* pzFillet = Fillet(m_zBox, 1, {4}, {5}, 6, 7);
        Fillet(m_zBox, 4, {2}, {10}, -1, -1);
        if (bBoth)
            Fillet(m_zBox, 5, {3}, {8}, -1, -1);
        SP_END_EDGE_SET setExcluded;
        ASSERT_EQ(0, st_CheckFilletEndEdgeOutOfTarget(10.0, pzFillet, &setExcluded));
        EXPECT_EQ(bBoth ? (SP_END_EDGE_SET{m_zBox.vEdge[6], m_zBox.vEdge[7]}) : SP_END_EDGE_SET{}, setExcluded);
    }
}

// Top faces: the cube's (loop 40, end edges 10 + 10) and the long box's
// (loop 60, e4 and e6 of 20 each, e5 and e7 of 10 each). A face is given
// up only when both end edges failed and exceed half the loop.
TEST_F(EndEdgeTest, AFaceFailedAtBothEndsNeedsMoreThanHalfItsBoundary)
{
    struct Case {
        bool bLong;
        int iEnd0, iEnd1;
        bool bFailEnd0, bFailEnd1;
        int bIsFailed;
    };
    const Case aCase[] = {
        {true, 4, 6, true, true, 1},    // 40 > 30
        {true, 5, 7, true, true, 0},    // 20 < 30
        {false, 5, 7, true, true, 0},   // 20 = 20: kept
        {true, 4, 6, true, false, 0},   // one end did not fail
        {true, 4, -1, true, false, 0},  // only one end edge
    };
    for (const Case& c : aCase) {
        TearDown();
        SetUp();
        const axtest::BrepHandles& z = c.bLong ? m_zLong : m_zBox;
        const int iSide = c.iEnd0 == 4 ? 5 : 4;
        AX_ELEMENT* pzFillet = Fillet(z, 1, {iSide}, {iSide + 2}, c.iEnd0, c.iEnd1);
        SP_END_EDGE_SET setFailed;
        if (c.bFailEnd0)
            setFailed.insert(z.vEdge[c.iEnd0]);
        if (c.bFailEnd1)
            setFailed.insert(z.vEdge[c.iEnd1]);
        int bFailed = -1;
        ASSERT_EQ(0, st_CheckFilletFaceFailedAtBothEnds(pzFillet, setFailed, &bFailed));
        EXPECT_EQ(c.bIsFailed, bFailed);
    }
}

// Without curves at the end edges nothing is extended, no face fails, and
// the fillet faces keep their attributes.
TEST_F(EndEdgeTest, EndEdgesWithoutCurvesLeaveTheFilletsAlone)
{
    AX_ELEMENT* pzFillet = Fillet(m_zBox, 1, {4}, {6}, 5, 7);
    Fillet(m_zBox, 3, {1}, {10}, 5, -1);
    std::vector<mox::KxmAttribute*> vpzIntCrv;
    std::set<int32_t> setFailedFace;
    ASSERT_EQ(0, st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody(0.01, 10.0, m_pzBody, &vpzIntCrv, &setFailedFace));
    EXPECT_TRUE(setFailedFace.empty());
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(m_zBox.vFace[1], &pz));
    EXPECT_EQ(pzFillet, pz);
    EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(m_zBox.vFace[1], &pz));
    EXPECT_EQ(nullptr, pz);
}

} // namespace
