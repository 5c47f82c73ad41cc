// The consistency rules between switches, run after the defaults and after
// the environment overrides.
#ifndef AX_SWITCH_RULES_H
#define AX_SWITCH_RULES_H

// Brings dependent switches into line with the ones they follow (extended
// healing, vertex fitting, self-intersection, analytic forms ...). Does
// nothing in the restricted healing mode (205 HEAL_CASUAL = 4).
void st_AdjustDependentSwitch();

#endif
