// STEdges: the use of an SEdge in an SLoop. An STEdge holds its SEdge, its
// direction against the SEdge (1 from the SEdge's start to its end, -1 the
// other way) and the uv-curves it follows, in its own order, each with its
// sense (1 along the uv-curve). An SLoop holds its STEdges in loop order.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name), and nothing has changed then; -1 "not found" where a
// function says so. Arrays handed out are ax_calloc blocks freed with
// ax_free. Outputs that may be null are written only when given.
#ifndef AX_HANDLE_STEDGE_H
#define AX_HANDLE_STEDGE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// Deletes the STEdge. With fKeepSLoop 0 an SLoop left without STEdge goes
// too (fKeepSFace is that deletion's keep-SFace flag); with fKeepSEdge 0 an
// SEdge left without STEdge goes too, with its STVertices, unused
// SVertices and, unless fKeepSEdgeSGeometry, its SGeometry. A null handle
// is nothing to do; *ppzSTEdge is null afterwards.
int ax_DeleteSTEdge(int fKeepSLoop, int fKeepSFace, int fKeepSEdge, int fKeepSEdgeSGeometry,
                    AX_ELEMENT** ppzSTEdge);
// The SEdge it uses, or null; the former one of the setter is only
// unlinked.
int ax_GetSTEdgeSEdge(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSEdge);
int ax_SetSTEdgeSEdge(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzSEdge);
// "$Direction" (1 or -1); a missing one is a failure.
int ax_GetSTEdgeDirection(AX_ELEMENT* pzSTEdge, int* peDir);
int ax_SetSTEdgeDirection(AX_ELEMENT* pzSTEdge, int eDir);
// The SLoop holding it, or null; the SFace of that SLoop (no SLoop fails).
int ax_GetSTEdgeSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSLoop);
int ax_GetSTEdgeSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSFace);
// The uv-curves with their senses; the setter checks all before it
// replaces the list.
int ax_GetSTEdgeAllUVCrvWithDirection(AX_ELEMENT* pzSTEdge, int* pnUvc, AX_ELEMENT*** papzUvc, int** paeUvcDir);
int ax_SetSTEdgeAllUVCrvWithDirection(AX_ELEMENT* pzSTEdge, int nUvc, AX_ELEMENT* const* apzUvc,
                                      const int* aeUvcDir);
// The first STEdge that lists the uv-curve, or null.
int ax_GetUvcSTEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzSTEdge);
// The SVertices at its start and end in its own sense.
int ax_GetSTEdgeSVertices(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd);
// The other STEdge of its SEdge and that one's SFace when the SEdge has
// exactly two STEdges; null otherwise.
int ax_GetSTEdgeNeighborSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzPartner, AX_ELEMENT** ppzPartnerSFace);
// The next (previous) STEdge in loop order, cyclic; with fNonDegenerate
// among the STEdges of non-degenerate SEdges only. -1 and null when the
// STEdge is not in the list searched.
int ax_GetSTEdgeNextInLoop(AX_ELEMENT* pzSTEdge, int fNonDegenerate, AX_ELEMENT** ppzNeighbor);
int ax_GetSTEdgePrevInSLoop(AX_ELEMENT* pzSTEdge, int fNonDegenerate, AX_ELEMENT** ppzNeighbor);
// One step around the point where the STEdge starts (eEnd 1) or ends: the
// neighbouring non-degenerate STEdge of the loop there, its partner on the
// other side of its SEdge, that partner's SEdge and the end of the partner
// at the point (AX_CON_START, AX_CON_END, AX_CON_UNKNOWN without partner).
// -1 when the STEdge has no non-degenerate neighbour.
int ax_GetNextSTEdgePairAroundPsudoSVertex(AX_ELEMENT* pzSTEdge, int eEnd, AX_ELEMENT** ppzPartnerSEdge,
                                           AX_ELEMENT** ppzNeighbor, AX_ELEMENT** ppzPartner, int* pePartnerEnd);
// The B-rep vertex where the STEdge starts (eEnd 1) or ends; -1 and null
// without uv-curves.
int ax_GetSTEdgeTerminalVertex(AX_ELEMENT* pzSTEdge, int eEnd, AX_ELEMENT** ppzVertex);

#endif
