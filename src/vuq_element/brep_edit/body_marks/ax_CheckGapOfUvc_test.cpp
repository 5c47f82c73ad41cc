// The gap check: an edge on its face's surface gets mark 0, one that left it
// mark 1 (and loses its continuity); clearing a face drops its gap data.
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepObjectOf;

// Mark returns the stored gap value, or -1 when the uv-curve has no mark, so a missing mark cannot
// pass for the mark 0.
class GapCheckTest : public axtest::BrepCubeFixture {
protected:
    std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pEdge) const { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC); }
    int Mark(AX_ELEMENT* pUvc) const
    {
        int bExist = 0, iValue = -1;
        EXPECT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
        return bExist != 0 ? iValue : -1;
    }
    // Lifts the middle of edge 0 off both its faces: the curve bends.
    void BendEdge0()
    {
        // Three control points of weight 1 with knots 0,0,0,1,1,1 make a quadratic that still ends
        // at (0, 0, 0) and (1, 0, 0). At parameter 0.5 it passes 0.25 * P0 + 0.5 * P1 + 0.25 * P2
        // = (0.5, 0.1, 0.1).
        const double adCpnt[12] = {0, 0, 0, 1, 0.5, 0.2, 0.2, 1, 1, 0, 0, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
        BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[0])->GetCurve()->SetCurveForVuqInternalUse(pz);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(GapCheckTest, AnEdgeOnItsSurfacesIsMarkedZero)
{
    for (AX_ELEMENT* pUvc : UvcsOf(m_zCube.vEdge[2])) {
        ASSERT_EQ(0, ax_CheckGapOfUvc(pUvc));
        EXPECT_EQ(Mark(pUvc), 0);
    }
    // Starting at -1 shows that the 0 expected below was really written.
    int bFlag = -1;
    ASSERT_EQ(0, ax_IsEdgeWithGapAttrFromSurface(m_zCube.vEdge[2], &bFlag));
    EXPECT_EQ(bFlag, 0);
}

TEST_F(GapCheckTest, AnEdgeOffItsSurfacesIsMarkedOneAndLosesItsContinuity)
{
    // The continuity mark must be positive beforehand, since a gap lowers only a positive mark to
    // 0.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge[0], 1));
    BendEdge0();
    ASSERT_EQ(0, ax_MarkEdgeSurfGap(m_zCube.vEdge[0]));
    for (AX_ELEMENT* pUvc : UvcsOf(m_zCube.vEdge[0]))
        EXPECT_EQ(Mark(pUvc), 1);
    int iContinuity = -1;
    ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(m_zCube.vEdge[0], &iContinuity));
    EXPECT_EQ(iContinuity, 0);
    int bFlag = 0;
    ASSERT_EQ(0, ax_IsEdgeWithGapAttrFromSurface(m_zCube.vEdge[0], &bFlag));
    EXPECT_EQ(bFlag, 1);
}

TEST_F(GapCheckTest, AUvCurveMarkedAlreadyIsNotCheckedAgain)
{
    AX_ELEMENT* pUvc = UvcsOf(m_zCube.vEdge[0]).front();
    // The mark 0 is set before the edge is bent. A fresh check would give 1, as in the test above,
    // so a 0 at the end proves that the stored mark was kept.
    ASSERT_EQ(0, ax_SetGapUvc(pUvc, 0, nullptr));
    BendEdge0();
    ASSERT_EQ(0, ax_CheckGapOfUvc(pUvc));
    EXPECT_EQ(Mark(pUvc), 0) << "the mark stands";
}

TEST_F(GapCheckTest, ClearingAFaceDropsItsGapData)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    // The uv-curves are collected here because the same ones are asked again after the face has
    // been cleared.
    std::vector<AX_ELEMENT*> vUvc;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            ASSERT_EQ(0, ax_CheckGapOfUvc(pUvc));
            // A stored uv-to-3D gap is needed so that its absence after the clearing means
            // something.
            ASSERT_EQ(0, ax_SetGapUv3dViaUvc(pUvc, 3));
            vUvc.push_back(pUvc);
        }
    // The check stored the start vertices' gap data on the face.
    AX_ELEMENT* pVertex = axtest::BrepHandleOf(
        BrepObjectOf<mox::KxmBrepTEdge>(vUvc.front())->GetEdge()->GetStartVertex());
    // The vertex gap has to be found once before the clearing, otherwise the 0 expected afterwards
    // would prove nothing.
    int bFound = 0;
    ASSERT_EQ(0, ax_GetVertexSurfGap(pVertex, pFace, &bFound, nullptr, nullptr));
    EXPECT_EQ(bFound, 1);

    ASSERT_EQ(0, ax_ClearFaceGapAttr(pFace));
    ASSERT_EQ(0, ax_GetVertexSurfGap(pVertex, pFace, &bFound, nullptr, nullptr));
    EXPECT_EQ(bFound, 0);
    for (AX_ELEMENT* pUvc : vUvc) {
        // -1 means that the mark itself is gone, not that it was reset to 0.
        EXPECT_EQ(Mark(pUvc), -1);
        int bExist = 1;
        ASSERT_EQ(0, ax_GetGapUv3dViaUvc(pUvc, &bExist, nullptr));
        EXPECT_EQ(bExist, 0);
    }
}

TEST_F(GapCheckTest, HandlesThatAreNoLiveElementAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vFace[5]);
    EXPECT_EQ(1, ax_CheckGapOfUvc(nullptr));
    EXPECT_EQ(1, ax_CheckGapOfUvc(m_zCube.vEdge[0]));
    // The edge walk answers 11 for a bad handle, while the check of a single uv-curve and the
    // clearing of a face answer 1.
    EXPECT_EQ(11, ax_MarkEdgeSurfGap(m_zCube.vFace[0]));
    EXPECT_EQ(11, ax_MarkEdgeSurfGap(nullptr));
    EXPECT_EQ(1, ax_ClearFaceGapAttr(nullptr));
    EXPECT_EQ(1, ax_ClearFaceGapAttr(m_zCube.vEdge[0]));
    EXPECT_EQ(1, ax_ClearFaceGapAttr(zDeleted.Get()));
}

} // namespace
