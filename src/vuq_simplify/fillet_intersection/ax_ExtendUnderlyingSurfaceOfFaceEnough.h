// Extension of the whole surface under a face, so that faces around it can
// be intersected with it beyond its present trimming.
#ifndef AX_EXTEND_UNDERLYING_SURFACE_OF_FACE_ENOUGH_H
#define AX_EXTEND_UNDERLYING_SURFACE_OF_FACE_ENOUGH_H

#include "hdr/ax_ElementRecord.h"

// Extends the face's surface on all sides by dLength, puts the extension
// in place of the geometry under the face's trimmed surface and marks the
// face untrimmed. So far only the form the face extension uses is built:
// bTrim 0 and bAbsolute 1 (iMode and bIgnoreFailure are not read); other
// flags refuse with AX_RC_NOT_AVAILABLE. 0; 1 a null face or tolerances;
// 11 ax_GetFaceTSur; 12 ax_GetTSurSurface; 13 the extension (also when no
// side could be extended or the extension was refused); 21
// ax_ReplaceSurfaceGeometry; 22 ax_SetFaceTrimStatus; 99 exception.
int ax_ExtendUnderlyingSurfaceOfFaceEnough(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int bTrim,
                                           int bAbsolute, int iMode, int bIgnoreFailure);

#endif
