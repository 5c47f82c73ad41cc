// The degenerate edges (poles) of a trimmed surface's loops.
//
// Where a side of the surface collapses to one 3D point (a pole), the first
// loop of each face that passes through it at a vertex between two edges
// that are not degenerate gets a degenerate edge's UV curve there
// (ax_InsertDegenEdge), with the boundary flag of the collapsed side (13,
// 14, 11, 12 for u-min, u-max, v-min, v-max; 6 or 5 on a side of a closed
// direction). Degenerate UV curves still undecided nearest a pole get its
// flag, and so does a short edge between two degenerate UV curves of one
// pole. Its 2D curve is made with the other UV curves of its loop.
//
// A pole decided here gets its side's control points made one point on a
// copy of the surface; the copy replaces the surface's geometry (UV curves
// kept) only when no control point moves farther than the distance
// tolerance, else the surface stays as it was and the move is logged.
#ifndef AX_CREATE_DGN_CRV_ON_SURFACE_H
#define AX_CREATE_DGN_CRV_ON_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// ax_CreateDgnCrvOnSurface2 with no pole test first.
int ax_CreateDgnCrvOnSurface(const double adTol[3], AX_ELEMENT* pTSur);
// Insert and flag only; with bCheckPole the surface's pole test runs first
// and must succeed. 0 (also without a pole); 1 null argument ("NULL
// pointer"); 2, 3 the surface; 4 pole test; 11, 12 pole flags; 13
// collapsed control points; 16 closed flags; 21 pole points; 30 the faces.
int ax_CreateDgnCrvOnSurface2(const double adTol[3], int bCheckPole, AX_ELEMENT* pTSur);
// With bCreateOnly 0 the cleaning form: undecided pole flags are decided
// first, superfluous degenerate UV curves of the faces removed (loops
// through the pole edge twice on a closed surface, undecided or interior
// degenerate UV curves outside vertex loops, all but the last of a run),
// and short edges at a pole made the pole edge: their two vertices merged
// into one, which moves to the pole point. -1 when the cleaning deleted the trimmed surface; 14, 15 the
// faces and their cleaning; other codes as above. With 1, as
// ax_CreateDgnCrvOnSurface.
int ax_CleanDgnCrvOnSurface(const double adTol[3], int bCreateOnly, AX_ELEMENT* pTSur);

#endif
