// A vertex where four faces meet without one common point stands for two
// corners, each where three of the four surfaces meet: the edges at the
// vertex are fitted to those corners and the vertex is split there.
#ifndef ST_SPLIT_GAP_VERTEX_H
#define ST_SPLIT_GAP_VERTEX_H

#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

#include <cstdint>

// nInfo must be 4 (anything else does nothing). Tries the pairing of the
// faces across record 0's face first, then across its edges; a grouping
// whose corners coincide (closer than dTol), already match the terminals,
// do not lie on their surfaces or would pull an edge off a face is dropped
// and the edges keep their curves. *pbSplit 1 when the vertex was split;
// aiVertexId (may be null) the new vertices' ids. 0; 11 to 16 the records'
// edges and faces; 21, 22 the vertex; 31 to 45 the corners; 51 to 61 the
// fitting; 71 the split; 72 fitting the edges to the new vertices (the
// split stays). On every failure before the split and every dropped
// grouping the edges get their curves back, unless the vertex itself went
// ("vertex is splitted unexpectedly").
int st_SplitGapVertex(const double adTol[3], double dTol, double dTol0, AX_ELEMENT* pzVertex, int nInfo,
                      LOOP_INFO** ppzInfo, int* pbSplit, int32_t aiVertexId[2]);

#endif
