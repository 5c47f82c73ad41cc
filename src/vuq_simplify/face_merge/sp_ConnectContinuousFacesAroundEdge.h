// Two faces that continue each other across an edge replaced by one face,
// the edge deleted: a sliver face whose edges lie on its neighbour's
// surface is absorbed, both faces lie on one extended surface, or a
// boundary of one surface is an iso-parameter curve of the other. An edge
// whose faces must not or cannot be joined gets the no-merge mark
// (sp_HandleNoMergeEdge.h), so that later calls pass it by.
#ifndef SP_CONNECT_CONTINUOUS_FACES_AROUND_EDGE_H
#define SP_CONNECT_CONTINUOUS_FACES_AROUND_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Ways of joining; the sliver join is tried first in every mode.
enum SpJoinMode : int {
    SP_JOIN_ISOPARAMETER = 0,
    SP_JOIN_EXTENDED_SURFACE = 1,
    SP_JOIN_EXTENDED_THEN_ISOPARAMETER = 2,
};

// adTol the calculation tolerances; dTol a distance; dAngle degrees; iMode
// a SpJoinMode (another value: the iso-parameter join). pzFaceToMerge (may
// be null) the face that is to disappear. When the faces were joined,
// *pbDone is non-zero (1, or the connection 1 to 3 of the iso-parameter
// join), *ppzEdge null (the edge is gone) and *ppzNewFace (ppzNewFace may
// be null) the surviving face; *ppzNewFace is null after a try that did not
// join and left alone otherwise. A try refused because the joined surface
// cannot be built or meets itself marks the edge no-merge. 0; 1 null pbDone
// or edge ("NULL pointer"); 2 the no-merge test; 3 the edge's curve; 4 its
// degenerate flag; 11 the face list; 12 the spike removal; 13, 14 the first
// and the second try; 21, 22 marking the edge after a refused try.
int sp_ConnectContinuousFacesAroundEdge2(const double adTol[3], double dTol, double dAngle, int iMode,
                                         AX_ELEMENT** ppzEdge, AX_ELEMENT* pzFaceToMerge, int* pbDone,
                                         AX_ELEMENT** ppzNewFace);
// Without a face to merge.
int sp_ConnectContinuousFacesAroundEdge(const double adTol[3], double dTol, double dAngle, int iMode,
                                        AX_ELEMENT** ppzEdge, int* pbDone, AX_ELEMENT** ppzNewFace);

// The faces of the edge with their uv-curves on it, uv-curves without a face
// left out; a uv-curve of a face's first loop is appended, any other put in
// front. Both arrays (ax_calloc, room for every uv-curve of the edge) are
// freed by the caller with ax_free, also after a failure. 0; 11 the
// uv-curves; 12, 13 allocation; 21, 22 a uv-curve's loop or face; 23 a
// face's first loop.
int sp_GetEdgeAllFace4MergingFaces(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** pppzUvc, AX_ELEMENT*** pppzFace);

#endif
