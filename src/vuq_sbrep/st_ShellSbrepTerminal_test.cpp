/*
 * Builds S-brep elements by hand on a cube and checks what the terminal, neighbour, boundary and
 * shell queries answer about them. The fixture's helpers wrap the create and update calls, so a
 * test names cube edges, faces and vertices by index and gets back an SEdge, an SVertex or a
 * vector of results. What a helper creates stays in the body for the rest of the test, and the
 * searches look at that shared state, so the order in which a test creates elements decides what
 * each later expectation means. Failing calls are checked together with a piece of the message
 * they must give.
 */
#include "vuq_sbrep/st_ShellSbrepTerminal.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using sbreptest::Fails;
using sbreptest::Take;

// On the cube (vertices v1..v8 = index 0..7; edge 0 v1->v2, 4 v5->v6, 8
// v1->v5, 9 v2->v6; the front face 2 runs v1 v2 v6 v5): a fillet strip
// over the front face from edge 8 (start terminal) to edge 9 (end
// terminal), edge 0 along side 0 and edge 4 along side 1.
class SEdgeTerminalTest : public sbreptest::SbrepFixture {
protected:
    AX_ELEMENT* V(int i) const { return m_zCube.vVertex[static_cast<size_t>(i)]; }
    AX_ELEMENT* E(int i) const { return m_zCube.vEdge[static_cast<size_t>(i)]; }
    AX_ELEMENT* F(int i) const { return m_zCube.vFace[static_cast<size_t>(i)]; }
    // An edge of the cube has one uv-curve on each face beside it, so edge and face together name
    // exactly one. A pair that does not meet gives null, which would go unnoticed into the call
    // under test, so the indices must belong together.
    AX_ELEMENT* Uvc(int iEdge, int iFace) const
    {
        for (AX_ELEMENT* pzUvc : UvcsOfEdge(iEdge)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace == F(iFace))
                return pzUvc;
        }
        return nullptr;
    }
    // The helpers that return a value check with EXPECT, because gtest's ASSERT macros return
    // without a value and compile only in void functions. After a failed creation the helper
    // therefore goes on with a null element.
    AX_ELEMENT* FrontStrip(int eFaceDir = AX_SBREP_DIR_ALONG, bool bTerminals = true)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pz));
        AX_ELEMENT* pzFace = F(2);
        // The places are side 0, side 1, start terminal, end terminal, the same order in which the
        // update call takes its four lists. Around the front face the strip thus runs edge 0, edge
        // 9, edge 4, edge 8.
        AX_ELEMENT* apzTrim[4] = {Uvc(0, 2), Uvc(4, 2), Uvc(8, 2), Uvc(9, 2)};
        // Without terminals only the two counts become 0; the pointers are still passed. The strip
        // is then bounded by its two sides alone.
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pz, 1, &pzFace, &eFaceDir, 1, &apzTrim[0], 1,
                                                             &apzTrim[1], bTerminals ? 1 : 0, &apzTrim[2],
                                                             bTerminals ? 1 : 0, &apzTrim[3]));
        return pz;
    }
    // With AX_SBREP_DIR_AGAINST the SEdge runs opposite to its edge, so its end 1 lies at the
    // edge's end vertex.
    AX_ELEMENT* Sharp(int iEdge, int eDir = AX_SBREP_DIR_ALONG)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pz));
        AX_ELEMENT* pzEdge = E(iEdge);
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pz, 1, &pzEdge, &eDir));
        return pz;
    }
    AX_ELEMENT* OnEdges(std::vector<int> viEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        std::vector<AX_ELEMENT*> vEdge;
        for (int i : viEdge)
            vEdge.push_back(E(i));
        // Each edge gets direction 1, so the order given in viEdge is the only thing a caller can
        // vary.
        const std::vector<int> vDir(vEdge.size(), 1);
        EXPECT_EQ(0, ax_UpdateSVertexBrepByEdge(pz, static_cast<int>(vEdge.size()), vEdge.data(), vDir.data(), 0, 1));
        return pz;
    }
    AX_ELEMENT* OnFace(int iFace)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        AX_ELEMENT* pzFace = F(iFace);
        const int eDir = 1;
        EXPECT_EQ(0, ax_UpdateSVertexBrepByFace(pz, 1, &pzFace, &eDir));
        return pz;
    }
    AX_ELEMENT* OnVertex(int iVertex)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        EXPECT_EQ(0, ax_UpdateSVertexBrepByVertex(pz, V(iVertex)));
        return pz;
    }
    // The count starts at -1, which is no possible result, so a search that finds nothing has to
    // write 0 itself. The end code is handed through: 1 asks for the start, and the tests use 2
    // for the end.
    static std::vector<AX_ELEMENT*> Candidates(AX_ELEMENT* pzSEdge, int eEnd)
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, st_SearchSEdgeNeighborSVertex(pzSEdge, eEnd, &n, &ap));
        return Take(n, ap);
    }
    static std::vector<AX_ELEMENT*> Vertices(AX_ELEMENT* pzSEdge, int eEnd)
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, st_GetFilletSEdgeTerminalVertices(pzSEdge, eEnd, &n, &ap));
        return Take(n, ap);
    }
};

TEST_F(SEdgeTerminalTest, TheElementsAtTheEndsOfSEdges)
{
    // A sharp SEdge of one edge against it: end 1 at the edge's end vertex.
    AX_ELEMENT* pzAgainst = Sharp(0, AX_SBREP_DIR_AGAINST);
    // Edge 0 runs v1 to v2 and is used against, so the SEdge starts at v2, index 1. That vertex is
    // the edge's own end, hence code 2 although the SEdge was asked about end 1. The other row is
    // the mirror case.
    const struct {
        int eEnd;
        AX_ELEMENT* pzVertex;
        int eVertexEnd;
    } aSharp[] = {{1, V(1), 2}, {2, V(0), 1}};
    for (const auto& c : aSharp) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzVertex = nullptr;
        int eVertexEnd = 0;
        ASSERT_EQ(0, st_GetSharpSEdgeTerminalElement(pzAgainst, c.eEnd, &pzEdge, &pzVertex, &eVertexEnd));
        EXPECT_EQ(E(0), pzEdge);
        EXPECT_EQ(c.pzVertex, pzVertex) << c.eEnd;
        EXPECT_EQ(c.eVertexEnd, eVertexEnd) << c.eEnd;
    }

    // The vertex chain across each end of the strip, with and without
    // terminal uv-curves; a face used against the strip swaps each
    // uv-curve's vertices.
    AX_ELEMENT* pzStrip = FrontStrip();
    // Side 1 runs v6 to v5 on the front face and side 0 runs v1 to v2. Going round, end 1 leads
    // from the end of side 1 (v5) over edge 8 to the start of side 0 (v1), and end 2 from v2 over
    // edge 9 to v6.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{V(4), V(0)}), Vertices(pzStrip, 1));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{V(1), V(5)}), Vertices(pzStrip, 2));
    AX_ELEMENT* pzBare = FrontStrip(AX_SBREP_DIR_ALONG, false);
    // With no terminal uv-curves the chain is made of the two side vertices alone, and here that
    // gives the same v5, v1.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{V(4), V(0)}), Vertices(pzBare, 1));
    AX_ELEMENT* pzReversed = FrontStrip(AX_SBREP_DIR_AGAINST);
    AX_ELEMENT* apz[2] = {};
    ASSERT_EQ(0, st_GetUvcTerminalVerticesOnFilletSEdgeCircumference(Uvc(0, 2), pzStrip, &apz[0], &apz[1]));
    EXPECT_EQ(V(0), apz[0]);
    EXPECT_EQ(V(1), apz[1]);
    ASSERT_EQ(0, st_GetUvcTerminalVerticesOnFilletSEdgeCircumference(Uvc(0, 2), pzReversed, &apz[0], &apz[1]));
    EXPECT_EQ(V(1), apz[0]);
    EXPECT_EQ(V(0), apz[1]);
    // Edge 0 also has a uv-curve on face 0, but the strip lies on face 2 only. The search for the
    // face among the strip's faces runs out, and the call fails rather than guess a sense.
    EXPECT_TRUE(Fails([&] { return st_GetUvcTerminalVerticesOnFilletSEdgeCircumference(Uvc(0, 0), pzStrip, &apz[0],
                                                                                        &apz[1]); },
                      "i < nFace"));

    AX_ELEMENT* pzFace = nullptr;
    int nUvc = 0;
    AX_ELEMENT** apUvc = nullptr;
    int nEdge = 0;
    AX_ELEMENT** apEdge = nullptr;
    // The vertex outputs are null because a caller may leave out results it does not want; the
    // other lists must still be filled.
    ASSERT_EQ(0, st_GetFilletSEdgeTerminalElement(pzStrip, 2, &pzFace, &nUvc, &apUvc, &nEdge, &apEdge, nullptr,
                                                  nullptr));
    EXPECT_EQ(F(2), pzFace);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Uvc(9, 2)}, Take(nUvc, apUvc));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{E(9)}, Take(nEdge, apEdge));

    // The strip's end 2 and a sharp SEdge over edge 9 share vertex v2.
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    // Edge 9 runs v2 to v6 and is used along, so end 1 of the sharp SEdge is v2. The strip's end 2
    // holds v2 and v6, which leaves v2 as the common vertex.
    ASSERT_EQ(0, st_GetTwoSEdgesContactVertices(pzStrip, 2, Sharp(9), 1, &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{V(1)}, Take(n, ap));
    AX_ELEMENT* pzChamfer = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_CHAMFER, &pzChamfer));
    EXPECT_TRUE(Fails([&] { return st_GetTwoSEdgesContactVertices(pzStrip, 2, pzChamfer, 1, &n, nullptr); },
                      "unknown s-edge type"));
}

// The sharp SEdge over edge 0 ends at v2 (end 2): SVertices on faces round
// v2 other than edge 0's come first, then those on its other edges whose
// chain does not pass through v2, then those on v2.
TEST_F(SEdgeTerminalTest, NeighbourSVerticesOfASharpEnd)
{
    // The SVertices are created from the last choice to the first, and none is removed. Each new
    // result therefore shows that the stronger kind hides the weaker ones still present, not
    // merely that it can be found.
    AX_ELEMENT* pzSEdge = Sharp(0);
    AX_ELEMENT* pzAtVertex = OnVertex(1);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAtVertex}, Candidates(pzSEdge, 2));
    OnEdges({1, 9}); // passes through v2: never a candidate
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAtVertex}, Candidates(pzSEdge, 2));
    // Edge 1 alone has v2 at one end of its chain, while edges 1 and 9 together have it in the
    // middle. Only the first can continue the sharp end, and it displaces the SVertex on v2.
    AX_ELEMENT* pzOnEdge = OnEdges({1});
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzOnEdge}, Candidates(pzSEdge, 2));
    OnFace(2); // a face of edge 0
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzOnEdge}, Candidates(pzSEdge, 2));
    // Faces 0, 2 and 3 meet at v2, and edge 0 lies between 0 and 2. Face 3 is the one left over,
    // so an SVertex there counts while the one on face 2 does not.
    AX_ELEMENT* pzOnFace = OnFace(3);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzOnFace}, Candidates(pzSEdge, 2));

    AX_ELEMENT* pzDegenerate = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzDegenerate));
    // A degenerate SEdge is a normal case with an empty answer, whereas the chamfer type below is
    // refused as an error.
    EXPECT_TRUE(Candidates(pzDegenerate, 1).empty());
    AX_ELEMENT* pzChamfer = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_CHAMFER, &pzChamfer));
    int n = 0;
    EXPECT_TRUE(Fails([&] { return st_SearchSEdgeNeighborSVertex(pzChamfer, 1, &n, nullptr); }, "unknown s-edge type"));
}

// The strip's end 2: fillet corners on the face beyond edge 9 come first,
// then SVertices on edge 9, then the first on the end's vertices.
TEST_F(SEdgeTerminalTest, NeighbourSVerticesOfAFilletEnd)
{
    AX_ELEMENT* pzStrip = FrontStrip();
    // The end's chain is v2, v6 and nothing stands on v2, so the search has to go on to the second
    // vertex to find this one.
    AX_ELEMENT* pzAtV6 = OnVertex(5);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAtV6}, Candidates(pzStrip, 2));
    AX_ELEMENT* pzOnEdge = OnEdges({9});
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzOnEdge}, Candidates(pzStrip, 2));
    AX_ELEMENT* pzCorner = OnFace(3);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzCorner}, Candidates(pzStrip, 2));

    // An SVertex suits the end when it stands on exactly its terminal edges.
    bool bSuitable = false;
    ASSERT_EQ(0, st_IsSVertexSuitableForSEdgeTerminal(pzOnEdge, pzStrip, 2, &bSuitable));
    EXPECT_TRUE(bSuitable);
    // Containing the terminal edge is not enough: edge 1 is one too many, so the sets differ. In
    // the next check the SVertex is the right size but end 1 has edge 8 as its terminal, not edge
    // 9.
    ASSERT_EQ(0, st_IsSVertexSuitableForSEdgeTerminal(OnEdges({9, 1}), pzStrip, 2, &bSuitable));
    EXPECT_FALSE(bSuitable);
    ASSERT_EQ(0, st_IsSVertexSuitableForSEdgeTerminal(pzOnEdge, pzStrip, 1, &bSuitable));
    EXPECT_FALSE(bSuitable);
}

// What a boundary uv-curve of an SLoop runs into: the sharp SEdge of its
// edge, or across its partner the fillet strip by the side the partner
// bounds.
TEST_F(SEdgeTerminalTest, WhatABoundaryUvcRunsInto)
{
    AX_ELEMENT* pzStrip = FrontStrip();
    AX_ELEMENT* pzSharp = Sharp(1);
    // Two SEdges over the same edge make the answer for edge 2 ambiguous, which the query reports
    // as -1 rather than picking one.
    Sharp(2);
    Sharp(2);
    OnEdges({3});
    // Edge 1 is used along by its SEdge, so the direction follows eUvcDir in the first two rows.
    // For the strip it comes from the partner on face 2: edge 0 there bounds side 0 and gives -1,
    // edge 4 bounds side 1 and gives 1. Edge 8 is a terminal, neither side, so its row expects
    // none.
    const struct {
        const char* acCase;
        AX_ELEMENT* pzUvc;
        int eUvcDir;
        int iRc;
        AX_ELEMENT* pzSEdge;
        int eDir;
    } aCase[] = {
        {"a sharp SEdge along", Uvc(1, 3), 1, 0, pzSharp, 1},
        {"a sharp SEdge against", Uvc(1, 0), -1, 0, pzSharp, -1},
        {"an edge of two SEdges", Uvc(2, 0), 1, -1, nullptr, 0},
        {"an edge of an SVertex", Uvc(3, 0), 1, 0, nullptr, 0},
        {"the partner on side 0", Uvc(0, 0), 1, 0, pzStrip, -1},
        {"the partner on side 1", Uvc(4, 1), 1, 0, pzStrip, 1},
        {"the partner on a terminal", Uvc(8, 5), 1, 0, nullptr, 0},
        {"nothing beyond", Uvc(6, 1), 1, 0, nullptr, 0},
    };
    for (const auto& c : aCase) {
        // The impossible start values are only compared, never followed. They prove that null and
        // 0 are really written when there is no SEdge, and also when the result is -1.
        AX_ELEMENT* pzSEdge = reinterpret_cast<AX_ELEMENT*>(0x1);
        int eDir = 9;
        EXPECT_EQ(c.iRc, st_GetBoundaryUvcRelatedSEdge(c.pzUvc, c.eUvcDir, &pzSEdge, &eDir)) << c.acCase;
        EXPECT_EQ(c.pzSEdge, pzSEdge) << c.acCase;
        EXPECT_EQ(c.eDir, eDir) << c.acCase;
    }

    // A degenerate SEdge stands at the SVertex its first uv-curve runs into.
    AX_ELEMENT* pzAtEdge = OnEdges({10});
    AX_ELEMENT* pzDegenerate = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzDegenerate));
    AX_ELEMENT* pzSVertex = reinterpret_cast<AX_ELEMENT*>(0x1);
    ASSERT_EQ(0, st_GetDegenSEdgeCorrespondingSVertex(pzDegenerate, &pzSVertex));
    EXPECT_EQ(nullptr, pzSVertex); // no STEdge
    // A degenerate SEdge has no edge of its own, so its place is known only through the uv-curves
    // of its STEdge. That needs an SFace, an SLoop in it and the SEdge's use in that loop before a
    // uv-curve can be attached.
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
    AX_ELEMENT* pzSLoop = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
    AX_ELEMENT* pzSTEdge = nullptr;
    ASSERT_EQ(0, ax_AddSLoopSEdge(pzSLoop, pzDegenerate, 1, &pzSTEdge));
    // This uv-curve belongs to edge 10, on which pzAtEdge stands, and that link is what the query
    // has to follow.
    AX_ELEMENT* pzUvc = Uvc(10, 3);
    const int eOne = 1;
    ASSERT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, 1, &pzUvc, &eOne));
    ASSERT_EQ(0, st_GetDegenSEdgeCorrespondingSVertex(pzDegenerate, &pzSVertex));
    EXPECT_EQ(pzAtEdge, pzSVertex);
    // The marker is set again because a sharp SEdge must leave the output alone; a caller has to
    // initialise it before asking.
    pzSVertex = reinterpret_cast<AX_ELEMENT*>(0x1);
    ASSERT_EQ(0, st_GetDegenSEdgeCorrespondingSVertex(pzSharp, &pzSVertex));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(0x1), pzSVertex);
}

TEST_F(SEdgeTerminalTest, FacesInShellsAndLoopsOnTheRegion)
{
    int eDir = 0;
    ASSERT_EQ(0, st_GetFaceDirectionInShell(F(0), m_zCube.vShell[0], &eDir));
    EXPECT_EQ(1, eDir);
    // The second cube goes into the same B-rep but has a shell of its own. Face 0 of the first
    // cube has no use there: the lookup answers null with result 0, while asking for a direction
    // makes the same absence a failure.
    axtest::BrepBodyBuilder zBuilder(m_pzCube);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder, {3, 0, 0});
    AX_ELEMENT* pzTFace = reinterpret_cast<AX_ELEMENT*>(0x1);
    ASSERT_EQ(0, st_GetFaceTFaceRelatedToShell(F(0), zOther.vShell[0], &pzTFace));
    EXPECT_EQ(nullptr, pzTFace);
    EXPECT_TRUE(Fails([&] { return st_GetFaceDirectionInShell(F(0), zOther.vShell[0], &eDir); }, "0 != pzTFace"));

    // The bottom SFace's temporary loop moved onto the side faces; against
    // the seed sense it comes in reverse order with flipped directions.
    const sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    int nSLoop = 0;
    AX_ELEMENT** apSLoop = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(zBox.vSFace[0], &nSLoop, &apSLoop));
    const std::vector<AX_ELEMENT*> vSLoop = Take(nSLoop, apSLoop);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzCube));
    AX_ELEMENT* pzTemp = nullptr;
    ASSERT_EQ(0, ax_CreateSLoopTemporaryLoop(vSLoop[0], &pzTemp, nullptr));
    // Each of the four bottom edges borders one side face, so these four faces give every uv-curve
    // of the loop a counterpart to move to.
    const st_ElementIdSet setSides{F(2), F(3), F(4), F(5)};
    std::vector<AX_ELEMENT*> avUvc[2];
    std::vector<int> avDir[2];
    // Pass 0 keeps the loop's sense and pass 1 reverses it, so the two results can be compared
    // with each other below.
    for (int k = 0; k < 2; ++k) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        int* ae = nullptr;
        ASSERT_EQ(0, st_GetUvcArrayWithDirection(pzTemp, setSides, k == 0, &n, &ap, &ae));
        avUvc[k] = Take(n, ap);
        avDir[k] = Take(n, ae);
    }
    ASSERT_EQ(4u, avUvc[0].size());
    const std::vector<AX_ELEMENT*> vTemp = axtest::BrepListOf(pzTemp, AX_LIST_LOOP_UVC);
    // The moved uv-curve must keep its edge and direction and lie on a side face. In the reversed
    // list, place 0 turns up at place 3 and place 1 at place 2, each with the opposite sign.
    for (size_t i = 0; i < 4; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(vTemp[i], &pzEdge));
        AX_ELEMENT* pzOnSide = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(avUvc[0][i], &pzOnSide));
        EXPECT_EQ(pzEdge, pzOnSide);
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(avUvc[0][i], &pzFace));
        EXPECT_EQ(1u, setSides.count(pzFace));
        int eTempDir = 0;
        ASSERT_EQ(0, ax_getdir(vTemp[i], &eTempDir));
        EXPECT_EQ(eTempDir, avDir[0][i]);
        EXPECT_EQ(avUvc[0][i], avUvc[1][3 - i]);
        EXPECT_EQ(-avDir[0][i], avDir[1][3 - i]);
    }
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    int* ae = nullptr;
    // Only edge 0 of the bottom loop borders the front face. The other three uv-curves find no
    // counterpart in this region, and the call fails instead of handing out a shorter list.
    const st_ElementIdSet setFront{F(2)};
    EXPECT_TRUE(Fails([&] { return st_GetUvcArrayWithDirection(pzTemp, setFront, true, &n, &ap, &ae); },
                      "internal error"));
    // The temporary loop belongs to the caller, so the test deletes it once the last query that
    // reads it is done.
    EXPECT_EQ(0, ax_dellop(1, pzTemp));
}

// Two flat faces of the cube are no pair of circular faces of one surface.
TEST_F(SEdgeTerminalTest, FlatFacesAreNoPairOfOneCircularSurface)
{
    EXPECT_FALSE(st_IsFacePairOfSameSurface(0.2, 5.0, F(0), F(1)));
    // The same edge is asked before and after an SEdge is put on it, so the change in the answer
    // comes from that SEdge alone.
    EXPECT_TRUE(st_IsElementRelatedToSEdge(E(0)) == false);
    Sharp(0);
    EXPECT_TRUE(st_IsElementRelatedToSEdge(E(0)));
    EXPECT_FALSE(st_IsSBrepAttribute(nullptr));
}

} // namespace
