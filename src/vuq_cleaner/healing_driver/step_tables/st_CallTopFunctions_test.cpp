#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace axtest;

class HealTableRunnerTest;
HealTableRunnerTest* s_pzTest = nullptr;

// What the steps of a test saw, in order: the step, its target body's id
// (0 for the model) and the model's top-function name meanwhile.
struct Seen {
    int iStep;
    int32_t iBody;
    std::string sTopName;
};
std::vector<Seen> s_vSeen;
std::vector<int> s_viProgress;
int s_iStopAfter = -1;  // the interrupt answers 1 once this many steps ran

void Progress(int i)
{
    s_viProgress.push_back(i);
}

int Interrupt()
{
    return s_iStopAfter >= 0 && static_cast<int>(s_vSeen.size()) >= s_iStopAfter ? 1 : 0;
}

void Record(int iStep, const HealStepTarget& z)
{
    int32_t iId = 0;
    if (z.iKind != AX_HEAL_TARGET_MODEL)
        ax_getidx(z.pzElement, &iId);
    char ac[256] = "";
    ax_GetModelTopFuncName(ax_GetModel(), ac);
    s_vSeen.push_back({iStep, iId, ac});
}

template <int N, int RC>
int Step(const HealStepTarget& z)
{
    Record(N, z);
    return RC;
}

class HealTableRunnerTest : public HealStepFixture {
protected:
    void SetUp() override
    {
        HealStepFixture::SetUp();
        s_pzTest = this;
        s_vSeen.clear();
        s_viProgress.clear();
        s_iStopAfter = -1;
        m_pfSavedProgress = ax_SetProgressCallback(Progress);
        m_pfSavedInterrupt = ax_SetInterruptCallback(Interrupt);
    }
    void TearDown() override
    {
        ax_SetInterruptCallback(m_pfSavedInterrupt);
        ax_SetInterruptStatus(0);
        ax_SetProgressCallback(m_pfSavedProgress);
        for (AX_ELEMENT* pz : m_vpzTakenOut)
            ax_PushBack(pz, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY);
        s_pzTest = nullptr;
        HealStepFixture::TearDown();
    }

public:
    // Out of the model's body list, as a deleted body is, until the test ends.
    void TakeOut(AX_ELEMENT* pzBody)
    {
        int bEmpty = 0;
        ASSERT_EQ(0, ax_RemoveFromList(pzBody, AX_LIST_MODEL_BODY, &bEmpty));
        m_vpzTakenOut.push_back(pzBody);
    }
    AX_ELEMENT* MakeBody() { return reinterpret_cast<AX_ELEMENT*>(NewBody()); }
    static std::vector<int> Steps()
    {
        std::vector<int> v;
        for (const Seen& z : s_vSeen)
            v.push_back(z.iStep);
        return v;
    }

    std::vector<AX_ELEMENT*> m_vpzTakenOut;

protected:
    AX_PROGRESS_CALLBACK m_pfSavedProgress = nullptr;
    AX_INTERRUPT_CALLBACK m_pfSavedInterrupt = nullptr;
};

const HealStepRow kOne = st_OwnStep("Exec_One", Step<1, 0>);
const HealStepRow kTwo = st_OwnStep("Exec_Two", Step<2, 5>);
const HealStepRow kThree = st_OwnStep("Exec_Three", Step<3, 0>);

// The five tables have their entry counts, every entry its step, and each
// repeated entry the very step of its first row.
TEST_F(HealTableRunnerTest, TablesHoldEveryEntryAndShareRepeatedSteps)
{
    const int anWant[] = {2, 213, 81, 8, 23};
    std::vector<const HealStepEntry*> vpz;
    for (int t = AX_HEAL_TABLE_INITIAL; t <= AX_HEAL_TABLE_MODELFORM; ++t) {
        int n = -1;
        const HealStepEntry* az = st_GetHealStepTable(static_cast<AxHealTable>(t), &n);
        ASSERT_NE(nullptr, az) << t;
        EXPECT_EQ(anWant[t], n) << t;
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(nullptr, az[i].pzStep) << t << " " << i;
            EXPECT_EQ(0, std::strncmp(az[i].acName, "Exec_", 5)) << az[i].acName;
            EXPECT_STREQ(az[i].acName, az[i].pzStep->acName);
            EXPECT_FALSE(az[i].pzStep->bRepeat);
            vpz.push_back(&az[i]);
        }
    }
    // Entries of one name run one step.
    for (size_t i = 0; i < vpz.size(); ++i)
        for (size_t j = i + 1; j < vpz.size(); ++j)
            if (std::strcmp(vpz[i]->acName, vpz[j]->acName) == 0) {
                EXPECT_EQ(vpz[i]->pzStep, vpz[j]->pzStep) << vpz[i]->acName;
            }
    int n = 0;
    const HealStepEntry* azHeal = st_GetHealStepTable(AX_HEAL_TABLE_HEAL, &n);
    EXPECT_STREQ("Exec_CalculateElementVolumeBeforeHealAll", azHeal[0].acName);
    EXPECT_STREQ("Exec_CorrectFaceDirOfClosedVolume", azHeal[212].acName);
    EXPECT_EQ(st_FindHealStep("Exec_UpdateTolByOrgModel"), azHeal[1].pzStep);
    const HealStepEntry* azForm = st_GetHealStepTable(AX_HEAL_TABLE_FORM, &n);
    EXPECT_EQ(azHeal[71].pzStep, azForm[0].pzStep);
    EXPECT_EQ(azForm[26].pzStep, azForm[42].pzStep);
    EXPECT_EQ(nullptr, st_GetHealStepTable(static_cast<AxHealTable>(5), &n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, st_FindHealStep("Exec_NoSuchStep"));
}

// Every entry in order with the target, named in the model while it runs;
// a failing step is logged and the table goes on with result 0; progress
// runs through the range and ends at its top.
TEST_F(HealTableRunnerTest, EntriesRunInOrderNamedWithProgress)
{
    const HealStepEntry az[] = {{&kOne, "Exec_One"}, {&kTwo, "Exec_Two"}, {&kThree, "Exec_Three"},
                                {&kOne, "Exec_One"}};
    EXPECT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 4, az, AX_HEAL_TABLE_HEAL, 10, 50, nullptr, nullptr));
    EXPECT_EQ(std::vector<int>({1, 2, 3, 1}), Steps());
    const char* const acNames[] = {"Exec_One", "Exec_Two", "Exec_Three", "Exec_One"};
    for (size_t i = 0; i < s_vSeen.size(); ++i) {
        EXPECT_EQ(acNames[i], s_vSeen[i].sTopName);
        EXPECT_EQ(1, s_vSeen[i].iBody);
    }
    char ac[256] = "x";
    ax_GetModelTopFuncName(ax_GetModel(), ac);
    EXPECT_STREQ("", ac);
    EXPECT_EQ(std::vector<int>({10, 20, 30, 40, 50}), s_viProgress);
    EXPECT_EQ(0, TakeErrors());  // step two's code, logged and cleared

    // No range, no progress; no entries, the range's top at once.
    s_viProgress.clear();
    EXPECT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 1, az, AX_HEAL_TABLE_HEAL, 0, 0, nullptr, nullptr));
    EXPECT_TRUE(s_viProgress.empty());
    EXPECT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 0, az, AX_HEAL_TABLE_HEAL, 95, 100, nullptr, nullptr));
    EXPECT_EQ(std::vector<int>({100}), s_viProgress);
    // The modelform table runs on the model whatever the target.
    s_vSeen.clear();
    EXPECT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 1, az, AX_HEAL_TABLE_MODELFORM, 0, 0, nullptr,
                                 nullptr));
    ASSERT_EQ(1u, s_vSeen.size());
    EXPECT_EQ(0, s_vSeen[0].iBody);
    // Unknown table, count beyond the table.
    EXPECT_EQ(1, st_CallTopFunctions({AX_HEAL_TARGET_MODEL, nullptr}, 3, AX_HEAL_TABLE_INITIAL, 0, 0, nullptr,
                                     nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// The user's interrupt is polled after every entry: the rest is skipped,
// the request acknowledged, -99 returned and nothing handed back.
TEST_F(HealTableRunnerTest, CancellationStopsAfterTheRunningStep)
{
    const HealStepEntry az[] = {{&kOne, "Exec_One"}, {&kThree, "Exec_Three"}, {&kOne, "Exec_One"}};
    s_iStopAfter = 2;
    int n = -5;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    EXPECT_EQ(AX_RC_CANCELLED,
              st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 3, az, AX_HEAL_TABLE_BODYFORM, 0, 0, &n, &apz));
    EXPECT_EQ(std::vector<int>({1, 3}), Steps());
    EXPECT_EQ(AX_INTERRUPT_ABORTED, ax_GetInterruptStatus());
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(0, TakeErrors());
}

// Per-body mode follows the bodies: split-off bodies join in id order and
// take the later steps; a body that is gone leaves the list, and with none
// left the table stops.
int Split(const HealStepTarget& z)
{
    Record(7, z);
    int32_t iId = 0;
    ax_getidx(z.pzElement, &iId);
    if (iId == 1) {
        s_pzTest->MakeBody();
        s_pzTest->MakeBody();
    }
    return 0;
}

int Gone(const HealStepTarget& z)
{
    Record(8, z);
    int32_t iId = 0;
    ax_getidx(z.pzElement, &iId);
    if (iId != 2)
        s_pzTest->TakeOut(z.pzElement);
    return 0;
}

const HealStepRow kSplit = st_OwnStep("Exec_Split", Split);
const HealStepRow kGone = st_OwnStep("Exec_Gone", Gone);

TEST_F(HealTableRunnerTest, BodyformFollowsSplitAndDeletedBodies)
{
    {
        const HealStepEntry az[] = {{&kOne, "Exec_One"}, {&kSplit, "Exec_Split"}, {&kOne, "Exec_One"},
                                    {&kGone, "Exec_Gone"}, {&kOne, "Exec_One"}};
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 5, az, AX_HEAL_TABLE_BODYFORM, 0, 0, &n, &apz));
        std::vector<std::pair<int, int32_t>> v;
        for (const Seen& z : s_vSeen)
            v.emplace_back(z.iStep, z.iBody);
        const std::vector<std::pair<int, int32_t>> vWant = {{1, 1}, {7, 1}, {1, 1}, {1, 2}, {1, 3},
                                                            {8, 1}, {8, 2}, {8, 3}, {1, 2}};
        EXPECT_EQ(vWant, v);
        ASSERT_EQ(1, n);
        int32_t iId = 0;
        ax_getidx(apz[0], &iId);
        EXPECT_EQ(2, iId);
        ax_free(reinterpret_cast<void**>(&apz));
    }
    // The last body gone: no later step, an empty list.
    s_vSeen.clear();
    const HealStepEntry az[] = {{&kGone, "Exec_Gone"}, {&kOne, "Exec_One"}};
    AX_ELEMENT* pzNew = MakeBody();
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_BODY, pzNew}, 2, az, AX_HEAL_TABLE_BODYFORM, 0, 0, &n, &apz));
    EXPECT_EQ(std::vector<int>({8}), Steps());
    EXPECT_EQ(0, n);
    ax_free(reinterpret_cast<void**>(&apz));
    // With the model target the bodyform table is not per body.
    s_vSeen.clear();
    n = -1;
    ASSERT_EQ(0, st_RunHealTable({AX_HEAL_TARGET_MODEL, nullptr}, 1, az + 1, AX_HEAL_TABLE_BODYFORM, 0, 0, &n, &apz));
    EXPECT_EQ(-1, n);
    ASSERT_EQ(1u, s_vSeen.size());
    EXPECT_EQ(0, s_vSeen[0].iBody);
    EXPECT_EQ(0, TakeErrors());
}

// At debug level 7000 every step leaves a dump unless it equals an earlier
// dump of the table; the output version is the run's own afterwards.
int Touch(const HealStepTarget& z)
{
    Record(9, z);
    s_pzTest->MakeBody();
    return 0;
}
const HealStepRow kTouch = st_OwnStep("Exec_Touch", Touch);

TEST_F(HealTableRunnerTest, DebugDumpsKeepOnlyChangedModels)
{
    const std::filesystem::path zDir = std::filesystem::temp_directory_path() /
                                       ("heal_dump_" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(zDir);
    std::filesystem::create_directories(zDir);
    const char* acOld = std::getenv("QRV_ALWAYS_DEBUG_STAT_DIR");
    const std::string sOld = acOld != nullptr ? acOld : "";
    ::setenv("QRV_ALWAYS_DEBUG_STAT_DIR", zDir.c_str(), 1);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, 3);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, 1);
    const int iLevel = ax_GetDebugLevel();
    ax_SetDebugLevelOnly(7000);
    const HealStepEntry az[] = {{&kOne, "Exec_One"}, {&kThree, "Exec_Three"}, {&kTouch, "Exec_Touch"},
                                {&kOne, "Exec_One"}};
    const int iRc = st_RunHealTable({AX_HEAL_TARGET_BODY, Body()}, 4, az, AX_HEAL_TABLE_FORM, 0, 0, nullptr, nullptr);
    ax_SetDebugLevelOnly(iLevel);
    if (acOld != nullptr)
        ::setenv("QRV_ALWAYS_DEBUG_STAT_DIR", sOld.c_str(), 1);
    else
        ::unsetenv("QRV_ALWAYS_DEBUG_STAT_DIR");
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(3, ax_GetSwitch(AX_SW_WRITE_OLD_FILE, nullptr));
    EXPECT_EQ(1, ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, nullptr));
    std::vector<std::string> vName;
    for (const auto& z : std::filesystem::directory_iterator(zDir))
        vName.push_back(z.path().filename().string());
    std::sort(vName.begin(), vName.end());
    EXPECT_EQ(std::vector<std::string>({"_debug_form_000_Exec_One.qox", "_debug_form_002_Exec_Touch.qox"}), vName);
    std::filesystem::remove_all(zDir);
    TakeErrors();
}

// A body step runs with its body current, whichever body the caller had
// current, and the caller's comes back afterwards.
int32_t s_iCurrentSeen = -1;
int CurrentOf(AX_ELEMENT*)
{
    _AX_BODY* pz = nullptr;
    s_iCurrentSeen = -1;
    if (ax_GetCurrentBody(&pz) == 0)
        ax_getidx(reinterpret_cast<AX_ELEMENT*>(pz), &s_iCurrentSeen);
    return 0;
}
int CurrentOfTarget(const HealStepTarget& z)
{
    return CurrentOf(z.pzElement);
}
const HealStepRow kBodyForm{"Exec_BodyForm", nullptr, nullptr, CurrentOf};
const HealStepRow kOwnForm = st_OwnStep("Exec_OwnForm", CurrentOfTarget);

TEST_F(HealTableRunnerTest, BodyStepsRunWithTheirBodyCurrent)
{
    AX_ELEMENT* pzOther = MakeBody();
    int32_t iOther = 0;
    ASSERT_EQ(0, ax_getidx(pzOther, &iOther));
    int32_t iFirst = 0;
    ASSERT_EQ(0, ax_getidx(Body(), &iFirst));
    ASSERT_NE(iFirst, iOther);
    for (const HealStepRow* pzRow : {&kBodyForm, &kOwnForm}) {
        SCOPED_TRACE(pzRow->acName);
        ASSERT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(Body())));
        ASSERT_EQ(0, st_RunHealStep(*pzRow, {AX_HEAL_TARGET_BODY, pzOther}));
        EXPECT_EQ(iOther, s_iCurrentSeen);
        _AX_BODY* pzNow = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzNow));
        EXPECT_EQ(reinterpret_cast<_AX_BODY*>(Body()), pzNow);
    }
}

}  // namespace
