// Loop marks of the self-intersection check: equal pairs within model
// tolerance 1, replaced by another pair, removed through an edge's curve.
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Holds the error log scope as a member, so it spans the whole test body.
class LoopMarkTest : public axtest::BrepCubeFixture {
protected:
    bool IsMarked(AX_ELEMENT* pLoop, double d1, double d2)
    {
        int bExist = -1;
        EXPECT_EQ(0, ax_LoopCheckedNoSelfIntIsMarked(pLoop, d1, d2, &bExist));
        return bExist == 1;
    }
    QrvErrorLogScope m_zLog;
};

// Model tolerance 1 is 1e-12 in the fixture.
TEST_F(LoopMarkTest, APairWithinToleranceOneCountsAsEqual)
{
    AX_ELEMENT* pLoop = m_zCube.vLoop[0];
    EXPECT_FALSE(IsMarked(pLoop, 0.01, 0.001));
    ASSERT_EQ(0, ax_SetLoopCheckedNoSelfInt(pLoop, 0.01, 0.001));
    // Differences of 0.5e-12 and 2e-12 lie on either side of the tolerance. The third check
    // changes only the second value, which shows that one matching part is not enough.
    EXPECT_TRUE(IsMarked(pLoop, 0.01 + 0.5e-12, 0.001));
    EXPECT_FALSE(IsMarked(pLoop, 0.01 + 2e-12, 0.001));
    EXPECT_FALSE(IsMarked(pLoop, 0.01, 0.002));
    EXPECT_FALSE(IsMarked(m_zCube.vLoop[1], 0.01, 0.001));

    ASSERT_EQ(0, ax_SetLoopCheckedNoSelfInt(pLoop, 0.02, 0.002));
    EXPECT_FALSE(IsMarked(pLoop, 0.01, 0.001)) << "one pair per loop";
    EXPECT_TRUE(IsMarked(pLoop, 0.02, 0.002));
    ASSERT_EQ(0, ax_RemoveLoopCheckedNoSelfInt(pLoop));
    EXPECT_FALSE(IsMarked(pLoop, 0.02, 0.002));
}

TEST_F(LoopMarkTest, ACurveTakesTheMarksOfTheLoopsOfItsEdge)
{
    // All loops are marked first, so that a loop missing its mark later can only have lost it
    // through the curve.
    for (AX_ELEMENT* pLoop : m_zCube.vLoop)
        ASSERT_EQ(0, ax_SetLoopCheckedNoSelfInt(pLoop, 0.01, 0.001));
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pCurve = axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve());
    ASSERT_EQ(0, ax_RemoveLoopCheckedNoSelfIntFromCurve(pCurve));
    int nMarked = 0;
    // Finds the loops that use the edge independently, by way of their uv-curves, and expects each
    // loop to be marked exactly when it does not use it.
    for (AX_ELEMENT* pLoop : m_zCube.vLoop) {
        bool bUsesEdge = false;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
            bUsesEdge |= axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()) == pEdge;
        EXPECT_EQ(IsMarked(pLoop, 0.01, 0.001), !bUsesEdge);
        nMarked += IsMarked(pLoop, 0.01, 0.001) ? 1 : 0;
    }
    // Two of the cube's six loops share the edge, so 6 - 2 = 4 marks remain. Without this count
    // the loop above would also pass if no loop were found to use the edge.
    EXPECT_EQ(nMarked, 4);
}

// Runs four functions against three bad handles, twelve combinations in all. A face is a live
// element of the wrong kind, which a plain null check would let through.
TEST_F(LoopMarkTest, HandlesThatAreNoLiveLoopAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vLoop[5]);
    int bExist = 0;
    const struct {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fn;
    } azCalls[] = {
        {"ax_LoopCheckedNoSelfIntIsMarked", [&](AX_ELEMENT* p) { return ax_LoopCheckedNoSelfIntIsMarked(p, 1, 1, &bExist); }},
        {"ax_SetLoopCheckedNoSelfInt", [](AX_ELEMENT* p) { return ax_SetLoopCheckedNoSelfInt(p, 1, 1); }},
        {"ax_RemoveLoopCheckedNoSelfInt", [](AX_ELEMENT* p) { return ax_RemoveLoopCheckedNoSelfInt(p); }},
        {"ax_RemoveLoopCheckedNoSelfIntFromCurve", [](AX_ELEMENT* p) { return ax_RemoveLoopCheckedNoSelfIntFromCurve(p); }},
    };
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azHandles[] = {{"null", nullptr}, {"face", m_zCube.vFace[0]}, {"deleted loop", zDeleted.Get()}};
    for (const auto& call : azCalls)
        for (const auto& handle : azHandles) {
            SCOPED_TRACE(std::string(call.acName) + " on " + handle.acName);
            // Emptied before each call, so the entry checked below cannot stem from an earlier
            // combination.
            m_zLog.Clear();
            EXPECT_EQ(call.fn(handle.p), 99);
            EXPECT_TRUE(m_zLog.Has(call.acName, ""));
        }
    // The loop is live here, so only the null output can cause the 99.
    EXPECT_EQ(99, ax_LoopCheckedNoSelfIntIsMarked(m_zCube.vLoop[0], 1, 1, nullptr));
}

} // namespace
