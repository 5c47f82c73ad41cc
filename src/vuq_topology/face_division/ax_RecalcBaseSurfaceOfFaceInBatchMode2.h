// Recalculation of a face's base surface from its boundary. Not built yet:
// the call refuses, so that callers keep the surface and go on.
#ifndef AX_RECALC_BASE_SURFACE_OF_FACE_IN_BATCH_MODE2_H
#define AX_RECALC_BASE_SURFACE_OF_FACE_IN_BATCH_MODE2_H

#include "hdr/ax_ElementRecord.h"

// *pbChanged 0 on every result. AX_RC_NOT_AVAILABLE (pushed); 1 a null
// face or output.
int ax_RecalcBaseSurfaceOfFaceInBatchMode2(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iOption,
                                           int* pbChanged);

#endif
