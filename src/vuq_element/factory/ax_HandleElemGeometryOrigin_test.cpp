#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"

#include <gtest/gtest.h>

namespace {

using shapetest::ElementShapesFixture;

class EdgeAndSurfaceMarks : public ElementShapesFixture {};

struct OriginFamily {
    const char* acKind;
    int (*pfnGet)(AX_ELEMENT*, int*, int*);
    int (*pfnSet)(AX_ELEMENT*, int);
    int (*pfnRemove)(AX_ELEMENT*);
};

const OriginFamily s_aFamily[] = {
    {"edge", ax_GetEdgeGeometryOrigin, ax_SetEdgeGeometryOrigin, ax_RemoveEdgeGeometryOrigin},
    {"uv curve", ax_GetUvcGeometryOrigin, ax_SetUvcGeometryOrigin, ax_RemoveUvcGeometryOrigin},
    {"trimmed surface", ax_GetTSurGeometryOrigin, ax_SetTSurGeometryOrigin, ax_RemoveTSurGeometryOrigin},
};

TEST_F(EdgeAndSurfaceMarks, TheGeometryOriginIsKeptPerElementUntilRemoved)
{
    BuildSeamCylinder();
    const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(shapetest::LoopsOf(m_pSide)[0]);
    const std::vector<AX_ELEMENT*> vTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR);
    ASSERT_EQ(4u, vUvc.size());
    ASSERT_EQ(3u, vTSur.size());
    // The seam edge's two uv curves are told apart.
    AX_ELEMENT* apElement[] = {m_pShared, vUvc[1], vTSur[0]};
    AX_ELEMENT* apOther[] = {m_zShape.vEdge[1], vUvc[3], vTSur[1]};
    for (int i = 0; i < 3; ++i) {
        const OriginFamily& f = s_aFamily[i];
        SCOPED_TRACE(f.acKind);
        int bExist = 7, iOrigin = 7;
        ASSERT_EQ(0, f.pfnGet(apElement[i], &bExist, &iOrigin));
        EXPECT_EQ(0, bExist);
        EXPECT_EQ(-1, iOrigin);
        ASSERT_EQ(0, f.pfnSet(apElement[i], 12));
        ASSERT_EQ(0, f.pfnGet(apElement[i], &bExist, &iOrigin));
        EXPECT_EQ(1, bExist);
        EXPECT_EQ(12, iOrigin);
        ASSERT_EQ(0, f.pfnGet(apOther[i], &bExist, &iOrigin));
        EXPECT_EQ(0, bExist);
        ASSERT_EQ(0, f.pfnRemove(apElement[i]));
        ASSERT_EQ(0, f.pfnGet(apElement[i], &bExist, &iOrigin));
        EXPECT_EQ(0, bExist);
        EXPECT_EQ(0, f.pfnRemove(apElement[i]));
    }
}

TEST_F(EdgeAndSurfaceMarks, TheGeometryOriginIsRefusedForOtherKindsAndNulls)
{
    BuildCube();
    int bExist = 0, iOrigin = 0;
    for (AX_ELEMENT* p : {m_zShape.vVertex[0], m_zShape.vFace[0], m_zShape.vLoop[0]}) {
        erClear();
        EXPECT_EQ(99, ax_GetEdgeGeometryOrigin(p, &bExist, &iOrigin));
        EXPECT_EQ(99, ax_SetTSurGeometryOrigin(p, 1));
        EXPECT_EQ(99, ax_RemoveUvcGeometryOrigin(p));
    }
    EXPECT_EQ(99, ax_GetEdgeGeometryOrigin(nullptr, &bExist, &iOrigin));
    EXPECT_EQ(99, ax_GetEdgeGeometryOrigin(m_zShape.vEdge[0], nullptr, &iOrigin));
    EXPECT_EQ(99, ax_GetEdgeGeometryOrigin(m_zShape.vEdge[0], &bExist, nullptr));
    erClear();
}

TEST_F(EdgeAndSurfaceMarks, TheSurvivePriorityKeepsTheLastValueWritten)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pEdge = m_pShared;
    int iPriority = 55, bExist = 7;
    ASSERT_EQ(0, ax_GetEdgeSurvivePriorityForStitch(pEdge, &iPriority, &bExist));
    EXPECT_EQ(0, bExist);
    EXPECT_EQ(55, iPriority);
    const int aiWrite[] = {10, 10, 1};
    for (int iWrite : aiWrite) {
        ASSERT_EQ(0, ax_SetEdgeSurvivePriorityForStitch(pEdge, iWrite));
        ASSERT_EQ(0, ax_GetEdgeSurvivePriorityForStitch(pEdge, &iPriority, &bExist));
        EXPECT_EQ(1, bExist);
        EXPECT_EQ(iWrite, iPriority);
    }
    ASSERT_EQ(0, ax_RemoveEdgeSurvivePriorityForStitch(pEdge));
    iPriority = 55;
    ASSERT_EQ(0, ax_GetEdgeSurvivePriorityForStitch(pEdge, &iPriority, &bExist));
    EXPECT_EQ(0, bExist);
    EXPECT_EQ(55, iPriority);
    EXPECT_EQ(99, ax_SetEdgeSurvivePriorityForStitch(m_zShape.vFace[0], 1));
    EXPECT_EQ(99, ax_GetEdgeSurvivePriorityForStitch(pEdge, nullptr, &bExist));
    erClear();
}

TEST_F(EdgeAndSurfaceMarks, AFaceGroupBorderMarkIsAddedOnEveryCall)
{
    BuildPlateWithHole();
    AX_ELEMENT* pEdge = m_zShape.vEdge[4];
    int bMarked = 7;
    AX_ELEMENT* pzAttr = pEdge;
    ASSERT_EQ(0, ax_IsEdgeOfFaceGroupBorder(pEdge, &bMarked, &pzAttr));
    EXPECT_EQ(0, bMarked);
    EXPECT_EQ(nullptr, pzAttr);
    const int nBefore = static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
    ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(pEdge));
    ASSERT_EQ(0, ax_IsEdgeOfFaceGroupBorder(pEdge, &bMarked, &pzAttr));
    EXPECT_EQ(1, bMarked);
    ASSERT_NE(nullptr, pzAttr);
    AX_ELEMENT* pzFirst = pzAttr;
    ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(pEdge));
    ASSERT_EQ(0, ax_IsEdgeOfFaceGroupBorder(pEdge, &bMarked, &pzAttr));
    EXPECT_EQ(pzFirst, pzAttr);
    EXPECT_EQ(nBefore + 2, static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size()));
    ASSERT_EQ(0, ax_IsEdgeOfFaceGroupBorder(m_zShape.vEdge[0], &bMarked, nullptr));
    EXPECT_EQ(0, bMarked);
    EXPECT_EQ(1, ax_MarkEdgeOfFaceGroupBorder(nullptr));
    EXPECT_EQ(1, ax_IsEdgeOfFaceGroupBorder(pEdge, nullptr, nullptr));
    erClear();
}

} // namespace
