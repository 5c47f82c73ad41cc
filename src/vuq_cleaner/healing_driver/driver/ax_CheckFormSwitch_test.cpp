#include "vuq_cleaner/healing_driver/driver/ax_CheckFormSwitch.h"
#include "vuq_cleaner/healing_driver/driver/HealingDriverTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/uv/uvMkPCr2.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class FormSwitchTest : public HealingDriverFixture {
protected:
    static constexpr int32_t CALLER_FLAG = 7;
    void SetUp() override
    {
        HealingDriverFixture::SetUp();
        ax_SetFlagCallingProcess(ax_GetModel(), CALLER_FLAG);
        HealRun().iCancelFlag = AX_CALLING_PROCESS_FORM_ONLY;
    }
    // The switches under which the form pass changes what it guards.
    static void SetFormSwitches()
    {
        SetSwitches({{AX_SW_MAKE_UV_NON_RATIONAL, 1},
                     {AX_SW_SET_UV_PARAMETERIZATION_METHOD, 1},
                     {AX_SW_SUPPRESS_UVC_FITTING, 1}});
    }
};

// The initial table runs under the caller's flag, the three form tables
// under 5; nothing runs under the healing phases and the flag comes back.
TEST_F(FormSwitchTest, FormPassPhases)
{
    ASSERT_EQ(0, ax_CheckFormSwitch());
    EXPECT_EQ(AX_HEAL_NUM_INITIAL, HealRun().Count(CALLER_FLAG));
    EXPECT_EQ(AX_HEAL_NUM_FORM + AX_HEAL_NUM_BODYFORM + AX_HEAL_NUM_MODELFORM,
              HealRun().Count(AX_CALLING_PROCESS_FORM_ONLY));
    EXPECT_EQ(0, HealRun().Count(AX_CALLING_PROCESS_HEAL));
    EXPECT_EQ(0, HealRun().Count(AX_CALLING_PROCESS_FORM));
    // The initial table comes first.
    ASSERT_GE(HealRun().vzPoll.size(), 2u);
    EXPECT_EQ(CALLER_FLAG, HealRun().vzPoll[0].iCallingProcess);
    EXPECT_EQ(CALLER_FLAG, HealRun().vzPoll[1].iCallingProcess);
    EXPECT_EQ(CALLER_FLAG, ax_GetFlagCallingProcess(ax_GetModel()));
    EXPECT_EQ(0, TakeErrors());
}

// The UV routine, method and suppress flag are set for the form tables and
// read as before afterwards, after a cancellation too; a model coming from
// and going to system 104 keeps its method and flag, not its routine.
TEST_F(FormSwitchTest, GuardedSettingsAndCancellation)
{
    SetFormSwitches();
    struct Case {
        const char* acName;
        int32_t iCad;       // original and destination system
        int iCancelAt;      // poll under flag 5 that stops; 0 none
        int iWant;
    } const azCase[] = {{"whole pass", 200, 0, 0},
                        {"cancelled in the form table", 200, 3, -99},
                        {"cancelled in the bodyform table", 200, AX_HEAL_NUM_FORM + 2, -99},
                        {"system 104 both ways", 104, 0, 0}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelOrgCadId(ax_GetModel(), c.iCad));
        ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), c.iCad));
        const HealRunSettings zBefore = HealRunSettings::Read();
        HealRun() = HealRunRecord();
        HealRun().iCancelFlag = AX_CALLING_PROCESS_FORM_ONLY;
        HealRun().iCancelAtHealPoll = c.iCancelAt;
        EXPECT_EQ(c.iWant, ax_CheckFormSwitch());
        EXPECT_EQ(c.iWant != 0 ? AX_INTERRUPT_ABORTED : 0, ax_GetInterruptStatus());
        ax_SetInterruptStatus(0);
        EXPECT_EQ(0, TakeErrors());
        // Nothing runs after the cancelled entry.
        EXPECT_EQ(c.iCancelAt != 0 ? c.iCancelAt : AX_HEAL_NUM_FORM + AX_HEAL_NUM_BODYFORM + AX_HEAL_NUM_MODELFORM,
                  HealRun().Count(AX_CALLING_PROCESS_FORM_ONLY));
        ASSERT_EQ(1u, HealRun().mzFirst.count(AX_CALLING_PROCESS_FORM_ONLY));
        const HealRunSettings& zIn = HealRun().mzFirst[AX_CALLING_PROCESS_FORM_ONLY];
        EXPECT_EQ(reinterpret_cast<void*>(uvMkPCr2NoRat), reinterpret_cast<void*>(zIn.pfUvCalc));
        const bool bKept = c.iCad == 104;
        EXPECT_EQ(bKept ? zBefore.iUvMethod : 1, zIn.iUvMethod);
        EXPECT_EQ(bKept ? zBefore.iSuppressUvcFitting : 1, zIn.iSuppressUvcFitting);
        EXPECT_TRUE(zBefore == HealRunSettings::Read());
    }
}

// Switch 221 at 0 takes a set suppress flag away for the pass only.
TEST_F(FormSwitchTest, SuppressFlagClearedForThePass)
{
    ax_SetFlagToSuppressUvcFitting(ax_GetModel(), 1);
    ASSERT_EQ(0, ax_CheckFormSwitch());
    EXPECT_EQ(0, HealRun().mzFirst[AX_CALLING_PROCESS_FORM_ONLY].iSuppressUvcFitting);
    EXPECT_EQ(1, ax_GetFlagToSuppressUvcFitting(ax_GetModel()));
}

// Per body: the body comes back as the one body of the list; a body that
// the model no longer has empties its slot and the list.
TEST_F(FormSwitchTest, BodyFormSwitchFollowsItsBody)
{
    _AX_BODY* pzSecond = AddSecondCube();
    AX_ELEMENT* pzSlot = Body();
    int nBody = -1;
    AX_ELEMENT** apzBody = nullptr;
    ASSERT_EQ(0, ax_CheckBodyFormSwitch2(&pzSlot, &nBody, &apzBody));
    EXPECT_EQ(Body(), pzSlot);
    ASSERT_EQ(1, nBody);
    ASSERT_NE(nullptr, apzBody);
    EXPECT_EQ(Body(), apzBody[0]);
    ax_free(reinterpret_cast<void**>(&apzBody));
    EXPECT_EQ(AX_HEAL_NUM_BODYFORM, HealRun().Count(CALLER_FLAG));

    // The second body as a bodyform step that deleted it leaves it: no
    // longer in the model's list.
    int fEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzSecond, AX_LIST_MODEL_BODY, &fEmpty));
    pzSlot = pzSecond;
    nBody = -1;
    EXPECT_EQ(0, ax_CheckBodyFormSwitch2(&pzSlot, &nBody, &apzBody));
    EXPECT_EQ(nullptr, pzSlot);
    EXPECT_EQ(0, nBody);
    ax_free(reinterpret_cast<void**>(&apzBody));
    EXPECT_EQ(0, TakeErrors());
    // Back in the list, so that the fixture deletes it with the others.
    ASSERT_EQ(0, ax_PushBack(pzSecond, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY));

    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(1, ax_CheckBodyFormSwitch2(&pzNull, &nBody, &apzBody));
    EXPECT_EQ(1, ax_CheckBodyFormSwitch2(nullptr, &nBody, &apzBody));
    EXPECT_EQ(2, TakeErrors());
}

// A model target runs each bodyform step once and leaves the outputs alone;
// the modelform entry runs its 23 steps; both pass a cancellation up.
TEST_F(FormSwitchTest, ModelLevelFormEntries)
{
    int nBody = 12345;
    AX_ELEMENT** apzBody = reinterpret_cast<AX_ELEMENT**>(&nBody);
    EXPECT_EQ(0, ax_CheckBodyFormSwitch({AX_HEAL_TARGET_MODEL, ax_GetModel()}, &nBody, &apzBody));
    EXPECT_EQ(12345, nBody);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(&nBody), apzBody);
    EXPECT_EQ(AX_HEAL_NUM_BODYFORM, HealRun().Count(CALLER_FLAG));

    HealRun() = HealRunRecord();
    EXPECT_EQ(0, ax_CheckBodyFormSwitchAll());
    EXPECT_EQ(AX_HEAL_NUM_BODYFORM, HealRun().Count(CALLER_FLAG));

    HealRun() = HealRunRecord();
    EXPECT_EQ(0, ax_CheckModelFormSwitch());
    EXPECT_EQ(AX_HEAL_NUM_MODELFORM, HealRun().Count(CALLER_FLAG));

    HealRun() = HealRunRecord();
    HealRun().iCancelFlag = CALLER_FLAG;
    HealRun().iCancelAtHealPoll = 4;
    EXPECT_EQ(-99, ax_CheckModelFormSwitch());
    EXPECT_EQ(4, HealRun().Count(CALLER_FLAG));
    ax_SetInterruptStatus(0);
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
