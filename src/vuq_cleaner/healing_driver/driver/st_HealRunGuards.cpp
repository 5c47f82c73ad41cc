/*
 * Scoped objects that change settings of a model, the NURBS library, surface fitting or progress
 * reporting, and undo the change in their destructors. Most read the old value in the constructor
 * before writing the new one, since the write would otherwise lose it. Guards on the same setting
 * must end in reverse order: if 0 is changed to 1 by an outer guard and to 2 by an inner one, the
 * inner puts back 1 and the outer 0. The model guards keep a plain pointer, so the model must
 * outlive them.
 */
#include "vuq_cleaner/healing_driver/driver/st_HealRunGuards.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_GetMemoryInfo.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/uv/ac_GetCasualFlag.h"
#include "nurbs/uv/uv_SetOption.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vuq {

StCallingProcessPhase::StCallingProcessPhase(_AX_MODEL* pzModel, int32_t iPhase) : m_pzModel(pzModel)
{
    // With no model nothing is read or set; the destructor tests the same pointer and also does
    // nothing.
    if (m_pzModel == nullptr)
        return;
    m_iSaved = ax_GetFlagCallingProcess(m_pzModel);
    ax_SetFlagCallingProcess(m_pzModel, iPhase);
}

StCallingProcessPhase::~StCallingProcessPhase()
{
    if (m_pzModel != nullptr)
        ax_SetFlagCallingProcess(m_pzModel, m_iSaved);
}

StUvCalcRoutine::StUvCalcRoutine(_AX_MODEL* pzModel, AX_UV_CALC_FUNC pfRoutine) : m_pzModel(pzModel)
{
    if (m_pzModel == nullptr)
        return;
    m_pfSaved = ax_GetFncUvCalc(m_pzModel);
    ax_SetFncUvCalc(m_pzModel, pfRoutine);
}

StUvCalcRoutine::~StUvCalcRoutine()
{
    if (m_pzModel != nullptr)
        ax_SetFncUvCalc(m_pzModel, m_pfSaved);
}

StModelFlag::StModelFlag(_AX_MODEL* pzModel, Getter pfGet, Setter pfSet, int32_t iValue)
    : m_pzModel(pzModel), m_pfSet(pfSet)
{
    if (m_pzModel == nullptr)
        return;
    // The getter is needed only here, while the setter is kept for the destructor, so both must
    // address the same flag.
    m_iSaved = pfGet(m_pzModel);
    m_pfSet(m_pzModel, iValue);
}

StModelFlag::~StModelFlag()
{
    if (m_pzModel != nullptr)
        m_pfSet(m_pzModel, m_iSaved);
}

StSuppressUvcFitting::StSuppressUvcFitting(_AX_MODEL* pzModel)
{
    if (pzModel == nullptr)
        return;
    const int32_t iFlag = ax_GetFlagToSuppressUvcFitting(pzModel);
    const bool bSwitch = ax_GetSwitch(AX_SW_SUPPRESS_UVC_FITTING, nullptr) != 0;
    // When neither case holds, the optional stays empty and nothing is written at scope end, so a
    // change made to the flag meanwhile stays. With the switch on and the flag 0, the flag becomes
    // 1 and later 0 again.
    if ((bSwitch && iFlag == 0) || (!bSwitch && iFlag == 1))
        m_ozFlag.emplace(pzModel, static_cast<StModelFlag::Getter>(ax_GetFlagToSuppressUvcFitting),
                         ax_SetFlagToSuppressUvcFitting, bSwitch ? 1 : 0);
}

StUvParamMethod::StUvParamMethod(int32_t iMethod) : m_iSaved(uvGetChdMod())
{
    uvSetChdMod(iMethod);
}

StUvParamMethod::~StUvParamMethod()
{
    uvSetChdMod(m_iSaved);
}

StCasualFlag::StCasualFlag(int32_t iFlag) : m_iSaved(ac_GetCasualFlag())
{
    ac_SetCasualFlag(iFlag);
}

StCasualFlag::~StCasualFlag()
{
    ac_SetCasualFlag(m_iSaved);
}

StFitSurfLimits::StFitSurfLimits()
{
    gm_GetLimitTime4FittingSurface(&m_iTime);
    gm_GetMaxIteration4FittingSurface(&m_iIteration);
    gm_GetMaxNumCntrl4FittingSurface(&m_iCntrl);
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&m_iConstraintTrial);
    gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&m_iConstraintTime);
    // All five limits must be read before this call replaces them.
    gm_SetDefaultParams4FittingSurface();
}

StFitSurfLimits::~StFitSurfLimits()
{
    // Back to the utilities' defaults first: the setters refuse no value
    // that the getters gave, but a trial count of 0 or less would be kept.
    gm_InitAllParams4FittingSurface();
    gm_SetLimitTime4FittingSurface(m_iTime);
    gm_SetMaxIteration4FittingSurface(m_iIteration);
    gm_SetMaxNumCntrl4FittingSurface(m_iCntrl);
    gm_SetMaxTrial4FittingSurfaceToConstraintCurves(m_iConstraintTrial);
    gm_SetTimeLimit4FittingSurfaceToConstraintCurves(m_iConstraintTime);
}

StProgressSilence::StProgressSilence() : m_pfCallback(ax_SetProgressCallback(nullptr)) {}

StProgressSilence::~StProgressSilence()
{
    ax_SetProgressCallback(m_pfCallback);
}

// The callback put back is the one taken at construction; one installed by other code since then
// is overwritten.
void StProgressSilence::Speak()
{
    ax_SetProgressCallback(m_pfCallback);
}

void StProgressSilence::Silence()
{
    ax_SetProgressCallback(nullptr);
}

// Nothing is saved here: the end of an inner scope also resets the shares an outer scope had set.
StProgressShares::~StProgressShares()
{
    ax_ResetProgressScale();
    ax_ResetProgressOffset();
}

StKeepCurrentBody::StKeepCurrentBody() : m_iId(*ax_GetCurrentBodyIdPtr())
{
    // If either call fails, the null pointer makes the destructor leave no body current.
    if (ax_GetCurrentBody(&m_pzBody) != 0 || ax_getidx(m_pzBody, &m_iBodyId) != 0)
        m_pzBody = nullptr;
}

StKeepCurrentBody::~StKeepCurrentBody()
{
    // A body the scope deleted is not touched again: only a body that the
    // model still lists is made current, and only when it has the id it
    // had, since a body made in the scope may sit where a deleted one was.
    std::vector<_AX_BODY*> vpzBody;
    // The search compares addresses only, so a deleted body is not read. The list is that of the
    // model current at scope end.
    const bool bListed = m_pzBody != nullptr && ax_GetModelBodyList(ax_GetModel(), &vpzBody) &&
                         std::find(vpzBody.begin(), vpzBody.end(), m_pzBody) != vpzBody.end();
    int32_t iBodyId = 0;
    // The id is read only once the body is known to be listed. If body 3 was deleted and body 8
    // now has its address, 8 differs from 3 and no body becomes current.
    const bool bSame = bListed && ax_getidx(m_pzBody, &iBodyId) == 0 && iBodyId == m_iBodyId;
    if (!bSame || ax_SetCurrentBody(m_pzBody) != 0) {
        ax_ClearCurrentBodyForVuqInternalUse();
        return;
    }
    *ax_GetCurrentBodyIdPtr() = m_iId;
}

StMemoryInfoService::StMemoryInfoService()
{
    const char* acValue = std::getenv("QRV_CHECK_MEMORY_IN_HEALING");
    // A failed load leaves the flag false, so the destructor does not free the library.
    if (acValue != nullptr && mog_atoi(acValue) != 0)
        m_bLoaded = ax_LoadMemoryInfoLibrary() == 0;
}

StMemoryInfoService::~StMemoryInfoService()
{
    if (m_bLoaded)
        ax_FreeMemoryInfoLibrary();
}

} // namespace vuq
