// Default switches of a conversion, set in one fixed order: both switch
// arrays cleared (the output and healing-mode switches 200 to 206 kept), the
// common base, the rules of the source system, the rules of the target
// system, closing rules by source, the consistency rules between switches,
// and the special tolerances. The environment overrides may follow.
#ifndef AX_SET_DEFAULT_SWITCH_H
#define AX_SET_DEFAULT_SWITCH_H

#include <cstdint>

struct AX_DEFAULT_SWITCH_OPTION {
    // Whether the DURUZAR targets convert ZEZirureri as NURBS: -1 undecided
    // (the environment and the configuration decide), 0 no, 1 yes.
    int iConvertIntoZezirureriAsNurbs;
};

// The procedure with an undecided option.
int ax_SetDefaultSwitch();
// The field := -1; 1 for a null option ("NULL pointer"), else 0.
int ax_InitDefaultSwitchOption(AX_DEFAULT_SWITCH_OPTION* pzOption);
// 0; 1 for a null option; 2 / 3 when the source / target CAD id cannot be
// read; 5 when the source rules fail or the target has no rules. A failure
// leaves the switches as far as they were set.
int ax_SetDefaultSwitchWithOption(const AX_DEFAULT_SWITCH_OPTION* pzOption);

// The rules by source system. 1 when the source CAD id cannot be read, 2
// "Illegal system ID" for a source without rules, else 0.
int ax_SetSwitchByOriginalSystem();

// For assembly formats whose geometry takes the defaults of another target:
// when the model's target is iAssemblyTarget, the defaults (switches and
// tolerances) of iGeometryTarget (100 to 199) are applied, the target is put
// back and the geometry target recorded for the healing settings.
void st_SetSwitchForAssemblyTarget(int32_t iAssemblyTarget, int32_t iGeometryTarget);
// The assembly switch settings of the assembly-only targets.
void st_ClearAssemblySwitch();

// The defaults, then 160 := 0 and the UV-parameterisation option from
// switch 225. 11 when the defaults fail, else 0.
int ax_SetDefaultSwitchForManualHealing();
// The model's flag to suppress UV-curve fitting and the thread option 4
// := 1. Returns 0.
int ax_SetSuppressUvcFittingMode();

#endif
