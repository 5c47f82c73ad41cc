// Extension of the whole surface under a face, so that faces around it can
// be intersected with it beyond its present trimming.
#ifndef AX_EXTEND_UNDERLYING_SURFACE_OF_FACE_ENOUGH_H
#define AX_EXTEND_UNDERLYING_SURFACE_OF_FACE_ENOUGH_H

#include "hdr/ax_ElementRecord.h"

// Extends the face's surface past its outer loop on every side by dLength
// (sp_CalculateExtexndedSurfaceOfFace2 with bTrim as trim-if-closed,
// bAbsolute as at-least, iMode as extension mode and bIgnoreFailure as its
// further flag), puts the extension in place of the geometry under the
// face's trimmed surface and marks the face untrimmed. 0; 1 a null face or
// tolerances; 11 ax_GetFaceTSur; 12 ax_GetTSurSurface; 13 the extension
// (also when none came back); 21 ax_ReplaceSurfaceGeometry; 22
// ax_SetFaceTrimStatus; 99 exception.
int ax_ExtendUnderlyingSurfaceOfFaceEnough(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int bTrim,
                                           int bAbsolute, int iMode, int bIgnoreFailure);
// Trim flag 1, absolute 0, mode 1, ignore-failure 1.
int ax_ExtendUnderlyingSurfaceOfFaceEnough(const double adTol[3], AX_ELEMENT* pzFace, double dLength);

#endif
