// Filling of fillet work edges on the filleted box: the fillet face
// removed with work-edge marks, the hole is closed to the sharp box; the
// collector of work edges by their uses; what the run changes for itself
// is given back.
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace fillworktest {

const double F = 0.25;

int FreeEdges(AX_ELEMENT* pBody)
{
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(pBody, &n, &ap));
    void* pv = ap;
    ax_free(&pv);
    return n;
}

std::set<int32_t> Collected(AX_ELEMENT* pBody, unsigned char bExactlyOne)
{
    int n = -1;
    AX_ELEMENT** apEdge = nullptr;
    int32_t* aiId = nullptr;
    EXPECT_EQ(0, sp_CollectAllFreeWorkEdges(pBody, bExactlyOne, &n, &apEdge, &aiId));
    std::set<int32_t> s;
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        EXPECT_EQ(0, ax_getidx(apEdge[i], &iId));
        EXPECT_EQ(iId, aiId[i]);
        s.insert(iId);
    }
    EXPECT_EQ(static_cast<size_t>(n), s.size());  // each edge once
    void* pv = apEdge;
    ax_free(&pv);
    pv = aiId;
    ax_free(&pv);
    return s;
}

int HandlerCalls = 0;
int CallersHandler(int, AX_ELEMENT**)
{
    ++HandlerCalls;
    return 0;
}

class FillWorkEdgesTest : public rmtest::RemoveFacesFixture {
protected:
    AX_ELEMENT* Box()
    {
        m_pzBody = NewBody();
        return rmfillet::FilletedBoxBuilder(m_pzBody).Build(F);
    }
    std::vector<int32_t> IdsOfEdges(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &ap));
        std::vector<int32_t> v;
        for (int i = 0; i < n; ++i) {
            int32_t iId = 0;
            EXPECT_EQ(0, ax_getidx(ap[i], &iId));
            v.push_back(iId);
        }
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
};

// The fillet face goes with work-edge marks on its four edges; the filling
// closes the shell again with the volume of the sharp box, 2 x 1 x 1, and
// leaves no free edge.
TEST_F(FillWorkEdgesTest, FilletedBoxLessItsFilletIsTheSharpBox)
{
    AX_ELEMENT* pFillet = Box();
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.002, 5.0};
    EXPECT_NEAR(rmfillet::L - (1 - M_PI / 4) * F * F * rmfillet::L, FreshVolume(adMeshTol), 0.002);
    const std::vector<int32_t> viEdge = IdsOfEdges(pFillet);
    ASSERT_EQ(0, sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pFillet));
    ASSERT_EQ(4, FreeEdges(Body()));
    EXPECT_EQ(std::set<int32_t>(viEdge.begin(), viEdge.end()), Collected(Body(), 1));

    EXPECT_EQ(0, sp_FillFilletWorkEdgesInBody3(m_pzBody, 0.01, 1, 0, 0, 0));
    erClear();
    EXPECT_EQ(0, FreeEdges(Body()));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(rmfillet::L, FreshVolume(adMeshTol), 0.002 * rmfillet::L);
    EXPECT_TRUE(Collected(Body(), 0).empty());
}

// Exactly one use against at most one: a wire work edge is collected only
// by the second; a work edge used twice by neither.
TEST_F(FillWorkEdgesTest, CollectorTakesWorkEdgesByTheirUses)
{
    AX_ELEMENT* pFillet = Box();
    const std::vector<int32_t> viEdge = IdsOfEdges(pFillet);
    ASSERT_EQ(4u, viEdge.size());
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_CollectAllEdgeInFace(pFillet, &n, &ap));
    const std::vector<AX_ELEMENT*> vpEdge(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    AX_ELEMENT* pTwice = vpEdge[0];
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(pTwice, 1));
    EXPECT_TRUE(Collected(Body(), 1).empty());
    EXPECT_TRUE(Collected(Body(), 0).empty());
    for (AX_ELEMENT* p : vpEdge)
        ASSERT_EQ(0, sp_MarkFilletWorkEdge(p, 1));
    ASSERT_EQ(0, ax_delfac(0, pFillet));
    // A marked edge without faces: the two faces of the first edge gone.
    int nFace = 0;
    AX_ELEMENT** apFace = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllFace(pTwice, &nFace, &apFace));
    ASSERT_EQ(1, nFace);
    AX_ELEMENT* pOther = apFace[0];
    pv = apFace;
    ax_free(&pv);
    ASSERT_EQ(0, ax_delfac(0, pOther));
    const std::set<int32_t> siOne = Collected(Body(), 1);
    const std::set<int32_t> siAtMostOne = Collected(Body(), 0);
    EXPECT_EQ(3u, siOne.size());
    EXPECT_EQ(0u, siOne.count(viEdge[0]));
    EXPECT_EQ(std::set<int32_t>(viEdge.begin(), viEdge.end()), siAtMostOne);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_CollectAllFreeWorkEdges(m_pzBody, 1, nullptr, nullptr, nullptr));
}

// The run gives back the caller's remaining-free-edge handler and the
// fill-hole setting, also on a body without work edges, where it fills
// nothing.
TEST_F(FillWorkEdgesTest, CallersHandlerAndSettingAreGivenBack)
{
    Box();
    const int nFaceBefore = Count(AX_LIST_BODY_FACE);
    ASSERT_EQ(0, sp_SetFillHole(1));
    ASSERT_EQ(0, ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(CallersHandler));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_FillFilletWorkEdgesInBody3(m_pzBody, 0.01, 1, 0, 0, 0));
        erClear();
    }
    EXPECT_EQ(&CallersHandler, ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling());
    EXPECT_EQ(1, sp_GetFillHole());
    EXPECT_EQ(nFaceBefore, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, HandlerCalls);
    EXPECT_EQ(0, ax_RestoreFunctionToHandleRemainingFreeEdgesAfterFilling());
    EXPECT_EQ(0, sp_SetFillHole(0));
}

}  // namespace fillworktest
