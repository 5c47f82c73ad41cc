// Faces whose surface is not flagged closed but closes up (two opposite
// sides of its parameter rectangle meet) divided in that direction, so that
// removing short curves and sliver faces later cannot make them closed
// faces. With switch 66 DIVIDE_CLOSING_FACE = 2 faces turning almost a full
// circle are divided too.
#ifndef AX_DVNCFC_H
#define AX_DVNCFC_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Whether the running sides are long against the distance between the two
// opposite sides: 3 pi / 2 times their distance over sqrt 2. Opposite
// sides of which exactly one is degenerate, apart by more than the gap
// tolerance, or not duplicates of each other need no division. 0, or the
// failing callee's code.
int st_CheckNeedDivideByBoundary(const double adTol[3], int bDegenerateA, int bDegenerateB, int bDegenerateR1,
                                 int bDegenerateR2, NW_CURVE* pzSideA, NW_CURVE* pzSideB, NW_CURVE* pzRunning1,
                                 NW_CURVE* pzRunning2, int* pbNeed);
// The division flags of a face (u, v). 0, or the failing callee's code.
int st_FaceMustBeDivided(const double adTol[3], AX_ELEMENT* pzFace, int* pbDivideU, int* pbDivideV);
// Every face of the body over a checked snapshot: a face that must be
// divided is trimmed to its face first, then divided when still needed. A
// failing face is logged and passed over. The walk's code.
int ax_DivideClosingFaceInBody(AX_ELEMENT* pzBody);
int ax_dvncfc();

#endif
