// Tangent (G1) continuity of the two faces along an edge.
#ifndef SP_CHECK_EDGE_IS_G1_H
#define SP_CHECK_EDGE_IS_G1_H

#include "hdr/ax_ElementRecord.h"

// *pbIsG1 1 when the largest angle between the two faces' surfaces along
// the edge is at most dAngleTol (degrees); an edge of one face is not G1.
// With bNotG2 set, an edge that is also curvature-continuous (G2) reports
// not G1. 0; 1 "NULL pointer"; 11 (21 with bNotG2) the edge test failed.
int sp_CheckEdgeIsG1(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, int bNotG2,
                     int* pbIsG1);

#endif
