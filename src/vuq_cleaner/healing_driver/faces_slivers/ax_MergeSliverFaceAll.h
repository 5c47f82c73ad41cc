// Sliver faces (narrower than model tolerance 6, raised to
// Tol4MergingSmallFace) merged into an adjacent face, in a body or in all
// loaded bodies. A sliver whose merge would leave its neighbour with an
// acute portion is first cut at the merge edge's end vertices (each joined
// to the opposite side of the sliver), so that only the piece along the
// merge edge goes into the neighbour and the other pieces merge where they
// lie.
#ifndef AX_MERGE_SLIVER_FACE_ALL_H
#define AX_MERGE_SLIVER_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body or tolerances; 2 model tolerance 6; 11 the walk over the
// faces; 22 a merged face's id; 31 its vertices; 42 the division of
// self-intersecting merged faces (switch 95).
int ax_MergeSliverFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_MergeSliverFaceAll();
// Only the listed faces (of one body), then again on the faces that each
// round modified, at most 11 rounds. 0 (also for count < 1); 99 for any
// failure (logged under the failing callee).
int ax_MergeSliverFaceAllInFacesRecursively(int nFace, AX_ELEMENT** apzFace);

// One face merged into a neighbour (bCheckOnly 0: *pbFound 1 and
// *ppzMergedFace the face that absorbed it), or only the edge across which
// it would merge (bCheckOnly 1, the body left as it was). The face-merging
// tolerance of the simplification environment is model tolerance 0 for the
// call. 0; 11 model tolerance 0; 12 the merge.
int ax_MergeFaceToAdjacentFace(const double adTol[3], double dExtendDistance, AX_ELEMENT* pzFace, int bExtend,
                               int bCheckOnly, int* pbFound, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzMergedFace);

#endif
