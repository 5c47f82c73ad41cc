#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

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

}  // namespace
