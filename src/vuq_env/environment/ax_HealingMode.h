// Modes that change many switches at once: the healing mode (205
// HEAL_CASUAL), Creo with simplified representation off (279), ZEZirureri
// as NURBS (318) and the Parasolid conversion type (296); where their values
// come from (environment, configuration section "VUQ") and what they bring.
#ifndef AX_HEALING_MODE_H
#define AX_HEALING_MODE_H

#include <cstdint>

// HEAL_CASUAL when it is 0 or 1, else the configuration value
// "MinimalHealing" when it is 0 or 1, sets switch 205; otherwise 205 stays.
void st_SetHealCasualByEnvironment();

// 0 (with an error record, printed and cleared) for targets where minimal
// healing does not apply: 130 XVL and 147 VIDOR; else 1.
int st_MinimalHealingIsEffective(int32_t iSource, int32_t iTarget);

// The settings of healing modes 2 and 3; nothing for other values of 205.
void st_SetHealCasualSwitch();

// The switches of minimal healing; nothing unless 205 = 1.
void ax_SetPerformanceModeForMinimalHealing();
// The model tolerances of minimal healing for the CATIA V5 targets.
void st_SetToleranceForMinimalHealing();

// CONVERT_INTO_ZEZIRURERI_AS_NURBS when it is 0 or 1, else the configuration
// value "ConvertIntoZEZirureriAsNURBS" when it is 0 or 1, else 1.
int st_GetConvertIntoZezirureriAsNurbs();

// Settings of 318 = 1; nothing otherwise.
void st_SetSwitchForZezirureriAsNurbs(int32_t iSource, int32_t iTarget);
// Settings of 279 = 1; nothing otherwise.
void st_SetSwitchForProeWithSimpOff();
// Settings for the value of 296 (0, 1 or 2; larger values bring only the
// common part of the non-zero values).
void st_SetSwitchByParasolidConversionType(int32_t iSource, int32_t iTarget);

#endif
