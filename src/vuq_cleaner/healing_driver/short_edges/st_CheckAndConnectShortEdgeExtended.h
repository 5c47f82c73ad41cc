// Removal of one short edge in the short-curve removal's mode, the connect
// with extension that chooses which end goes, and the healing by surface
// extension of the faces newly attached to the surviving vertex.
#ifndef ST_CHECK_AND_CONNECT_SHORT_EDGE_EXTENDED_H
#define ST_CHECK_AND_CONNECT_SHORT_EDGE_EXTENDED_H

#include "vuq_cleaner/healing_driver/short_edges/ax_ShortCurveOption.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Terminal codes of an edge's vertices.
enum : int { ST_TERMINAL_START = 1, ST_TERMINAL_END = 2 };

// 0 (also for a null record, logged "NULL pointer"); the code of the failed
// removal. Healing failures are logged, never returned.
int st_CheckOneEdge(AX_ELEMENT* pzEdge, AX_SHORT_CURVE_OPTION* pzOption);
// Mode 2. 0 also when the edge stays; 1, 2 tolerances; 11 short test; 12
// vertex order; 13 connectability; 14 to 17 the kept-vertex choice; 21 the
// kept vertex's faces; 22, 23 the removal; 24 the healing; 99 exception.
int st_CheckAndConnectShortEdgeExtended(AX_ELEMENT* pzEdge, AX_SHORT_CURVE_OPTION* pzOption);
// The vertex with fewer edge uses first; on a tie the edge's end vertex.
int st_GetVerticesInAscendingOrderOfEdgeNumber(AX_ELEMENT* pzEdge, AX_ELEMENT* apzVertex[2], int aiTerminal[2]);
// *piGone, *piKept: indices into apzVertex, -1 when neither end can go.
int st_CheckConnectabilityExtended(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzVertex[2],
                                   int aiTerminal[2], int* piGone, int* piKept);
int st_CheckConnectabilityExtendedAtOneVtx(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex,
                                           int iTerminal, AX_ELEMENT* pzOtherVertex, int* pbConnectable);
// *pbRisk 1 when removing the edge would leave two edges meeting acutely.
int st_CheckRiskForEdgesAcuteCon(const double adTol[3], AX_ELEMENT* pzEdge, int* pbRisk);
// Unit direction into the UV curve's edge at terminal 0 (start) or 1 (end)
// of the UV curve. 0; 11 edge; 12 curve; 21 direction; 22 ends; 31 unit.
int st_GetVectorAtTerminal(const double adTol[3], AX_ELEMENT* pzUvc, int iTerminal, double adVector[3]);
// Distinct positive face ids at the vertex; *ppiFaceId for the caller
// (ax_free), null when there are none.
int st_CollectLinkedFaces(AX_ELEMENT* pzVertex, int* pnFace, int32_t** ppiFaceId);
int st_HealByExtentionAfterDeletingEdge(int32_t iEdgeId, const int32_t aiVertexId[2], const int anFace[2],
                                        int32_t* const apiFaceId[2]);
int st_HealByExtentionForVertex(const double adTol[3], double dTol, AX_ELEMENT* pzVertex, int nOldFace,
                                const int32_t* piOldFaceId);
int st_HealEdgeInFaceByExtension(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex);

#endif
