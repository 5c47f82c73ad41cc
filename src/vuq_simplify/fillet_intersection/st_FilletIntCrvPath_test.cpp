// The path of intersection curves that replaces a side uv curve of a built
// box, and its topology: the search over connectors (trunk, dead ends,
// second branch, no connector), vertices and edges made once per run,
// degenerate curves merging their ends, and a failed replacement leaving
// the loop as it was.
#include "vuq_simplify/fillet_intersection/st_SearchFilletIntCrvPath.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvTopology.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>

namespace {

struct PathCase {
    const char* acName;
    bool bDeadEndFirst;  // a curve to an unlinked connector is listed first at the start
    bool bSecondBranch;  // the trunk stops short; a branch curve from the tail reaches it
    bool bNoConnector;   // the start vertex has no connector
};

class FilletIntCrvPathSearch : public fictest::FilletIntCrvPathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(FilletIntCrvPathSearch, FindsTheTrunkToTheTailVertex)
{
    const PathCase& z = GetParam();
    mox::KxmAttribute* pzStart = m_pzC0;
    if (z.bNoConnector)
        pzStart = Con({0, 0, 0}); // on no vertex
    mox::KxmAttribute* pzDeadEnd = nullptr;
    if (z.bDeadEndFirst)
        pzDeadEnd = Curve(SP_FILLET_INT_CRV_SIMPLE, pzStart, Con({0, 5, 5}));
    mox::KxmAttribute* pzMid = Con({5, 0, 3});
    mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, pzStart, pzMid);
    mox::KxmAttribute* pzTailCon = Con({10, 0, 0}, m_pzV1);
    mox::KxmAttribute* pzLast = z.bSecondBranch ? Curve(SP_FILLET_INT_CRV_BRANCH, pzTailCon, pzMid)
                                                : Curve(SP_FILLET_INT_CRV_SIMPLE, pzMid, pzTailCon);
    AdjacentSurfaceOn(pzDeadEnd != nullptr ? pzDeadEnd : pzK1);

    int iType = -7;
    mox::KxmAttribute* pzB0 = reinterpret_cast<mox::KxmAttribute*>(1);
    mox::KxmAttribute* pzB1 = reinterpret_cast<mox::KxmAttribute*>(1);
    st_FilletIntCrvChain v{{pzK1, 1}};
    const int iRc = st_Search3IntCrv4ModifyingTopologyRelated2Fillet(m_pzUvc, &iType, &pzB0, &v, &pzB1);
    if (z.bNoConnector) {
        EXPECT_EQ(iRc, -1);
        EXPECT_TRUE(v.empty());
        return;
    }
    ASSERT_EQ(iRc, 0);
    EXPECT_EQ(iType, AX_SP_FILLET_ADJACENT_SURFACE_FACE);
    EXPECT_EQ(pzB0, nullptr);
    ASSERT_EQ(v.size(), z.bSecondBranch ? 1u : 2u);
    EXPECT_EQ(v[0].pzIntCrv, pzK1);
    EXPECT_EQ(v[0].iDir, 1);
    if (z.bSecondBranch) {
        EXPECT_EQ(pzB1, pzLast);
    } else {
        EXPECT_EQ(pzB1, nullptr);
        EXPECT_EQ(v[1].pzIntCrv, pzLast);
        EXPECT_EQ(v[1].iDir, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FilletIntCrvPathSearch,
                         ::testing::Values(PathCase{"Trunk", false, false, false},
                                           PathCase{"DeadEndUndone", true, false, false},
                                           PathCase{"SecondBranch", false, true, false},
                                           PathCase{"NoConnector", false, false, true}),
                         [](const ::testing::TestParamInfo<PathCase>& i) { return std::string(i.param.acName); });

using FilletIntCrvPathTest = fictest::FilletIntCrvPathTest;

TEST_F(FilletIntCrvPathTest, ChainReplacesTheUvcWithUniqueVerticesAndEdges)
{
    // v1 -> M -> (degenerate M -> M2) -> v2: the degenerate curve merges M2
    // into M, so the last curve starts at M's vertex.
    mox::KxmAttribute* pzM = Con({5, 0, 3});
    mox::KxmAttribute* pzM2 = Con({5, 0, 3});
    mox::KxmAttribute* pzTailCon = Con({10, 0, 0}, m_pzV1);
    mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
    mox::KxmAttribute* pzKd = Curve(SP_FILLET_INT_CRV_SIMPLE, pzM, pzM2, true);
    mox::KxmAttribute* pzK2 = Curve(SP_FILLET_INT_CRV_SIMPLE, pzM2, pzTailCon);
    AX_ELEMENT* pzKeep = UseOf(m_zBox.vEdge[9], m_zBox.vFace[2]);
    const std::vector<AX_ELEMENT*> vBefore = LoopEdges(pzKeep);
    ASSERT_EQ(vBefore.size(), 4u);
    int iMaxVertex = 0;
    ASSERT_EQ(0, ax_mxvxid2(&iMaxVertex));

    st_FilletReplaceContext zContext;
    ASSERT_EQ(0, st_ModifyFaceTopologyBy3IntersectionCurves(m_pzUvc, nullptr, {{pzK1, 1}, {pzKd, 1}, {pzK2, 1}},
                                                            nullptr, &zContext));
    const std::vector<AX_ELEMENT*> vAfter = LoopEdges(pzKeep);
    ASSERT_EQ(vAfter.size(), 5u);
    // e9, e4, e8 stay; the two new edges stand where e0 was, in order.
    AX_ELEMENT* pzE1 = zContext.mapIntCrvEdge.at(pzK1);
    AX_ELEMENT* pzE2 = zContext.mapIntCrvEdge.at(pzK2);
    EXPECT_EQ(vAfter, (std::vector<AX_ELEMENT*>{vBefore[0], vBefore[1], vBefore[2], pzE1, pzE2}));
    EXPECT_EQ(zContext.mapIntCrvEdge.count(pzKd), 0u);

    AX_ELEMENT* pzMid = zContext.mapConnectorVertex.at(pzM);
    EXPECT_EQ(zContext.mapConnectorVertex.at(pzM2), pzMid);
    EXPECT_EQ(zContext.mapConnectorVertex.at(m_pzC0), m_pzV0);
    int iMid = 0;
    ASSERT_EQ(0, ax_getidx(pzMid, &iMid));
    EXPECT_GT(iMid, iMaxVertex);

    AX_ELEMENT* pzA = nullptr;
    AX_ELEMENT* pzB = nullptr;
    for (auto [pzEdge, pzFrom, pzTo] : {std::tuple{pzE1, m_pzV0, pzMid}, std::tuple{pzE2, pzMid, m_pzV1}}) {
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzA, &pzB));
        EXPECT_EQ(pzA, pzFrom);
        EXPECT_EQ(pzB, pzTo);
    }

    // A second request gives the edge made first.
    AX_ELEMENT* pzAgain = nullptr;
    EXPECT_EQ(0, st_CreateEdgeFromIntCrv(pzK1, m_pzV0, pzMid, &zContext, &pzAgain));
    EXPECT_EQ(pzAgain, pzE1);
}

TEST_F(FilletIntCrvPathTest, AFailedEntryLeavesTheLoopAsItWas)
{
    mox::KxmAttribute* pzM = Con({5, 0, 3});
    mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
    // A curve tied to no connector cannot give its vertices.
    const sp_fic::CurvePtr pzLine = Line({5, 0, 3}, {10, 0, 0});
    mox::KxmAttribute* pzLoose = nullptr;
    ASSERT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_SIMPLE, m_pzFillet, 0, nullptr, pzLine.get(), 0.0, 1.0, 0,
                                       &pzLoose));
    AX_ELEMENT* pzKeep = UseOf(m_zBox.vEdge[9], m_zBox.vFace[2]);
    const std::vector<AX_ELEMENT*> vBefore = LoopEdges(pzKeep);

    st_FilletReplaceContext zContext;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, st_ModifyFaceTopologyBy3IntersectionCurves(m_pzUvc, nullptr, {{pzK1, 1}, {pzLoose, 1}}, nullptr,
                                                                 &zContext));
    }
    EXPECT_EQ(LoopEdges(pzKeep), vBefore) << "no doubled or open loop";
    AX_ELEMENT* pzEdge = nullptr;
    EXPECT_EQ(0, ax_GetUvcEdge(m_pzUvc, &pzEdge));
    EXPECT_EQ(pzEdge, m_zBox.vEdge[0]);
    // The new edge made for the first entry has no uv curve left.
    AX_ELEMENT* pzE1 = zContext.mapIntCrvEdge.at(pzK1);
    AX_ELEMENT* pzFirst = nullptr;
    ax_GetEdgeFirstUvc(pzE1, &pzFirst);
    EXPECT_EQ(pzFirst, nullptr);
}

} // namespace
