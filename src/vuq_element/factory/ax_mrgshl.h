// Shell merging: one shell absorbs another. The absorbed shell's face uses
// move to the surviving shell (in order), their faces to the surviving
// shell's body, the absorbed shell is deleted and its handle cleared; a
// volume left without shells is deleted and hands its stored surface area to
// the surviving volume. Nothing is rolled back: face uses moved before a
// failure stay moved.
#ifndef AX_MRGSHL_H
#define AX_MRGSHL_H

#include "hdr/ax_ElementRecord.h"

// bKeepDirection 0 sets every moved face use's direction to 0, 1 keeps them.
// 0; 1 a null surviving shell or handle address; the failing step's code
// after an error record.
int ax_MergeShell(int bKeepDirection, AX_ELEMENT* pzShell1, AX_ELEMENT** ppzShell2);
// ax_MergeShell(0, ...).
int ax_mrgshl(AX_ELEMENT* pzShell1, AX_ELEMENT** ppzShell2);
// Adds the absorbed volume's stored "SURFACE_AREA" to the surviving one's (a
// surviving volume without one takes the absorbed value). The sum is stored
// before the absorbed volume's value is removed, so a failure loses neither.
// 0 (also when the absorbed volume has no area); 1 null volume; 11, 12
// reading, 13 removing, 14 storing.
int ax_AddSurfaceAreaToMergeVolumes(AX_ELEMENT* pzVolume1, AX_ELEMENT* pzVolume2);

#endif
