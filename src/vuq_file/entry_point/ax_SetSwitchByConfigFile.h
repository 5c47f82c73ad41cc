// The kernel's switches, tolerances and healing settings taken from the
// section "VUQ" of the configuration file, with the tolerance rules that the
// configuration and the healing settings share.
#ifndef AX_SET_SWITCH_BY_CONFIG_FILE_H
#define AX_SET_SWITCH_BY_CONFIG_FILE_H

#include <cstdint>

// ax_SetSwitchByConfigFile2(0).
void ax_SetSwitchByConfigFile();
// Applies every key of the section. With bRecord each value read is also
// recorded in the log's translation options and rejected values are stored
// as error information of type 18. Absent, empty and malformed values
// change nothing.
void ax_SetSwitchByConfigFile2(int bRecord);

// The tolerance rules of the configuration applied to one new coincident
// tolerance (the others scaled with it), to the preset of healing for the
// PDQ check from CATIA V5 to NX, and to a merge tolerance of healing. 0, or
// the code of the step that failed (1 no model; 2 to 8 a tolerance
// unreadable or the coincident tolerance below the zero tolerance; 11 to 81
// a setter).
int ax_SetPointCoincidentTolerance(double dValue);
int ax_SetTolerancesForPDQFromV5ToNX();
int ax_SetMergeToleranceInHealing(double dMerge);
// QRV_TOL_MERGE_IN_HEALING, when set and above 0.
int ax_SetMergeToleranceByEnvironment();

// 1 when the current model's target CAD id is 117 or 179, else 0.
int ax_IsModelDstCadCatiaV5();
int ax_GetCurrentModelDstCadId(int32_t* piId);

#endif
