/*
 * Checks the SFace functions on the S-brep of a cube, which the fixture builds anew for each test.
 * Within a test the steps build on one another, so their order matters, above all for deletions,
 * where the expected counts carry over from step to step. Results are compared as attribute counts
 * per kind, as arrays taken over with Take, or as a dump of the body that refused calls must leave
 * unchanged.
 */
#include "vuq_sbrep/ax_HandleSFace.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;

class SFaceTest : public sbreptest::SbrepFixture {
protected:
    void SetUp() override
    {
        // The base class holds the body and the cube on which the S-brep is built, so its set-up
        // comes first.
        SbrepFixture::SetUp();
        m_zSbrep = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    }
    // Counts over the whole body, so parts that no SFace links to are included; the deletion tests
    // depend on that.
    size_t Count(int eKind) const { return sbreptest::AttributesOfKind(m_pzBody, eKind).size(); }
    size_t SbrepAttributes() const
    {
        // Covers the same range of kinds that ax_ClearSbrepStructureInBody sweeps.
        size_t n = 0;
        for (int eKind = AX_SBREP_FIRST_KIND; eKind <= AX_SBREP_LAST_KIND; ++eKind)
            n += Count(eKind);
        return n;
    }
    // iFace runs from 0 to 5, in the order of the cube's face list.
    AX_ELEMENT* SFaceOf(int iFace) { return m_zSbrep.mapSFace[m_zCube.vFace[static_cast<size_t>(iFace)]]; }
    // Two faces of the cube that share an edge, and the shared edge.
    void AdjacentPair(int* piA, int* piB, AX_ELEMENT** ppzShared)
    {
        // Face 0 is always the first of the pair; the other faces are tried in turn until an edge
        // has uv-curves on both.
        for (int iB = 1; iB < 6; ++iB)
            for (AX_ELEMENT* pzEdge : m_zCube.vEdge) {
                std::set<AX_ELEMENT*> setFaces;
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
                    AX_ELEMENT* pzFace = nullptr;
                    ax_GetUvcFace(pzUvc, &pzFace);
                    setFaces.insert(pzFace);
                }
                if (setFaces.count(m_zCube.vFace[0]) != 0 && setFaces.count(m_zCube.vFace[static_cast<size_t>(iB)]) != 0) {
                    *piA = 0;
                    *piB = iB;
                    *ppzShared = pzEdge;
                    return;
                }
            }
        // FAIL leaves only this helper, not the test, so the caller has to check the shared edge
        // itself.
        FAIL() << "no adjacent faces";
    }
    // The sizes tell how long each inner array is, so an and aapz have to come from the same call.
    static std::vector<std::vector<AX_ELEMENT*>> Groups(int n, int* an, AX_ELEMENT*** aapz)
    {
        std::vector<std::vector<AX_ELEMENT*>> vv;
        const std::vector<int> vn = Take(n, an);
        std::vector<AX_ELEMENT**> vpz = Take(n, aapz);
        for (size_t i = 0; i < vpz.size(); ++i)
            vv.push_back(Take(vn[i], vpz[i]));
        return vv;
    }
    sbreptest::BoxSbrep m_zSbrep;
};

// The box's S-brep built through the interface holds together: counts,
// two STEdges per SEdge on different SFaces, consecutive STEdges meeting
// at one SVertex whose vertex is where the uv-curves meet.
TEST_F(SFaceTest, TheSbrepOfABoxHoldsTogether)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSFace(m_pzBody, &n, nullptr));
    EXPECT_EQ(6, n);
    ASSERT_EQ(0, ax_GetBodyAllSEdge(m_pzBody, &n, nullptr));
    EXPECT_EQ(12, n);
    ASSERT_EQ(0, ax_GetBodyAllSVertex(m_pzBody, &n, nullptr));
    EXPECT_EQ(8, n);
    ASSERT_EQ(0, ax_GetBodyAllSLoop(m_pzBody, &n, nullptr));
    EXPECT_EQ(6, n);
    // Six SFaces with four STEdges each make 24, which is also two for each of the 12 SEdges. The
    // 24 STVertices are the two ends of each SEdge.
    EXPECT_EQ(24u, Count(AX_STEDGE));
    EXPECT_EQ(24u, Count(AX_STVERTEX));
    ASSERT_EQ(0, ax_GetShellAllSFace(m_zCube.vShell[0], &n, &apz));
    EXPECT_EQ(6u, Take(n, apz).size());

    for (AX_ELEMENT* pzSFace : m_zSbrep.vSFace) {
        std::vector<AX_ELEMENT*> vSTEdge;
        ASSERT_EQ(0, ax_CollectAllSTEdgeInSFace(pzSFace, &n, &apz));
        vSTEdge = Take(n, apz);
        ASSERT_EQ(4u, vSTEdge.size());
        for (size_t i = 0; i < vSTEdge.size(); ++i) {
            AX_ELEMENT* pzThis = vSTEdge[i];
            // The modulo joins the last STEdge to the first: for i = 3 the next index is 0, so the
            // closing corner is checked too.
            AX_ELEMENT* pzNext = vSTEdge[(i + 1) % vSTEdge.size()];
            AX_ELEMENT* pzEndOfThis = nullptr;
            AX_ELEMENT* pzStartOfNext = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeSVertices(pzThis, nullptr, &pzEndOfThis));
            ASSERT_EQ(0, ax_GetSTEdgeSVertices(pzNext, &pzStartOfNext, nullptr));
            EXPECT_EQ(pzEndOfThis, pzStartOfNext);
            AX_ELEMENT* pzVertex = nullptr;
            AX_ELEMENT* pzBrepEnd = nullptr;
            // The vertex is reached in two ways, through the SVertex and through the uv-curves:
            // end 2 of this STEdge and end 1 of the next must give the same one.
            ASSERT_EQ(0, ax_GetSVertexVertex(pzEndOfThis, &pzVertex));
            ASSERT_EQ(0, ax_GetSTEdgeTerminalVertex(pzThis, 2, &pzBrepEnd));
            EXPECT_EQ(pzVertex, pzBrepEnd);
            ASSERT_EQ(0, ax_GetSTEdgeTerminalVertex(pzNext, 1, &pzBrepEnd));
            EXPECT_EQ(pzVertex, pzBrepEnd);
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzPartnerSFace = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeNeighborSFace(pzThis, &pzPartner, &pzPartnerSFace));
            ASSERT_NE(nullptr, pzPartner);
            // No face of a cube borders itself, unlike the side of a cylinder at its seam.
            EXPECT_NE(pzSFace, pzPartnerSFace);
            int eDir = 0, ePartnerDir = 0;
            ASSERT_EQ(0, ax_GetSTEdgeDirection(pzThis, &eDir));
            ASSERT_EQ(0, ax_GetSTEdgeDirection(pzPartner, &ePartnerDir));
            EXPECT_EQ(-eDir, ePartnerDir) << "a closed shell uses each edge both ways";
        }
        ASSERT_EQ(0, ax_GetSFaceAllConnectedSFaces(pzSFace, &n, nullptr));
        EXPECT_EQ(4, n);
    }
    for (AX_ELEMENT* pzFace : m_zCube.vFace) {
        AX_ELEMENT* pzSFace = nullptr;
        int eSense = 0;
        ASSERT_EQ(0, ax_GetFaceSFace2(pzFace, &pzSFace, &eSense));
        EXPECT_EQ(m_zSbrep.mapSFace[pzFace], pzSFace);
        EXPECT_EQ(1, eSense);
    }
}

// Walking around a corner: the partner of the previous STEdge starts
// where the STEdge starts.
TEST_F(SFaceTest, AStepAroundTheCornerPoint)
{
    AX_ELEMENT* pzSFace = SFaceOf(2);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CollectAllSTEdgeInSFace(pzSFace, &n, &apz));
    const std::vector<AX_ELEMENT*> vSTEdge = Take(n, apz);
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        AX_ELEMENT* pzSEdge = nullptr;
        AX_ELEMENT* pzNeighbor = nullptr;
        AX_ELEMENT* pzPartner = nullptr;
        int eEnd = 0;
        // End 1 asks for the step about the start of the STEdge, so the neighbour has to be the
        // previous STEdge of the SLoop.
        ASSERT_EQ(0, ax_GetNextSTEdgePairAroundPsudoSVertex(pzSTEdge, 1, &pzSEdge, &pzNeighbor, &pzPartner, &eEnd));
        AX_ELEMENT* pzPrev = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgePrevInSLoop(pzSTEdge, 0, &pzPrev));
        EXPECT_EQ(pzPrev, pzNeighbor);
        EXPECT_EQ(AX_CON_START, eEnd);
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzPartnerStart = nullptr;
        // The previous STEdge ends at the corner and its partner runs the other way, so the
        // partner starts there.
        ASSERT_EQ(0, ax_GetSTEdgeSVertices(pzSTEdge, &pzStart, nullptr));
        ASSERT_EQ(0, ax_GetSTEdgeSVertices(pzPartner, &pzPartnerStart, nullptr));
        EXPECT_EQ(pzStart, pzPartnerStart);
        AX_ELEMENT* pzPartnerSEdge = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgeSEdge(pzPartner, &pzPartnerSEdge));
        EXPECT_EQ(pzPartnerSEdge, pzSEdge);
        // At the other end only the reported end is checked; the remaining outputs are left out.
        ASSERT_EQ(0, ax_GetNextSTEdgePairAroundPsudoSVertex(pzSTEdge, 2, nullptr, nullptr, nullptr, &eEnd));
        EXPECT_EQ(AX_CON_END, eEnd);
    }
}

// Groups go through given SFaces only; boundary loops follow the SLoops
// and turn at inner SEdges into the next SFace; a repeated SFace counts
// once.
TEST_F(SFaceTest, GroupsAndBoundaryLoops)
{
    int iA = -1, iB = -1;
    AX_ELEMENT* pzShared = nullptr;
    AdjacentPair(&iA, &iB, &pzShared);
    ASSERT_NE(nullptr, pzShared);
    AX_ELEMENT* pzSharedSEdge = m_zSbrep.mapSEdge[pzShared];
    // The face opposite to face iA shares no edge with it.
    int iOpposite = -1;
    // Face 0 has four neighbours and is not its own, so among the faces 1 to 5 one is missing from
    // the list: the opposite one.
    for (int i = 1; i < 6 && iOpposite < 0; ++i) {
        int nNear = 0;
        AX_ELEMENT** apzNear = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllConnectedSFaces(SFaceOf(iA), &nNear, &apzNear));
        const std::vector<AX_ELEMENT*> vNear = Take(nNear, apzNear);
        if (std::find(vNear.begin(), vNear.end(), SFaceOf(i)) == vNear.end())
            iOpposite = i;
    }
    ASSERT_GT(iOpposite, 0);

    int n = -1;
    int* an = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    ASSERT_EQ(0, ax_ClassifySFacesIntoConnectedSFaces(6, m_zSbrep.vSFace.data(), &n, &an, &aapz));
    auto vv = Groups(n, an, aapz);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(6u, vv[0].size());
    // The faces that would connect these two are not given, so two groups of one are expected. The
    // order given differs from what is tested: the groups must come by id, and the repeat must
    // vanish.
    AX_ELEMENT* const apzApart[3] = {SFaceOf(iOpposite), SFaceOf(iA), SFaceOf(iA)};
    ASSERT_EQ(0, ax_ClassifySFacesIntoConnectedSFaces(3, apzApart, &n, &an, &aapz));
    vv = Groups(n, an, aapz);
    ASSERT_EQ(2u, vv.size());
    EXPECT_EQ(1u, vv[0].size());
    EXPECT_EQ(1u, vv[1].size());
    EXPECT_LT(sbreptest::AttrId(vv[0][0]), sbreptest::AttrId(vv[1][0]));
    EXPECT_TRUE(Fails([&] { return ax_ClassifySFacesIntoConnectedSFaces(3, apzApart, nullptr, nullptr, nullptr); },
                      "NULL Output"));

    // One SFace: its SLoop.
    AX_ELEMENT* const apzOne[2] = {SFaceOf(iA), SFaceOf(iA)};
    // Given once or twice, the SFace must yield the same loop of four SEdges.
    for (int nGiven : {1, 2}) {
        SCOPED_TRACE(nGiven);
        ASSERT_EQ(0, ax_GetBoundaySEdgeLoopsOfConnectedSFaces(nGiven, apzOne, &n, &an, &aapz));
        vv = Groups(n, an, aapz);
        ASSERT_EQ(1u, vv.size());
        ASSERT_EQ(4u, vv[0].size());
        int nSEdge = 0;
        AX_ELEMENT** apzSEdge = nullptr;
        // The collected SEdges come in id order, so entry 0 is the smallest, where the walk has to
        // start.
        ASSERT_EQ(0, ax_CollectAllSEdgeInSFaces(1, apzOne, &nSEdge, &apzSEdge));
        EXPECT_EQ(Take(nSEdge, apzSEdge)[0], vv[0][0]) << "the smallest id first";
    }
    // Two neighbours: one loop of six around both, without the shared SEdge.
    AX_ELEMENT* const apzTwo[2] = {SFaceOf(iA), SFaceOf(iB)};
    // Of the 4 + 4 STEdges two belong to the shared SEdge, which leaves six on the boundary.
    ASSERT_EQ(0, ax_GetBoundaySEdgeLoopsOfConnectedSFaces(2, apzTwo, &n, &an, &aapz));
    vv = Groups(n, an, aapz);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(6u, vv[0].size());
    EXPECT_EQ(0, std::count(vv[0].begin(), vv[0].end(), pzSharedSEdge));
    EXPECT_EQ(6u, std::set<AX_ELEMENT*>(vv[0].begin(), vv[0].end()).size());
    for (size_t i = 0; i < vv[0].size(); ++i) {
        // Consecutive boundary SEdges share an SVertex.
        AX_ELEMENT* apzEnds[2][2] = {};
        ASSERT_EQ(0, ax_GetSEdgeSVertices(vv[0][i], &apzEnds[0][0], &apzEnds[0][1]));
        ASSERT_EQ(0, ax_GetSEdgeSVertices(vv[0][(i + 1) % 6], &apzEnds[1][0], &apzEnds[1][1]));
        // An SEdge has a direction of its own that need not match the walk, so the common SVertex
        // may be either end of either SEdge.
        const std::set<AX_ELEMENT*> set0{apzEnds[0][0], apzEnds[0][1]};
        EXPECT_TRUE(set0.count(apzEnds[1][0]) != 0 || set0.count(apzEnds[1][1]) != 0) << i;
    }
    int nSEdge = 0;
    ASSERT_EQ(0, ax_CollectAllSEdgeInSFaces(2, apzTwo, &nSEdge, nullptr));
    // 4 + 4 with the shared SEdge counted once.
    EXPECT_EQ(7, nSEdge);
    // The whole closed shell has no boundary.
    ASSERT_EQ(0, ax_GetBoundaySEdgeLoopsOfConnectedSFaces(6, m_zSbrep.vSFace.data(), &n, nullptr, nullptr));
    // Each SEdge has both its STEdges in the region, so none is left as boundary.
    EXPECT_EQ(0, n);
}

// Deleting an SEdge takes its STVertices and STEdges; with every keep flag
// clear an emptied SLoop takes its SFace, and unused SEdges and SVertices
// go with them.
TEST_F(SFaceTest, DeletionsCascade)
{
    AX_ELEMENT* pzSEdge = m_zSbrep.mapSEdge[m_zCube.vEdge[0]];
    // With all keep flags set only the SEdge, its two STEdges and its two STVertices go: 12, 24
    // and 24 become 11, 22 and 22.
    ASSERT_EQ(0, ax_DeleteSEdge(1, 1, 1, 1, &pzSEdge));
    EXPECT_EQ(nullptr, pzSEdge);
    EXPECT_EQ(11u, Count(AX_SEDGE));
    EXPECT_EQ(22u, Count(AX_STEDGE));
    EXPECT_EQ(22u, Count(AX_STVERTEX));
    EXPECT_EQ(8u, Count(AX_SVERTEX));
    // One SGeometry for each of the 6 SFaces, 12 SEdges and 8 SVertices, the deleted SEdge's still
    // among them.
    EXPECT_EQ(6u + 12u + 8u, Count(AX_SGEOMETRY)) << "the SGeometry kept, held by nobody";
    EXPECT_EQ(6u, Count(AX_SLOOP));

    // A loop of one STEdge of an SEdge used nowhere else.
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
    ASSERT_EQ(0, ax_UpdateSFaceDegenerate(pzSFace));
    AX_ELEMENT* pzSLoop = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
    AX_ELEMENT* pzLone = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzLone));
    ASSERT_EQ(0, ax_UpdateSEdgeDegenerated(pzLone));
    AX_ELEMENT* pzSVertex = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzSVertex));
    // Both ends at one SVertex that nothing else uses, so the cascade has to take the SVertex as
    // well.
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzLone, pzSVertex));
    ASSERT_EQ(0, ax_SetSEdgeEndSVertex(pzLone, pzSVertex));
    AX_ELEMENT* pzSTEdge = nullptr;
    ASSERT_EQ(0, ax_AddSLoopSEdge(pzSLoop, pzLone, 1, &pzSTEdge));
    // Counted after the new SFace and the new SEdge got an SGeometry each; the deletion below
    // removes just one of the two.
    const size_t nGeomBefore = Count(AX_SGEOMETRY);
    ASSERT_EQ(0, ax_DeleteSTEdge(0, 0, 0, 0, &pzSTEdge));
    // The extra SFace, SLoop, SEdge and SVertex are gone, and the counts are those from before
    // they were made.
    EXPECT_EQ(6u, Count(AX_SFACE));
    EXPECT_EQ(6u, Count(AX_SLOOP));
    EXPECT_EQ(11u, Count(AX_SEDGE));
    EXPECT_EQ(8u, Count(AX_SVERTEX));
    EXPECT_EQ(nGeomBefore - 1, Count(AX_SGEOMETRY)) << "the SFace's kept, the SEdge's gone";

    // An SLoop deleted with its SEdges kept; an SFace with them.
    AX_ELEMENT* pzLoop0 = nullptr;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(SFaceOf(0), &n, &apz));
        pzLoop0 = Take(n, apz)[0];
    }
    // The flags keep the SFace and the SEdges, so SFace 0 stays on the body although its only
    // SLoop is gone.
    ASSERT_EQ(0, ax_DeleteSLoop(1, 1, &pzLoop0));
    EXPECT_EQ(6u, Count(AX_SFACE));
    EXPECT_EQ(11u, Count(AX_SEDGE));
    AX_ELEMENT* pzFace1 = SFaceOf(1);
    ASSERT_EQ(0, ax_DeleteSFace(0, 0, &pzFace1));
    EXPECT_EQ(nullptr, pzFace1);
    EXPECT_EQ(5u, Count(AX_SFACE));
    // The handle is null after the first deletion, so this call has nothing to do and still
    // succeeds.
    EXPECT_EQ(0, ax_DeleteSFace(0, 0, &pzFace1));
}

// Clearing leaves no attribute of the seven kinds, also those no face
// reaches; the fillet attributes go only when asked.
TEST_F(SFaceTest, ClearingLeavesNoSbrep)
{
    // The loose SEdge and the degenerated SFace below cannot be reached from a face, so clearing
    // by shell has to leave both.
    AX_ELEMENT* pzLoose = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzLoose));
    AX_ELEMENT* pzDegen = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzDegen));
    ASSERT_EQ(0, ax_UpdateSFaceDegenerate(pzDegen));
    AX_ELEMENT* pzFillet = nullptr;
    // 501 is AX_ATTR_FILLET, which is local to ax_HandleSFace.cpp and therefore written here as a
    // number.
    ASSERT_EQ(0, ax_CreateAttribute(900, 501, m_pzBody, &pzFillet));
    ASSERT_EQ(0, ax_ClearSbrepStructureInShell(m_zCube.vShell[0]));
    EXPECT_EQ(1u, Count(AX_SFACE)) << "the degenerate SFace is reached from no face";
    // The one left is the loose SEdge; the cube's twelve lost their STEdges with the SFaces and
    // went too.
    EXPECT_EQ(1u, Count(AX_SEDGE));
    EXPECT_EQ(0u, Count(AX_SVERTEX));
    ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 0));
    // The sweep by kind takes both leftovers, while the 501 attribute stays because fFillet is 0.
    EXPECT_EQ(0u, SbrepAttributes());
    EXPECT_EQ(1u, Count(501));

    // The second round needs a new S-brep, but the 501 attribute is still there from the first.
    m_zSbrep = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1));
    EXPECT_EQ(0u, SbrepAttributes());
    EXPECT_EQ(0u, Count(501));
}

// Faces and geometry of SFaces; refused updates keep the old geometry.
TEST_F(SFaceTest, FacesAndGeometry)
{
    AX_ELEMENT* pzSFace = SFaceOf(3);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCube.vFace[3]}, Take(n, apz));
    int bDegen = -1;
    ASSERT_EQ(0, ax_IsSFaceDegenerated(pzSFace, &bDegen));
    EXPECT_EQ(0, bDegen);

    const std::string strBefore = DumpSbrep(m_pzBody);
    // The second entry is an edge, not a face: the array must be refused with a count of 2 and is
    // valid with a count of 1.
    AX_ELEMENT* const apzFace[2] = {m_zCube.vFace[3], m_zCube.vEdge[0]};
    const int aeDir[2] = {1, 1};
    const int aeBad[1] = {2};
    AX_ELEMENT* pzForeign = nullptr;
    // Made on another body, so it does not show up in the dump taken above.
    ASSERT_EQ(0, ax_CreateEmptySGeometry(AddBody(2), AX_SGEOM_TYPE_FACE, &pzForeign));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSFaceBrep(pzSFace, 2, apzFace, aeDir); }, "eType == eWantedType"));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSFaceBrep(pzSFace, 1, apzFace, aeBad); }, "invalid direction"));
    EXPECT_TRUE(Fails([&] { return ax_SetSFaceSGeometry(pzSFace, pzForeign); },
                      "pzBody == Util::GetSbrepBody( pzSGeometry, AX_SGEOMETRY )"));
    EXPECT_TRUE(Fails([&] { return ax_GetSFaceAllFace(pzSFace, nullptr, nullptr, nullptr); }, "pnFace != 0"));
    // None of the refused calls may have changed the body, not even by a half-built SGeometry left
    // behind.
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));

    // A face of two SFaces has no one SFace.
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSecond));
    ASSERT_EQ(0, ax_UpdateSFaceBrep(pzSecond, 1, apzFace, aeDir));
    // Starts out non-null to show that the look-up nulls its output when it finds no single SFace.
    AX_ELEMENT* pzOne = pzSecond;
    EXPECT_EQ(-1, ax_GetFaceSFace(m_zCube.vFace[3], &pzOne));
    EXPECT_EQ(nullptr, pzOne);
    EXPECT_EQ(-1, ax_GetFaceSFace2(m_zCube.vFace[3], nullptr, nullptr));

    ASSERT_EQ(0, ax_UpdateSFaceDegenerate(pzSecond));
    ASSERT_EQ(0, ax_IsSFaceDegenerated(pzSecond, &bDegen));
    EXPECT_EQ(1, bDegen);
    ASSERT_EQ(0, ax_GetSFaceAllFace(pzSecond, &n, &apz, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    // With the second SFace degenerated, one SFace lists the face again and the look-up succeeds.
    ASSERT_EQ(0, ax_GetFaceSFace2(m_zCube.vFace[3], nullptr, nullptr));

    AX_ELEMENT* pzEdgeGeom = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySGeometry(m_pzBody, AX_SGEOM_TYPE_EDGE, &pzEdgeGeom));
    // Linking compares only the bodies, so the edge-type SGeometry is accepted and the error
    // appears when the faces are read.
    ASSERT_EQ(0, ax_SetSFaceSGeometry(pzSecond, pzEdgeGeom));
    EXPECT_TRUE(Fails([&] { return ax_GetSFaceAllFace(pzSecond, &n, nullptr, nullptr); },
                      "eType == AX_SGEOM_TYPE_DEGENERATED"));
}

} // namespace
