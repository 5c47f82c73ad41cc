/*
 * Shared plumbing of the repair steps: body walks over the current model, options carried through
 * them as a pointer held in an integer, and holders that restore a setting when their scope ends.
 * The pointer is not a copy, so the option record must outlive the walk that hands it down.
 */
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_RepairSwitch(AxSwitchId eSwitch)
{
    return ax_GetSwitch(eSwitch, nullptr);
}

int64_t st_PackStepData(const int32_t* aiData)
{
    return reinterpret_cast<int64_t>(aiData);
}

const int32_t* st_UnpackStepData(int64_t lData)
{
    return reinterpret_cast<const int32_t*>(lData);
}

int st_ForEachLoadedBody(AX_LIST_VISITOR_WITH_DATA pfBody, const int32_t* aiData)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), pfBody, AX_WALK_GO_ON, st_PackStepData(aiData));
}

int st_ForEachLoadedBody(AX_LIST_VISITOR pfBody)
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), pfBody, AX_WALK_GO_ON);
}

int st_IsForbidChange(AX_ELEMENT* pzElement, int* pbForbid)
{
    static const char* const acName = "st_IsForbidChange";
    if (pbForbid == nullptr)
        return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
    *pbForbid = 0;
    if (const int iRc = ax_IsElementForbidChange(pzElement, pbForbid, nullptr))
        return ax_Fail(acName, iRc, "ax_IsElementForbidChange");
    return 0;
}

StSwitchOverride::StSwitchOverride(AxSwitchId eSwitch, int iValue) : m_eSwitch(eSwitch), m_iSaved(0)
{
    // The old value is read before the new one is written: with 33 stored and 65 asked for, the
    // destructor puts 33 back.
    ax_GetSwitch(m_eSwitch, &m_iSaved);
    ax_SetSwitch(m_eSwitch, iValue);
}

StSwitchOverride::~StSwitchOverride()
{
    ax_SetSwitch(m_eSwitch, m_iSaved);
}

int StSegmentCountGuard::Save()
{
    int iCount = -1;
    const int iRc = m_pfGet(&iCount);
    // A getter that writes 5 but returns 1 leaves m_iSaved as it was, -1 on a first call, so the
    // destructor sets nothing.
    if (iRc == 0)
        m_iSaved = iCount;
    return iRc;
}

StSegmentCountGuard::~StSegmentCountGuard()
{
    if (m_iSaved > 0)
        m_pfSet(m_iSaved);
}
