/*
 * Exercises the calls that join SEdges at SVertices: collecting the SEdges between two SVertices,
 * connecting two SVertices or two SEdge ends, closing an SLoop, filling an SLoop from uv-curves,
 * and giving a sharp SEdge the SVertex of a fillet end. The tests build S-elements by hand on the
 * fixture's cube, run a connecting call and mostly read the stored topology back through the
 * getters, so a wrong direction or a stray element shows up even when the return code is 0. SEdges
 * from the helpers start with both ends bare, and a test sets just the ends it needs. Inside a
 * test the steps build on each other, so their order is part of what is tested.
 */
#include "vuq_sbrep/st_ShellSbrepConnect.h"

#include "vuq_sbrep/KsbInchostSLoopPtr.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_ShellSbrepTerminal.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using sbreptest::Take;

// The helpers check with EXPECT_EQ because gtest's ASSERT macros work only in functions returning
// void. A failing helper therefore carries on and may hand back null, so a test that depends on
// the result has to assert on it.
class SbrepConnectTest : public sbreptest::SbrepFixture {
protected:
    // Makes an SVertex located at one vertex. The empty element has to exist before the update
    // call can give it geometry, and no SEdge uses it until a test or a connecting call sets it as
    // an end.
    AX_ELEMENT* VertexSVertex(AX_ELEMENT* pzVertex)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        EXPECT_EQ(0, ax_UpdateSVertexBrepByVertex(pz, pzVertex));
        return pz;
    }
    // Makes an SVertex that stands on a whole edge. The tests use it as the SVertex that is
    // different from the one at the edge's end and yet touches it, which is the case where a
    // bridge is possible.
    AX_ELEMENT* EdgeSVertex(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pz = nullptr;
        const int aeDir[1] = {AX_SBREP_DIR_ALONG};
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        EXPECT_EQ(0, ax_UpdateSVertexBrepByEdge(pz, 1, &pzEdge, aeDir, 0, 0));
        return pz;
    }
    // The single edge is taken along its own direction, so start and end of the SEdge agree with
    // start and end of the edge. The end codes from CornerOfCube, which are read off the edge,
    // rely on this.
    AX_ELEMENT* SharpSEdge(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pz = nullptr;
        const int aeDir[1] = {AX_SBREP_DIR_ALONG};
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pz));
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pz, 1, &pzEdge, aeDir));
        return pz;
    }
    // Has neither an edge nor an SVertex at its ends, so whatever Ends() later reports was put
    // there by the call under test.
    AX_ELEMENT* DegenSEdge()
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pz));
        EXPECT_EQ(0, ax_UpdateSEdgeDegenerated(pz));
        return pz;
    }
    AX_ELEMENT* EndOf(AX_ELEMENT* pzSEdge, int eEnd)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, eEnd, nullptr, &pz));
        return pz;
    }
    // The pair is in stored order, start first, so comparing it with a make_pair also checks the
    // direction: the same two SVertices swapped do not match.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> Ends(AX_ELEMENT* pzSEdge)
    {
        std::pair<AX_ELEMENT*, AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetSEdgeSVertices(pzSEdge, &z.first, &z.second));
        return z;
    }
    // Two cube edges meeting at a vertex, with the end codes there.
    struct Corner {
        AX_ELEMENT* pzVertex = nullptr;
        AX_ELEMENT* apzEdge[2] = {};
        int aeEnd[2] = {};
    };
    // Takes the end vertex of edge 0 and looks for the first other edge that has this vertex at
    // either end. If edge 0 runs from P to Q and the edge found runs from Q to R, the result is
    // vertex Q with the codes END and START. Without a second edge apzEdge[1] stays null.
    Corner CornerOfCube()
    {
        Corner z;
        z.apzEdge[0] = m_zCube.vEdge[0];
        AX_ELEMENT* apz[2] = {};
        EXPECT_EQ(0, ax_GetEdgeVertices(z.apzEdge[0], &apz[0], &apz[1]));
        z.pzVertex = apz[1];
        z.aeEnd[0] = AX_CON_END;
        for (AX_ELEMENT* pzEdge : m_zCube.vEdge) {
            // Edge 0 has the vertex as its own end, so without this skip it would be found first
            // and paired with itself.
            if (pzEdge == z.apzEdge[0])
                continue;
            AX_ELEMENT* apzOther[2] = {};
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &apzOther[0], &apzOther[1]));
            if (apzOther[0] == z.pzVertex || apzOther[1] == z.pzVertex) {
                z.apzEdge[1] = pzEdge;
                z.aeEnd[1] = apzOther[0] == z.pzVertex ? AX_CON_START : AX_CON_END;
                break;
            }
        }
        return z;
    }
    // Pairs each SEdge with its direction as seen from pzA to pzB: 1 if it runs that way, -1 if it
    // runs from pzB to pzA. The order of the collecting call is kept, since the tests compare it.
    std::vector<std::pair<AX_ELEMENT*, int>> Joining(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int eSelect)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        int* ae = nullptr;
        EXPECT_EQ(0, st_CollectConnectingSEdgeBetweenTwoSVertices(pzA, pzB, eSelect, &n, &apz, &ae));
        std::vector<AX_ELEMENT*> v = Take(n, apz);
        std::vector<int> vDir = Take(n, ae);
        std::vector<std::pair<AX_ELEMENT*, int>> vOut;
        for (size_t i = 0; i < v.size(); ++i)
            vOut.emplace_back(v[i], vDir[i]);
        return vOut;
    }
};

TEST_F(SbrepConnectTest, CollectListsSolidSEdgesBeforeDegenerateOnesBySelection)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* apzVertex[2] = {};
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]));
    AX_ELEMENT* pzA = VertexSVertex(apzVertex[0]);
    AX_ELEMENT* pzB = VertexSVertex(apzVertex[1]);
    AX_ELEMENT* pzDegen = nullptr;
    // The degenerate SEdge is made before the sharp one and from B to A. A list in order of
    // creation would therefore start with it, and seen from A to B its direction has to come out
    // as -1.
    ASSERT_EQ(0, ax_InsertDegenSEdgeBetweenSVertices(m_pzBody, pzB, pzA, &pzDegen));
    AX_ELEMENT* pzSharp = SharpSEdge(pzEdge);
    ASSERT_EQ(0, ax_SetSEdgeSVertex(pzSharp, AX_CON_START, pzA));
    ASSERT_EQ(0, ax_SetSEdgeSVertex(pzSharp, AX_CON_END, pzB));
    using V = std::vector<std::pair<AX_ELEMENT*, int>>;
    // The selection 5 is none of the named ones: the call still returns 0, which Joining expects,
    // and hands out an empty list.
    const struct {
        const char* acName;
        int eSelect;
        V vExpected;
    } aCase[] = {
        {"all", ST_JOIN_ALL, V{{pzSharp, 1}, {pzDegen, -1}}},
        {"non-degenerate", ST_JOIN_NON_DEGENERATE, V{{pzSharp, 1}}},
        {"degenerate", ST_JOIN_DEGENERATE, V{{pzDegen, -1}}},
        {"unknown selection", 5, V{}},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.vExpected, Joining(pzA, pzB, c.eSelect)) << c.acName;
}

TEST_F(SbrepConnectTest, TwoSVerticesConnectWhenSameOrBridgedOnlyWhenForced)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* apzVertex[2] = {};
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]));
    AX_ELEMENT* pzAtEnd = VertexSVertex(apzVertex[1]);
    AX_ELEMENT* pzOnEdge = EdgeSVertex(pzEdge);
    AX_ELEMENT* pzAtStart = VertexSVertex(apzVertex[0]);
    AX_ELEMENT* pzOtherEnd = nullptr;
    AX_ELEMENT* pzBridge = nullptr;
    // Start values that differ from the expected answers, so an output the call forgot to write
    // cannot pass for a result.
    int eDir = 7;
    int bConnected = -1;
    // An SVertex is connected to itself without an SEdge in between, so no bridge may appear
    // although the call is forced.
    ASSERT_EQ(0, st_ConnectTwoSVertices(m_pzBody, pzAtEnd, pzAtEnd, 1, &pzBridge, &eDir, &bConnected));
    EXPECT_EQ(1, bConnected);
    EXPECT_EQ(nullptr, pzBridge);
    // The two touch but are different SVertices. Unforced, the refusal comes through bConnected
    // while the return code stays 0.
    ASSERT_EQ(0, st_ConnectTwoSVertices(m_pzBody, pzOnEdge, pzAtEnd, 0, &pzBridge, &eDir, &bConnected));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(nullptr, pzBridge);
    // Forced and touching: one new bridge, reused by the next call and seen
    // from the other side.
    ASSERT_EQ(0, st_ConnectTwoSVertices(m_pzBody, pzOnEdge, pzAtEnd, 1, &pzBridge, &eDir, &bConnected));
    EXPECT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pzBridge);
    EXPECT_EQ(1, eDir);
    EXPECT_EQ(std::make_pair(pzOnEdge, pzAtEnd), Ends(pzBridge));
    AX_ELEMENT* pzAgain = nullptr;
    // With the arguments swapped the same bridge is walked from its end to its start, hence -1. A
    // second bridge would show as a different pointer.
    ASSERT_EQ(0, st_ConnectTwoSVertices(m_pzBody, pzAtEnd, pzOnEdge, 1, &pzAgain, &eDir, &bConnected));
    EXPECT_EQ(pzBridge, pzAgain);
    EXPECT_EQ(-1, eDir);
    // Forced but apart: nothing is made.
    int nSEdgeBefore = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(m_pzBody, &nSEdgeBefore, &apz));
    Take(nSEdgeBefore, apz);
    // Confirms the premise first: the two ends of one cube edge do not touch. If they did, the
    // forced call below would rightly make a bridge and the test would say nothing.
    ASSERT_EQ(0, ax_CheckTwoSVerticesContiguity(pzAtStart, pzAtEnd, &bConnected));
    ASSERT_EQ(0, bConnected);
    ASSERT_EQ(0, st_ConnectTwoSVertices(m_pzBody, pzAtStart, pzAtEnd, 1, &pzOtherEnd, &eDir, &bConnected));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(nullptr, pzOtherEnd);
    int nSEdgeAfter = 0;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(m_pzBody, &nSEdgeAfter, &apz));
    Take(nSEdgeAfter, apz);
    // The count is compared as well because a null pzOtherEnd alone would not reveal an SEdge that
    // was made in the body and not handed out.
    EXPECT_EQ(nSEdgeBefore, nSEdgeAfter);
}

// Only one of the two ends has an SVertex, the other end's single candidate
// is a different, touching SVertex: the bridge's STEdge must lead from the
// first SEdge's SVertex to the second's, whichever side was present.
TEST_F(SbrepConnectTest, OneSidedBridgeLeadsFromTheFirstSEdgeToTheSecond)
{
    for (int iPresent = 0; iPresent < 2; ++iPresent) {
        SCOPED_TRACE(iPresent == 0 ? "first end present" : "second end present");
        // Clears the S-elements of the previous round. Its SVertices would otherwise still stand
        // at the same corner and give the bare end more than one candidate.
        ASSERT_EQ(0, ax_DeleteAllSbrepElementsInBody(m_pzBody));
        const Corner zCorner = CornerOfCube();
        ASSERT_NE(nullptr, zCorner.apzEdge[1]);
        AX_ELEMENT* pzCandidate = VertexSVertex(zCorner.pzVertex);
        AX_ELEMENT* apzSEdge[2] = {SharpSEdge(zCorner.apzEdge[0]), SharpSEdge(zCorner.apzEdge[1])};
        // The present SVertex stands on the other SEdge's edge, so it is no
        // candidate of the bare end but touches its candidate.
        AX_ELEMENT* pzPresent = EdgeSVertex(zCorner.apzEdge[1 - iPresent]);
        ASSERT_EQ(0, ax_SetSEdgeSVertex(apzSEdge[iPresent], zCorner.aeEnd[iPresent], pzPresent));
        AX_ELEMENT* pzBridge = nullptr;
        int eDir = 0;
        int bConnected = 0;
        // Unforced, the touching candidate is not enough: the ends stay unconnected and no bridge
        // is made.
        ASSERT_EQ(0, st_ConnectConnectableTwoSEdges(m_pzBody, apzSEdge[0], zCorner.aeEnd[0], apzSEdge[1],
                                                    zCorner.aeEnd[1], 0, &pzBridge, &eDir, &bConnected));
        EXPECT_EQ(0, bConnected);
        EXPECT_EQ(nullptr, pzBridge);
        // The body argument is null here, and the forced call still has to make the bridge.
        ASSERT_EQ(0, st_ConnectConnectableTwoSEdges(nullptr, apzSEdge[0], zCorner.aeEnd[0], apzSEdge[1],
                                                    zCorner.aeEnd[1], 1, &pzBridge, &eDir, &bConnected));
        EXPECT_EQ(1, bConnected);
        ASSERT_NE(nullptr, pzBridge);
        EXPECT_EQ(pzCandidate, EndOf(apzSEdge[1 - iPresent], zCorner.aeEnd[1 - iPresent]));
        // The bridge runs from the present SVertex to the candidate.
        EXPECT_EQ(std::make_pair(pzPresent, pzCandidate), Ends(pzBridge));
        // zLead holds the SVertices at the joined ends in argument order. With iPresent 0 the
        // bridge, stored from present to candidate, already leads from the first SEdge to the
        // second, so eDir has to be 1. With iPresent 1 the first SEdge holds the candidate, the
        // bridge is stored the other way round, and the pair matches only after the swap for an
        // eDir other than 1.
        const std::pair<AX_ELEMENT*, AX_ELEMENT*> zLead(EndOf(apzSEdge[0], zCorner.aeEnd[0]),
                                                        EndOf(apzSEdge[1], zCorner.aeEnd[1]));
        const std::pair<AX_ELEMENT*, AX_ELEMENT*> zBridge = Ends(pzBridge);
        EXPECT_EQ(zLead, eDir == 1 ? zBridge : std::make_pair(zBridge.second, zBridge.first));
    }
}

TEST_F(SbrepConnectTest, BareEndsTouchingAtAVertexShareANewSVertexEvenUnforced)
{
    const Corner zCorner = CornerOfCube();
    AX_ELEMENT* apzSEdge[2] = {SharpSEdge(zCorner.apzEdge[0]), SharpSEdge(zCorner.apzEdge[1])};
    AX_ELEMENT* pzBridge = nullptr;
    int bConnected = 0;
    // No SVertex exists at either end, so there is nothing to bridge: one new SVertex serves both,
    // which is why this works with the force flag at 0. The direction output may be null.
    ASSERT_EQ(0, st_ConnectConnectableTwoSEdges(m_pzBody, apzSEdge[0], zCorner.aeEnd[0], apzSEdge[1],
                                                zCorner.aeEnd[1], 0, &pzBridge, nullptr, &bConnected));
    EXPECT_EQ(1, bConnected);
    EXPECT_EQ(nullptr, pzBridge);
    AX_ELEMENT* pzShared = EndOf(apzSEdge[0], zCorner.aeEnd[0]);
    ASSERT_NE(nullptr, pzShared);
    EXPECT_EQ(pzShared, EndOf(apzSEdge[1], zCorner.aeEnd[1]));
    AX_ELEMENT* pzVertex = nullptr;
    ASSERT_EQ(0, ax_GetSVertexVertex(pzShared, &pzVertex));
    EXPECT_EQ(zCorner.pzVertex, pzVertex);
}

TEST_F(SbrepConnectTest, SLoopPassBridgesDifferentSVerticesInFrontOfTheLaterSTEdge)
{
    sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    AX_ELEMENT* pzSLoop = nullptr;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(zBox.vSFace[0], &n, &apz));
        std::vector<AX_ELEMENT*> v = Take(n, apz);
        ASSERT_FALSE(v.empty());
        pzSLoop = v[0];
    }
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
    const std::vector<AX_ELEMENT*> vSTEdge = Take(n, apz);
    ASSERT_EQ(4u, vSTEdge.size());
    int bAll = -1;
    // Baseline: the loop as built is already connected, so even a forced pass reports success and
    // inserts nothing.
    ASSERT_EQ(0, st_ConnectAllSEdgesUnderSLoop(pzSLoop, 1, &bAll));
    EXPECT_EQ(1, bAll);
    // Move the exit of the first STEdge onto a different SVertex that touches
    // the old one: unforced it stays apart, forced a bridge goes in front of
    // the second STEdge, leading from the new SVertex to the old.
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSEdge(vSTEdge[0], &pzSEdge));
    int eDir = 0;
    ASSERT_EQ(0, ax_GetSTEdgeDirection(vSTEdge[0], &eDir));
    AX_ELEMENT* pzOld = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[0], nullptr, &pzOld));
    AX_ELEMENT* apzEdge = nullptr;
    {
        int nEdge = 0;
        AX_ELEMENT** apzE = nullptr;
        int* aeE = nullptr;
        ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &nEdge, &apzE, &aeE, nullptr, nullptr));
        std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzE);
        Take(nEdge, aeE);
        ASSERT_EQ(1u, vEdge.size());
        apzEdge = vEdge[0];
    }
    AX_ELEMENT* pzNew = EdgeSVertex(apzEdge);
    // An STEdge that runs along its SEdge leaves at the SEdge's end, one that runs against it
    // leaves at the start. Setting the wrong end would move the entry and break the loop at
    // another place.
    ASSERT_EQ(0, ax_SetSEdgeSVertex(pzSEdge, eDir == 1 ? AX_CON_END : AX_CON_START, pzNew));
    ASSERT_EQ(0, st_ConnectAllSEdgesUnderSLoop(pzSLoop, 0, &bAll));
    EXPECT_EQ(0, bAll);
    ASSERT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
    EXPECT_EQ(4u, Take(n, apz).size());
    ASSERT_EQ(0, st_ConnectAllSEdgesUnderSLoop(pzSLoop, 1, &bAll));
    EXPECT_EQ(1, bAll);
    ASSERT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
    const std::vector<AX_ELEMENT*> vAfter = Take(n, apz);
    // The order is now S0, bridge, S1, S2, S3, so the former second STEdge is found at index 2.
    ASSERT_EQ(5u, vAfter.size());
    EXPECT_EQ(vSTEdge[0], vAfter[0]);
    EXPECT_EQ(vSTEdge[1], vAfter[2]);
    AX_ELEMENT* apzEnds[2] = {};
    ASSERT_EQ(0, ax_GetSTEdgeSVertices(vAfter[1], &apzEnds[0], &apzEnds[1]));
    EXPECT_EQ(pzNew, apzEnds[0]);
    EXPECT_EQ(pzOld, apzEnds[1]);
    // The loop closes: each STEdge ends where the next begins.
    for (size_t i = 0; i < vAfter.size(); ++i) {
        AX_ELEMENT* pzEnd = nullptr;
        AX_ELEMENT* pzStart = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgeSVertices(vAfter[i], nullptr, &pzEnd));
        // The modulo brings the last STEdge, index 4 of 5, back to index 0, so the closing joint
        // is checked too.
        ASSERT_EQ(0, ax_GetSTEdgeSVertices(vAfter[(i + 1) % vAfter.size()], &pzStart, nullptr));
        EXPECT_EQ(pzEnd, pzStart) << i;
    }
}

TEST_F(SbrepConnectTest, DegenerateSEdgesTakeTheSVertexWhereTheSLoopReachesThem)
{
    sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(zBox.vSFace[0], &n, &apz));
    AX_ELEMENT* pzSLoop = Take(n, apz).at(0);
    ASSERT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
    const std::vector<AX_ELEMENT*> vSTEdge = Take(n, apz);
    AX_ELEMENT* pzLastEnd = nullptr;
    // The loop arrives at its first position from the last STEdge. Degenerate STEdges stored in
    // front of S0 therefore have to collapse onto the SVertex where the last one ends.
    ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge.back(), nullptr, &pzLastEnd));
    AX_ELEMENT* pzSecondEnd = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[1], nullptr, &pzSecondEnd));
    // Two degenerate STEdges stored first, one between the second and third.
    AX_ELEMENT* apzDegen[3] = {DegenSEdge(), DegenSEdge(), DegenSEdge()};
    // Each insertion goes directly in front of the named STEdge, which gives D0, D1, S0, S1, D2,
    // S2, S3. D0 and D1 are reached from S3, and D2 is reached from S1.
    ASSERT_EQ(0, ax_InsertSLoopSEdge(pzSLoop, vSTEdge[0], apzDegen[0], 1, nullptr));
    ASSERT_EQ(0, ax_InsertSLoopSEdge(pzSLoop, vSTEdge[0], apzDegen[1], 1, nullptr));
    ASSERT_EQ(0, ax_InsertSLoopSEdge(pzSLoop, vSTEdge[2], apzDegen[2], 1, nullptr));
    // A second SLoop of degenerate STEdges only: logged, and the first is
    // still done.
    AX_ELEMENT* pzOnly = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySLoop(zBox.vSFace[1], &pzOnly));
    ASSERT_EQ(0, ax_AddSLoopSEdge(pzOnly, DegenSEdge(), 1, nullptr));
    {
        QrvErrorLogScope zLog;
        // Asked on its own, a loop without a solid STEdge has no SVertex to start from and answers
        // 1. The call for the whole body passes over it and still returns 0.
        EXPECT_EQ(1, st_CompleteSVertexConnectionInSLoop(pzOnly));
        EXPECT_EQ(0, st_CompleteVertexConnectionAtDegeneratedSEdgeAll(m_pzBody));
    }
    EXPECT_EQ(std::make_pair(pzLastEnd, pzLastEnd), Ends(apzDegen[0]));
    EXPECT_EQ(std::make_pair(pzLastEnd, pzLastEnd), Ends(apzDegen[1]));
    EXPECT_EQ(std::make_pair(pzSecondEnd, pzSecondEnd), Ends(apzDegen[2]));
    // The stored order is kept.
    ASSERT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
    const std::vector<AX_ELEMENT*> vAfter = Take(n, apz);
    ASSERT_EQ(vSTEdge.size() + 3, vAfter.size());
    EXPECT_EQ(vSTEdge[0], vAfter[2]);
}

// A face of the cube whose loop's uv-curves go to SEdges by a pattern:
// a letter names an SEdge along the edges of its uv-curves, '-' no SEdge,
// '2' an edge of two SEdges.
TEST_F(SbrepConnectTest, SLoopFillsWithOneSTEdgePerRunInLoopOrder)
{
    using VV = std::vector<std::vector<int>>;
    // In ABBA the letter A covers uv-curves 3 and 0 across the loop's start, so its run is listed
    // as 3, 0 and comes first. In AB-B the gap keeps the two B stretches apart, so they give two
    // STEdges. In A-2A an edge with two SEdges leaves the choice open and the call fails with 99.
    const struct {
        const char* acPattern;
        int iRc;
        VV vRunUvc; // per STEdge, in SLoop order: the uv-curve indices
        // Number of SEdges the call may add, one for each '-'. For A-2A it is 0 in spite of the
        // '-', so a failed call must not leave a degenerate SEdge behind.
        int nDegenerate;
    } aCase[] = {
        {"ABBA", 0, VV{{3, 0}, {1, 2}}, 0},
        {"AAAA", 0, VV{{0, 1, 2, 3}}, 0},
        {"A---", 0, VV{{0}, {1}, {2}, {3}}, 3},
        {"AB-B", 0, VV{{0}, {1}, {2}, {3}}, 1},
        {"A-2A", 99, VV{}, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acPattern);
        // The same cube face serves each pattern, so the SEdges of the previous one have to go or
        // they would still be found on its edges.
        ASSERT_EQ(0, ax_DeleteAllSbrepElementsInBody(m_pzBody));
        AX_ELEMENT* pzFace = m_zCube.vFace[0];
        AX_ELEMENT* pzLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0);
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
        ASSERT_EQ(4u, vUvc.size());
        std::map<char, std::vector<AX_ELEMENT*>> mapEdge;
        std::map<char, std::vector<int>> mapDir;
        vuq::KsbInchostSLoopPtr zRecord;
        for (size_t i = 0; i < vUvc.size(); ++i) {
            int eDir = 0;
            ASSERT_EQ(0, ax_getdir(vUvc[i], &eDir));
            zRecord.m_vpzUvc.push_back(vUvc[i]);
            zRecord.m_veUvcDir.push_back(eDir);
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(vUvc[i], &pzEdge));
            const char cKey = c.acPattern[i];
            if (cKey == '-')
                continue;
            // Two SEdges on the same edge, kept out of the maps so that no further SEdge is built
            // for it below.
            if (cKey == '2') {
                SharpSEdge(pzEdge);
                SharpSEdge(pzEdge);
                continue;
            }
            mapEdge[cKey].push_back(pzEdge);
            mapDir[cKey].push_back(eDir);
        }
        // A wrapping letter lists its edges from the wrap on.
        if (c.acPattern[0] == c.acPattern[3] && c.acPattern[0] != c.acPattern[1]) {
            // For ABBA the scan collects the edges of A as 0, 3, while the SEdge has to run 3, 0.
            // Both lists are rotated alike so that entry k of each still belongs to the same edge.
            // Just one entry moves, so a new pattern may wrap with a single letter at its end
            // only; AAAA is left out by the test for a different second letter.
            std::rotate(mapEdge[c.acPattern[0]].begin(), mapEdge[c.acPattern[0]].end() - 1,
                        mapEdge[c.acPattern[0]].end());
            std::rotate(mapDir[c.acPattern[0]].begin(), mapDir[c.acPattern[0]].end() - 1,
                        mapDir[c.acPattern[0]].end());
        }
        for (auto& zEntry : mapEdge) {
            if (zEntry.first == 'B' && c.acPattern == std::string("AB-B")) {
                // Two separate stretches of one letter stay two SEdges.
                for (size_t k = 0; k < zEntry.second.size(); ++k)
                    SharpSEdge(zEntry.second[k]);
                continue;
            }
            AX_ELEMENT* pzSEdge = nullptr;
            ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzSEdge));
            ASSERT_EQ(0, ax_UpdateSEdgeBrepByEdge(pzSEdge, static_cast<int>(zEntry.second.size()),
                                                  zEntry.second.data(), mapDir[zEntry.first].data()));
        }
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &zRecord.m_pzSLoop));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSEdge(m_pzBody, &n, &apz));
        // Counted after the pattern's own SEdges were made, so the difference afterwards is what
        // the filling call added.
        const size_t nSEdgeBefore = Take(n, apz).size();
        {
            QrvErrorLogScope zLog;
            // The failing pattern goes through the checks below as well: the number of SEdges must
            // be unchanged and the SLoop must hold no STEdge.
            ASSERT_EQ(c.iRc, st_AddSLoopAllSEdgesUnderInchostSLoop(zRecord));
        }
        ASSERT_EQ(0, ax_GetBodyAllSEdge(m_pzBody, &n, &apz));
        EXPECT_EQ(nSEdgeBefore + static_cast<size_t>(c.nDegenerate), Take(n, apz).size());
        ASSERT_EQ(0, ax_GetSLoopAllSTEdge(zRecord.m_pzSLoop, &n, &apz));
        const std::vector<AX_ELEMENT*> vSTEdge = Take(n, apz);
        ASSERT_EQ(c.vRunUvc.size(), vSTEdge.size());
        for (size_t k = 0; k < vSTEdge.size(); ++k) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            int* aeDir = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeAllUVCrvWithDirection(vSTEdge[k], &nUvc, &apzUvc, &aeDir));
            const std::vector<AX_ELEMENT*> vGot = Take(nUvc, apzUvc);
            // Each uv-curve has to run along its STEdge, whatever its direction on the edge was.
            EXPECT_EQ(std::vector<int>(vGot.size(), 1), Take(nUvc, aeDir)) << k;
            std::vector<AX_ELEMENT*> vWant;
            for (int i : c.vRunUvc[k])
                vWant.push_back(vUvc[static_cast<size_t>(i)]);
            EXPECT_EQ(vWant, vGot) << k;
            AX_ELEMENT* pzSEdge = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeSEdge(vSTEdge[k], &pzSEdge));
            int eType = -2;
            ASSERT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
            // The first uv-curve of a run is enough to tell the type, since a '-' is a run of its
            // own and a letter run holds nothing but that letter.
            EXPECT_EQ(c.acPattern[c.vRunUvc[k][0]] == '-' ? AX_SEDGE_TYPE_DEGENERATE : AX_SEDGE_TYPE_SHARP, eType)
                << k;
        }
    }
}

TEST_F(SbrepConnectTest, SharpEndTakesTheFilletEndsSVertexWhenItIsACandidate)
{
    const Corner zCorner = CornerOfCube();
    AX_ELEMENT* pzAtCorner = VertexSVertex(zCorner.pzVertex);
    AX_ELEMENT* pzSharp = SharpSEdge(zCorner.apzEdge[0]);
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pzFillet));
    int bConnected = -1;
    // No SVertex at the fillet end: logged only, nothing connected.
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(pzSharp, zCorner.aeEnd[0], pzFillet,
                                                                      AX_CON_START, &bConnected));
    }
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(nullptr, EndOf(pzSharp, zCorner.aeEnd[0]));
    ASSERT_EQ(0, ax_SetSEdgeSVertex(pzFillet, AX_CON_START, pzAtCorner));
    // Roles swapped: the first SEdge is no sharp one.
    ASSERT_EQ(0, st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(pzFillet, AX_CON_START, pzSharp,
                                                                  zCorner.aeEnd[0], &bConnected));
    EXPECT_EQ(0, bConnected);
    // The sharp SEdge's other end has no such candidate.
    ASSERT_EQ(0, st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(pzSharp, AX_CON_END + AX_CON_START - zCorner.aeEnd[0],
                                                                  pzFillet, AX_CON_START, &bConnected));
    // The sum of both end codes minus one of them gives the other, so this call asked for the far
    // end, where pzAtCorner does not stand.
    EXPECT_EQ(0, bConnected);
    // The successful call comes last because it sets the end of the sharp SEdge, and the refused
    // calls above need that end bare.
    ASSERT_EQ(0, st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(pzSharp, zCorner.aeEnd[0], pzFillet,
                                                                  AX_CON_START, &bConnected));
    EXPECT_EQ(1, bConnected);
    EXPECT_EQ(pzAtCorner, EndOf(pzSharp, zCorner.aeEnd[0]));
}

TEST_F(SbrepConnectTest, NonTargetFilletMarkStaysWhereEachNeighbourMeetsItOnce)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    AX_ELEMENT* pzTFace = nullptr;
    ASSERT_EQ(0, st_GetFaceTFaceRelatedToShell(pzFace, m_zCube.vShell.at(0), &pzTFace));
    ASSERT_NE(nullptr, pzTFace);
    const st_SbrepConstructionTol zTol{0.2, 1.0, 20.0};
    EXPECT_EQ(0, st_CheckInconsistencyOfNontargetFillet(pzTFace, zTol));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(SP_ATTR_TYPE_NON_TARGET_FILLET_FACE, 1, &pzFace, &pzAttr));
    // The return code is 0 with and without the mark, so only looking the attribute up again can
    // show that it was kept.
    EXPECT_EQ(0, st_CheckInconsistencyOfNontargetFillet(pzTFace, zTol));
    AX_ELEMENT* pzStill = nullptr;
    ASSERT_EQ(0, sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzStill));
    EXPECT_EQ(pzAttr, pzStill);
    EXPECT_EQ(99, st_CheckInconsistencyOfNontargetFillet(nullptr, zTol));
}

TEST_F(SbrepConnectTest, RotationNeedsOneNonDegenerateSTEdge)
{
    AX_ELEMENT* pzDummy = nullptr;
    // A count of zero and missing required pointers are answered with 99 instead of being worked
    // on.
    EXPECT_EQ(99, st_MakeFirstSTEdgeWithSVertex(0, &pzDummy));
    EXPECT_EQ(99, st_ConnectAllSEdgesUnderSLoop(nullptr, 0, nullptr));
    EXPECT_EQ(99, st_ConnectConnectableTwoSEdges(nullptr, nullptr, 1, nullptr, 1, 0, nullptr, nullptr, nullptr));
}

} // namespace
