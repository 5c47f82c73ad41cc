// Merging the sliver faces of a body into their neighbours. Least form: a
// body without a sliver face (narrower than model tolerance 6, raised to
// Tol4MergingSmallFace) is done; one with a sliver face is refused with
// AX_RC_NOT_AVAILABLE (90) and a record naming the function, unchanged.
#ifndef AX_MERGE_SLIVER_FACE_ALL_H
#define AX_MERGE_SLIVER_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 11 model tolerance 6; 12 the face list; 13 the sliver
// test; 90 a sliver face to merge.
int ax_MergeSliverFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_MergeSliverFaceAll();

#endif
