// Dividing a face on a surface of revolution by an angle limit: round the
// axis, and for a torus also round its tube, so that no piece sweeps more
// than the limit (ax_DivideRotationalFace).
#ifndef AX_DIVIDE_REVOLUTION_FACE_H
#define AX_DIVIDE_REVOLUTION_FACE_H

#include "hdr/ax_ElementRecord.h"

// dAngleLimit in radians, 0 to 2 pi. Every output may be null; they are
// cleared first and written only when the face is a revolution face:
// *pnFace and *pppzFace the resulting faces (an array freed by the caller
// with ax_free; a face that needs no division comes back alone), *pbDivided
// 1 when there is more than one. A torus whose rotation parameter is
// neither u nor v keeps the pieces made round the axis.
// 0 (also for no revolution face, and when the check ends in an exception,
// which is only logged); 1 "Invalid Angle Limit" (below 0, above 2 pi, not a
// number); 2 ax_GetTol; 11 the check; 21 the division round the axis
// (also none made); 31 the division round the tube. Faces made before a
// failure stay in the model.
int ax_DivideRevolutionFace(AX_ELEMENT* pzFace, double dAngleLimit, int* pnFace, AX_ELEMENT*** pppzFace,
                            int* pbDivided);

#endif
