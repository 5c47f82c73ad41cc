/*
 * Tests how a degenerate SFace is built between two fillet SEdges that lie on neighbouring faces
 * of a cube. The fixture's helpers make the SVertices, fillet SEdges and degenerate SEdges that a
 * case starts from, and they work on m_pzBody and m_zCube, so a test that wants another cube must
 * replace both members first. The building tests count the body's SEdges before and after the call
 * to learn how many bridges were inserted, then walk the STEdges of the one SLoop and check that
 * the end of one is the start of the next. The table test covers the ways the seeds' ends can lie;
 * the last two tests let the chains run on through a second touching pair.
 */
#include "vuq_sbrep/ax_CreateSFaceOnOverlappedFillets.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

namespace {

using sbreptest::Take;

class OverlappedFilletsTest : public sbreptest::SbrepFixture {
protected:
    // Makes a new SVertex at each call, even for a vertex that has one already. Fillets that are
    // to share an end must therefore be given the same handle, not the result of a second call.
    AX_ELEMENT* SVertexAt(AX_ELEMENT* pzVertex)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        EXPECT_EQ(0, ax_UpdateSVertexBrepByVertex(pz, pzVertex));
        return pz;
    }
    // The SEdge stands on one face, with the uv-curves of its two sides given apart. Two fillets
    // touch when a uv-curve on side 1 of the first and one on side 0 of the second belong to the
    // same edge; an empty vector leaves that side without curves.
    AX_ELEMENT* Fillet(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*> vSide0, std::vector<AX_ELEMENT*> vSide1,
                       AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pz));
        // One direction for each face handed over, so the array has as many entries as the count
        // of 1 passed with pzFace.
        const int aeDir[1] = {1};
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pz, 1, &pzFace, aeDir, static_cast<int>(vSide0.size()),
                                                             vSide0.data(), static_cast<int>(vSide1.size()),
                                                             vSide1.data(), 0, nullptr, 0, nullptr));
        EXPECT_EQ(0, ax_SetSEdgeStartSVertex(pz, pzStart));
        EXPECT_EQ(0, ax_SetSEdgeEndSVertex(pz, pzEnd));
        return pz;
    }
    // The bridge runs from pzFrom to pzTo, which matters when its direction in an SLoop is
    // compared. Both may be the same SVertex.
    AX_ELEMENT* Degen(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_InsertDegenSEdgeBetweenSVertices(m_pzBody, pzFrom, pzTo, &pz));
        return pz;
    }
    // iEnd is 1 for one end of the edge and 2 for the other, counted from 1.
    static AX_ELEMENT* VertexOf(AX_ELEMENT* pzEdge, int iEnd)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertex(pzEdge, iEnd, &pz));
        return pz;
    }
    static AX_ELEMENT* FaceOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pz));
        return pz;
    }
    // Handles of SEdges that live in the body. pzD is null for a ring, where no bridge is made
    // beforehand.
    struct NextPair {
        AX_ELEMENT *pzF0, *pzF1, *pzX, *pzY, *pzD;
    };
    // The seeds F0 | F1 touch across one cube edge, both from P to Q; the
    // next touching pair X | Y across an edge between two other faces
    // leaves Q and ends at R and S, which a degenerate SEdge D joins, or
    // (bRing) comes back to P.
    NextPair BuildNextPair(bool bRing)
    {
        // Reads the first loop of the face, which is enough for a cube, whose faces have no holes.
        auto fnUvcsOf = [](AX_ELEMENT* pzFace) {
            return axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
        };
        // A cube edge carries two uv-curves, one on each face beside it, so the next one round the
        // edge is the one on the neighbouring face.
        auto fnPartner = [](AX_ELEMENT* pzUvc) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_EQ(0, ax_GetUvcNextInEdge(pzUvc, &pz));
            return pz;
        };
        AX_ELEMENT* pzFaceA = m_zCube.vFace.at(0);
        AX_ELEMENT* pzU = fnUvcsOf(pzFaceA).at(0);
        AX_ELEMENT* pzFaceB = FaceOf(fnPartner(pzU));
        AX_ELEMENT* pzU2 = nullptr;
        // Looks for an edge with neither A nor B beside it. Such an edge cannot reach a corner of
        // the edge between A and B, because of the three faces meeting at such a corner two are A
        // and B.
        for (AX_ELEMENT* pzFace : m_zCube.vFace) {
            if (pzFace == pzFaceA || pzFace == pzFaceB)
                continue;
            for (AX_ELEMENT* pz : fnUvcsOf(pzFace)) {
                AX_ELEMENT* pzOther = FaceOf(fnPartner(pz));
                // The first hit is kept; without the null test a later edge would replace it.
                if (pzU2 == nullptr && pzOther != pzFaceA && pzOther != pzFaceB)
                    pzU2 = pz;
            }
        }
        EXPECT_NE(nullptr, pzU2);
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzEdge2 = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzU, &pzEdge));
        EXPECT_EQ(0, ax_GetUvcEdge(pzU2, &pzEdge2));
        AX_ELEMENT* pzP = SVertexAt(VertexOf(pzEdge, 1));
        AX_ELEMENT* pzQ = SVertexAt(VertexOf(pzEdge, 2));
        // In a ring both far ends are P itself, so X and Y run from Q to P and no further SVertex
        // is made.
        AX_ELEMENT* pzR = bRing ? pzP : SVertexAt(VertexOf(pzEdge2, 1));
        AX_ELEMENT* pzS = bRing ? pzP : SVertexAt(VertexOf(pzEdge2, 2));
        NextPair z{};
        z.pzF0 = Fillet(pzFaceA, {}, {pzU}, pzP, pzQ);
        z.pzF1 = Fillet(pzFaceB, {fnPartner(pzU)}, {}, pzP, pzQ);
        // X and Y hang on Q through their SVertex alone, as their edge does not reach that corner.
        // The chain is thus followed by SVertices and by touching sides, not by positions.
        z.pzX = Fillet(FaceOf(pzU2), {}, {pzU2}, pzQ, pzR);
        z.pzY = Fillet(FaceOf(fnPartner(pzU2)), {fnPartner(pzU2)}, {}, pzQ, pzS);
        z.pzD = bRing ? nullptr : Degen(pzR, pzS);
        return z;
    }
    // The SEdges and directions of the SFace's one SLoop, which must be a
    // closed cycle.
    void ReadCycle(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pvSEdge, std::vector<int>* pvDir)
    {
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop));
        const std::vector<AX_ELEMENT*> vSLoop = Take(nSLoop, apzSLoop);
        ASSERT_EQ(1u, vSLoop.size());
        int nSTEdge = 0;
        AX_ELEMENT** apzSTEdge = nullptr;
        ASSERT_EQ(0, ax_GetSLoopAllSTEdge(vSLoop[0], &nSTEdge, &apzSTEdge));
        const std::vector<AX_ELEMENT*> vSTEdge = Take(nSTEdge, apzSTEdge);
        for (size_t i = 0; i < vSTEdge.size(); ++i) {
            AX_ELEMENT* pzSEdge = nullptr;
            int eDir = 0;
            ASSERT_EQ(0, ax_GetSTEdgeSEdge(vSTEdge[i], &pzSEdge));
            ASSERT_EQ(0, ax_GetSTEdgeDirection(vSTEdge[i], &eDir));
            pvSEdge->push_back(pzSEdge);
            pvDir->push_back(eDir);
            AX_ELEMENT* pzEnd = nullptr;
            AX_ELEMENT* pzNextStart = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[i], nullptr, &pzEnd));
            // The index wraps round, so the last STEdge is compared with the first: with six of
            // them, i = 5 is checked against index 0.
            ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[(i + 1) % vSTEdge.size()], &pzNextStart, nullptr));
            EXPECT_NE(nullptr, pzEnd);
            EXPECT_EQ(pzEnd, pzNextStart);
        }
    }
};

} // namespace

// Two fillet SEdges touching across one cube edge, both from the SVertex
// of its start to that of its end, or with their ends elsewhere.
TEST_F(OverlappedFilletsTest, DegenerateSFaceBetweenTouchingFillets)
{
    // The first three setups give both seeds the same ends P and Q. FAR_ENDS moves the ends of the
    // second seed away while the sides still touch, and NOT_TOUCHING keeps the ends but takes away
    // the common edge.
    enum class Setup { SHARED_ENDS, ONE_BRIDGE_AT_END, TWO_BRIDGES_AT_END, FAR_ENDS, NOT_TOUCHING };
    // nNewSEdge counts the SEdges that the call itself inserts, not the bridges made by the setup.
    struct Case {
        const char* acName;
        Setup eSetup;
        int iRc;
        bool bSFace;
        size_t nNewSEdge;
    };
    // With shared ends a bridge is needed at P and one at Q, hence 2 new SEdges; a bridge already
    // at Q leaves 1 to make. Two bridges at Q give no region, which is answered with 0 and nothing
    // made, whereas far ends are refused with -1, the code for the first bridge.
    const Case aCase[] = {
        {"shared ends", Setup::SHARED_ENDS, 0, true, 2},
        {"one bridge there already", Setup::ONE_BRIDGE_AT_END, 0, true, 1},
        {"two bridges at one end", Setup::TWO_BRIDGES_AT_END, 0, false, 0},
        {"ends far apart", Setup::FAR_ENDS, -1, false, 0},
        {"seeds not touching", Setup::NOT_TOUCHING, 0, false, 0},
    };
    // Counted up before use, so the five cases get the bodies 11 to 15.
    int iBody = 10;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A fresh cube for each case.
        _AX_BODY* pzBody = AddBody(++iBody);
        axtest::BrepBodyBuilder zBuilder(pzBody);
        m_zCube = axtest::AddCube(zBuilder);
        m_pzBody = pzBody;
        AX_ELEMENT* pzFaceA = m_zCube.vFace.at(0);
        const std::vector<AX_ELEMENT*> vUvcA =
            axtest::BrepListOf(axtest::BrepListOf(pzFaceA, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
        AX_ELEMENT* pzUvc = vUvcA.at(0);
        AX_ELEMENT* pzPartner = nullptr;
        ASSERT_EQ(0, ax_GetUvcNextInEdge(pzUvc, &pzPartner));
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        AX_ELEMENT* pzP = SVertexAt(VertexOf(pzEdge, 1));
        AX_ELEMENT* pzQ = SVertexAt(VertexOf(pzEdge, 2));
        AX_ELEMENT* pzF0 = Fillet(pzFaceA, {}, {pzUvc}, pzP, pzQ);
        AX_ELEMENT* pzF1 = nullptr;
        if (c.eSetup == Setup::NOT_TOUCHING) {
            // The face opposite: no edge in common with face A.
            AX_ELEMENT* pzFar = nullptr;
            for (AX_ELEMENT* pzFace : m_zCube.vFace) {
                // Starts out true for face A, so that A cannot be taken for the face opposite to
                // itself.
                bool bShares = pzFace == pzFaceA;
                for (AX_ELEMENT* pzU : vUvcA) {
                    AX_ELEMENT* pzOther = nullptr;
                    ASSERT_EQ(0, ax_GetUvcNextInEdge(pzU, &pzOther));
                    bShares = bShares || FaceOf(pzOther) == pzFace;
                }
                if (!bShares)
                    pzFar = pzFace;
            }
            ASSERT_NE(nullptr, pzFar);
            AX_ELEMENT* pzFarUvc =
                axtest::BrepListOf(axtest::BrepListOf(pzFar, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).at(0);
            // The ends are still P and Q, so it is the missing common edge alone that keeps these
            // seeds from making a region.
            pzF1 = Fillet(pzFar, {pzFarUvc}, {}, pzP, pzQ);
        } else if (c.eSetup == Setup::FAR_ENDS) {
            AX_ELEMENT* pzOtherEdge = nullptr;
            for (AX_ELEMENT* pz : m_zCube.vEdge) {
                // An edge that has no vertex in common with the seeds' edge. Several fit, and the
                // last one found is used.
                const std::set<AX_ELEMENT*> setEnds{VertexOf(pz, 1), VertexOf(pz, 2)};
                if (setEnds.count(VertexOf(pzEdge, 1)) == 0 && setEnds.count(VertexOf(pzEdge, 2)) == 0)
                    pzOtherEdge = pz;
            }
            ASSERT_NE(nullptr, pzOtherEdge);
            pzF1 = Fillet(FaceOf(pzPartner), {pzPartner}, {}, SVertexAt(VertexOf(pzOtherEdge, 1)),
                          SVertexAt(VertexOf(pzOtherEdge, 2)));
        } else {
            pzF1 = Fillet(FaceOf(pzPartner), {pzPartner}, {}, pzP, pzQ);
        }
        AX_ELEMENT* pzOld = nullptr;
        // Both seeds end at Q, so the bridge there starts and ends at the same SVertex.
        if (c.eSetup == Setup::ONE_BRIDGE_AT_END || c.eSetup == Setup::TWO_BRIDGES_AT_END)
            pzOld = Degen(pzQ, pzQ);
        if (c.eSetup == Setup::TWO_BRIDGES_AT_END)
            Degen(pzQ, pzQ);

        // Counted after the setup, so that the seeds and the bridges already there do not show up
        // as new.
        const size_t nSEdgeBefore = sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE).size();
        // Filled with the body as a marker: in the cases without an SFace it must come back
        // unchanged, which shows that the output was not written.
        AX_ELEMENT* pzSFace = m_pzBody;
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iRc, ax_CreateSFaceOnOverlappedFilletSEdges(m_pzBody, pzF0, pzF1, &pzSFace));
        }
        const std::vector<AX_ELEMENT*> vSFace = sbreptest::AttributesOfKind(m_pzBody, AX_SFACE);
        // The difference is unsigned. If the call lost an SEdge it would wrap round to a huge
        // number and fail as well.
        EXPECT_EQ(c.nNewSEdge, sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE).size() - nSEdgeBefore);
        if (!c.bSFace) {
            EXPECT_TRUE(vSFace.empty());
            EXPECT_EQ(m_pzBody, pzSFace);
            continue;
        }
        ASSERT_EQ(1u, vSFace.size());
        EXPECT_EQ(vSFace[0], pzSFace);
        int bDegen = 0;
        ASSERT_EQ(0, ax_IsSFaceDegenerated(pzSFace, &bDegen));
        EXPECT_EQ(1, bDegen);
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop));
        const std::vector<AX_ELEMENT*> vSLoop = Take(nSLoop, apzSLoop);
        ASSERT_EQ(1u, vSLoop.size());
        int nSTEdge = 0;
        AX_ELEMENT** apzSTEdge = nullptr;
        ASSERT_EQ(0, ax_GetSLoopAllSTEdge(vSLoop[0], &nSTEdge, &apzSTEdge));
        const std::vector<AX_ELEMENT*> vSTEdge = Take(nSTEdge, apzSTEdge);
        // Two seeds and two bridges, as neither chain has anything to grow into here.
        ASSERT_EQ(4u, vSTEdge.size());
        // Side 0, bridge 1, side 1, bridge 0; a closed cycle.
        std::vector<AX_ELEMENT*> vSEdge;
        for (size_t i = 0; i < vSTEdge.size(); ++i) {
            AX_ELEMENT* pzSEdge = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeSEdge(vSTEdge[i], &pzSEdge));
            vSEdge.push_back(pzSEdge);
            AX_ELEMENT* pzEnd = nullptr;
            AX_ELEMENT* pzNextStart = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[i], nullptr, &pzEnd));
            ASSERT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[(i + 1) % vSTEdge.size()], &pzNextStart, nullptr));
            EXPECT_NE(nullptr, pzEnd);
            EXPECT_EQ(pzEnd, pzNextStart);
        }
        EXPECT_EQ(pzF0, vSEdge[0]);
        EXPECT_EQ(pzF1, vSEdge[2]);
        for (size_t i : {size_t{1}, size_t{3}}) {
            int eGeom = 0;
            ASSERT_EQ(0, ax_GetSEdgeGeometryType(vSEdge[i], &eGeom));
            EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, eGeom);
        }
        // The first seed runs from P to Q, so the bridge at Q follows it at index 1. Finding the
        // old one there shows that it was used again and not doubled.
        if (pzOld != nullptr) {
            EXPECT_EQ(pzOld, vSEdge[1]);
        }
    }
}

// The seed is an empty SEdge without faces or ends, so the refusal has to come from the argument
// checks; the expected text names the argument that is missing.
TEST_F(OverlappedFilletsTest, RefusesMissingArguments)
{
    AX_ELEMENT* pzS = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pzS));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CreateSFaceOnOverlappedFilletSEdges(nullptr, pzS, pzS, nullptr); },
                                 "0 != pzBody"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CreateSFaceOnOverlappedFilletSEdges(m_pzBody, pzS, nullptr, nullptr); },
                                 "0 != pzSEdge1"));
}

// Past the end of the seeds the chains go on through the next touching
// pair: X follows the first seed, Y comes before the second, reversed, and
// the degenerate SEdge joining their far ends closes that end.
TEST_F(OverlappedFilletsTest, ChainsGrowThroughTheNextTouchingPair)
{
    const NextPair z = BuildNextPair(false);
    // The joining SEdge D is made by the setup and counts as old here.
    const size_t nSEdgeBefore = sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE).size();
    AX_ELEMENT* pzSFace = nullptr;
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateSFaceOnOverlappedFilletSEdges(m_pzBody, z.pzF0, z.pzF1, &pzSFace));
    }
    ASSERT_NE(nullptr, pzSFace);
    // Only the bridge at the seeds' other end is new.
    EXPECT_EQ(1u, sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE).size() - nSEdgeBefore);
    std::vector<AX_ELEMENT*> vSEdge;
    std::vector<int> vDir;
    ReadCycle(pzSFace, &vSEdge, &vDir);
    ASSERT_EQ(6u, vSEdge.size());
    // The sixth SEdge is the new bridge at P. The test has no handle to compare it with, so the
    // comparison stops after five.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.pzF0, z.pzX, z.pzD, z.pzY, z.pzF1}),
              std::vector<AX_ELEMENT*>(vSEdge.begin(), vSEdge.begin() + 5));
    // Followed by SVertices: the first seed P to Q, X from Q to R and D from R to S run forward; Y
    // from S to Q and the second seed from Q to P run backward, hence the two -1.
    EXPECT_EQ((std::vector<int>{1, 1, 1, -1, -1}), std::vector<int>(vDir.begin(), vDir.begin() + 5));
}

// Round a ring back to the seeds: one new degenerate SEdge along the ring
// closes it, and the seeds stand in the SLoop once each.
TEST_F(OverlappedFilletsTest, RingClosesOnOneNewDegenerateSEdge)
{
    const NextPair z = BuildNextPair(true);
    const size_t nSEdgeBefore = sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE).size();
    AX_ELEMENT* pzSFace = nullptr;
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateSFaceOnOverlappedFilletSEdges(m_pzBody, z.pzF0, z.pzF1, &pzSFace));
    }
    ASSERT_NE(nullptr, pzSFace);
    const std::vector<AX_ELEMENT*> vAll = sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE);
    ASSERT_EQ(1u, vAll.size() - nSEdgeBefore);
    std::vector<AX_ELEMENT*> vSEdge;
    std::vector<int> vDir;
    ReadCycle(pzSFace, &vSEdge, &vDir);
    // The setup makes four fillet SEdges and the call adds one, yet the SLoop has six STEdges, so
    // an SEdge stands in it twice. The counts at the end show that it is neither of the seeds.
    ASSERT_EQ(6u, vSEdge.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.pzF0, z.pzX}), std::vector<AX_ELEMENT*>(vSEdge.begin(), vSEdge.begin() + 2));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.pzY, z.pzF1}), std::vector<AX_ELEMENT*>(vSEdge.begin() + 3, vSEdge.begin() + 5));
    // The new SEdge lies between X and Y, where the walk turns from the first side to the second,
    // and is run forward there.
    EXPECT_EQ(1, vDir[2]);
    int eGeom = 0;
    ASSERT_EQ(0, ax_GetSEdgeGeometryType(vSEdge[2], &eGeom));
    EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, eGeom);
    EXPECT_EQ(1, std::count(vSEdge.begin(), vSEdge.end(), z.pzF0));
    EXPECT_EQ(1, std::count(vSEdge.begin(), vSEdge.end(), z.pzF1));
}
