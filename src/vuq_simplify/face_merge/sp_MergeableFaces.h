// The detection of mergeable faces, the mergeable-faces attribute and the
// surface of a face for merging, for callers that take them together.
#ifndef SP_MERGEABLE_FACES_H
#define SP_MERGEABLE_FACES_H

#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_GetFaceSurfaceGeometryPtr4MergingFaces.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

#endif
