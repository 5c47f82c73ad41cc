// Overrides of the switches through environment variables named after them.
#ifndef AX_SWITCH_ENV_H
#define AX_SWITCH_ENV_H

#include <cstdint>

// What the overrides need beyond the switches: the current model's CAD ids
// and the settings that a healing mode or a target-specific conversion brings
// with it. Those live in modules above this one, which install their
// implementation; without one the ids read as 0 (matching no system) and
// nothing is run.
class KacSwitchEnvServices {
public:
    virtual ~KacSwitchEnvServices() = default;

    // 0 when the id cannot be read.
    virtual int32_t GetSourceCadId() = 0;
    virtual int32_t GetTargetCadId() = 0;
    virtual bool IsParasolidFamily(int32_t iCadId) = 0;

    // Healing modes 2 and 3 (switch 205 already set).
    virtual void SetHealCasualSwitch() = 0;
    // Minimal healing (switch 205 = 1): the performance mode, then the
    // tolerances.
    virtual void SetPerformanceModeForMinimalHealing() = 0;
    virtual void SetToleranceForMinimalHealing() = 0;
    // 279 CONVERT_INTO_PROE_WITH_SIMP_OFF = 1.
    virtual void SetSwitchForProeWithSimpOff() = 0;
    // 318 CONVERT_INTO_ZEZIRURERI_AS_NURBS = 1.
    virtual void SetSwitchForZezirureriAsNurbs(int32_t iSource, int32_t iTarget) = 0;
    // The value of 296 PARASOLID_CONVERSION_TYPE.
    virtual void SetSwitchByParasolidConversionType(int32_t iSource, int32_t iTarget) = 0;
    // Special flags and tolerances that follow the final switches.
    virtual void CheckSpecialFlagAndToleranceDependency() = 0;
};

// Installs the services (not owned; null puts the built-in ones back).
void ax_SetSwitchEnvServices(KacSwitchEnvServices* pzServices);

// Reads the override variables and applies them over the switches, then runs
// the consistency rules and the special-tolerance check. Meant to run after
// the defaults; reads the environment afresh on every call.
//
// Outside the restricted healing mode (205 HEAL_CASUAL = 4) a set variable
// NAME gives the switch its value (decimal, low byte; not a number gives 0).
// In that mode every switch is turned off unless ALLOW_NAME is 1, and
// FORCE_NAME, when set, gives the value. Returns 0; 99 when a service raised.
int ax_SetSwitchByEnvironment();

#endif
