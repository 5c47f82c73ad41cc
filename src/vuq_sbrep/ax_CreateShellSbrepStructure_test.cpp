/*
 * Checks on the fixture's cube how S-elements are created, tied together and removed. The fixture
 * helpers make an SVertex and let a callback bind it to a B-rep vertex, edge or face; the tests
 * then ask whether two SVertices are contiguous, link them by SEdges, and detach or delete parts
 * of a whole box S-brep. Refused calls are checked along with the text they give, and a dump of
 * the body taken before a call is compared with one taken after it to show that nothing has
 * changed.
 */
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;

class SbrepEditTest : public sbreptest::SbrepFixture {
protected:
    // The callback gets the fresh, still empty SVertex and returns a result code, with 0 for
    // success. The checks are non-fatal, so the pointer comes back even when the filling failed
    // and the test goes on.
    AX_ELEMENT* SVertexOn(std::function<int(AX_ELEMENT*)> fnFill)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        EXPECT_EQ(0, fnFill(pz));
        return pz;
    }
    AX_ELEMENT* VertexSVertex(AX_ELEMENT* pzVertex)
    {
        return SVertexOn([&](AX_ELEMENT* pz) { return ax_UpdateSVertexBrepByVertex(pz, pzVertex); });
    }
    int Contiguous(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        // Starts at -1, so an answer that was never written matches neither 0 nor 1.
        int b = -1;
        EXPECT_EQ(0, ax_CheckTwoSVerticesContiguity(pzA, pzB, &b));
        return b;
    }
    size_t Count(int eKind) const { return sbreptest::AttributesOfKind(m_pzBody, eKind).size(); }
};

// Contiguity goes by the B-rep vertices that bound each SVertex.
TEST_F(SbrepEditTest, ContiguityByBoundingVertices)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* apzEnd[2] = {};
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]));
    AX_ELEMENT* pzAtStart = VertexSVertex(apzEnd[0]);
    AX_ELEMENT* pzAtStartToo = VertexSVertex(apzEnd[0]);
    AX_ELEMENT* pzAtEnd = VertexSVertex(apzEnd[1]);
    EXPECT_EQ(1, Contiguous(pzAtStart, pzAtStartToo));
    EXPECT_EQ(0, Contiguous(pzAtStart, pzAtEnd));
    // One direction entry for the one edge; the same array serves the one face further down.
    const int aeDir[1] = {1};
    AX_ELEMENT* pzOnEdge =
        SVertexOn([&](AX_ELEMENT* pz) { return ax_UpdateSVertexBrepByEdge(pz, 1, &pzEdge, aeDir, 0, 0); });
    // The SVertex on the edge is bounded by both ends of the edge, so it shares apzEnd[1] with
    // pzAtEnd.
    EXPECT_EQ(1, Contiguous(pzOnEdge, pzAtEnd));
    // A corner region of one face: its boundary edges' vertices.
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    AX_ELEMENT* pzCorner =
        SVertexOn([&](AX_ELEMENT* pz) { return ax_UpdateSVertexBrepByFace(pz, 1, &pzFace, aeDir); });
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
    AX_ELEMENT* pzFaceEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)[0], &pzFaceEdge));
    AX_ELEMENT* pzFaceVertex = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertex(pzFaceEdge, 1, &pzFaceVertex));
    EXPECT_EQ(1, Contiguous(pzCorner, VertexSVertex(pzFaceVertex)));
    // A vertex off the face.
    int nOff = 0;
    // The face bounds four of the cube's eight vertices, so 8 - 4 = 4 SVertices share nothing with
    // the corner region.
    for (AX_ELEMENT* pzVertex : m_zCube.vVertex)
        nOff += Contiguous(pzCorner, VertexSVertex(pzVertex)) == 0 ? 1 : 0;
    EXPECT_EQ(4, nOff);

    // Neither a degenerated SVertex nor an empty one has a bounding B-rep vertex to share, so the
    // answer is 0 and not a failure.
    AX_ELEMENT* pzDegen = SVertexOn(ax_UpdateSVertexDegenerated);
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzBare));
    EXPECT_EQ(0, Contiguous(pzDegen, pzAtStart));
    EXPECT_EQ(0, Contiguous(pzAtStart, pzBare));
    int b = -1;
    EXPECT_TRUE(Fails([&] { return ax_CheckTwoSVerticesContiguity(pzAtStart, pzAtStart, &b); },
                      "two s-vertex are identical"));
    // The refused call has still overwritten the -1 with 0, so the result code has to be tested
    // before the answer is used.
    EXPECT_EQ(0, b);
    EXPECT_TRUE(Fails([&] { return ax_CheckTwoSVerticesContiguity(nullptr, pzAtStart, &b); }, "0 != pzSVertex0"));
    EXPECT_TRUE(Fails([&] { return ax_CheckTwoSVerticesContiguity(pzAtStart, pzAtEnd, nullptr); },
                      "0 != pbIsContiguous"));
}

// A degenerate bridge between two SVertices, and the ends addressed by
// connection type.
TEST_F(SbrepEditTest, BridgesAndEnds)
{
    AX_ELEMENT* pzA = VertexSVertex(m_zCube.vVertex[0]);
    AX_ELEMENT* pzB = VertexSVertex(m_zCube.vVertex[1]);
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, ax_InsertDegenSEdgeBetweenSVertices(m_pzBody, pzA, pzB, &pzBridge));
    int eType = 5;
    ASSERT_EQ(0, ax_GetSEdgeType(pzBridge, &eType));
    EXPECT_EQ(AX_SEDGE_TYPE_NONE, eType);
    ASSERT_EQ(0, ax_GetSEdgeGeometryType(pzBridge, &eType));
    EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, eType);
    int n = -1;
    ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(pzBridge, &n, nullptr));
    EXPECT_EQ(0, n);
    AX_ELEMENT* pzSTVertex = nullptr;
    AX_ELEMENT* pzSVertex = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeSVertex(pzBridge, AX_CON_START, &pzSTVertex, &pzSVertex));
    EXPECT_EQ(pzA, pzSVertex);
    EXPECT_NE(nullptr, pzSTVertex);
    // The STVertex output may be null when only the SVertex is wanted.
    ASSERT_EQ(0, ax_GetSEdgeSVertex(pzBridge, AX_CON_END, nullptr, &pzSVertex));
    EXPECT_EQ(pzB, pzSVertex);
    ASSERT_EQ(0, ax_SetSEdgeSVertex(pzBridge, AX_CON_END, pzA));
    ASSERT_EQ(0, ax_GetSEdgeSVertex(pzBridge, AX_CON_END, nullptr, &pzSVertex));
    EXPECT_EQ(pzA, pzSVertex);

    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzBare));
    // Both outputs start as a non-null element, so the null checks below show that the call itself
    // clears them for an SEdge without ends.
    pzSTVertex = pzSVertex = m_pzBody;
    ASSERT_EQ(0, ax_GetSEdgeSVertex(pzBare, AX_CON_START, &pzSTVertex, &pzSVertex));
    EXPECT_EQ(nullptr, pzSTVertex);
    EXPECT_EQ(nullptr, pzSVertex);

    // Taken after the last successful change to m_pzBody; the refused calls below have to leave
    // the body as it is here.
    const std::string strBefore = DumpSbrep(m_pzBody);
    AX_ELEMENT* pzForeign = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(AddBody(2), &pzForeign));
    AX_ELEMENT* pzOut = nullptr;
    // Values 0 and 3 are refused as connection types; the valid value 1 below gets past this check
    // and fails on the null SVertex instead.
    for (int eBad : {0, 3})
        EXPECT_TRUE(Fails([&] { return ax_GetSEdgeSVertex(pzBare, eBad, nullptr, nullptr); },
                          "invalid connection type"));
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeSVertex(pzBare, 3, pzA); }, "invalid connection type"));
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeSVertex(pzBare, 1, nullptr); }, "0 != pzSVertex"));
    EXPECT_TRUE(Fails([&] { return ax_InsertDegenSEdgeBetweenSVertices(m_pzBody, pzA, pzB, nullptr); },
                      "0 != ppzDegenSEdge"));
    // A bridge to another body's SVertex is taken away again.
    EXPECT_TRUE(Fails([&] { return ax_InsertDegenSEdgeBetweenSVertices(m_pzBody, pzA, pzForeign, &pzOut); },
                      "ax_SetSEdgeEndSVertex"));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));
}

// The whole S-brep goes, attributes of the neighbouring types stay;
// a detached face is referred to by no S-element, which stay.
TEST_F(SbrepEditTest, DeletingAndDetaching)
{
    sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    AX_ELEMENT* pzFace = m_zCube.vFace[2];
    AX_ELEMENT* pzSFace = zBox.mapSFace[pzFace];
    ASSERT_EQ(0, ax_DetachBrepElementFromRelatedSBrepElement(pzFace));
    int n = -1;
    // The link is gone from both sides: the face finds no SFace, and the SFace lists no face
    // though it still exists as one of six.
    ASSERT_EQ(0, ax_GetElementAllSFace(pzFace, &n, nullptr));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(6u, Count(AX_SFACE));
    // Nothing to detach: nothing changes.
    const std::string strBefore = DumpSbrep(m_pzBody);
    ASSERT_EQ(0, ax_DetachBrepElementFromRelatedSBrepElement(pzFace));
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));

    // One attribute kind directly below and one directly above the S-brep range, to show that the
    // deletion stops exactly at both limits.
    AX_ELEMENT* pzBelow = nullptr;
    AX_ELEMENT* pzAbove = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(800, AX_SBREP_FIRST_KIND - 1, m_pzBody, &pzBelow));
    ASSERT_EQ(0, ax_CreateAttribute(801, AX_SBREP_LAST_KIND + 1, m_pzBody, &pzAbove));
    ASSERT_EQ(0, ax_DeleteAllSbrepElementsInBody(m_pzBody));
    for (int eKind = AX_SBREP_FIRST_KIND; eKind <= AX_SBREP_LAST_KIND; ++eKind)
        EXPECT_EQ(0u, Count(eKind)) << eKind;
    EXPECT_EQ(1u, Count(AX_SBREP_FIRST_KIND - 1));
    EXPECT_EQ(1u, Count(AX_SBREP_LAST_KIND + 1));
    EXPECT_TRUE(Fails([&] { return ax_DeleteAllSbrepElementsInBody(m_zCube.vFace[0]); }, nullptr));
}

} // namespace
