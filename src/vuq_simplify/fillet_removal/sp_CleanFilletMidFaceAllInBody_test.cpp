// Crack cleaning at fillet mid faces and along work-edge loops: on bodies
// without cracks nothing changes and nothing stray stays; the edge at a
// crack's mouth is found in the neighbour face; edges too far apart are not
// merged.
#include "vuq_simplify/fillet_removal/sp_CleanFilletMidFaceAllInBody.h"
#include "vuq_simplify/fillet_removal/sp_CleanMidFaceOfWorkEdgeLoopInBody.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double F = 0.25;

std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

int FreeEdges(AX_ELEMENT* pzBody)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(pzBody, &n, &apz));
    void* pv = apz;
    ax_free(&pv);
    return n;
}

class CrackCleaningTest : public rmtest::RemoveFacesFixture {
protected:
    // A cuboid of the given size; its top face.
    AX_ELEMENT* Cuboid(double a)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {a, 0, 0}, v[3] = {0, a, 0}, n[3] = {0, 0, a};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        EXPECT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        EXPECT_EQ(0, ax_GetTol(m_adTol));
        return pzTop;
    }
    int Count(int iList) { return static_cast<int>(axtest::BrepListOf(Body(), iList).size()); }
    QrvErrorLogScope m_zLog;
};

// A box has no crack: both body passes, with and without new-mid-face
// marks around, leave every face, edge and the volume as they were.
TEST_F(CrackCleaningTest, BodyWithoutCracksStaysAsItWas)
{
    for (const bool bMarkTop : {false, true}) {
        AX_ELEMENT* pzTop = Cuboid(1.0);
        if (bMarkTop) {
            ASSERT_EQ(0, sp_MarkFilletNewMidFace(pzTop));
        }
        const int nFace = Count(AX_LIST_BODY_FACE), nEdge = Count(AX_LIST_BODY_EDGE);
        EXPECT_EQ(0, sp_CleanFilletMidFaceAllInBody(m_pzBody, 0.01, 30.0)) << bMarkTop;
        EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
        const double adMeshTol[2] = {0.001, 5.0};
        EXPECT_NEAR(1.0, FreshVolume(adMeshTol), 1e-9);
    }
    EXPECT_EQ(1, sp_CleanFilletMidFaceAllInBody(nullptr, 0.01, 30.0));
}

// The related edge of an outer UV curve is the edge of the neighbour face
// that leaves the mouth vertex: on a cube it shares that vertex, lies on
// the neighbour face and not on the UV curve's own face.
TEST_F(CrackCleaningTest, RelatedEdgeLeavesTheMouthVertexInTheNeighbourFace)
{
    AX_ELEMENT* pzTop = Cuboid(1.0);
    for (AX_ELEMENT* pzEdge : EdgesOf(pzTop)) {
        int n = 0;
        AX_ELEMENT** apzUvc = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &n, &apzUvc));
        std::vector<AX_ELEMENT*> vUvc(apzUvc, apzUvc + n);
        void* pv = apzUvc;
        ax_free(&pv);
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT *pzOwn = nullptr, *pzReal = nullptr, *pzOther = nullptr;
            ASSERT_EQ(0, ax_GetUvcFace(pzUvc, &pzOwn));
            ASSERT_EQ(0, st_GetNextRealUvcInEdge(pzUvc, &pzReal));
            ASSERT_NE(pzUvc, pzReal);
            ASSERT_EQ(0, ax_GetUvcFace(pzReal, &pzOther));
            AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
            ASSERT_EQ(0, ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr));
            for (int iHalf = 0; iHalf < 2; ++iHalf) {
                AX_ELEMENT* pzRelated = nullptr;
                ASSERT_EQ(0, st_GetRelatedEdgeInPairEdge(pzUvc, iHalf, nullptr, &pzRelated));
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                ASSERT_EQ(0, ax_GetEdgeVertices(pzRelated, &pzS, &pzE));
                AX_ELEMENT* const pzMouth = iHalf == 0 ? pzLast : pzFirst;
                EXPECT_TRUE(pzS == pzMouth || pzE == pzMouth);
                EXPECT_NE(pzEdge, pzRelated);
                const std::vector<AX_ELEMENT*> vFace = FacesOf(pzRelated);
                EXPECT_NE(vFace.end(), std::find(vFace.begin(), vFace.end(), pzOther));
                EXPECT_EQ(vFace.end(), std::find(vFace.begin(), vFace.end(), pzOwn));
            }
            // A vertex of neither end of the neighbour is refused.
            AX_ELEMENT* pzRelated = nullptr;
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            AX_ELEMENT* pzFar = nullptr;
            for (AX_ELEMENT* pz : EdgesOf(pzTop)) {
                ASSERT_EQ(0, ax_GetEdgeVertices(pz, &pzS, &pzE));
                if (pzS != pzFirst && pzS != pzLast)
                    pzFar = pzS;
            }
            ASSERT_NE(nullptr, pzFar);
            EXPECT_EQ(24, st_GetRelatedEdgeInPairEdge(pzUvc, 0, pzFar, &pzRelated));
        }
    }
    erClear();
}

// Related edges whose ends lie further apart than the crack-width limit are
// left alone (-1 with the hand-worked distance); edges without a common
// vertex are refused with 13. Neither changes the body.
TEST_F(CrackCleaningTest, EdgesTooFarApartOrDisjointAreNotMerged)
{
    AX_ELEMENT* pzTop = Cuboid(10.0);
    const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pzTop);
    ASSERT_EQ(4u, vEdge.size());
    AX_ELEMENT *pzS0 = nullptr, *pzE0 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(vEdge[0], &pzS0, &pzE0));
    AX_ELEMENT *pzAdjacent = nullptr, *pzOpposite = nullptr;
    for (size_t i = 1; i < vEdge.size(); ++i) {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(vEdge[i], &pzS, &pzE));
        const bool bShares = pzS == pzS0 || pzS == pzE0 || pzE == pzS0 || pzE == pzE0;
        (bShares ? pzAdjacent : pzOpposite) = vEdge[i];
    }
    ASSERT_NE(nullptr, pzAdjacent);
    ASSERT_NE(nullptr, pzOpposite);
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzB;
        int iExpected;
        double dDist;
    } const aCase[] = {
        {"perpendicular 10 apart", pzAdjacent, -1, 10.0 * std::sqrt(2.0)},
        {"no common vertex", pzOpposite, 13, -7.0},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pzB = c.pzB;
        AX_ELEMENT* pzResult = nullptr;
        double dDist = -7.0;
        EXPECT_EQ(c.iExpected, st_MergeEdgesWithBreaking(m_adTol, 0.01, vEdge[0], &pzB, pzTop, &dDist, &pzResult))
            << c.acName;
        EXPECT_NEAR(c.dDist, dDist, 1e-9) << c.acName;
        EXPECT_EQ(c.pzB, pzB) << c.acName;
        EXPECT_EQ(nullptr, pzResult) << c.acName;
        EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE)) << c.acName;
    }
    erClear();
}

// A temporary loop along a face's boundary finds no crack on a box (its
// neighbours are no new mid faces) and changes nothing.
TEST_F(CrackCleaningTest, TemporaryLoopOnABoxHasNoCrack)
{
    AX_ELEMENT* pzTop = Cuboid(1.0);
    std::vector<AX_ELEMENT*> vEdge = EdgesOf(pzTop);
    AX_ELEMENT* pzLoop = nullptr;
    int bOpen = 1;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), &pzLoop, &bOpen));
    ASSERT_EQ(0, bOpen);
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    for (int iMode : {0, 1}) {
        EXPECT_EQ(0, sp_CleanMidFaceCrackInTemporaryLoop(pzLoop, 0.01, 30.0, iMode));
    }
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, rmtest::FacelessLoops(Body()));
    EXPECT_EQ(1, sp_CleanMidFaceCrackInTemporaryLoop(nullptr, 0.01, 30.0, 0));
    erClear();
}

// The fillet of the filleted box removed with work-edge marks: the loop
// cleaning over the four free work edges leaves no temporary loop and
// removes no used edge, and the filling afterwards still gives the sharp
// box.
TEST_F(CrackCleaningTest, WorkEdgeLoopCleaningLeavesTheHoleFillable)
{
    m_pzBody = NewBody();
    AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(F);
    ASSERT_EQ(0, sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzFillet));
    ASSERT_EQ(4, FreeEdges(Body()));
    EXPECT_EQ(0, sp_CleanMidFaceOfWorkEdgeLoopInBody(m_pzBody, 0.01, 30.0));
    EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
    EXPECT_EQ(4, FreeEdges(Body()));
    EXPECT_EQ(0, sp_FillFilletWorkEdgesInBody3(m_pzBody, 0.01, 1, 0, 0, 0));
    erClear();
    EXPECT_EQ(0, FreeEdges(Body()));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.002, 5.0};
    EXPECT_NEAR(rmfillet::L, FreshVolume(adMeshTol), 0.002 * rmfillet::L);
}

// A closed chain: every edge becomes a work edge and the temporary loop
// made for it goes again. An open chain is no loop: nothing is marked.
TEST_F(CrackCleaningTest, ClosedChainIsMarkedAndItsTemporaryLoopRemoved)
{
    struct Case {
        const char* acName;
        size_t nDrop;
        int nMarked;
    } const aCase[] = {{"closed", 0, 4}, {"open", 1, 0}};
    for (const Case& c : aCase) {
        AX_ELEMENT* pzTop = Cuboid(1.0);
        std::vector<AX_ELEMENT*> vEdge = EdgesOf(pzTop);
        vEdge.resize(vEdge.size() - c.nDrop);
        EXPECT_EQ(0, st_CleanMidFacesRelatedToEdges(m_adTol, 0.01, 30.0, 0, 0, static_cast<int>(vEdge.size()),
                                                    vEdge.data()))
            << c.acName;
        EXPECT_EQ(0, rmtest::FacelessLoops(Body())) << c.acName;
        int nMarked = 0;
        for (AX_ELEMENT* pzEdge : EdgesOf(pzTop)) {
            int bWork = 0;
            ASSERT_EQ(0, sp_IsFilletWorkEdge(pzEdge, &bWork));
            nMarked += bWork;
        }
        EXPECT_EQ(c.nMarked, nMarked) << c.acName;
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody)) << c.acName;
    }
    erClear();
}

// A narrow V-shaped slit in the top of a cube between the face that stays
// (tile 0) and the faces beside its mouth (tiles 1 and 2): the two slit
// edges of tile 0 meet at an acute tip, the mouth is 0.1 wide. With one new
// mid face beside it (first pass) or two (second pass) the body pass closes
// it: no free edge stays and the shell is closed again. Without a new mid
// face, or with a crack-width limit below the mouth, it is no crack.
TEST_F(CrackCleaningTest, SlitBetweenAFaceAndANewMidFaceIsClosed)
{
    struct Case {
        const char* acName;
        std::vector<size_t> vMid;
        double dWidthLimit;
        int nFreeAfter;
    } const aCase[] = {
        {"one new mid face", {2}, 2.5, 0},
        {"two new mid faces", {1, 2}, 2.5, 0},
        {"no new mid face", {}, 2.5, 4},
        {"mouth wider than the limit", {2}, 0.05, 4},
    };
    const double dSaved = sp_GetFilletWorkingLength();
    for (const Case& c : aCase) {
        const degentest::TiledTopBox z = Tiled({
            {{{0, 0}, {1, 0}, {1, 0.8}, {0.55, 0.8}, {0.5, 0.5}, {0.45, 0.8}, {0, 0.8}}, {}},
            {{{0, 0.8}, {0.45, 0.8}, {0.5, 0.8}, {0.5, 1}, {0, 1}}, {}},
            {{{0.5, 0.8}, {0.55, 0.8}, {1, 0.8}, {1, 1}, {0.5, 1}}, {}},
        });
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        for (size_t i : c.vMid) {
            ASSERT_EQ(0, sp_MarkFilletNewMidFace(z.vTile.at(i)));
        }
        ASSERT_EQ(4, FreeEdges(Body()));
        sp_SetFilletWorkingLength(c.dWidthLimit);
        EXPECT_EQ(0, sp_CleanFilletMidFaceAllInBody(m_pzBody, 0.01, 30.0)) << c.acName;
        sp_SetFilletWorkingLength(dSaved);
        erClear();
        EXPECT_EQ(c.nFreeAfter, FreeEdges(Body())) << c.acName;
        if (c.nFreeAfter == 0) {
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody)) << c.acName;
            // Every face stays in its plane: the unit cube's volume.
            const double adMeshTol[2] = {0.001, 5.0};
            EXPECT_NEAR(1.0, FreshVolume(adMeshTol), 1e-6) << c.acName;
        }
        EXPECT_EQ(0, rmtest::FacelessLoops(Body())) << c.acName;
    }
}

} // namespace
