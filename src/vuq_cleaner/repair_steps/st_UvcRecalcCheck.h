// What the UV-curve recalculation steps check after the face's UV
// calculation: a UV curve whose geometry was removed has it back.
#ifndef ST_UVC_RECALC_CHECK_H
#define ST_UVC_RECALC_CHECK_H

#include "hdr/ax_ElementRecord.h"

// 0 when the UV curve has 2D geometry; 2 it cannot be read; 3 none.
int st_CheckUvcComplete(AX_ELEMENT* pzUvc);
// Whether some UV curve of some loop of the face is without 2D geometry;
// nothing logged. A face that cannot be read counts as missing.
bool st_FaceMissesUvc(AX_ELEMENT* pzFace);
// 0 when no UV curve of the face misses its geometry; 1 null face; 3 "UV
// curve not recalculated" (logged).
int st_CheckFaceUvcComplete(AX_ELEMENT* pzFace);
// After a replacement took the UV geometry of the faces on the trimmed
// surface away: each face gets its UV curves again and must have them all.
// 0; 1 null trimmed surface; otherwise the first failing face's code (the
// face UV calculation's, or 3 from the check), logged.
int st_RecalcUvcOfTSurFaces(AX_ELEMENT* pzTSur);

#endif
