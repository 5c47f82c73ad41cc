/*
 * Checks the SEdge and chain queries against the S-brep of a cube, which the fixture builds anew
 * for each test. The tests pick box SEdges and an SVertex far from a given one, then add
 * degenerate SEdges, loose SEdges or fillet strips to the same body to form the case they need.
 * The expected counts rest on three SEdges meeting at a cube corner, so an SEdge added at a corner
 * changes them. Where a query must leave its output alone, the output holds a marker beforehand
 * and the marker is looked for afterwards.
 */
#include "vuq_sbrep/st_SEdgeSequence.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_DefineSFace.h"

#include <set>

namespace {

using namespace vuq;
using sbreptest::Take;

class SEdgeSequenceTest : public sbreptest::SbrepFixture {
protected:
    // The base set-up has to run first, because BuildBoxSbrep works on the inherited body and
    // cube.
    void SetUp() override
    {
        SbrepFixture::SetUp();
        m_zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    }
    AX_ELEMENT* SEdgeOf(int iEdge) { return m_zBox.mapSEdge[m_zCube.vEdge.at(static_cast<size_t>(iEdge))]; }
    // Gives (start, end), both null if the query writes nothing. The helpers use EXPECT because
    // the fatal ASSERT macros of gtest need a function returning void; a failed call is therefore
    // recorded and the test goes on.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> Ends(AX_ELEMENT* pzSEdge)
    {
        std::pair<AX_ELEMENT*, AX_ELEMENT*> z{nullptr, nullptr};
        EXPECT_EQ(0, ax_GetSEdgeSVertices(pzSEdge, &z.first, &z.second));
        return z;
    }
    std::vector<AX_ELEMENT*> SEdgesAt(AX_ELEMENT* pzSVertex)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSVertexAllSEdge(pzSVertex, &n, &apz));
        return Take(n, apz);
    }
    AX_ELEMENT* Degen(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_InsertDegenSEdgeBetweenSVertices(m_pzBody, pzFrom, pzTo, &pz));
        return pz;
    }
    // A box SVertex sharing no SEdge with pzSVertex.
    AX_ELEMENT* FarSVertex(AX_ELEMENT* pzSVertex)
    {
        // The set starts with the SVertex itself, so it can't be its own answer. Both ends of each
        // SEdge go in, since the SVertex may be at either one. On the bare box this marks 4 of the
        // 8 corners as near and leaves 4 to choose from. The tests ask before they add degenerate
        // SEdges, so near means joined by a box SEdge.
        std::set<AX_ELEMENT*> setNear{pzSVertex};
        for (AX_ELEMENT* pz : SEdgesAt(pzSVertex)) {
            setNear.insert(Ends(pz).first);
            setNear.insert(Ends(pz).second);
        }
        for (const auto& z : m_zBox.mapSVertex)
            if (setNear.count(z.second) == 0)
                return z.second;
        // Reached only when each box SVertex is near.
        return nullptr;
    }
    sbreptest::BoxSbrep m_zBox;
};

} // namespace

TEST_F(SEdgeSequenceTest, TerminalsAndConnections)
{
    EXPECT_EQ(-1, st_GetReversedDir(1));
    EXPECT_EQ(1, st_GetReversedDir(-1));
    EXPECT_EQ(0, st_GetReversedDir(0));
    EXPECT_EQ(0, st_GetReversedDir(2));

    AX_ELEMENT* pzS = SEdgeOf(0);
    const auto zEnds = Ends(pzS);
    AX_ELEMENT* pzOut = nullptr;
    ASSERT_EQ(0, st_GetSEdgeTerminalSVertex(pzS, 1, &pzOut));
    EXPECT_EQ(zEnds.second, pzOut);
    ASSERT_EQ(0, st_GetSEdgeTerminalSVertex(pzS, -1, &pzOut));
    EXPECT_EQ(zEnds.first, pzOut);
    // The body serves as a marker: it is not null and is no SVertex of the SEdge, so finding it
    // again shows that direction 0 returned 0 without writing.
    AX_ELEMENT* pzSentinel = m_pzBody;
    pzOut = pzSentinel;
    ASSERT_EQ(0, st_GetSEdgeTerminalSVertex(pzS, 0, &pzOut));
    EXPECT_EQ(pzSentinel, pzOut);

    int eCon = 0;
    EXPECT_EQ(0, st_GetSEdgeSVertexConnection(pzS, zEnds.first, &eCon));
    EXPECT_EQ(AX_CON_START, eCon);
    EXPECT_EQ(0, st_GetSEdgeSVertexConnection(pzS, zEnds.second, &eCon));
    EXPECT_EQ(AX_CON_END, eCon);
    // The far SVertex shares no SEdge with the start, so it can't be the end of this SEdge either.
    // It lies at neither end, which gives -1 and AX_CON_UNKNOWN instead of a failure.
    EXPECT_EQ(-1, st_GetSEdgeSVertexConnection(pzS, FarSVertex(zEnds.first) == zEnds.second ? nullptr
                                                                                          : FarSVertex(zEnds.first),
                                               &eCon));
    EXPECT_EQ(AX_CON_UNKNOWN, eCon);
    // A closed SEdge touches with its start.
    AX_ELEMENT* pzClosed = Degen(zEnds.first, zEnds.first);
    EXPECT_EQ(0, st_GetSEdgeSVertexConnection(pzClosed, zEnds.first, &eCon));
    EXPECT_EQ(AX_CON_START, eCon);
}

// At a box corner the two other SEdges; at a fillet-corner SVertex and at
// an SVertex on a forced SEdge nothing, the output left as it was.
TEST_F(SEdgeSequenceTest, ConnectedSEdgesAtAnEnd)
{
    AX_ELEMENT* pzS = SEdgeOf(0);
    AX_ELEMENT* pzA = Ends(pzS).first;
    std::vector<st_SEdgeCon> v;
    // Three SEdges meet at the corner and the one asked about is left out, hence 2.
    ASSERT_EQ(0, st_CollectSEdgeAllConnectedSEdge(pzS, AX_CON_START, &v));
    ASSERT_EQ(2u, v.size());
    for (const st_SEdgeCon& z : v) {
        EXPECT_NE(pzS, z.pzSEdge);
        int eCon = 0;
        // The end reported with each neighbour must be the end that lies at the shared corner, so
        // it is worked out again independently.
        EXPECT_EQ(0, st_GetSEdgeSVertexConnection(z.pzSEdge, pzA, &eCon));
        EXPECT_EQ(eCon, z.eCon);
    }
    EXPECT_TRUE(sbreptest::Fails([&] { return st_CollectSEdgeAllConnectedSEdge(pzS, AX_CON_UNKNOWN, &v); },
                                 "AX_CON_UNKNOWN != eCon"));

    struct Case {
        const char* acName;
        int eGeometry;
        bool bForced;
        size_t nWant; // SIZE_MAX: left as it was
    };
    const Case aCase[] = {
        {"fillet corner", AX_SGEOM_TYPE_FACE, false, SIZE_MAX},
        {"forced SEdge", AX_SGEOM_TYPE_EDGE, true, SIZE_MAX},
        {"plain edge", AX_SGEOM_TYPE_EDGE, false, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzV = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzV));
        // The forced mark is set on the B-rep edge and would outlast its case, so the plain case
        // uses a different edge.
        AX_ELEMENT* pzEdge = m_zCube.vEdge.at(c.bForced ? 5 : 6);
        if (c.eGeometry == AX_SGEOM_TYPE_FACE) {
            AX_ELEMENT* pzFace = m_zCube.vFace.at(0);
            const int aeDir[1] = {1};
            ASSERT_EQ(0, ax_UpdateSVertexBrepByFace(pzV, 1, &pzFace, aeDir));
        } else {
            const int aeDir[1] = {1};
            ASSERT_EQ(0, ax_UpdateSVertexBrepByEdge(pzV, 1, &pzEdge, aeDir, 0.0, 1.0));
            if (c.bForced) {
                ASSERT_EQ(0, ax_MarkEdgeAsSEdge(pzEdge));
            }
        }
        // Two SEdges start at the new SVertex, so each has exactly one other SEdge there. That
        // makes 1 the answer wherever the SVertex doesn't stop the query.
        AX_ELEMENT* apzX[2] = {nullptr, nullptr};
        for (AX_ELEMENT*& pzX : apzX) {
            ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzX));
            ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzX, pzV));
        }
        // The marker entry tells an untouched output from a written one. In the plain case the
        // result also has size 1, so the size alone proves nothing and the SEdge and its end are
        // compared too.
        std::vector<st_SEdgeCon> vOut{st_SEdgeCon{m_pzBody, 7}};
        ASSERT_EQ(0, st_CollectSEdgeAllConnectedSEdge(apzX[0], AX_CON_START, &vOut));
        if (c.nWant == SIZE_MAX) {
            ASSERT_EQ(1u, vOut.size());
            EXPECT_EQ(7, vOut[0].eCon);
        } else {
            ASSERT_EQ(c.nWant, vOut.size());
            EXPECT_EQ(apzX[1], vOut[0].pzSEdge);
            EXPECT_EQ(AX_CON_START, vOut[0].eCon);
        }
    }
}

// Candidates pass through degenerate SEdges, also round a cycle of them:
// each is a chain ending in one SEdge that is not degenerate and holds no
// SEdge twice, and the walk ends.
TEST_F(SEdgeSequenceTest, CandidatesThroughDegenerateSEdges)
{
    AX_ELEMENT* pzS = SEdgeOf(0);
    AX_ELEMENT* pzA = Ends(pzS).first;
    AX_ELEMENT* pzB = FarSVertex(pzA);
    ASSERT_NE(nullptr, pzB);
    // D and D2 join the same two SVertices in opposite directions, so a walk can go from A to B by
    // one and return by the other. Only the rule against using an SEdge twice stops it.
    AX_ELEMENT* pzD = Degen(pzA, pzB);
    AX_ELEMENT* pzD2 = Degen(pzB, pzA);
    st_SEdgeSequenceList vList;
    ASSERT_EQ(0, st_GetSEdgeNextNonDegeneratedSEdge(pzS, nullptr, AX_CON_START, &vList));
    // 2 at A; through D or D2 the 3 at B, or back to the 3 at A.
    EXPECT_EQ(14u, vList.size());
    for (const st_SEdgeSequence& v : vList) {
        ASSERT_FALSE(v.empty());
        std::set<AX_ELEMENT*> setSeen;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_TRUE(setSeen.insert(v[i].pzSEdge).second);
            const bool bLast = i + 1 == v.size();
            // Degenerate SEdges fill each place but the last, and the last place never holds one.
            EXPECT_EQ(!bLast, v[i].pzSEdge == pzD || v[i].pzSEdge == pzD2);
        }
        std::vector<AX_ELEMENT*> vSVertex;
        ASSERT_EQ(0, st_GetSequentialSEdgeAllSVerticesInOrder(v, &vSVertex));
        // A chain of n SEdges passes n + 1 SVertices, the shared ones counted once.
        ASSERT_EQ(v.size() + 1, vSVertex.size());
        EXPECT_EQ(pzA, vSVertex[0]);
        for (size_t i = 0; i < v.size(); ++i) {
            int eCon = 0;
            EXPECT_EQ(0, st_GetSEdgeSVertexConnection(v[i].pzSEdge, vSVertex[i], &eCon));
            // Direction 1 means the chain enters the SEdge at its start, so the SVertex before it
            // is at AX_CON_START; with -1 it is at AX_CON_END.
            EXPECT_EQ(v[i].eDir == 1 ? AX_CON_START : AX_CON_END, eCon);
        }
    }
    // Excluding an SEdge leaves out the candidates it starts.
    st_SEdgeSequenceList vWithout;
    // The count was 2 + 6 + 6: two box SEdges directly, then for D and for D2 three at B and three
    // back at A, where pzS itself may end a chain. Without the 6 that D2 starts, 8 remain. D2 may
    // still follow D inside a chain.
    ASSERT_EQ(0, st_GetSEdgeNextNonDegeneratedSEdge(pzS, pzD2, AX_CON_START, &vWithout));
    EXPECT_EQ(8u, vWithout.size());
}

TEST_F(SEdgeSequenceTest, TruncationAndBridges)
{
    AX_ELEMENT* pzS = SEdgeOf(0);
    AX_ELEMENT* pzA = Ends(pzS).first;
    AX_ELEMENT* pzB = FarSVertex(pzA);
    AX_ELEMENT* pzD = Degen(pzA, pzB);
    AX_ELEMENT* pzD2 = Degen(pzB, pzA);
    AX_ELEMENT* pzLoop = Degen(pzA, pzA);
    AX_ELEMENT* pzAfter = SEdgesAt(pzB).at(0);
    int eCon = 0;
    ASSERT_EQ(0, st_GetSEdgeSVertexConnection(pzAfter, pzB, &eCon));
    // The second pair must leave B, so its direction depends on which end of the SEdge lies there.
    const st_SEdgeSequence vChain{{pzD, 1}, {pzAfter, eCon == AX_CON_START ? 1 : -1}};
    std::vector<AX_ELEMENT*> vSVertex;
    ASSERT_EQ(0, st_GetSequentialSEdgeAllSVerticesInOrder(vChain, &vSVertex));
    ASSERT_EQ(3u, vSVertex.size());
    EXPECT_EQ(pzB, vSVertex[1]);

    st_SEdgeSequence v = vChain;
    // A is only where the chain begins. Truncation looks at the SVertices where pairs end, so A is
    // not found and the chain stays whole.
    EXPECT_EQ(-1, st_TruncateSequentialSEdge(&v, pzA));
    EXPECT_EQ(vChain, v);
    // The cut at the last SVertex keeps both pairs, so the same copy can be used again. The cut at
    // B comes afterwards because it drops the second pair.
    EXPECT_EQ(0, st_TruncateSequentialSEdge(&v, vSVertex[2]));
    EXPECT_EQ(vChain, v);
    EXPECT_EQ(0, st_TruncateSequentialSEdge(&v, pzB));
    EXPECT_EQ(st_SEdgeSequence{vChain[0]}, v);
    st_SEdgeSequence vBad{{pzD, 0}};
    EXPECT_TRUE(sbreptest::Fails([&] { return st_TruncateSequentialSEdge(&vBad, pzB); }, "invalid s-edge direction"));

    std::vector<st_SEdgeDir> vBridge;
    ASSERT_EQ(0, st_CollectDegeneratedSEdgeBridges(pzA, pzB, &vBridge));
    // D runs from A to B and gets 1; D2 runs from B to A and gets -1. Swapping the SVertices flips
    // both signs but keeps the order. The loop at A doesn't reach B and is absent.
    EXPECT_EQ((std::vector<st_SEdgeDir>{{pzD, 1}, {pzD2, -1}}), vBridge);
    ASSERT_EQ(0, st_CollectDegeneratedSEdgeBridges(pzB, pzA, &vBridge));
    EXPECT_EQ((std::vector<st_SEdgeDir>{{pzD, -1}, {pzD2, 1}}), vBridge);
    ASSERT_EQ(0, st_CollectDegeneratedSEdgeBridges(pzA, pzA, &vBridge));
    // Both ends of the loop match, yet it is listed once, with direction 1.
    EXPECT_EQ((std::vector<st_SEdgeDir>{{pzLoop, 1}}), vBridge);

    // D starts at A and D2 starts at B, so this is the question from A to B again.
    ASSERT_EQ(0, st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal(pzD, AX_CON_START, pzD2, AX_CON_START, &vBridge));
    EXPECT_EQ((std::vector<st_SEdgeDir>{{pzD, 1}, {pzD2, -1}}), vBridge);
    AX_ELEMENT* pzLoose = nullptr;
    // The loose SEdge has no SVertex at either end; the result code tells which argument lacked
    // one.
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzLoose));
    EXPECT_EQ(1, st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal(pzLoose, AX_CON_START, pzD, AX_CON_START, &vBridge));
    EXPECT_EQ(2, st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal(pzD, AX_CON_START, pzLoose, AX_CON_END, &vBridge));
}

// A fillet SEdge on one cube face: across its side 0 a fillet, a chamfer
// and another fillet; across its side 1 a face of no SEdge.
TEST_F(SEdgeSequenceTest, FilletNeighboursAlongASide)
{
    AX_ELEMENT* pzFace = m_zCube.vFace.at(0);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0),
                                                             AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    // Steps to the uv-curve of the same edge on the adjoining cube face, which is where a
    // neighbouring strip must lie to be found.
    auto fnPartner = [](AX_ELEMENT* pzUvc) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pzUvc, &pz));
        return pz;
    };
    // Makes an SEdge of the given type from one face and sorts that face's uv-curves into its side
    // 0 and side 1. Which side holds the shared uv-curve decides the sign expected later.
    auto fnStrip = [&](int eType, AX_ELEMENT* pzOn, std::vector<AX_ELEMENT*> vSide0,
                       std::vector<AX_ELEMENT*> vSide1) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, eType, &pz));
        const int aeDir[1] = {1};
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pz, 1, &pzOn, aeDir, static_cast<int>(vSide0.size()),
                                                             vSide0.data(), static_cast<int>(vSide1.size()),
                                                             vSide1.data(), 0, nullptr, 0, nullptr));
        return pz;
    };
    auto fnFaceOf = [](AX_ELEMENT* pzUvc) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pz));
        return pz;
    };
    AX_ELEMENT* pzF = fnStrip(AX_SEDGE_TYPE_FILLET, pzFace, {vUvc[0], vUvc[1], vUvc[2]}, {vUvc[3]});
    AX_ELEMENT* pzNa = fnStrip(AX_SEDGE_TYPE_FILLET, fnFaceOf(fnPartner(vUvc[0])), {}, {fnPartner(vUvc[0])});
    fnStrip(AX_SEDGE_TYPE_CHAMFER, fnFaceOf(fnPartner(vUvc[1])), {fnPartner(vUvc[1])}, {});
    AX_ELEMENT* pzNc = fnStrip(AX_SEDGE_TYPE_FILLET, fnFaceOf(fnPartner(vUvc[2])), {fnPartner(vUvc[2])}, {});

    st_SEdgeSequenceList vRuns;
    ASSERT_EQ(0, st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(pzF, 0, &vRuns));
    // The chamfer across the second uv-curve ends the run, so the two fillets come out as two runs
    // of one. Na touches with its side 1 and gets 1, Nc with its side 0 and gets -1.
    EXPECT_EQ((st_SEdgeSequenceList{{{pzNa, 1}}, {{pzNc, -1}}}), vRuns);
    // The list still holds two runs here, so an empty result also shows that old content is
    // removed.
    ASSERT_EQ(0, st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(pzF, 1, &vRuns));
    EXPECT_TRUE(vRuns.empty());

    AX_ELEMENT* pzOut = m_pzBody;
    // Na and Nc are two different neighbours, so no single answer exists and the marker stays.
    EXPECT_EQ(-1, st_GetFilletSEdgeNeighborSideFilletSEdge(pzF, 0, &pzOut));
    EXPECT_EQ(m_pzBody, pzOut);
    EXPECT_EQ(0, st_GetFilletSEdgeNeighborSideFilletSEdge(pzF, 1, &pzOut));
    EXPECT_EQ(m_pzBody, pzOut);
    // Seen from Na, the face across its side 1 is the one F covers, so the relation holds in both
    // directions.
    EXPECT_EQ(0, st_GetFilletSEdgeNeighborSideFilletSEdge(pzNa, 1, &pzOut));
    EXPECT_EQ(pzF, pzOut);

    EXPECT_TRUE(sbreptest::Fails([&] { return st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(pzF, 2, &vRuns); },
                                 "fSideType == 0 || fSideType == 1"));
    EXPECT_TRUE(sbreptest::Fails([&] { return st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(SEdgeOf(0), 0, &vRuns); },
                                 "eActual == eExpected"));
}
