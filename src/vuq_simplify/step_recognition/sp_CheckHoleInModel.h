// Short and model-wide forms of operations of the fillet-removal and
// hole-recognition modules. Each passes its arguments on and returns the
// callee's result unchanged.
#ifndef SP_CHECK_HOLE_IN_MODEL_H
#define SP_CHECK_HOLE_IN_MODEL_H

#include "hdr/ax_ElementRecord.h"

// The general and the round hole check of every body of the current model,
// in a walk that logs a failing body and goes on: 0 also when some bodies
// failed; 99 when the walk was interrupted or could not start.
int sp_CheckGeneralHoleInModel(double dTol, double dDiameter, double dFillet2, int bBuild, int bCheckFillet);
int sp_CheckHoleInModel(double dTol, double dDiameter);

// The faces of a hole attribute only (a new array, ax_free): the reader of
// hole attributes without diameters and terminal points.
int st_GetInfoHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace);

#endif
