// The model's original coincidence tolerance lowered to the point
// tolerance once the model has been healed before.
#ifndef AX_UPDATE_ORG_TOL_BY_HEAL_TOL_H
#define AX_UPDATE_ORG_TOL_BY_HEAL_TOL_H

// Nothing on a first execution (count 0 or less). 0; 1 the execution
// count, 2 the original tolerance, 3 the point tolerance cannot be read;
// 4 it cannot be written.
int ax_UpdateOrgTolByHealTol();

#endif
