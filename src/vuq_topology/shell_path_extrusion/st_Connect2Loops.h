// Private to the face extrusion: the ruled side faces between a bottom loop
// and its translated copy. Side face i joins UV curve i of the bottom loop
// to UV curve i of the top loop on a ruled surface (top curve at u = 0,
// bottom curve at u = 1, v along the loop) and is bounded by the two edges
// and two straight bridge edges between their end vertices; neighbouring
// side faces share their bridges. Elements made before a failure stay.
#ifndef ST_CONNECT_2_LOOPS_H
#define ST_CONNECT_2_LOOPS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// The side faces of every connectable pair go into zFaces; pairs of
// degenerate curves get none. The prototype face (may be null) lends its
// display values. 0; 99 ("nUvc0 != nUvc1", "st_IsConnectable",
// "st_Connect2Uvcs", "ax_GetLoopAllUVc"), logged under the function's name.
int st_Connect2Loops(const double adTrans[3], AX_ELEMENT* pzProtoFace, AX_ELEMENT* pzBottomLoop,
                     AX_ELEMENT* pzTopLoop, st_ElementIdSet& zFaces);

// *pbConnectable true when neither curve is degenerate and the top curve's
// ends in loop order are the bottom curve's moved by adTrans, within
// dTolCoinc; false for two degenerate curves. 0; 99 ("eDeg0 != eDeg1" one
// degenerate and one not, "dDiff > dTolCoinc" ends apart, "pbConnectable !=
// 0").
int st_IsConnectable(double dTolCoinc, const double adTrans[3], AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1,
                     bool* pbConnectable);

// The side face between the bottom UV curve and the top one; their edge
// curves must have one order, control-point count and knot vector, as a
// translated copy has. An existing edge between a pair of end vertices is
// taken as the bridge. 0 and the face in *ppzFace; 99 (different curves
// included), logged under the function's name.
int st_Connect2Uvcs(double dTolCoinc, AX_ELEMENT* pzProtoFace, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1,
                    AX_ELEMENT** ppzFace);

// A face of the current body on a new trimmed surface of the surface (the
// caller keeps it), with one loop of the n edges with their senses and
// boundary flags. Raises on failure, after logging under its name.
AX_ELEMENT* st_MakeTrimmedFace(const NF_SURFACE* pzSurface, int n, AX_ELEMENT* const* apzEdge, const int* aiSense,
                               const int* aiBoundary, AX_ELEMENT* pzProtoFace);

#endif
