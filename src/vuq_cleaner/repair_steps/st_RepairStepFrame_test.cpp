#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

int s_iStored = 0;
int s_nSet = 0;
int s_iGetRc = 0;

int FakeGet(int* p)
{
    *p = s_iStored;
    return s_iGetRc;
}

int FakeSet(int i)
{
    ++s_nSet;
    s_iStored = i;
    return 0;
}

// A saved count goes back only when the getter succeeded with a count
// above 0.
TEST(RepairStepFrame, SegmentCountIsWrittenBackOnlyWhenPositive)
{
    struct Case {
        int iStored;
        int iGetRc;
        bool bWrittenBack;
    } const aCase[] = {{5, 0, true}, {1, 0, true}, {0, 0, false}, {-1, 0, false}, {5, 1, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iStored * 10 + c.iGetRc);
        s_iStored = c.iStored, s_iGetRc = c.iGetRc, s_nSet = 0;
        {
            StSegmentCountGuard z(FakeGet, FakeSet);
            EXPECT_EQ(c.iGetRc, z.Save());
            s_iStored = 42;
        }
        EXPECT_EQ(c.bWrittenBack ? 1 : 0, s_nSet);
        EXPECT_EQ(c.bWrittenBack ? c.iStored : 42, s_iStored);
    }
}

TEST(RepairStepFrame, SwitchOverrideRestoresTheValue)
{
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, 33);
    {
        StSwitchOverride z(AX_SW_RECALC_ILLEGAL_SURFACE, 65);
        EXPECT_EQ(65, st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE));
    }
    EXPECT_EQ(33, st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE));
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, 0);
}

// Off: nothing runs. On: kind 11 runs the model entry, other kinds the body
// entry with the target's element; the entry's code is returned.
TEST(RepairStepFrame, HealStepDispatchesByKind)
{
    struct Case {
        bool bRun;
        int32_t iKind;
        int iWant;
    } const aCase[] = {{false, AX_HEAL_TARGET_MODEL, 0}, {false, 10, 0}, {true, AX_HEAL_TARGET_MODEL, 7},
                       {true, 10, 9}, {true, 0, 9}};
    AX_ELEMENT* const pBody = reinterpret_cast<AX_ELEMENT*>(&s_nSet);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iKind);
        AX_ELEMENT* pSeen = nullptr;
        int nModel = 0;
        const int iRc = st_RunHealStep(
            HealStepTarget{c.iKind, pBody}, c.bRun, "status", [&] { return ++nModel, 7; },
            [&](AX_ELEMENT* p) { return pSeen = p, 9; });
        EXPECT_EQ(c.iWant, iRc);
        EXPECT_EQ(c.iWant == 7 ? 1 : 0, nModel);
        EXPECT_EQ(c.iWant == 9 ? pBody : nullptr, pSeen);
    }
}

// A body entry with options, as the model entry of its step hands them
// down: the bodies it was called for and the options it got.
std::vector<std::tuple<AX_ELEMENT*, int, int, bool>> g_vCall;

int RecordOptions(AX_ELEMENT* pzBody, int iFirst, int iSecond, bool bThird)
{
    g_vCall.emplace_back(pzBody, iFirst, iSecond, bThird);
    return iFirst == 7 ? 3 : 0;
}

int RecordBody(AX_ELEMENT* pzBody)
{
    g_vCall.emplace_back(pzBody, 0, 0, false);
    return 0;
}

class RepairStepFrameBodiesTest : public axtest::RepairStepCubeFixture {
};

// The options travel to the body entry of every loaded body, in model
// order, and to no other body; a failing body is logged and the others are
// still visited; nothing loaded, nothing called.
TEST_F(RepairStepFrameBodiesTest, ModelEntryHandsItsOptionsToEveryLoadedBody)
{
    _AX_BODY* apz[3] = {m_pzBody, NewBody(), NewBody()};
    ASSERT_EQ(0, ax_SetBodyLoadF(apz[0], 1));
    ASSERT_EQ(0, ax_SetBodyLoadF(apz[1], 0));
    ASSERT_EQ(0, ax_SetBodyLoadF(apz[2], 1));
    auto Body = [&](int i) { return reinterpret_cast<AX_ELEMENT*>(apz[i]); };
    g_vCall.clear();
    EXPECT_EQ(0, (st_ForEachLoadedBodyWith<RecordOptions>(4, -5, true)));
    using Call = std::tuple<AX_ELEMENT*, int, int, bool>;
    EXPECT_EQ((std::vector<Call>{Call{Body(0), 4, -5, true}, Call{Body(2), 4, -5, true}}), g_vCall);
    EXPECT_EQ(0, TakeErrors());
    // A positive code is logged (records printed and cleared) and the walk
    // goes on.
    g_vCall.clear();
    EXPECT_EQ(0, (st_ForEachLoadedBodyWith<RecordOptions>(7, 0, false)));
    EXPECT_EQ(2u, g_vCall.size());
    EXPECT_EQ(0, TakeErrors());
    g_vCall.clear();
    EXPECT_EQ(0, st_ForEachLoadedBody(RecordBody));
    EXPECT_EQ((std::vector<Call>{Call{Body(0), 0, 0, false}, Call{Body(2), 0, 0, false}}), g_vCall);
    for (_AX_BODY* pz : apz)
        ASSERT_EQ(0, ax_SetBodyLoadF(pz, 0));
    g_vCall.clear();
    EXPECT_EQ(0, st_ForEachLoadedBody(RecordBody));
    EXPECT_EQ(0, (st_ForEachLoadedBodyWith<RecordOptions>(1, 2, true)));
    EXPECT_TRUE(g_vCall.empty());
}

// A walk's failure is recorded under the entry with the walk's name and
// its own code; a walk that went through leaves nothing.
TEST_F(RepairStepFrameBodiesTest, WalkResultIsRecordedUnderTheEntry)
{
    EXPECT_EQ(0, st_WalkDone("ax_SomeEntryInBody", "ax_DoForAllPB", 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(99, st_WalkDone("ax_SomeEntryInBody", "ax_DoForAllPB", 99));
    const ER_STACK* pzStack = zbGetErrorStack();
    ASSERT_EQ(1, pzStack->nEntry);
    EXPECT_STREQ("ax_SomeEntryInBody", pzStack->aEntry[0].acName);
    EXPECT_EQ(99, pzStack->aEntry[0].iCode);
    EXPECT_EQ(0, std::string(pzStack->aEntry[0].acComment).rfind("ax_DoForAllPB", 0));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
