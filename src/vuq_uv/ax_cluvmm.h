// The UV min-max of a loop: the parameter rectangle its UV curves occupy,
// with the margins a trimmed surface asks for, never beyond the surface's
// own parameter range.
//
//   mode 0  no margin
//   mode 1  margins by a 3D distance (the parameter step that covers it at
//           the box side, 3 % of the box's width where that cannot be had:
//           poles, a closed direction)
//   mode 2  margins the model specifies: its flag 1 the width margin as a
//           3D distance, 2 the ratio margin times the box's width
// A rotational surface keeps its rotation direction unwidened when the
// model's flag to trim precisely about the rotation direction is set.
#ifndef AX_CLUVMM_H
#define AX_CLUVMM_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

enum : int { AX_UVMM_MODE_NO_MARGIN = 0, AX_UVMM_MODE_DISTANCE = 1, AX_UVMM_MODE_MODEL = 2 };

// adTol the calculation tolerances; dLimit handed to the boundary flags of
// the loop (-1 their default), which are refreshed first; dDist the 3D
// margin of mode 1. -1 for a loop without UV curves (outputs untouched).
// Otherwise the outputs hold the surface's range on every failure: the
// code of the first UV curve, the surface, its range, the loop's box
// (-1 a UV curve without 2D curve) or the margins (2 "Invalid flag for
// SpecifyMargin", 3 closedness, 4 evaluation).
int ax_cluvmm3(const double adTol[3], double dLimit, AX_ELEMENT* pzLoop, double dDist, int iMode, double* pdUMin,
               double* pdUMax, double* pdVMin, double* pdVMax);
// Limit -1.
int ax_cluvmm2(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, int iMode, double* pdUMin, double* pdUMax,
               double* pdVMin, double* pdVMax);
// Mode 1.
int ax_cluvmm(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, double* pdUMin, double* pdUMax,
              double* pdVMin, double* pdVMax);

// The box of the loop's 2D curves in the order u-min, v-min, u-max, v-max:
// with bUvOnly their control points' box in u and v, else their tight box.
// Degenerate UV curves without 2D curve are skipped; another UV curve
// without one ends the walk with -1. A loop without UV curves gives
// (0, 0, 0, 0) and -1. The box reached is written in every case.
int ax_CalculateUVMinMaxOfLoop2(const double adTol[3], AX_ELEMENT* pzLoop, int bUvOnly, double adBox[4]);
int ax_CalculateUVMinMaxOfLoop(const double adTol[3], AX_ELEMENT* pzLoop, double adBox[4]);

#endif
