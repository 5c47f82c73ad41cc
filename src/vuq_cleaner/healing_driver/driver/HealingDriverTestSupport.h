// Test support of the healing driver: the cube fixture with its body
// loaded, and a record of what every table entry saw, taken through the
// interrupt callback the runner polls after each entry: the calling-process
// flag, the settings a run guards and the memory service. The callback can
// cancel at a chosen entry of the heal table.
#ifndef HEALING_DRIVER_TEST_SUPPORT_H
#define HEALING_DRIVER_TEST_SUPPORT_H

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_GetMemoryInfo.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "nurbs/uv/ac_GetCasualFlag.h"
#include "nurbs/uv/uv_SetOption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace axtest {

// What a run guards, read at one moment.
struct HealRunSettings {
    AX_UV_CALC_FUNC pfUvCalc = nullptr;
    int iUvMethod = 0;
    int iSuppressUvcFitting = 0;
    int iCasual = 0;
    int iKeepFullBndFace = 0;
    int aiLimit[5] = {};
    int iCallingProcess = 0;

    static HealRunSettings Read()
    {
        HealRunSettings z;
        _AX_MODEL* pzModel = ax_GetModel();
        z.pfUvCalc = ax_GetFncUvCalc(pzModel);
        z.iUvMethod = uvGetChdMod();
        z.iSuppressUvcFitting = ax_GetFlagToSuppressUvcFitting(pzModel);
        z.iCasual = ac_GetCasualFlag();
        z.iKeepFullBndFace = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(pzModel);
        gm_GetMaxIteration4FittingSurface(&z.aiLimit[0]);
        gm_GetLimitTime4FittingSurface(&z.aiLimit[1]);
        gm_GetMaxNumCntrl4FittingSurface(&z.aiLimit[2]);
        gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&z.aiLimit[3]);
        gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&z.aiLimit[4]);
        z.iCallingProcess = ax_GetFlagCallingProcess(pzModel);
        return z;
    }
    bool operator==(const HealRunSettings& z) const
    {
        return pfUvCalc == z.pfUvCalc && iUvMethod == z.iUvMethod && iSuppressUvcFitting == z.iSuppressUvcFitting &&
               iCasual == z.iCasual && iKeepFullBndFace == z.iKeepFullBndFace &&
               std::equal(aiLimit, aiLimit + 5, z.aiLimit) && iCallingProcess == z.iCallingProcess;
    }
};

// One poll of the interrupt callback.
struct HealPoll {
    int iCallingProcess;
    bool bMemoryService;
    AX_ELEMENT* pzCurrentBody;
};

struct HealRunRecord {
    std::vector<HealPoll> vzPoll;
    // The settings at the first poll of the heal table (flag 2).
    HealRunSettings zInHeal;
    bool bSeenHeal = false;
    // The settings at the first poll under each calling-process flag.
    std::map<int, HealRunSettings> mzFirst;
    // The poll under flag iCancelFlag (counted from 1) that answers "stop";
    // 0 none.
    int iCancelFlag = AX_CALLING_PROCESS_HEAL;
    int iCancelAtHealPoll = 0;
    int nHealPoll = 0;
    std::vector<int> viProgress;

    int Count(int iCallingProcess) const
    {
        return static_cast<int>(std::count_if(vzPoll.begin(), vzPoll.end(), [&](const HealPoll& z) {
            return z.iCallingProcess == iCallingProcess;
        }));
    }
};

inline HealRunRecord& HealRun()
{
    static HealRunRecord s_z;
    return s_z;
}

inline int HealRunPoll()
{
    // The runner polls between entries, with no step named; walks inside a
    // step poll under the step's name and are not counted.
    char acTop[256] = "";
    ax_GetModelTopFuncName(ax_GetModel(), acTop);
    if (acTop[0] != '\0')
        return 0;
    HealRunRecord& z = HealRun();
    const int iFlag = ax_GetFlagCallingProcess(ax_GetModel());
    int64_t iWss = 0;
    const bool bMemory = st_GetMemoryInfo(&iWss, nullptr, nullptr, nullptr, 0) == 0;
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        pzCurrent = nullptr;
    z.vzPoll.push_back({iFlag, bMemory, pzCurrent});
    if (z.mzFirst.count(iFlag) == 0)
        z.mzFirst[iFlag] = HealRunSettings::Read();
    if (iFlag == AX_CALLING_PROCESS_HEAL && !z.bSeenHeal) {
        z.zInHeal = z.mzFirst[iFlag];
        z.bSeenHeal = true;
    }
    if (iFlag != z.iCancelFlag)
        return 0;
    return ++z.nHealPoll == z.iCancelAtHealPoll ? 1 : 0;
}

inline void HealRunProgress(int iPercent)
{
    HealRun().viProgress.push_back(iPercent);
}

class HealingDriverFixture : public HealStepFixture {
protected:
    void SetUp() override
    {
        HealStepFixture::SetUp();
        ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
        HealRun() = HealRunRecord();
        m_pfOldInterrupt = ax_SetInterruptCallback(HealRunPoll);
        m_pfOldProgress = ax_SetProgressCallback(HealRunProgress);
        ax_SetInterruptStatus(0);
    }
    void TearDown() override
    {
        ax_SetInterruptCallback(m_pfOldInterrupt);
        ax_SetProgressCallback(m_pfOldProgress);
        ax_SetInterruptStatus(0);
        ax_ResetProgressScale();
        ax_ResetProgressOffset();
        gm_InitAllParams4FittingSurface();
        HealStepFixture::TearDown();
    }
    // A second loaded cube beside the first, in a body of its own.
    _AX_BODY* AddSecondCube()
    {
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AddCube(zBuilder, {3, 0, 0});
        EXPECT_EQ(0, ax_SetBodyLoadF(pzBody, 1));
        return pzBody;
    }
    // Switches under which a run changes every setting it guards.
    static void SetEveryGuardedSwitch()
    {
        SetSwitches({{AX_SW_MAKE_UV_NON_RATIONAL, 1},
                     {AX_SW_SET_UV_PARAMETERIZATION_METHOD, 1},
                     {AX_SW_SUPPRESS_UVC_FITTING, 1},
                     {AX_SW_HEAL_CASUAL, 1},
                     {AX_SW_FIT_SRF_TO_BND_EDGE, 1},
                     {AX_SW_HEAL_EDGE_ON_FACE, 2}});
    }

    AX_INTERRUPT_CALLBACK m_pfOldInterrupt = nullptr;
    AX_PROGRESS_CALLBACK m_pfOldProgress = nullptr;
};

}  // namespace axtest

#endif
