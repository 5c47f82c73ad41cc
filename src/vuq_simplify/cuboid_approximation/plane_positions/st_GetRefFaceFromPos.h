// The reference face of a group of faces to be aligned: the plane the
// group is moved onto, chosen so that the group keeps its side of the
// nearest edge of a face that surrounds it.
#ifndef ST_GET_REF_FACE_FROM_POS_H
#define ST_GET_REF_FACE_FROM_POS_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Null when the faces do not all stem from S-faces with one axis and sign,
// when the nearest surrounding position lies between the group's planes,
// or after an error (logged); the caller then takes another face.
AX_ELEMENT* st_GetRefFaceFromPos(const std::vector<AX_ELEMENT*>& vGroup);

// The extent (adSpan[0], adSpan[1]) of the edges' end vertices along the
// axis. 0; -1 no vertex (the span stays (1, -1)); 99 (logged).
int st_GetSpanOfEdges(int nEdge, AX_ELEMENT* const* apzEdge, int eAxis, double adSpan[2]);

// The position along eAxis of the loop's vertex (or straddling edge)
// nearest outside [dMinPos, dMaxPos] among those whose coordinate along
// eCrossAxis lies strictly inside the span. 0; -1 none, or the loop holds
// one of the group's edges; 99 (logged; null outputs fail the check
// "pdRefPosCurr && pdDistCurr").
int st_GetNearestPosInLoop(AX_ELEMENT* pzLoop, const std::vector<AX_ELEMENT*>& vGroupEdge, int eAxis, int eCrossAxis,
                           const double adSpan[2], double dMinPos, double dMaxPos, double* pdPos, double* pdDist);

#endif
