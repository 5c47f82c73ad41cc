// Merging the faces that a removal left behind, group by group: faces that
// meet along ordinary edges (not face-group borders) form a group, the
// face-merging module finds which faces of the group make one surface, and
// they are merged, unless a set to merge would swallow a face-group border
// edge, in which case the whole group stays as it is. A face united with
// no other face is never merged.
#ifndef ST_MERGE_FACES_IN_EACH_FACE_GROUP_H
#define ST_MERGE_FACES_IN_EACH_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"

// 0 (also at once for no faces); 99 on an error (logged; groups merged
// before it stay merged). A merge that fails is logged and the next set
// follows. The mergeable-faces attributes the check made are gone
// afterwards, also those of sets not merged.
int st_MergeFacesInEachFaceGroup(int nFace, AX_ELEMENT* const* apzTargetFace);

// Whether an edge between two faces of one of the mergeable-faces sets is a
// face-group border edge. Errors are logged and raised again.
bool st_InspectBorderInsideMergeableFaces(int nAttr, AX_ELEMENT* const* apzAttr);

#endif
