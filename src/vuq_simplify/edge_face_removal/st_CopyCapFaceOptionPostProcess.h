// The cap faces of a face removal in the cap modes: the new faces along
// the old border, grown through new neighbours, cleaned of degenerate
// ones, marked, optionally coloured, then moved into the remaining body's
// shell (copy option off) or handed out as copies while mergeable faces
// along the border are merged (copy option on).
#ifndef ST_COPY_CAP_FACE_OPTION_POST_PROCESS_H
#define ST_COPY_CAP_FACE_OPTION_POST_PROCESS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

// Faces ordered by element id, the order of every walk over cap faces (so
// that where the faces lie in memory changes nothing). Only live faces may
// be in the set.
struct StFaceIdLess {
    bool operator()(const AX_ELEMENT* pzA, const AX_ELEMENT* pzB) const;
};
using StCapFaceSet = std::set<AX_ELEMENT*, StFaceIdLess>;

// aiEdgeId and abBorder: the removed group's edges by id with their border
// flags; iFaceIndex the body's largest face index before the removal. The
// outputs (may be null) get the cap faces or their copies in set order, the
// array (ax_calloc, the caller's) only when the count is given too. 0; 1
// tolerance 3; 2 output array (copy option off); 11 mapping array; 13 a
// copy; 21 output array (copy option on); 99.
int st_CopyCapFaceOptionPostProcess(const double adTol[3], AX_ELEMENT* pzBody, int nEdge, const int* aiEdgeId,
                                    const int* abBorder, int32_t iFaceIndex, int bCopy, int* pnCapFace,
                                    AX_ELEMENT*** papzCapFace);

// The first face around the edge whose id is above iFaceIndex (bWantNew)
// or not above it; null when none fits. 0; 11 faces; 12 an id.
int st_FindRelatedFaceAroundEdgeWithGivenType(AX_ELEMENT* pzEdge, int32_t iFaceIndex, int bWantNew,
                                              AX_ELEMENT** ppzFace);

// Grows the set by the new faces connected to it, at most 20 rounds out.
// 0 or 99 (also when new faces lie further out: the set keeps what the
// rounds reached).
int st_CollectArcwiseConnectedCapFaces(StCapFaceSet& zSet, int32_t iFaceIndex);

// Drops the faces that are gone or removed as degenerate. 0 or 99.
int st_CleanCapFaces(AX_ELEMENT* pzBody, StCapFaceSet& zSet);

// The shell of the first old face along a border edge; null when none.
// 0; 11 a face use; 12 its shell; 99.
int st_GetRelatedShell(AX_ELEMENT* pzBody, int nEdge, const int* aiEdgeId, const int* abBorder, int32_t iFaceIndex,
                       AX_ELEMENT** ppzShell);

// Deletes every use of the face, with the shells and volumes left empty.
// 0; 11 to 14, 21 to 24 the failing step; 99.
int st_CleanAllTFaceOfFace(AX_ELEMENT* pzFace);

#endif
