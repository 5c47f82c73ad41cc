// Whether a seam piece closes on a vertex of its face.
#ifndef SP_CHECK_SEAM_TERMINALS_H
#define SP_CHECK_SEAM_TERMINALS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *pbInvalid 1 when the piece's ends lie within 2 adTol[2] of each other and
// the nearest face vertex closer than adTol[2] is the same for both. 0; 100
// "invalid input (pbInvalid)"; 110 terminals; 210 nearest vertices.
int sp_CheckSeamTerminals(const double adTol[3], AX_ELEMENT* pzFace, const NW_CURVE* pzCurve, int* pbInvalid);

// The distinct vertex of the face strictly closer than dLimit to the point
// and closer than any before it; null when none. 0; 1 the vertices; 2 a
// vertex point.
int sp_GetNearestVertexInFace(AX_ELEMENT* pzFace, const double adPoint[3], double dLimit, AX_ELEMENT** ppzVertex);

#endif
