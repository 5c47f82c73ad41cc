/*
 * Tests the joining of fillet SEdges, and of two fillet corner SVertices, on a cube. The fixture
 * lays one-face fillet strips over the cube, ties them together with SVertices and places them in
 * SLoops, so that each test can build just the neighbourhood it needs. The tests then compare the
 * SEdge order in the loops, the uv-curves, the end SVertices and the trimming lists with values
 * worked out by hand. For calls that must change nothing, a text dump of the body is taken before
 * and compared afterwards.
 */
#include "vuq_sbrep/ax_MergeMergeableSEdges.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_MergeMergeableSVertices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;

// Fillet SEdges laid over faces of the cube. The strip over the front face
// runs from edge 8 (its start terminal) to edge 9 (its end terminal) with
// edge 0 along side 0 and edge 4 along side 1; the one over the right face
// from edge 9 to edge 10 with edges 1 and 5; the one over the back face from
// edge 10 to edge 11 with edges 2 and 6. They meet at SVertices on the
// terminal edges; the surfaces meet at 90 degrees along each.
class MergeFilletTest : public sbreptest::SbrepFixture {
protected:
    // Keeps the uv-curves a strip was built from, so that a test can say which of them should turn
    // up in which list of the merged SEdge.
    struct Strip {
        AX_ELEMENT* pzSEdge;
        AX_ELEMENT* apzTrim[AX_SEDGE_TRIM_LISTS]; // side 0, side 1, term 0, term 1
    };

    // An edge has uv-curves on more than one face, so the face is needed to pick the right one. If
    // there is none, the test is marked as failed and null is returned, without stopping it.
    AX_ELEMENT* Uvc(int iEdge, int iFace) const
    {
        for (AX_ELEMENT* pzUvc : UvcsOfEdge(iEdge)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace == m_zCube.vFace[static_cast<size_t>(iFace)])
                return pzUvc;
        }
        ADD_FAILURE() << "no uv-curve of edge " << iEdge << " on face " << iFace;
        return nullptr;
    }
    // Builds a fillet SEdge over a single face with exactly one curve in each trimming list. It
    // has no SVertices and lies in no SLoop until the test adds them through Ends and NewSLoop.
    Strip NewStrip(int iFace, int iSide0, int iSide1, int iTerm0, int iTerm1)
    {
        Strip z{nullptr, {Uvc(iSide0, iFace), Uvc(iSide1, iFace), Uvc(iTerm0, iFace), Uvc(iTerm1, iFace)}};
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &z.pzSEdge));
        AX_ELEMENT* pzFace = m_zCube.vFace[static_cast<size_t>(iFace)];
        const int eDir = AX_SBREP_DIR_ALONG;
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(z.pzSEdge, 1, &pzFace, &eDir, 1, &z.apzTrim[0], 1,
                                                             &z.apzTrim[1], 1, &z.apzTrim[2], 1, &z.apzTrim[3]));
        return z;
    }
    Strip Front() { return NewStrip(2, 0, 4, 8, 9); }
    Strip Right() { return NewStrip(3, 1, 5, 9, 10); }
    Strip Back() { return NewStrip(4, 2, 6, 10, 11); }

    // Makes a new SVertex on each call, even for the same edge. Strips meet only if the test
    // passes the same returned pointer to both. The edge geometry is what the mergeable check asks
    // for first.
    AX_ELEMENT* EdgeSVertex(int iEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        AX_ELEMENT* pzEdge = m_zCube.vEdge[static_cast<size_t>(iEdge)];
        const int eDir = AX_SBREP_DIR_ALONG;
        EXPECT_EQ(0, ax_UpdateSVertexBrepByEdge(pz, 1, &pzEdge, &eDir, 0.0, 1.0));
        return pz;
    }
    // The two lists run in parallel and must be equally long, since only the number of faces is
    // passed on.
    AX_ELEMENT* FaceSVertex(const std::vector<int>& viFace, const std::vector<int>& veDir)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        std::vector<AX_ELEMENT*> vpzFace;
        for (int i : viFace)
            vpzFace.push_back(m_zCube.vFace[static_cast<size_t>(i)]);
        EXPECT_EQ(0, ax_UpdateSVertexBrepByFace(pz, static_cast<int>(vpzFace.size()), vpzFace.data(), veDir.data()));
        return pz;
    }
    // A non-fillet SEdge, used as a neighbour that rules out a merge or as a bystander in a loop
    // that must survive it.
    AX_ELEMENT* SharpSEdge(int iEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pz));
        AX_ELEMENT* pzEdge = m_zCube.vEdge[static_cast<size_t>(iEdge)];
        const int eDir = AX_SBREP_DIR_ALONG;
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pz, 1, &pzEdge, &eDir));
        return pz;
    }
    // A null argument leaves that end as it is, so the two ends can be set in separate calls.
    static void Ends(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd)
    {
        if (pzStart != nullptr) {
            EXPECT_EQ(0, ax_SetSEdgeStartSVertex(pzSEdge, pzStart));
        }
        if (pzEnd != nullptr) {
            EXPECT_EQ(0, ax_SetSEdgeEndSVertex(pzSEdge, pzEnd));
        }
    }
    // An SLoop of a new SFace holding one STEdge per entry, each with one
    // uv-curve; the STEdges in order.
    std::vector<AX_ELEMENT*> NewSLoop(const std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>& vSEdgeUvc,
                                      AX_ELEMENT** ppzSLoop = nullptr)
    {
        // Each call makes its own SFace, so two calls give two independent SLoops that share
        // nothing but the SEdges passed in.
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        AX_ELEMENT* pzSLoop = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
        std::vector<AX_ELEMENT*> v;
        for (const auto& z : vSEdgeUvc) {
            AX_ELEMENT* pzSTEdge = nullptr;
            EXPECT_EQ(0, ax_AddSLoopSEdge(pzSLoop, z.first, AX_SBREP_DIR_ALONG, &pzSTEdge));
            const int eDir = AX_SBREP_DIR_ALONG;
            EXPECT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, 1, &z.second, &eDir));
            v.push_back(pzSTEdge);
        }
        if (ppzSLoop != nullptr)
            *ppzSLoop = pzSLoop;
        return v;
    }
    // Returns the SEdges in loop order, which lets a test compare the whole sequence after a
    // rebuild and not just its members.
    static std::vector<AX_ELEMENT*> SEdgesOf(AX_ELEMENT* pzSLoop)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &ap));
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzSTEdge : Take(n, ap)) {
            AX_ELEMENT* pzSEdge = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
            v.push_back(pzSEdge);
        }
        return v;
    }
    // Looks at the first STEdge that lies on the SEdge and returns its uv-curves in order; the
    // result is empty if the loop does not use the SEdge. The directions are fetched but not
    // compared.
    static std::vector<AX_ELEMENT*> UvcsOfSTEdgeOf(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzSEdge)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &ap));
        for (AX_ELEMENT* pzSTEdge : Take(n, ap)) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pz));
            if (pz != pzSEdge)
                continue;
            int nUvc = 0;
            AX_ELEMENT** apUvc = nullptr;
            int* aeDir = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &apUvc, &aeDir));
            Take(nUvc, aeDir);
            return Take(nUvc, apUvc);
        }
        return {};
    }
    // The lists in av have the same order as Strip::apzTrim: side 0, side 1, terminal 0, terminal
    // 1.
    struct Geometry {
        std::vector<AX_ELEMENT*> vFace;
        std::vector<AX_ELEMENT*> av[AX_SEDGE_TRIM_LISTS];
    };
    static Geometry GeometryOf(AX_ELEMENT* pzSEdge)
    {
        Geometry z;
        int nFace = 0;
        AX_ELEMENT** apFace = nullptr;
        int* aeDir = nullptr;
        int an[AX_SEDGE_TRIM_LISTS] = {};
        AX_ELEMENT** aap[AX_SEDGE_TRIM_LISTS] = {};
        EXPECT_EQ(0, ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, &nFace, &apFace, &aeDir, &an[0], &aap[0], &an[1],
                                                       &aap[1], &an[2], &aap[2], &an[3], &aap[3]));
        z.vFace = Take(nFace, apFace);
        Take(nFace, aeDir);
        for (int k = 0; k < AX_SEDGE_TRIM_LISTS; ++k)
            z.av[k] = Take(an[k], aap[k]);
        return z;
    }
    // Counts over the whole body, so tests compare a count from before with one from after instead
    // of expecting a fixed number.
    size_t Count(int eKind) const { return sbreptest::AttributesOfKind(m_pzBody, eKind).size(); }
};

TEST_F(MergeFilletTest, MergeableOnlyWhereTwoFilletsMeetSmoothlyOnTheSameSLoops)
{
    const Strip zFront = Front();
    const Strip zRight = Right();
    AX_ELEMENT* pzMid = EdgeSVertex(9);
    Ends(zFront.pzSEdge, EdgeSVertex(8), pzMid);
    Ends(zRight.pzSEdge, pzMid, EdgeSVertex(10));
    // The two loops pass the strips in opposite order. Both SEdges are still used by the same two
    // SLoops, which is all the check asks.
    NewSLoop({{zFront.pzSEdge, zFront.apzTrim[0]}, {zRight.pzSEdge, zRight.apzTrim[0]}});
    NewSLoop({{zRight.pzSEdge, zRight.apzTrim[1]}, {zFront.pzSEdge, zFront.apzTrim[1]}});

    // At edge 10 the right strip meets a sharp SEdge; at edge 11 three
    // fillets meet; at edge 5's SVertex two fillets on different SLoops.
    const Strip zBack = Back();
    // Only the end SVertex is wanted. It is the one made inline above, to which the sharp SEdge is
    // now attached as a second neighbour.
    AX_ELEMENT* pzAt10 = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeSVertices(zRight.pzSEdge, nullptr, &pzAt10));
    Ends(SharpSEdge(10), pzAt10, nullptr);
    // Three fillets end here, so the count of exactly two fails before any angle is measured.
    AX_ELEMENT* pzAt11 = EdgeSVertex(11);
    Ends(zBack.pzSEdge, nullptr, pzAt11);
    Ends(NewStrip(5, 3, 7, 11, 8).pzSEdge, pzAt11, nullptr);
    Ends(NewStrip(1, 4, 6, 7, 5).pzSEdge, pzAt11, nullptr);
    // Both strips have one SLoop each, so the counts agree and it is the search for the same SLoop
    // that must refuse the pair.
    AX_ELEMENT* pzApart = EdgeSVertex(5);
    const Strip zTop0 = NewStrip(1, 4, 6, 7, 5);
    const Strip zTop1 = NewStrip(1, 6, 4, 5, 7);
    Ends(zTop0.pzSEdge, nullptr, pzApart);
    Ends(zTop1.pzSEdge, pzApart, nullptr);
    NewSLoop({{zTop0.pzSEdge, zTop0.apzTrim[0]}});
    NewSLoop({{zTop1.pzSEdge, zTop1.apzTrim[0]}});
    // Its geometry is a vertex and not an edge, which ends the check at its very first condition.
    AX_ELEMENT* pzVertexSVertex = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzVertexSVertex));
    ASSERT_EQ(0, ax_UpdateSVertexBrepByVertex(pzVertexSVertex, m_zCube.vVertex[1]));

    // The faces of the cube meet at 90 degrees, so for pzMid the tolerance alone decides: 20
    // refuses, 95 accepts, and exactly 90 still accepts because only a larger angle is refused.
    // The other SVertices get 95, so that a refusal there cannot come from the angle.
    const struct {
        const char* acCase;
        AX_ELEMENT* pzSVertex;
        double dAngleTol;
        int bMergeable;
    } aCase[] = {
        {"two fillets, 90 degrees over a tolerance of 20", pzMid, 20.0, 0},
        {"two fillets within a tolerance of 95", pzMid, 95.0, 1},
        {"two fillets at exactly the tolerance", pzMid, 90.0, 1},
        {"a fillet and a sharp SEdge", pzAt10, 95.0, 0},
        {"three fillets", pzAt11, 95.0, 0},
        {"two fillets on different SLoops", pzApart, 95.0, 0},
        {"a vertex SVertex", pzVertexSVertex, 95.0, 0},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* apzPair[2] = {};
        // Starts at -1, so a 0 afterwards proves that the function wrote the answer.
        int bMergeable = -1;
        EXPECT_EQ(0, ax_CheckMergeableFilletSEdgesAroundSVertex(c.pzSVertex, c.dAngleTol, apzPair, &bMergeable))
            << c.acCase;
        EXPECT_EQ(c.bMergeable, bMergeable) << c.acCase;
        if (c.bMergeable == 1) {
            // The pair comes in the SVertex's own order, which the test does not fix, so both
            // sides are sorted before they are compared.
            std::vector<AX_ELEMENT*> vPair(apzPair, apzPair + 2);
            std::sort(vPair.begin(), vPair.end());
            std::vector<AX_ELEMENT*> vExpected = {zFront.pzSEdge, zRight.pzSEdge};
            std::sort(vExpected.begin(), vExpected.end());
            EXPECT_EQ(vExpected, vPair) << c.acCase;
        }
    }
    int b = 0;
    EXPECT_TRUE(Fails([&] { return ax_CheckMergeableFilletSEdgesAroundSVertex(nullptr, 20.0, nullptr, &b); },
                      "0 != pzSVertex"));
    EXPECT_TRUE(Fails([&] { return ax_CheckMergeableFilletSEdgesAroundSVertex(pzMid, 20.0, nullptr, nullptr); },
                      "0 != pbMergeable"));
}

// SLoops [right, X, Y, front] and [front, D, right, Z] with a degenerate D
// at the middle SVertex: the run across the end of the first loop and the
// run with D in the second each become one STEdge of the merged SEdge.
TEST_F(MergeFilletTest, TwoFilletsBecomeOneInEverySLoop)
{
    // The second case turns the right strip round. The loops and end SVertices must come out the
    // same, while its sides and terminals change places in the merged geometry.
    const struct {
        const char* acCase;
        bool bRightReversed; // the right strip runs towards the middle
    } aCase[] = {{"both along the chain", false}, {"the last part against the chain", true}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        const Strip zFront = Front();
        const Strip zRight = Right();
        AX_ELEMENT* pzFar0 = EdgeSVertex(8);
        AX_ELEMENT* pzMid = EdgeSVertex(9);
        AX_ELEMENT* pzFar1 = EdgeSVertex(10);
        Ends(zFront.pzSEdge, pzFar0, pzMid);
        // Reversed, the right strip ends at the middle, so as the last part it runs against the
        // chain.
        if (c.bRightReversed)
            Ends(zRight.pzSEdge, pzFar1, pzMid);
        else
            Ends(zRight.pzSEdge, pzMid, pzFar1);
        AX_ELEMENT* pzX = SharpSEdge(2);
        AX_ELEMENT* pzY = SharpSEdge(3);
        AX_ELEMENT* pzZ = SharpSEdge(6);
        AX_ELEMENT* pzD = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzD));
        ASSERT_EQ(0, ax_UpdateSEdgeDegenerated(pzD));
        // D starts and ends at the middle SVertex. The middle can therefore not go with the two
        // strips alone; it is released only when D is deleted as well.
        Ends(pzD, pzMid, pzMid);
        AX_ELEMENT* pzUvcD = Uvc(9, 2);
        AX_ELEMENT* pzLoop1 = nullptr;
        AX_ELEMENT* pzLoop2 = nullptr;
        // Here front is at position 3 and right at 0 of 4. The two meet across the end of the
        // list, so the merged STEdge must run along the chain although right is listed first.
        NewSLoop({{zRight.pzSEdge, Uvc(1, 0)}, {pzX, Uvc(2, 0)}, {pzY, Uvc(3, 0)}, {zFront.pzSEdge, Uvc(0, 0)}},
                 &pzLoop1);
        // Front at 0 and right at 2 form a run in one piece, with D absorbed between them and Z
        // left behind it.
        NewSLoop({{zFront.pzSEdge, Uvc(4, 1)}, {pzD, pzUvcD}, {zRight.pzSEdge, Uvc(5, 1)}, {pzZ, Uvc(6, 1)}},
                 &pzLoop2);
        const size_t nSVertex = Count(AX_SVERTEX);

        AX_ELEMENT* pzMerged = nullptr;
        ASSERT_EQ(0, ax_MergeMergeableTwoFilletSEdges(zFront.pzSEdge, zRight.pzSEdge, pzMid, &pzMerged));
        ASSERT_NE(nullptr, pzMerged);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pzX, pzY, pzMerged}), SEdgesOf(pzLoop1));
        // Front's curve comes before right's even though the old list began with right, because
        // the curves follow the run across the end of the loop.
        EXPECT_EQ((std::vector<AX_ELEMENT*>{Uvc(0, 0), Uvc(1, 0)}), UvcsOfSTEdgeOf(pzLoop1, pzMerged));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pzMerged, pzZ}), SEdgesOf(pzLoop2));
        // The curve of the absorbed D is not lost; it sits between those of the two strips.
        EXPECT_EQ((std::vector<AX_ELEMENT*>{Uvc(4, 1), pzUvcD, Uvc(5, 1)}), UvcsOfSTEdgeOf(pzLoop2, pzMerged));

        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetSEdgeSVertices(pzMerged, &pzStart, &pzEnd));
        // The merged SEdge starts at the far end of the first argument and ends at that of the
        // second, also when the right strip was reversed.
        EXPECT_EQ(pzFar0, pzStart);
        EXPECT_EQ(pzFar1, pzEnd);
        // The faces follow the chain from the front strip to the right one.
        const Geometry z = GeometryOf(pzMerged);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[2], m_zCube.vFace[3]}), z.vFace);
        // A reversed strip gives its side 1 to the merged side 0 and the other way round.
        const int iRightSide0 = c.bRightReversed ? 1 : 0;
        EXPECT_EQ((std::vector<AX_ELEMENT*>{zFront.apzTrim[0], zRight.apzTrim[iRightSide0]}), z.av[0]);
        // On side 1 the right strip comes before the front one, the opposite of side 0, because
        // side 1 is followed back against the chain.
        EXPECT_EQ((std::vector<AX_ELEMENT*>{zRight.apzTrim[1 - iRightSide0], zFront.apzTrim[1]}), z.av[1]);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{zFront.apzTrim[2]}), z.av[2]);
        // The end terminal is the one at the right strip's far end: terminal 1 normally, terminal
        // 0 when the strip is reversed. Both terminals at the middle must have disappeared.
        EXPECT_EQ((std::vector<AX_ELEMENT*>{zRight.apzTrim[c.bRightReversed ? 2 : 3]}), z.av[3]);
        // The two parts and the absorbed degenerate SEdge are gone, and with
        // them the middle SVertex.
        for (AX_ELEMENT* pzGone : {zFront.pzSEdge, zRight.pzSEdge, pzD, pzMid}) {
            // The old pointers may be dead by now, so they are only compared with the elements
            // still in the body and not used in a call.
            const std::vector<AX_ELEMENT*> vLeft = sbreptest::AttributesOfKind(
                m_pzBody, pzGone == pzMid ? AX_SVERTEX : AX_SEDGE);
            EXPECT_EQ(vLeft.end(), std::find(vLeft.begin(), vLeft.end(), pzGone));
        }
        // Exactly one SVertex may be missing, the middle one; both far ends must survive.
        EXPECT_EQ(nSVertex - 1, Count(AX_SVERTEX));
        // Both cases share one body, so the structure is cleared to keep the SEdges of the first
        // out of the second.
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 0));
    }
}

TEST_F(MergeFilletTest, NothingChangesWithoutAMergeToMake)
{
    const Strip zFront = Front();
    const Strip zRight = Right();
    AX_ELEMENT* pzMid = EdgeSVertex(9);
    AX_ELEMENT* pzFar = EdgeSVertex(8);
    AX_ELEMENT* pzOther = EdgeSVertex(10);
    // Front runs from pzFar to the middle and right from the middle back to pzFar, so both far
    // ends are the same SVertex and the merge returns 0 without doing anything.
    Ends(zFront.pzSEdge, pzFar, pzMid);
    Ends(zRight.pzSEdge, pzMid, pzFar); // a ring
    NewSLoop({{zFront.pzSEdge, zFront.apzTrim[0]}, {zRight.pzSEdge, zRight.apzTrim[0]}});
    const Strip zBack = Back();
    Ends(zBack.pzSEdge, pzMid, pzOther);
    // Front and back do meet at the middle, but no SLoop holds both, which must give -1.
    NewSLoop({{zFront.pzSEdge, zFront.apzTrim[1]}}); // holds only one of front and back
    NewSLoop({{zBack.pzSEdge, zBack.apzTrim[0]}});
    // Two strips at an SVertex of their own; the second one is used by an
    // SLoop the first does not reach.
    const Strip zP = NewStrip(1, 4, 6, 7, 5);
    const Strip zQ = NewStrip(0, 1, 3, 2, 0);
    AX_ELEMENT* pzM = EdgeSVertex(7);
    Ends(zP.pzSEdge, EdgeSVertex(4), pzM);
    Ends(zQ.pzSEdge, pzM, EdgeSVertex(6));
    // This loop holds both strips, so looking at P's SLoops alone would find nothing wrong; the
    // next loop, which holds Q alone, is what has to stop the merge.
    NewSLoop({{zP.pzSEdge, zP.apzTrim[0]}, {zQ.pzSEdge, zQ.apzTrim[0]}});
    NewSLoop({{zQ.pzSEdge, zQ.apzTrim[1]}});
    const std::string strBefore = DumpSbrep(m_pzBody);

    // A marker that is compared but not dereferenced. If it is still there at the end, none of the
    // calls wrote to *ppzMerged.
    AX_ELEMENT* pzMerged = reinterpret_cast<AX_ELEMENT*>(0x1);
    EXPECT_EQ(-1, ax_MergeMergeableTwoFilletSEdges(zP.pzSEdge, zQ.pzSEdge, pzM, &pzMerged));
    EXPECT_TRUE(Fails([&] { return ax_MergeMergeableTwoFilletSEdges(zP.pzSEdge, zP.pzSEdge, pzM, nullptr); },
                      "pzSEdge0 != pzSEdge1"));
    EXPECT_EQ(0, ax_MergeMergeableTwoFilletSEdges(zFront.pzSEdge, zRight.pzSEdge, pzMid, &pzMerged));
    EXPECT_EQ(-1, ax_MergeMergeableTwoFilletSEdges(zFront.pzSEdge, zBack.pzSEdge, pzMid, &pzMerged));
    // Back ends at pzOther but front does not touch it, so no chain through that SVertex can be
    // formed.
    EXPECT_TRUE(Fails([&] { return ax_MergeMergeableTwoFilletSEdges(zFront.pzSEdge, zBack.pzSEdge, pzOther, nullptr); },
                      "invalid connection"));
    EXPECT_TRUE(Fails([&] { return ax_MergeMergeableTwoFilletSEdges(nullptr, zBack.pzSEdge, pzMid, nullptr); },
                      "0 != pzSEdge0"));
    EXPECT_TRUE(Fails([&] { return ax_MergeMergeableTwoFilletSEdges(zFront.pzSEdge, zBack.pzSEdge, nullptr, nullptr); },
                      "0 != pzSVertexMid"));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(0x1), pzMerged);
    // One comparison after all the calls covers the refused merges and the failing ones together.
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));
}

TEST_F(MergeFilletTest, TwoFilletCornersBecomeOne)
{
    // Face 3 belongs to both corners, with direction 1 in the first and -1 in the second. This
    // shows what the merge does with a shared face.
    AX_ELEMENT* pzCorner0 = FaceSVertex({2, 3}, {1, 1});
    AX_ELEMENT* pzCorner1 = FaceSVertex({4, 3}, {1, -1});
    AX_ELEMENT* pzOther = EdgeSVertex(0);
    // The three strips cover the ways an SEdge can hang on the corners: from one to the other,
    // closed on the first, and leading away from the second.
    const Strip zBetween = Front();
    Ends(zBetween.pzSEdge, pzCorner0, pzCorner1);
    const Strip zClosed = Right();
    Ends(zClosed.pzSEdge, pzCorner0, pzCorner0);
    const Strip zOut = Back();
    Ends(zOut.pzSEdge, pzCorner1, pzOther);
    const size_t nSVertex = Count(AX_SVERTEX);

    AX_ELEMENT* pzMerged = nullptr;
    ASSERT_EQ(0, ax_MergeMergeableTwoFilletSVertices(pzCorner0, pzCorner1, &pzMerged));
    ASSERT_NE(nullptr, pzMerged);
    // Two corners become one, so the body ends up with one SVertex less.
    EXPECT_EQ(nSVertex - 1, Count(AX_SVERTEX));
    int nFace = 0;
    AX_ELEMENT** apFace = nullptr;
    int* aeDir = nullptr;
    ASSERT_EQ(0, ax_GetSVertexAllFace(pzMerged, &nFace, &apFace, &aeDir));
    std::vector<AX_ELEMENT*> vFace = Take(nFace, apFace);
    std::vector<int> vDir = Take(nFace, aeDir);
    // The map makes the comparison independent of the order of the faces. The size test below is
    // still needed, because a face listed twice would collapse into one entry here.
    std::map<AX_ELEMENT*, int> mapDir;
    for (size_t i = 0; i < vFace.size(); ++i)
        mapDir[vFace[i]] = vDir[i];
    EXPECT_EQ(3u, vFace.size());
    // The shared face 3 appears once and has the direction it had in the first corner.
    EXPECT_EQ((std::map<AX_ELEMENT*, int>{{m_zCube.vFace[2], 1}, {m_zCube.vFace[3], 1}, {m_zCube.vFace[4], 1}}),
              mapDir);
    // The strip between the corners now starts and ends at the merged SVertex, the closed one
    // stays closed, and the one leading away keeps its other end.
    const struct {
        AX_ELEMENT* pzSEdge;
        AX_ELEMENT* pzStart;
        AX_ELEMENT* pzEnd;
    } aEnd[] = {{zBetween.pzSEdge, pzMerged, pzMerged}, {zClosed.pzSEdge, pzMerged, pzMerged},
                {zOut.pzSEdge, pzMerged, pzOther}};
    for (const auto& e : aEnd) {
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetSEdgeSVertices(e.pzSEdge, &pzStart, &pzEnd));
        EXPECT_EQ(e.pzStart, pzStart);
        EXPECT_EQ(e.pzEnd, pzEnd);
    }

    const std::string strBefore = DumpSbrep(m_pzBody);
    // pzOther has edge geometry while the merged corner is made of faces, so the type comparison
    // is what must fail. As in the test before, the dump shows that failing calls leave the body
    // as it was.
    EXPECT_TRUE(Fails([&] { return ax_MergeMergeableTwoFilletSVertices(pzMerged, pzOther, nullptr); },
                      "eActual == eExpected"));
    EXPECT_TRUE(Fails([&] { return ax_MergeMergeableTwoFilletSVertices(nullptr, pzOther, nullptr); },
                      "0 != pzSVertex0"));
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));
}

} // namespace
