// Shape tests of runs of uv-curves in their loops, used where a run between
// two try positions of a temporary loop decides how the neighbouring face
// is trimmed.
#ifndef AX_IS_U_SHAPE_CURVES_H
#define AX_IS_U_SHAPE_CURVES_H

#include "hdr/ax_ElementRecord.h"

// *pbIsUShaped 1 as soon as the start vector (along the loop) of one of
// the later uv-curves points against that of the first, else 0. 0; 99 (a
// null flag "pbIsUShaped", or a failed vector).
int ax_IsUShapeCurves(const double adTole[3], int nUvc, AX_ELEMENT* const* apzUvc, int* pbIsUShaped);

// The tangent of the uv-curve's 3D curve where the uv-curve starts in its
// loop, pointing along the loop. Throws with the callee's name on failure,
// "undetermined direction flag of AX_UVCRVP" for a sense other than 1 or
// -1.
void st_GetVectorAtStartOfUvcInLoop(const double adTole[3], AX_ELEMENT* pzUvc, double adVec[3]);

#endif
