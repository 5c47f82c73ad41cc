// Healing clean-up of a body that holds isolated faces but no volume and
// that no assembly instance places: the faces go into one new shell of one
// new volume, so that later steps see a body of the usual form.
#ifndef AX_CNV_FACE_PART_TO_VOL_H
#define AX_CNV_FACE_PART_TO_VOL_H

#include "hdr/ax_ElementRecord.h"

// Works in the current body (the caller makes the body current). *pbConverted
// and *ppzVolume (each may be null) are cleared first, then 1 and the new
// volume when the faces were moved. A body that an instance places, that has
// a volume or that has no isolated face is left alone (0). 0; 1 null body
// ("NULL pointer"); 11 "st_IsOrphanGroup"; 12 "st_IsFacePart"; 13
// "st_AddVolume"; 14 "st_AddShell"; 15 "ax_addtfc" (the face uses made
// before stay).
int ax_CnvFacePartToVol(_AX_BODY* pzBody, int* pbConverted, AX_ELEMENT** ppzVolume);

#endif
