// Intersection curves of try positions that border a wire frame: no second
// face to intersect with, so the curve is made from the geometry around
// the start vertex. Shared by the intersection curves of try positions.
#ifndef ST_CALCULATE_INTERSECTION_CURVE_WF_CASE_H
#define ST_CALCULATE_INTERSECTION_CURVE_WF_CASE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// apzItem[iCur] gets a new edge curve from its start vertex (as the caller
// left it) across the related face, along the neighbouring boundary edge:
// the key uv-curve's edge, on the previous item's related face; for a
// free-edge item after a wire-frame one, the previous item's last uv-curve
// on the item's own related face. 0; 1 "Doesn't support this case" (both
// items free-edge); 11 related face; 12 the new edge's curve.
int st_CalculateIntersectionCurveWFCase(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur);

// apzItem[iCur] gets its start vertex and, as curve, the straight line
// between the ends of the run of the item whose face is not the related
// one, laid onto the related face (the line itself when that fails). 0; 1
// "NULL pointer"; 11 loop information of the key or the related face; 12
// loop information of the run; 13 vertex geometry; 14 line; 22 surface.
int st_CalculateIntersectionCurveWFCase2(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur);

// The 3D curve of a new edge from the vertex across the face along pzUvc's
// edge (away from the vertex: bAlongKey 1 the vertex starts pzUvc in its
// loop, 0 it ends it), to the border of the face's parameter domain.
// 0; 11 the vertex's (u, v); 12 surface; 13 direction flag; 21 3D curve;
// 22, 23 end, start tangent; 31 derivatives; 32 (u, v) direction; 33
// normalisation; 41 UV line; 42 the 3D curve of the UV line.
int st_CalculateNewEdge4Modification(const double adTole[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, int bAlongKey,
                                     AX_ELEMENT* pzFace, NW_CURVE** ppzCurve);

// The UV line (points (u, v, 0)) from adUvStart along adUvDir to the first
// side of the surface's parameter rectangle ahead. 0; 11 parameter range;
// 12 line crossing; 21 "internal error" no side ahead; 22 line curve.
int st_CalculateUVLine4NewEdge(const double adTole[3], const double adUvStart[2], const double adUvDir[2],
                               NF_SURFACE* pzSurf, NW_CURVE** ppzUvLine);

#endif
