// The seam mark of a face: the integer property "$SeamedInfo" of its
// object-model face, set by seam creation on a face whose seam could not be
// made. Absent means not marked.
#ifndef AX_SEAMED_INFO_OF_FACE_H
#define AX_SEAMED_INFO_OF_FACE_H

#include "hdr/ax_ElementRecord.h"

// A status other than 0 is stored; 0 removes the mark.
int ax_SetSeamedInfoOfFace(AX_ELEMENT* pzFace, int iStatus);
int ax_RemoveSeamedInfoOfFace(AX_ELEMENT* pzFace);
// *pbExists 1 and *piStatus the stored value when marked; both 0 otherwise.
int ax_SeamedInfoOfFaceIsMarked(AX_ELEMENT* pzFace, int* pbExists, int* piStatus);

// Each returns 0, or 99 for a null, wrong-kind or deleted face handle, a
// missing output or any other exception, logged under its own name.

#endif
