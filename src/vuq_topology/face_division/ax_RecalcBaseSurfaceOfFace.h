// The base surface of a face recalculated as a rectangular approximation
// with the current model's tolerances: 15 fitting trials, 5000 control
// points, the time limit as it is, no break of closed faces, no move limit.
#ifndef AX_RECALC_BASE_SURFACE_OF_FACE_H
#define AX_RECALC_BASE_SURFACE_OF_FACE_H

#include "hdr/ax_ElementRecord.h"

// iMode goes to the replacement. 0; 1 tolerances; 2 the recalculation.
int ax_RecalcBaseSurfaceOfFace(AX_ELEMENT* pzFace, int iMode);

#endif
