// The edge healers by surface kind on the unit cube, and the order in which
// faces are healed.
#include "vuq_heal/primitives/surface_kind_healing/hl_SortFacesBySurfaceKind.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"

namespace {

class EdgeHealerTest : public healtest::HealEdgeFixture {
protected:
    // The cube's edge at the origin between x = 0 and y = 0 drifted, its
    // flags naming the far sides so that the planes' intersection heals it.
    AX_ELEMENT* DriftedEdge()
    {
        Cube();
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        Drift(pEdge, {0.03, 0.04, 0.0});
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
            const int f = SideFlag(pUvc);
            EXPECT_EQ(0, ax_SetUvcBndFlag(pUvc, f % 2 == 1 ? f + 1 : f - 1));
        }
        return pEdge;
    }
    // The face of the uv-curve and the edge after it in its loop.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> FaceAndNext(AX_ELEMENT* pUvc) const
    {
        AX_ELEMENT *pFace = nullptr, *pNext = nullptr, *pNextEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
        EXPECT_EQ(0, ax_GetUvcNextInLoop(pUvc, &pNext));
        EXPECT_EQ(0, ax_GetUvcEdge(pNext, &pNextEdge));
        return {pFace, pNextEdge};
    }
};

TEST_F(EdgeHealerTest, PlaneMemberHealsASharedEdgeOnce)
{
    AX_ELEMENT* pEdge = DriftedEdge();
    std::vector<int16_t> vEdgeStatus(64, 0), vSurfStatus(64, 0);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pEdge);
    auto [pFace, pNextEdge] = FaceAndNext(vUvc[0]);
    ASSERT_EQ(0, mkHelPl2(m_adTol, pEdge, pNextEdge, pFace, 0, 0, vEdgeStatus.data(), vSurfStatus.data()));
    EXPECT_EQ(2, vEdgeStatus[static_cast<size_t>(axtest::BrepIdOf(pEdge))]);
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    // From its other face the edge is not tried again.
    const int nBefore = ModifyNumber(pEdge);
    auto [pOther, pOtherNext] = FaceAndNext(vUvc[1]);
    ASSERT_EQ(0, mkHelPl2(m_adTol, pEdge, pOtherNext, pOther, 0, 0, vEdgeStatus.data(), vSurfStatus.data()));
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(EdgeHealerTest, RefusalsLeaveTheEdgeAndItsStatus)
{
    AX_ELEMENT* pEdge = DriftedEdge();
    std::vector<int16_t> vEdgeStatus(64, 0);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pEdge);
    auto [pFace, pNextEdge] = FaceAndNext(vUvc[0]);
    const int nBefore = ModifyNumber(pEdge);
    // Edges without a common vertex: the opposite edge of the face.
    AX_ELEMENT* pFar = m_zCube.vEdge[10];
    EXPECT_EQ(301, mkHelPl2(m_adTol, pEdge, pFar, pFace, 0, 0, vEdgeStatus.data(), nullptr));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, 1));
    EXPECT_EQ(-100, mkHelPl2(m_adTol, pEdge, pNextEdge, pFace, 0, 0, vEdgeStatus.data(), nullptr));
    EXPECT_EQ(-100, mkHelTr2(m_adTol, pEdge, pNextEdge, pFace, 0, 0, vEdgeStatus.data(), nullptr));
    EXPECT_EQ(-100, mkHelAn1(m_adTol, pEdge, pFace, 0, vEdgeStatus.data(), nullptr));
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    for (int16_t s : vEdgeStatus)
        EXPECT_EQ(0, s);
}

TEST_F(EdgeHealerTest, CheckingFlagIsSetForAScope)
{
    ASSERT_EQ(0, hl_GetHealTrimEdgeCheckFlag());
    {
        HlHealTrimEdgeCheckScope zScope(1);
        EXPECT_EQ(1, hl_GetHealTrimEdgeCheckFlag());
        {
            HlHealTrimEdgeCheckScope zInner(0);
            EXPECT_EQ(0, hl_GetHealTrimEdgeCheckFlag());
        }
        EXPECT_EQ(1, hl_GetHealTrimEdgeCheckFlag());
    }
    EXPECT_EQ(0, hl_GetHealTrimEdgeCheckFlag());
}

TEST_F(EdgeHealerTest, FacesAreOrderedBySurfaceKindKeepingTheirOrder)
{
    Cube(axtest::BREP_CUBE_ALL, false);
    // Faces 1 and 3 planes; face 0 with its flags tentative, face 2 with a
    // uv-curve on no side.
    for (size_t i : {size_t(1), size_t(3)}) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[i], &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, 1));
        ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pz));
    }
    std::vector<AX_ELEMENT*> vFace(m_zCube.vFace.begin(), m_zCube.vFace.begin() + 4);
    for (size_t i : {size_t(0), size_t(2)}) {
        AX_ELEMENT* pLoop = axtest::BrepListOf(vFace[i], AX_LIST_FACE_LOOP).at(0);
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        for (size_t k = 0; k < vUvc.size(); ++k)
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[k], i == 2 && k == 0 ? 0 : SideFlag(vUvc[k]) + (i == 0 ? 10 : 0)));
    }
    const std::vector<AX_ELEMENT*> vInput = vFace;
    std::vector<AX_ELEMENT*> vCompanion = vInput;
    std::vector<int16_t> vKey(4, 99);
    ASSERT_EQ(0, hl_SortFacesBySurfaceKind2(4, vFace.data(), vKey.data(), vCompanion.data()));
    EXPECT_EQ((std::vector<int16_t>{HL_FACE_KEY_PLANE, HL_FACE_KEY_PLANE, HL_FACE_KEY_OFF_SIDE,
                                    HL_FACE_KEY_FULL_BOUNDARY}),
              vKey);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vInput[1], vInput[3], vInput[2], vInput[0]}), vFace);
    EXPECT_EQ(vFace, vCompanion);
    // The tentative flags of face 0 were confirmed.
    AX_ELEMENT* pLoop = axtest::BrepListOf(vInput[0], AX_LIST_FACE_LOOP).at(0);
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        int iFlag = 0;
        ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
        EXPECT_EQ(SideFlag(pUvc), iFlag);
    }
}

} // namespace
