// The analytic type a face's surface had before healing changed it, kept as
// the integer property "$OriginalSurfaceType" of the object-model face (an
// analytic-form code as the surface reports it; 0 and -1 are never stored).
// Each function records a failure under its own name and returns 99; a
// handle that is not a face fails with "element type is not appropriate".
#ifndef AX_HANDLE_ORIGINAL_SURFACE_TYPE_H
#define AX_HANDLE_ORIGINAL_SURFACE_TYPE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// *pbExist 0 and *peSurfType -1 first; 1 and the stored code when there is one.
int ax_GetFaceOriginalSurfaceType(AX_ELEMENT* pzFace, int* pbExist, int32_t* peSurfType);
// Writes the code, replacing one stored before.
int ax_SetFaceOriginalSurfaceType(AX_ELEMENT* pzFace, int32_t eSurfType);
// Removes the code when there is one.
int ax_RemoveFaceOriginalSurfaceType(AX_ELEMENT* pzFace);
// Stores the analytic-form code of the face's surface unless it is 0 (no
// form) or -1 (unknown).
int ax_StoreOriginalSurfaceTypeForFace(AX_ELEMENT* pzFace);

#endif
