// The base surface of a face recalculated as a rectangular approximation
// under the fitting limits of batch runs: 15 fitting trials, 5000 control
// points, 60 seconds, and the model's limit of surface movement in
// recalculation.
#ifndef AX_RECALC_BASE_SURFACE_OF_FACE_IN_BATCH_MODE_H
#define AX_RECALC_BASE_SURFACE_OF_FACE_IN_BATCH_MODE_H

#include "hdr/ax_ElementRecord.h"

// ax_ApproximateSurfaceIntoRect with those limits; the move limit is
// LimitSurfMoveInRecalc when above 0, else none. iMode goes to the
// replacement; bSplit breaks a face on a closed surface first; *pbDone
// (may be null) 1 when recalculated. Results of ax_ApproximateSurfaceIntoRect.
// Both names are one function.
int ax_RecalcBaseSurfaceOfFaceInBatchMode2(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int bSplit,
                                           int* pbDone);
int ax_RecalcBaseSurfaceOfFaceInBatchMode(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int bSplit,
                                          int* pbDone);
// Split, no done output.
int ax_RecalcBaseSurfaceOfFaceInBatchMode(const double adTol[3], AX_ELEMENT* pzFace, int iMode);

#endif
