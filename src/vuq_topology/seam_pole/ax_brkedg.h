// Breaking an edge in two at a parameter of its curve: a new vertex at the
// break point, the curve split into two curves (each running over [0, 1]),
// every UV curve of the edge split in its loop into two UV curves on the
// new edges, and the old edge deleted. Neither new edge keeps the old
// edge's identity.
//
// A UV curve's 2D curve is split where its image on the surface is the
// break point: at the same share of its range when that holds, else at its
// point closest to the break point's foot on the surface (a break that
// lands on an end of the 2D curve gives a collapsed half there). A UV
// curve without 2D curve, or whose 2D curve does not reach the foot within
// the fitting tolerance (27 times that with iLoose), gives halves without
// 2D curve, to be made again from their edges. A degenerate edge becomes
// two degenerate edges on its vertex, without a new vertex.
#ifndef AX_BRKEDG_H
#define AX_BRKEDG_H

#include "hdr/ax_ElementRecord.h"

// dTol < 0: the model's default break tolerance. On success the first edge
// runs from the old start vertex to the new vertex, the second from there
// to the old end vertex. 0; -1 when a piece would be shorter than the break
// tolerance or the curve cannot be split there (nothing changes); 10 an
// edge marked forbid-change of type 1 (untouched); 1 null argument; the
// failing step's code otherwise. A failure before the UV curves moved
// leaves the old edge and deletes what was made; once the old edge has
// been replaced the new edges stay. A wire edge ties its pieces through a
// group attribute (AX_ATTR_TYPE_WIRE_GROUP), made when it has none.
enum : int { AX_ATTR_TYPE_WIRE_GROUP = 1000011 };
int ax_Break1EdgeTo2_3(AX_ELEMENT* pzEdge, double t, double dTol, int iLoose, AX_ELEMENT** ppzFirst,
                       AX_ELEMENT** ppzSecond);
int ax_Break1EdgeTo2_2(AX_ELEMENT* pzEdge, double t, double dTol, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond);
int ax_Break1EdgeTo2(AX_ELEMENT* pzEdge, double t, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond);

// Breaks the edge at n ascending parameters of its curve's own range, one
// after the other; a refused or repeated parameter is skipped (and set to
// its predecessor, the first to the range's start). *ppzEdge is cleared;
// *pnPiece (optional) the pieces made (breaks + 1), *pppzPiece (optional,
// ax_calloc, the caller's to free) the pieces in order. 0 (also with
// refused breaks); 1 null handle or an edge without curve; the first
// positive break result (pieces made stay).
int ax_brkedg3(AX_ELEMENT** ppzEdge, int n, double* adParam, double dTol, int iLoose, int* pnPiece,
               AX_ELEMENT*** pppzPiece);
int ax_brkedg2(AX_ELEMENT** ppzEdge, int n, double* adParam, double dTol, int* pnPiece, AX_ELEMENT*** pppzPiece);
// ax_brkedg2 on a copy of the handle, default tolerance, no outputs.
int ax_brkedg(AX_ELEMENT* pzEdge, int n, double* adParam);

#endif
