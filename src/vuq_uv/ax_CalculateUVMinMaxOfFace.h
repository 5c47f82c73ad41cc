// The UV min-max box of a face (the parameter rectangle that holds all its
// loops), and whether a face needs precise UV curves at all.
#ifndef AX_CALCULATE_UV_MIN_MAX_OF_FACE_H
#define AX_CALCULATE_UV_MIN_MAX_OF_FACE_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances. The face's UV curves are computed first
// (unless the model keeps current UV curves and they are precise); then
// the first loop's box (ax_cluvmm3 with the limit, the 3D margin 0.5 and
// the mode), widened by every later loop that reaches beyond it by more
// than the parameter tolerance. A face whose outer loop cannot be read,
// has no UV curves, or whose UV curves cannot be computed gets the
// surface's parameter range (result 0). Outputs start at 1e10 / -1e10 and
// hold what was reached on failure: the code of a failed look-up; 10
// "Invalid Face with no loop"; 20 "Loop with no Uvc"; the code of
// ax_cluvmm3 or of the widening ("Unsuitable Range").
int ax_CalculateUVMinMaxOfFace3(const double adTol[3], double dLimit, AX_ELEMENT* pzFace, int iMode, double* pdUMin,
                                double* pdUMax, double* pdVMin, double* pdVMax);
// Limit -1.
int ax_CalculateUVMinMaxOfFace2(const double adTol[3], AX_ELEMENT* pzFace, int iMode, double* pdUMin,
                                double* pdUMax, double* pdVMin, double* pdVMax);
// Mode 1.
int ax_CalculateUVMinMaxOfFace(const double adTol[3], AX_ELEMENT* pzFace, double* pdUMin, double* pdUMax,
                               double* pdVMin, double* pdVMax);

// Rough UV curves for every loop of the face, after the degenerate (pole)
// edges of its trimmed surface; bFirstLoop is the first loop's cleaning
// flag, 0 the others'. A loop that fails is logged and the whole face gets
// precise UV curves instead; the other loops go on. 0; 1 surface or the
// face looked up again; 11 trimmed surface; 12 degenerate edges; 21 the
// loops; 22 precise UV curves.
int ax_CreateRoughUVCurveOnFace2(const double adTol[3], AX_ELEMENT* pzFace, int bFirstLoop);
int ax_CreateRoughUVCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace);  // first-loop flag 1

// *pbNeeded 1 when the face's surface is closed or periodic in u or v, or
// an edge curve of the face is rational; else 0. 0; 1 "NULL pointer"; 2
// tolerances; 3 trimmed surface; 11 surface geometry; 13 closedness; 21
// the walk over the UV curves.
int ax_PreciseUvIsNeeded(AX_ELEMENT* pzFace, int* pbNeeded);

#endif
