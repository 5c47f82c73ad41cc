// The limit of modification, the checked modify number and the switches set
// by command code.
#ifndef AX_GET_LIMIT_OF_MOD_H
#define AX_GET_LIMIT_OF_MOD_H

// Model tolerance 10 when it is above 0; otherwise 100 times the largest of
// the original coincidence tolerance and tolerances 2, 5 and 6, at most 20.
// 1 null output or tolerance 10 unreadable, 11 to 13 a failing read; the
// limit is left unchanged on failure.
int ax_GetLimitOfMod(double* pdLimit);

// The modification-number limit of the checks: elements and geometry whose
// modify number is greater count as changed since the last check and are
// checked again; -1 after kernel initialisation makes every element due.
// Process-wide: set outside parallel regions, read anywhere.
int ax_GetModifyNumLimit();
void ax_SetModifyNumLimit(int iLimit);
// The same limit under the names the element access and healing use.
int ax_GetCheckedModifyNum();
void ax_SetCheckedModifyNum(int iModifyNum);
int ax_GetCheckedModifyLevel();
void ax_SetCheckedModifyLevel(int iLevel);

// Codes 100 to 220 set switch code - 99 to 1 (0); other codes are ignored.
void ax_SetSwitchOn(int iCode);
void ax_SetSwitchOff(int iCode);

#endif
