// The kernel's switches: one process-wide byte per switch number, and a second
// array of the same shape holding the values that came with the input model
// (the original switches). Both start at 0. Unguarded: written by the thread
// that drives a conversion, only read by parallel code.
//
// A number outside 0 to 323 is not a switch: setting it does nothing and
// reading it gives 0, so a stray number cannot write outside the arrays.
#ifndef AX_SWITCH_H
#define AX_SWITCH_H

// 324.
int ax_GetNumSwitch();
// The switch's name (also its environment variable); "" for the unnamed
// numbers, null outside 0 to 323.
const char* ax_GetSwitchName(int iSwitch);

// Store the low byte of the value.
void ax_SetSwitch(int iSwitch, int iValue);
void ax_SetOrgSwitch(int iSwitch, int iValue);
// Write the value widened to int to *piValue (when not null); ax_GetSwitch
// also returns it.
unsigned char ax_GetSwitch(int iSwitch, int* piValue);
void ax_GetOrgSwitch(int iSwitch, int* piValue);

// Sets every switch and every original switch to 0; returns 0.
int ax_ClearAllSwitch();
// The same, under the name the simplification and repair callers use.
int ax_ClearAllSwitches();
// Copies the original switches into the switches, except 197 NOT_KEEP_UV3D and
// 200 to 204 (output version, multi-file, part-wise, revision, less memory),
// which belong to the current run rather than to the input.
void ax_ResetSwitchByOrgSwitch();

// Typed setters and getters of single switches. Setters store the low byte
// unless stated otherwise.

// 7 APPROXIMATE_CRV / 8 APPROXIMATE_SRF take 0 or 1 only: 0 when stored; 1 with
// the error record "Illegal switch value" for any other value (switch kept).
int ax_SwitchCurveApx(int iValue);
int ax_SwitchSurfaceApx(int iValue);

// 180 APPROXIMATE_CRV_LIMIT, 181 APPROXIMATE_SRF_LIMIT.
void ax_SwitchCurveApxLimit(int iValue);
int ax_GetSwitchCurveApxLimit();
void ax_SwitchSurfaceApxLimit(int iValue);
int ax_GetSwitchSurfaceApxLimit();

// On/off switches: 1 for any non-zero argument. 67 WRITE_ATTRIBUTE,
// 116 CHECK_ALL_INDEX, 149 WRITE_CHECK_RESULT, 201 WRITE_MULTI_FILE.
void ax_SwitchWriteAttribute(int iOn);
void ax_SwitchCheckAllIndex(int iOn);
void ax_SwitchWriteCheckResult(int iOn);
void ax_SwitchWriteMultiFile(int iOn);

// 205 HEAL_CASUAL, 206 HEAL_EXTENDED; return 0.
int ax_SwitchHealCasual(int iValue);
int ax_SwitchHealExtended(int iValue);

// 202 PART_WISE_CNV (the setter returns 0), 204 LESS_MEMORY_MODE,
// 151 WRITE_REMOVED_ATTR.
int ax_SwitchPartWiseConversion(int iValue);
int ax_GetSwitchPartWiseConversion();
void ax_SwitchLessMemoryMode(int iValue);
int ax_GetSwitchLessMemoryMode();
void ax_SwitchWriteRemovedAttr(int iValue);
int ax_GetSwitchWriteRemovedAttr();

// The older neutral-file version to write: 200 WRITE_OLD_FILE (major version
// 1 to 3, 0 for the current one) and 203 WRITE_OLD_FILE_REV. Both arguments
// are taken as bytes. A version outside 1 to 3 gives 0 and 0; a revision
// above the version's largest (1, 7, 4) gives 1, 6 or 4.
void ax_SwitchWriteOldFileWithRevision(int iVersion, int iRevision);
// The version with its largest revision; any other value gives 0 and 0.
void ax_SwitchWriteOldFile(int iVersion);
// Either pointer may be null.
void ax_GetSwitchWriteOldFile(int* piVersion, int* piRevision);

#endif
