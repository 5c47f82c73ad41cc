#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyDisplayedEdgeAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyEdgeIgnoringDisplayedFlagAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckFullBndFlagAll.h"
#include "vuq_list/ax_ListAccess.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class EdgeDisplayTest : public HealStepFixture {
protected:
    static void SetShown(AX_ELEMENT* pzEdge, int iShown)
    {
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, 1, iShown));
    }
    static int Flag(AX_ELEMENT* pzUvc)
    {
        int i = -99;
        EXPECT_EQ(0, ax_GetUvcBndFlag(pzUvc, &i));
        return i;
    }
};

// The shown edges between two faces are copied, a hidden one only when
// the display flag is ignored.
TEST_F(EdgeDisplayTest, ShownEdgesAreCopied)
{
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
        SetShown(pzEdge, 1);
    SetShown(m_zCube.vEdge[0], 0);
    EXPECT_EQ(0, ax_CopyDisplayedEdgeInBody(Body()));
    EXPECT_EQ(23, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, ax_CopyEdgeIgnoringDisplayedFlagAll());
    // The snapshot holds the 23 edges; the copies made before have no UV
    // curves and are free edges.
    EXPECT_EQ(35, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_CopyDisplayedEdgeInBody(nullptr));
    TakeErrors();
}

// Free edges are never copied; an edge used only by a full-boundary face
// the kernel made is not copied either, one used by an ordinary face is.
TEST_F(EdgeDisplayTest, FreeEdgesAndKernelBoundaryFacesAreLeft)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = AddCube(zBuilder, {0, 0, 0}, 1.0, BREP_CUBE_BOTTOM);
    AX_ELEMENT* a = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({6, 0, 0});
    zBuilder.AddLineEdge(a, b);
    const int nBefore = BrepCount(pzBody, AX_LIST_BODY_EDGE);
    ASSERT_EQ(0, ax_SetFaceCreateStatus(z.vFace[0], 4));
    EXPECT_EQ(0, ax_CopyEdgeIgnoringDisplayedFlagInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_EQ(nBefore, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_SetFaceCreateStatus(z.vFace[0], 1));
    EXPECT_EQ(0, ax_CopyEdgeIgnoringDisplayedFlagInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_EQ(nBefore + 4, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, TakeErrors());
}

// A flag that claims the same side for every UV curve of a square holds
// for one side at most; the inner loop is not looked at.
TEST_F(EdgeDisplayTest, FullBoundaryFlagsOfTheOuterLoopAreChecked)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    std::vector<AX_ELEMENT*> v;
    for (const BrepPoint3& p : {BrepPoint3{0, 0, 0}, BrepPoint3{4, 0, 0}, BrepPoint3{4, 4, 0}, BrepPoint3{0, 4, 0},
                                BrepPoint3{1, 1, 0}, BrepPoint3{1, 2, 0}, BrepPoint3{2, 2, 0}, BrepPoint3{2, 1, 0}})
        v.push_back(zBuilder.AddVertex(p));
    std::vector<BrepEdgeUse> vOuter;
    std::vector<BrepEdgeUse> vInner;
    for (int i = 0; i < 4; ++i) {
        vOuter.push_back({zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        vInner.push_back({zBuilder.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]), 1});
    }
    AX_ELEMENT* pzFace = zBuilder.AddPlanarFace(nullptr, vOuter);
    zBuilder.AddLoop(pzFace, vInner, 1);
    const std::vector<AX_ELEMENT*>& vUvc = zBuilder.Handles().vUvc;
    ASSERT_EQ(8u, vUvc.size());
    for (AX_ELEMENT* pzUvc : vUvc)
        ASSERT_EQ(0, ax_SetUvcBndFlag(pzUvc, 1));
    EXPECT_EQ(0, ax_CheckFullBndFlagAll());
    int nKept = 0;
    for (int i = 0; i < 4; ++i) {
        const int iFlag = Flag(vUvc[static_cast<size_t>(i)]);
        EXPECT_TRUE(iFlag == 1 || iFlag == -1) << iFlag;
        nKept += iFlag == 1;
    }
    EXPECT_LE(nKept, 1);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(1, Flag(vUvc[static_cast<size_t>(i)]));
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
