// The direction in which the intersection curve of two faces leaves a
// vertex of a temporary loop, with the vertex's (u, v) on both faces.
// Where the faces are tangent the normals cannot tell it, and the edges at
// the vertex give a reference direction instead.
#ifndef AX_CALCULATE_ONE_POSSIBLE_DIRECTION_H
#define AX_CALCULATE_ONE_POSSIBLE_DIRECTION_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// apzEdge: the two edges that meet at the vertex in the loop; apzFace and
// apzSurf the two faces and their surfaces; dAngle (radians): normals
// within it count as parallel. adDir the unit direction: the cross product
// of the normals turned to agree with the edges' reference, or that
// reference where the faces are tangent. adUvPair: the vertex's (u, v) on
// the first face, then on the second. 0; 11 the vertex's (u, v); 12 its
// point; 13 the reference vector; 21 the normals; 22 the step vector.
int ax_CalculateOnePossibleDirection(const double adTole[3], double dAngle, AX_ELEMENT* pzVertex,
                                     AX_ELEMENT* const apzEdge[2], AX_ELEMENT* const apzFace[2],
                                     NF_SURFACE* const apzSurf[2], double adDir[3], double adUvPair[4]);

#endif
