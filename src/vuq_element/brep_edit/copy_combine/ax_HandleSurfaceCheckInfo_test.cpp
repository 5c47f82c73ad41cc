// The self-intersection check mark of a trimmed surface.
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class SurfaceCheckMarkTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(SurfaceCheckMarkTest, AStatusIsStoredAndStatusZeroRemovesIt)
{
    AX_ELEMENT* pTSur = m_zCube.vTSur[1];
    int bExist = -1, eStatus = -1;
    ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(pTSur, &bExist, &eStatus));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(eStatus, 0);
    ASSERT_EQ(0, ax_SetCheckedInfoOfSelfIntSurface(pTSur, 3));
    ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(pTSur, &bExist, &eStatus));
    EXPECT_EQ(bExist, 1);
    EXPECT_EQ(eStatus, 3);
    ASSERT_EQ(0, ax_SetCheckedInfoOfSelfIntSurface(pTSur, 0));
    ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(pTSur, &bExist, &eStatus));
    EXPECT_EQ(bExist, 0);
    EXPECT_EQ(eStatus, 0);
    ASSERT_EQ(0, ax_SetCheckedInfoOfSelfIntSurface(pTSur, -2));
    ASSERT_EQ(0, ax_RemoveCheckedInfoOfSelfIntSurface(pTSur));
    ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(pTSur, &bExist, &eStatus));
    EXPECT_EQ(bExist, 0);
}

TEST_F(SurfaceCheckMarkTest, HandlesThatAreNoLiveTrimmedSurfaceAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vTSur[5]);
    int bExist = 0, eStatus = 0;
    const struct {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fn;
    } azCalls[] = {
        {"ax_CheckedInfoOfSelfIntSurfaceIsMarked",
         [&](AX_ELEMENT* p) { return ax_CheckedInfoOfSelfIntSurfaceIsMarked(p, &bExist, &eStatus); }},
        {"ax_SetCheckedInfoOfSelfIntSurface", [](AX_ELEMENT* p) { return ax_SetCheckedInfoOfSelfIntSurface(p, 1); }},
        {"ax_RemoveCheckedInfoOfSelfIntSurface", [](AX_ELEMENT* p) { return ax_RemoveCheckedInfoOfSelfIntSurface(p); }},
    };
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azHandles[] = {{"null", nullptr}, {"face", m_zCube.vFace[0]}, {"deleted trimmed surface", zDeleted.Get()}};
    for (const auto& call : azCalls)
        for (const auto& handle : azHandles) {
            SCOPED_TRACE(std::string(call.acName) + " on " + handle.acName);
            m_zLog.Clear();
            EXPECT_EQ(call.fn(handle.p), 99);
            EXPECT_TRUE(m_zLog.Has(call.acName, "pzTSur != 0"));
        }
    EXPECT_EQ(99, ax_CheckedInfoOfSelfIntSurfaceIsMarked(m_zCube.vTSur[0], nullptr, &eStatus));
    EXPECT_EQ(99, ax_CheckedInfoOfSelfIntSurfaceIsMarked(m_zCube.vTSur[0], &bExist, nullptr));
}

} // namespace
