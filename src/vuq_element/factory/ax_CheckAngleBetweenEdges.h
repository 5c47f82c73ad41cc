// The angle between two edges where they meet, at a shared vertex or at a
// vertex where exactly two edges meet.
#ifndef AX_CHECK_ANGLE_BETWEEN_EDGES_H
#define AX_CHECK_ANGLE_BETWEEN_EDGES_H

#include "hdr/ax_ElementRecord.h"

// The common vertex (first match of start-start, start-end, end-start,
// end-end; null when none) and, when pdAngle is given, the angle there in
// radians: 0 the edges leave the vertex in the same direction, pi they
// continue straight on. 0; 20 "NULL Edge"; 30 "NULL ppzVertex"; -2 when a
// derivative there is too short for a direction; an accessor's code.
int ax_CheckAngleBetweenEdges(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, AX_ELEMENT** ppzVertex, double* pdAngle);
// At a vertex with exactly two edge uses (-1 otherwise, nothing written):
// the two edges in use order (each may be null) and the angle (required).
// -2 when a derivative is too short to normalise.
int ax_CheckAngleBetweenEdgesAtVertex(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzEdge1, AX_ELEMENT** ppzEdge2,
                                      double* pdAngle);

#endif
