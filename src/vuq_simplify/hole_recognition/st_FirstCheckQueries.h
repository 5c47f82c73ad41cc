// Queries of the first check of a wall group: loop lengths, the relation of
// a boundary loop to the parent loops, reduced groups, inner S-loops,
// S-faces touching across smooth S-edges, and the through-slot attribute of a group. Null entries of a
// group array are skipped.
#ifndef ST_FIRST_CHECK_QUERIES_H
#define ST_FIRST_CHECK_QUERIES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/hole_recognition/st_LocalAxis.h"

#include <vector>

// The boundary loops of a candidate's parent faces with their lengths.
struct ST_PARENT_LOOPS {
    std::vector<std::vector<AX_ELEMENT*>> m_vvEdge;
    std::vector<double> m_vLength;
};

// The total curve length of the edges; 99 ("pdLoopLength", a failing curve
// or length query).
int st_CalcLengthOfEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, double* pdLoopLength);
// The same over the edges convex against the faces; an edge whose
// convexity cannot be read is logged and left out.
int st_CalcLengthOfEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                            double* pdLoopLength);

// Related when the loop shares at least 15 % of its convex length with one
// parent loop; always related without convex edges.
int st_IsRelated2ParentLoopEnough(const ST_PARENT_LOOPS& zParent, int nEdge, AX_ELEMENT* const* apzEdge, int nFace,
                                  AX_ELEMENT* const* apzFace, bool* pbIsRelatedEnough);

// The largest connected part (the first on a tie) of the faces not in the
// set, as a new array freed with ax_free; count 0 and null when none.
int st_GetReducedFaceSet(int nFace, AX_ELEMENT* const* apzFace, const st_ElementIdSet& setRemove, int* piNumFaceMod,
                         AX_ELEMENT*** papzFaceMod);

// The sum over the faces' distinct S-faces of their S-loops less one.
int st_GetNumberOfInternalSLoop(int nFace, AX_ELEMENT* const* apzFace, int* piNumInternalLoop);
// True when the group has more boundary loops than inner S-loops plus one.
int st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation(int nFace, AX_ELEMENT* const* apzFace, int nLoop,
                                                               bool* pbAllowMultipleParent);


// True when some ST-edge of the S-face borders an S-face of the array
// across a smooth S-edge.
int st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge(AX_ELEMENT* pzSFace, int nSFace,
                                                        AX_ELEMENT* const* apzSFace, bool* pbIsConnectedG1);

// The general through-slot attribute on the faces, valued with the loop
// extent and carrying the local axis.
int st_CreateSlotAttr(int iNumFace, AX_ELEMENT* const* apzFace, double dLoopExtent, const ST_LOCAL_AXIS& zAxis);


#endif
