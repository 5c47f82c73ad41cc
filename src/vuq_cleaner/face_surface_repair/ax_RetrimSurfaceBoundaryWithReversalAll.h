// Surfaces whose control net runs backwards next to a boundary retrimmed:
// the strip behind the fold is cut off at the knot line and the surface
// extended again across the cut by the length that was cut away, installed
// only when it still carries the edges of its faces.
#ifndef AX_RETRIM_SURFACE_BOUNDARY_WITH_REVERSAL_ALL_H
#define AX_RETRIM_SURFACE_BOUNDARY_WITH_REVERSAL_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every loaded body of the current model, error mode 0.
int ax_RetrimSurfaceBoundaryWithReversalAll();
// The trimmed surfaces of the body, error mode 0, progress 0 to 100. 0; 1
// no body or it cannot be made current; the walk's code.
int ax_RetrimSurfaceBoundaryWithReversalInBody(AX_ELEMENT* pzBody);
// One trimmed surface: 0 (also when left alone); -100 a face of it is
// marked forbid-change; else the failing site's code.
int st_RetrimSurfaceBoundaryWithCptReversal(AX_ELEMENT* pzTSur);

// Whether the control net folds back at boundary iBnd (1 u start, 2 u end,
// 3 v start, 4 v end): the normal at a column in front of the first inner
// knot line (or, with source and destination CAD ids 114, of the knot
// lines up to 0.15 into the range) turns over against the normal on the
// knot line while the point lies within dFold of that tangent plane.
// *pdParam the parameter of the cut, *pdLength the extension length.
// 0; 1 null outputs; else the failing site's code.
int st_CheckNbfCptReversalOneBoundary(const double adTol[3], int iBnd, const NF_SURFACE* pzSurface, double dFold,
                                      int* pbReversed, double* pdParam, double* pdLength);

#endif
