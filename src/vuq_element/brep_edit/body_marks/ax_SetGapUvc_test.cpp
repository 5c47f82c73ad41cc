// Gap marks and heal status: stored on the elements, read back, removed by
// -1, reached through a uv-curve's edge; handles that are no live element
// of the right kind are refused.
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class GapMarkTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* UvcOf(AX_ELEMENT* pEdge, int i) const { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).at(i); }
    QrvErrorLogScope m_zLog;
};

TEST_F(GapMarkTest, TheGapMarkOfAUvCurveIsStoredReadAndRemoved)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[3];
    int bExist = -5, iValue = -5, iOut = -5;
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(iValue, -1) << "a missing mark reads -1";

    ASSERT_EQ(0, ax_JustMarkGapUvc(pUvc, &iOut));
    EXPECT_EQ(iOut, 0);
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
    EXPECT_EQ(bExist, 1);
    EXPECT_EQ(iValue, 1);
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(m_zCube.vUvc[4], &bExist, nullptr));
    EXPECT_EQ(bExist, 0) << "only that uv-curve";

    ASSERT_EQ(0, ax_SetGapUvc(pUvc, 0, nullptr));
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, nullptr, &iValue));
    EXPECT_EQ(iValue, 0) << "0 is a mark: checked, no gap";
    ASSERT_EQ(0, ax_SetGapUvc(pUvc, -1, nullptr));
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    ASSERT_EQ(0, ax_JustMarkGapUvc(pUvc, nullptr));
    ASSERT_EQ(0, ax_RemoveGapUvcMark(pUvc));
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(0, ax_RemoveGapUvcMark(pUvc)) << "removing what is not there";
}

TEST_F(GapMarkTest, TheUv3dGapLivesOnTheEdgeAndIsReachedThroughItsUvCurves)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[5];
    int bExist = 0, iValue = 0;
    ASSERT_EQ(0, ax_SetGapUv3dViaUvc(UvcOf(pEdge, 0), 4));
    ASSERT_EQ(0, ax_GetGapUv3d(pEdge, &bExist, &iValue));
    EXPECT_EQ(bExist, 1);
    EXPECT_EQ(iValue, 4);
    ASSERT_EQ(0, ax_GetGapUv3dViaUvc(UvcOf(pEdge, 1), &bExist, &iValue));
    EXPECT_EQ(iValue, 4) << "the other uv-curve of the edge sees it";
    ASSERT_EQ(0, ax_SetGapUv3d(pEdge, -1));
    ASSERT_EQ(0, ax_GetGapUv3dViaUvc(UvcOf(pEdge, 1), &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(iValue, -1);
}

TEST_F(GapMarkTest, AUvCurveWithoutEdgeHasNoUv3dGapAndTheSetterChangesNothing)
{
    // A uv-curve of a loop that has lost its edge.
    AX_ELEMENT* pUvc = m_zCube.vUvc[7];
    auto pzUvc = axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
    pzUvc->RemoveFromEdge();
    ASSERT_TRUE(pzUvc->GetEdge().IsNull());
    int bExist = -5, iValue = -5;
    EXPECT_EQ(0, ax_SetGapUv3dViaUvc(pUvc, 2));
    EXPECT_EQ(0, ax_GetGapUv3dViaUvc(pUvc, &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(iValue, -1);
    EXPECT_EQ(0, ax_GetGapUv3d(axtest::BrepHandleOf(pzEdge), &bExist, &iValue));
    EXPECT_EQ(bExist, 0) << "the former edge got nothing";
}

TEST_F(GapMarkTest, TheHealStatusIsStoredUnderItsKey)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[0];
    int bExist = -5, eStatus = -5;
    ASSERT_EQ(0, ax_HealStatusIsMarkedToUvc(pUvc, &bExist, &eStatus));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(eStatus, -1);
    ASSERT_EQ(0, ax_SetHealStatusToUvc(pUvc, 3));
    int32_t iStored = 0;
    EXPECT_TRUE(axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetIntegerProperty(mox::KxmPropertyKey("$HealStatus"),
                                                                                    &iStored));
    EXPECT_EQ(iStored, 3);
    ASSERT_EQ(0, ax_HealStatusIsMarkedToUvc(pUvc, &bExist, &eStatus));
    EXPECT_EQ(bExist, 1);
    EXPECT_EQ(eStatus, 3);
    ASSERT_EQ(0, ax_SetHealStatusToUvc(pUvc, -1));
    ASSERT_EQ(0, ax_HealStatusIsMarkedToUvc(pUvc, &bExist, &eStatus));
    EXPECT_EQ(bExist, 0);
    ASSERT_EQ(0, ax_SetHealStatusToUvc(pUvc, 2));
    ASSERT_EQ(0, ax_RemoveHealStatusOfUvc(pUvc));
    ASSERT_EQ(0, ax_HealStatusIsMarkedToUvc(pUvc, &bExist, &eStatus));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(99, ax_HealStatusIsMarkedToUvc(pUvc, nullptr, &eStatus));
    EXPECT_EQ(99, ax_HealStatusIsMarkedToUvc(pUvc, &bExist, nullptr));
}

TEST_F(GapMarkTest, AnEdgeHasAGapWhenOneOfItsUvCurvesIsMarkedOne)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[2];
    int bFlag = -5;
    ASSERT_EQ(0, ax_IsEdgeWithGapAttrFromSurface(pEdge, &bFlag));
    EXPECT_EQ(bFlag, 0);
    ASSERT_EQ(0, ax_SetGapUvc(UvcOf(pEdge, 0), 0, nullptr));
    ASSERT_EQ(0, ax_IsEdgeWithGapAttrFromSurface(pEdge, &bFlag));
    EXPECT_EQ(bFlag, 0) << "mark 0 is no gap";
    ASSERT_EQ(0, ax_SetGapUvc(UvcOf(pEdge, 1), 1, nullptr));
    ASSERT_EQ(0, ax_IsEdgeWithGapAttrFromSurface(pEdge, &bFlag));
    EXPECT_EQ(bFlag, 1);
    EXPECT_EQ(1, ax_IsEdgeWithGapAttrFromSurface(pEdge, nullptr));
}

TEST_F(GapMarkTest, HandlesThatAreNoLiveElementOfTheKindAreRefused)
{
    axtest::BrepDeletedHandle zDeletedEdge(m_zCube.vEdge[11]);
    int bExist = 0, iValue = 0;
    // A uv-curve deleted from the model while its handle is held (released
    // before the model goes).
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzHeld;
    ASSERT_EQ(0, ax_AllocateUVCrv(&pzHeld));
    pzHeld->DeleteElement();
    AX_ELEMENT* pDeletedUvc = axtest::BrepHandleOf(pzHeld);
    const struct {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fn;
        bool bOnEdge;
    } azCalls[] = {
        {"ax_GapIsMarkedToUvc", [&](AX_ELEMENT* p) { return ax_GapIsMarkedToUvc(p, &bExist, &iValue); }, false},
        {"ax_SetGapUvc", [](AX_ELEMENT* p) { return ax_SetGapUvc(p, 1, nullptr); }, false},
        {"ax_RemoveGapUvcMark", [](AX_ELEMENT* p) { return ax_RemoveGapUvcMark(p); }, false},
        {"ax_GetGapUv3dViaUvc", [&](AX_ELEMENT* p) { return ax_GetGapUv3dViaUvc(p, &bExist, &iValue); }, false},
        {"ax_SetGapUv3dViaUvc", [](AX_ELEMENT* p) { return ax_SetGapUv3dViaUvc(p, 1); }, false},
        {"ax_HealStatusIsMarkedToUvc", [&](AX_ELEMENT* p) { return ax_HealStatusIsMarkedToUvc(p, &bExist, &iValue); },
         false},
        {"ax_SetHealStatusToUvc", [](AX_ELEMENT* p) { return ax_SetHealStatusToUvc(p, 1); }, false},
        {"ax_RemoveHealStatusOfUvc", [](AX_ELEMENT* p) { return ax_RemoveHealStatusOfUvc(p); }, false},
        {"ax_GetGapUv3d", [&](AX_ELEMENT* p) { return ax_GetGapUv3d(p, &bExist, &iValue); }, true},
        {"ax_SetGapUv3d", [](AX_ELEMENT* p) { return ax_SetGapUv3d(p, 1); }, true},
    };
    for (const auto& call : azCalls) {
        const struct {
            const char* acName;
            AX_ELEMENT* p;
        } azHandles[] = {{"null", nullptr},
                         {"wrong kind", call.bOnEdge ? m_zCube.vFace[0] : m_zCube.vEdge[0]},
                         {"deleted", call.bOnEdge ? zDeletedEdge.Get() : pDeletedUvc}};
        for (const auto& handle : azHandles) {
            SCOPED_TRACE(std::string(call.acName) + " on " + handle.acName);
            m_zLog.Clear();
            EXPECT_EQ(call.fn(handle.p), 99);
            EXPECT_TRUE(m_zLog.Has(call.acName, call.bOnEdge ? "pzEdge != 0" : "pzUvc != 0"));
        }
    }
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vFace[0], zDeletedEdge.Get()}) {
        int bFlag = -5;
        EXPECT_EQ(11, ax_IsEdgeWithGapAttrFromSurface(p, &bFlag));
        EXPECT_EQ(bFlag, 0);
    }
}

} // namespace
