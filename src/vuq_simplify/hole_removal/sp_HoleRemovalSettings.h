// The settings that the hole removal reads: its check flags and fill
// method (rows of the simplification settings table), the fill-face
// colour and its flag, the keep-removed-faces flag and the free-edge
// simplification setting of the free-edge fill. Process-wide, not locked:
// the hole removal runs on one thread.
#ifndef SP_HOLE_REMOVAL_SETTINGS_H
#define SP_HOLE_REMOVAL_SETTINGS_H

// 0 removes holes directly; other values make each hole a trial checked by
// the SP_CHECK_* bits. Initially 1. The setter keeps the old value and
// answers 1 for a negative value; 0 otherwise.
int sp_GetCheckFlags4HoleRemoval();
int sp_SetCheckFlags4HoleRemoval(int iFlags);

// 0 to 3, initially 0. The setter keeps the old value and answers 1 for a
// value outside 0 to 3.
int sp_GetHoleFillMethod();
int sp_SetHoleFillMethod(int iMethod);

// While set, faces made to close a gap get the fill-face colour. 0.
int sp_GetFillFaceColorFlag();
int sp_SetFillFaceColorFlag(int iFlag);
// Red, green, blue; initially 0. 0; -1 for a null array.
int sp_GetFillFaceColor(double adColor[3]);
int sp_SetFillFaceColor(const double adColor[3]);

// When set, the face removal moves the removed faces into a shell of
// their own instead of deleting them. Initially 0. The setter answers 0.
int sp_GetKeepRemovedFacesFlag();
int sp_SetKeepRemovedFacesFlag(int iFlag);

// Initially 0. The setter answers 0.
int sp_GetFreeEdgeSimplifySetting();
int sp_SetFreeEdgeSimplifySetting(int iSetting);

#endif
