// The fillets of a body, or of a selection, brought into the state the
// removal works with (uv curves made, stale attributes gone, connectable
// faces joined, large arcs, several G1 parts and closed faces divided,
// sphere poles moved, side edges joined, chains rebuilt) and listed in
// processing order with a direction per face; and the bookkeeping of the
// fillet groups and work bodies around it.
#ifndef SP_PREPARE_FILLET_INFO4_REMOVAL_H
#define SP_PREPARE_FILLET_INFO4_REMOVAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <vector>

// nSel below 0: every fillet of the body; else the fillet attributes
// given. The ordered fillet-face attributes with one direction (and
// optionally one flag) each, and the body's fillet corners (none in
// selection mode); the arrays are the caller's, who presets the ordered
// outputs. 0; 1, 2, 3, 4, 5, 11-17, 21-23 the failing step; 99 an
// interruption inside the merging, division, breaking or opening.
int sp_PrepareFilletInfo4Removal(AX_ELEMENT* pzBody, int nSel, AX_ELEMENT* const* apzSel, double dTol,
                                 double dMaxRadius, double dAngleTol, int iPrepareMode, int* pnOrdered,
                                 AX_ELEMENT*** papzOrdered, int** paiDirection, int* pnCorner,
                                 AX_ELEMENT*** papzCorner, int** paiFlag);

// Fillet-face attributes whose side runs on a temporary degenerate uv curve
// deleted, of the selected fillets or (nSel 0 or below) of the body.
// 0; 11.
int st_CleanDirtyFilletFaceAttr(AX_ELEMENT* pzBody, int nSel, int32_t** paiFilletId);
// The attribute deleted (*ppzAttr nulled) when a side uv curve is
// degenerate with boundary flag 0. 0; 1; 11, 12, 13, 21.
int st_CleanFilletFaceAttrWithTemporaryDegenerateSideUvc(AX_ELEMENT** ppzAttr);

// The faces across the edges of the new mid faces merged where continuous.
int sp_MergeFacesAtEdgesOfNewMidFace(const double adTol[3], AX_ELEMENT* pzBody);

// The fillet and fillet-corner faces of the set that are not known.
// 0; 21, 22; 99.
int st_GetIncorporatedFilletFace(const st_ElementIdSet& zFaces, const st_ElementIdSet& zKnown,
                                 st_ElementIdSet* pzOut);
// Later groups holding a fillet face the trial took in with the current
// group are emptied into the merged set. 0; 11; 99.
int st_MergeOtherFilletGroupsIfNeeded(const st_ElementIdSet& zFaces, size_t iCurrent,
                                      std::vector<st_ElementIdSet>* pvzGroup, st_ElementIdSet* pzMerged,
                                      int* pbMerged);

// The uv-curve pairs of the body's loops that cross themselves: 2 x n
// handles for the caller. 0; 11-15; 99.
int st_GetIntersectUvcPairInBody(AX_ELEMENT* pzBody, int* pnPair, AX_ELEMENT*** papzPair);
// Every attribute of the type owned by the body deleted. 0; 1, 2.
int st_RemoveAttributeOwnerAll(AX_ELEMENT* pzBody, int iAttrType);
// The current body's edge of the largest id not above iId, or null.
int st_GetLastExistingEdge(int iId, AX_ELEMENT** ppzEdge);

// In which sense each face of an ordered fillet runs: +1 or -1 by the end
// edges it shares with the face before, 0 (and flag 0) without a match.
// 0; 3, 5, 6 memory; 12, 21 an attribute; 22 the alignment.
int st_GetProcessDirectionOfFilletFace(int nFace, AX_ELEMENT* const* apzFilletFace, int** paiDirection,
                                       int** paiFlag);

#endif
