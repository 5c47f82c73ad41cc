// Deleting edges with their uv-curves: a collapsed edge of a closed shell
// goes and its two ends become one, so the shell stays closed; a long edge
// never pulls its ends together; what is merged is what the edge had.
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_env/environment/ax_switch.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepCount;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

class DeleteEdgeTest : public axtest::BrepCubeFixture {
protected:
    // Vertex 2 moved onto vertex 1: edge 1 collapses to a point.
    void CollapseEdge1()
    {
        // Vertex 1 lies at the origin, so the ends stay 0.004 apart. The merge must therefore come
        // from the tolerance and not from equal coordinates.
        BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[1])->GetPoint()->SetCoordForVuqInternalUse(0.0, 0.0, 0.004);
    }
    bool InBody(AX_ELEMENT* p, int iList)
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, iList);
        return std::find(v.begin(), v.end(), p) != v.end();
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(DeleteEdgeTest, ACollapsedEdgeGoesAndItsEndsMergeSoTheShellStaysClosed)
{
    CollapseEdge1();
    ASSERT_EQ(ax_dlega2(0, 0, m_zCube.vEdge[0]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 11);
    // Eight vertices less the one merged away.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 7);
    EXPECT_FALSE(InBody(m_zCube.vVertex[1], AX_LIST_BODY_VERTEX)) << "the end vertex went into the start vertex";
    // Each end had three uses and lost one with the edge, so the merged vertex has 2 + 2 = 4.
    EXPECT_EQ(BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE).size(), 4u);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);
    // Loops 1 and 3 each held one uv-curve of the edge; their four-sided faces now have three
    // sides, closed at the merged vertex.
    EXPECT_EQ(BrepListOf(m_zCube.vLoop[0], AX_LIST_LOOP_UVC).size(), 3u);
    EXPECT_EQ(BrepListOf(m_zCube.vLoop[2], AX_LIST_LOOP_UVC).size(), 3u);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT* pFound = nullptr;
    // The ids of the deleted edge and of the merged vertex must no longer be found in the body's
    // index table.
    EXPECT_NE(ax_CheckIndexTable(m_pzBody, AX_TYPE_EDGE, 1, &pFound), 0);
    EXPECT_NE(ax_CheckIndexTable(m_pzBody, AX_TYPE_VERTEX, 2, &pFound), 0);
}

TEST_F(DeleteEdgeTest, ALongEdgeGoesWithoutPullingItsEndsTogether)
{
    ASSERT_EQ(ax_dlega2(0, 0, m_zCube.vEdge[0]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 11);
    // The ends are 1 apart, so both vertices stay, each with the two uses left from its three.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
    EXPECT_EQ(BrepBodyBuilder::PointOf(m_zCube.vVertex[1]), (axtest::BrepPoint3{1, 0, 0}));
    EXPECT_EQ(BrepListOf(m_zCube.vVertex[1], AX_LIST_VERTEX_VXE).size(), 2u);
    // The two loops that lost a uv-curve are open; every other rule holds.
    const ::testing::AssertionResult r = axtest::CheckBodyTopology(m_pzBody, false);
    EXPECT_FALSE(r);
    const std::string strMessage = r.message();
    EXPECT_NE(strMessage.find("loop 1: open"), std::string::npos) << strMessage;
    EXPECT_NE(strMessage.find("loop 3: open"), std::string::npos) << strMessage;
    // Open loops are the expected complaint; a message about the index would mean that the
    // deletion had left a wrong entry behind.
    EXPECT_EQ(strMessage.find("index"), std::string::npos) << strMessage;
}

// A vertex of another edge takes vertex 2's id and is found first by it: the
// merge leaves it alone instead of joining a stranger to vertex 1.
TEST_F(DeleteEdgeTest, VerticesFoundAgainByIdAreMergedOnlyWhenTheyAreTheEdgesOwn)
{
    CollapseEdge1();
    AX_ELEMENT* pStranger = m_zCube.vVertex[6];
    // Two vertices now carry id 2. The lookup returns this one, its handle differs from the
    // remembered end vertex, and the whole merge is skipped although the ends coincide.
    ASSERT_EQ(ax_setidx(pStranger, 2), 0);
    ASSERT_EQ(ax_dlega2(0, 0, m_zCube.vEdge[0]), 0);
    EXPECT_TRUE(InBody(pStranger, AX_LIST_BODY_VERTEX));
    // The stranger keeps its three uses and its place, so nothing was joined to it.
    EXPECT_EQ(BrepListOf(pStranger, AX_LIST_VERTEX_VXE).size(), 3u);
    EXPECT_EQ(BrepBodyBuilder::PointOf(pStranger), (axtest::BrepPoint3{1, 1, 1}));
    EXPECT_TRUE(InBody(m_zCube.vVertex[1], AX_LIST_BODY_VERTEX)) << "no merge";
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
}

TEST_F(DeleteEdgeTest, AnEdgeWithAVertexOfItsOwnIsNotMerged)
{
    // A dangling edge from vertex 1 to a new vertex, nearly as long as nothing.
    BrepBodyBuilder zBuilder(m_pzBody);
    // The new vertex is used by the dangling edge alone. That edge also has no uv-curves, so
    // ax_dlega2 returns right after deleting it, before use counts and distance are looked at.
    AX_ELEMENT* pNear = zBuilder.AddVertex({0, 0, 0.001});
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(m_zCube.vVertex[0], pNear);
    ASSERT_EQ(ax_dlega2(0, 0, pEdge), 0);
    EXPECT_FALSE(InBody(pNear, AX_LIST_BODY_VERTEX)) << "deleted with its only use";
    // The dangling edge had raised vertex 1 to four uses; its deletion brings the count back to
    // three.
    EXPECT_EQ(BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE).size(), 3u);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(DeleteEdgeTest, DlegalDeletesTheUvCurvesAndTheEdgeButNoVertex)
{
    ASSERT_EQ(ax_dlegal(m_zCube.vEdge[5]), 0);
    EXPECT_FALSE(InBody(m_zCube.vEdge[5], AX_LIST_BODY_EDGE));
    // Both loops that ran over edge 6 go from four uv-curves to three. Neither is emptied, so no
    // face is lost although ax_dlegal does not keep loops.
    EXPECT_EQ(BrepListOf(m_zCube.vLoop[1], AX_LIST_LOOP_UVC).size(), 3u);
    EXPECT_EQ(BrepListOf(m_zCube.vLoop[3], AX_LIST_LOOP_UVC).size(), 3u);
    // The end vertices still serve two other edges each, and ax_dlegal has no merge step.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);
}

TEST_F(DeleteEdgeTest, AnEdgeWithoutUvCurvesGoesAloneWithItsOrphanVertices)
{
    // Both vertices lie apart from the cube and are used by this edge alone, so they must go with
    // it: the body returns to the cube's 12 edges and 8 vertices.
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({6, 0, 0});
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(a, b);
    ASSERT_EQ(ax_dlegal(pEdge), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(DeleteEdgeTest, AnEdgeStillUsedIsRefusedAndLeavesNoRemovalRecord)
{
    // The switch is on during the refused call, so the empty attribute list below shows that a
    // refusal writes no record.
    ax_SwitchWriteRemovedAttr(2);
    AX_ELEMENT* pEdge = m_zCube.vEdge[2];
    // Edge 3 still carries its uv-curves, which is answered with 1. The caller's handle is left as
    // it was, whereas a successful deletion sets it to null.
    EXPECT_EQ(ax_deledg(&pEdge), 1);
    ax_SwitchWriteRemovedAttr(0);
    EXPECT_EQ(pEdge, m_zCube.vEdge[2]);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_ATTRIBUTE), 0);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(DeleteEdgeTest, WithTheSwitchADeletedEdgeLeavesItsRemovalRecord)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({6, 0, 0});
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(a, b);
    ax_SwitchWriteRemovedAttr(2);
    ASSERT_EQ(ax_deledg(&pEdge), 0);
    ax_SwitchWriteRemovedAttr(0);
    EXPECT_EQ(pEdge, nullptr);
    const std::vector<AX_ELEMENT*> vAttr = BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE);
    ASSERT_EQ(vAttr.size(), 1u);
    int iType = 0;
    ASSERT_EQ(ax_GetAttrType(vAttr[0], &iType), 0);
    EXPECT_EQ(iType, 20);
    char* acData = nullptr;
    ASSERT_EQ(ax_GetAttrData(vAttr[0], 0, &acData), 0);
    // Two fields, each eight characters wide. The second, 13, is the number that follows the
    // cube's twelve edges.
    EXPECT_STREQ(acData, "     300      13");
    // The data returned by ax_GetAttrData is the caller's to free.
    void* pv = acData;
    ax_free(&pv);
}

TEST_F(DeleteEdgeTest, HandlesThatAreNoLiveEdgeAreRefused)
{
    axtest::BrepDeletedHandle zEdge(m_zCube.vEdge[11]);
    // A null handle, an element of another kind, an edge already deleted and the body itself must
    // be refused alike.
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vVertex[0], zEdge.Get(),
                          static_cast<AX_ELEMENT*>(m_pzBody)}) {
        EXPECT_EQ(ax_dlegal(p), 1);
        EXPECT_EQ(ax_dlega2(0, 0, p), 1);
        // ax_deledg takes the address of the handle and may change it, so it gets a copy. Its code
        // for a bad handle is 2, because 1 already stands for an edge still in use.
        AX_ELEMENT* pCopy = p;
        EXPECT_EQ(ax_deledg(&pCopy), 2);
    }
    EXPECT_EQ(ax_deledg(nullptr), 2);
}

class DeleteUvcTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(DeleteUvcTest, TheLastUvCurveOfALoopTakesTheLoopAndTheFaceAlong)
{
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(m_zCube.vLoop[1], AX_LIST_LOOP_UVC);
    // Deletes all but the last uv-curve; the handles come from a copy of the list, so the
    // shrinking loop does not disturb the walk. The face must still be there afterwards.
    for (size_t i = 0; i + 1 < vUvc.size(); ++i)
        ASSERT_EQ(ax_deluvc(0, vUvc[i]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);
    ASSERT_EQ(ax_deluvc(0, vUvc.back()), 0);
    // Emptying the loop takes one loop, one face and one surface along, each count going from 6 to
    // 5.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_LOOP), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12) << "the edges stay";
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(DeleteUvcTest, KeepingTheLoopOrTheFaceKeepsThem)
{
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(m_zCube.vLoop[1], AX_LIST_LOOP_UVC);
    for (AX_ELEMENT* p : vUvc)
        ASSERT_EQ(ax_deluvc(1, p), 0);
    // With bKeepLoop set, the loop outlives its last uv-curve and stays in the body, empty.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_LOOP), 6);
    EXPECT_TRUE(BrepListOf(m_zCube.vLoop[1], AX_LIST_LOOP_UVC).empty());

    const std::vector<AX_ELEMENT*> vOther = BrepListOf(m_zCube.vLoop[0], AX_LIST_LOOP_UVC);
    for (AX_ELEMENT* p : vOther)
        ASSERT_EQ(ax_deluv2(0, 1, p), 0);
    // Here the loop may go but the face may not, so the count of loops drops to 5 while the faces
    // remain 6.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_LOOP), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6) << "the face stays without loops";
    EXPECT_TRUE(BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).empty());
}

// A uv-curve whose edge is gone is still deleted: before, the call answered
// 0 with the uv-curve out of its loop, locked and alive.
TEST_F(DeleteUvcTest, AUvCurveWithoutEdgeIsDeletedNotJustUnlinked)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[5];
    // This reference keeps the object alive past its deletion, so that its lock, status and
    // geometry can still be read below.
    mox::KxmSmartPtr<mox::KxmObject> pzHeld(reinterpret_cast<mox::KxmObjectHeader*>(pUvc));
    int fEmpty = 0;
    // Only the link to the edge is cut; the uv-curve is still in its loop, so the deletion has to
    // unlink it there.
    ASSERT_EQ(ax_RemoveFromList(pUvc, AX_LIST_EDGE_UVC, &fEmpty), 0);
    ASSERT_EQ(ax_deluv2(0, 0, pUvc), 0);
    EXPECT_EQ(BrepListOf(m_zCube.vLoop[1], AX_LIST_LOOP_UVC).size(), 3u);
    EXPECT_FALSE(pzHeld.GetObjectHeader()->IsLocked()) << "nothing pins it any more";
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
    EXPECT_TRUE(pzUvc->IsDeletedObject());
    EXPECT_EQ(pzUvc->GetGeometryStatusForVuqInternalUse(), 0) << "its geometry went with it";
    EXPECT_TRUE(pzUvc->GetUVGeom().IsNull());
}

TEST_F(DeleteUvcTest, TheEdgeGoesWithItsLastUvCurveUnlessKept)
{
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(m_zCube.vEdge[6], AX_LIST_EDGE_UVC);
    ASSERT_EQ(vUvc.size(), 2u);
    // The edge has a second uv-curve left, so it stays even though bKeepEdge is 0.
    ASSERT_EQ(ax_DeleteUvc3(0, 0, 0, vUvc[0]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12);
    // This was the last uv-curve, and bKeepEdge alone now holds the edge in the body.
    ASSERT_EQ(ax_DeleteUvc3(0, 0, 1, vUvc[1]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12) << "kept";
    const std::vector<AX_ELEMENT*> vNext = BrepListOf(m_zCube.vEdge[7], AX_LIST_EDGE_UVC);
    ASSERT_EQ(ax_DeleteUvc3(0, 0, 0, vNext[0]), 0);
    // The same last deletion without the flag takes the edge too, 12 to 11. By then the edge has
    // no uv-curves, so ax_dlega2 does not reach its merge and the 8 vertices stay.
    ASSERT_EQ(ax_DeleteUvc3(0, 0, 0, vNext[1]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 11);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
    EXPECT_EQ(ax_DeleteUvc3(0, 0, 0, nullptr), 1);
}

TEST_F(DeleteUvcTest, HandlesThatAreNoLiveUvCurveAreRefused)
{
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vEdge[0], m_zCube.vLoop[0],
                          static_cast<AX_ELEMENT*>(m_pzModel)}) {
        EXPECT_EQ(ax_deluvc(0, p), 1);
        EXPECT_EQ(ax_deluv2(0, 0, p), 1);
        EXPECT_EQ(ax_DeleteUvc3(0, 0, 0, p), 1);
    }
    // The refused calls must not have changed the body on their way out.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
