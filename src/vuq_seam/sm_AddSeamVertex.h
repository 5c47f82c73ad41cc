// Vertices at the seam ends that lie on edges of the face: each such edge
// is broken at its seam ends and the break vertices go to the seam ends.
#ifndef SM_ADD_SEAM_VERTEX_H
#define SM_ADD_SEAM_VERTEX_H

#include "vuq_seam/sm_SeamInfo.h"

// 0; 100 a null argument; 10 loops; 20 uv-curves; 30 edge; 40 break
// parameters; 50 break; 60 assignment. Edges already broken stay broken.
int sm_AddSeamVertex(const double adTol[3], double dTol, AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);

// The break parameters of the edge (seam starts, then ends, on it), sorted
// ascending; *ppdParam from ax_calloc (ax_free), null for none. 0; 10
// allocation.
int sp_GetDividingParamArray(AX_ELEMENT* pzEdge, SM_SEAM_INFO_LIST* pzList, int* pn, double** ppdParam);

// Breaks the edge at n ascending parameters of the unit interval; the n
// vertices made (or the end vertex met) into *pppzVertex (ax_calloc). 0;
// 10 allocation; 20 the first break; 21, 121 a piece without its second
// half; 100 "failed to break"; 110 parameters not increasing; 120 a later
// break.
int sp_BreakEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int n, const double* adParam,
                 AX_ELEMENT*** pppzVertex);

// One break at t with tolerance min(0.5 dTol, adTol[2]) (adTol[2] for dTol
// <= 0), once more at half of it with bRetry. A refused break leaves the
// edge whole and names its nearer end vertex (*piWhere 1 start, 2 end).
// 0; 1 "NULL pointer"; 21, 22 end vertex; 25 the break failed; 30 the
// rest's start vertex.
int st_BreakEdgeTo2(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, double t, int bRetry,
                    AX_ELEMENT* apzPair[2], AX_ELEMENT** ppzRest, AX_ELEMENT** ppzVertex, int* piWhere);

// *piWhere 1 when the point at t is nearer the curve's start point than its
// end point, else 2. 0; 1 null output; 10 edge curve; 11 terminals; 12
// point.
int st_CheckNearTerminal(const double adTol[3], AX_ELEMENT* pzEdge, double t, int* piWhere);

// Every seam end on the edge at params[i] (within adTol[1]) takes
// vertices[i]; its edge and parameter are cleared. 0; 100 null argument.
int sp_AssignBreakVertexToSeamInfo(const double adTol[3], AX_ELEMENT* pzEdge, SM_SEAM_INFO_LIST* pzList, int n,
                                   const double* adParam, AX_ELEMENT** apzVertex);

#endif
