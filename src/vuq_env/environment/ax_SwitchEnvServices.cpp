/*
 * Hands the switch overrides an object that forwards each request to the functions that set the
 * defaults. It holds no data: CAD ids are read from the current model at each call, so a change of
 * model needs no new installation.
 */
#include "vuq_env/environment/ax_SwitchEnvServices.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HealingMode.h"
#include "vuq_env/environment/ax_SetToleranceByEnvironment.h"
#include "vuq_env/environment/ax_switch_env.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

class KacDefaultSwitchEnvServices : public KacSwitchEnvServices {
public:
    // Both id getters turn a failed read into 0, because the interface returns the id itself and
    // has no room for an error code.
    int32_t GetSourceCadId() override
    {
        int32_t i = 0;
        return ax_GetModelOrgCadId(ax_GetModel(), &i) == 0 ? i : 0;
    }
    int32_t GetTargetCadId() override
    {
        int32_t i = 0;
        return ax_GetModelDstCadId(ax_GetModel(), &i) == 0 ? i : 0;
    }
    bool IsParasolidFamily(int32_t iCadId) override { return ax_IsParasolidFamily(iCadId) != 0; }
    void SetHealCasualSwitch() override { st_SetHealCasualSwitch(); }
    void SetPerformanceModeForMinimalHealing() override { ax_SetPerformanceModeForMinimalHealing(); }
    void SetToleranceForMinimalHealing() override { st_SetToleranceForMinimalHealing(); }
    void SetSwitchForProeWithSimpOff() override { st_SetSwitchForProeWithSimpOff(); }
    void SetSwitchForZezirureriAsNurbs(int32_t iSource, int32_t iTarget) override
    {
        st_SetSwitchForZezirureriAsNurbs(iSource, iTarget);
    }
    void SetSwitchByParasolidConversionType(int32_t iSource, int32_t iTarget) override
    {
        st_SetSwitchByParasolidConversionType(iSource, iTarget);
    }
    // The result code, 11 without a model, ends here because the interface returns nothing.
    void CheckSpecialFlagAndToleranceDependency() override { ax_CheckSpecialFlagAndToleranceDependency(); }
};

// Static, because only its address is handed over and must stay valid after the installing
// function returns.
KacDefaultSwitchEnvServices s_zServices;

} // namespace

void ax_InstallSwitchEnvServices()
{
    ax_SetSwitchEnvServices(&s_zServices);
}
