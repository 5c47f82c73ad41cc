// The degenerate edges (poles) of a trimmed surface's loops.
//
// Wherever a loop of one of the surface's faces passes through a pole (a
// collapsed side of the surface) at a vertex between two edges that are not
// degenerate, a degenerate edge's UV curve is inserted there
// (ax_InsertDegenEdge), with the boundary flag of the collapsed side. Its
// 2D curve is made with the other UV curves of its loop.
#ifndef AX_CREATE_DGN_CRV_ON_SURFACE_H
#define AX_CREATE_DGN_CRV_ON_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null argument ("NULL pointer"); 2 no surface geometry or faces or
// loops that cannot be listed; 3 an insertion failed.
int ax_CreateDgnCrvOnSurface(const double adTol[3], AX_ELEMENT* pTSur);

#endif
