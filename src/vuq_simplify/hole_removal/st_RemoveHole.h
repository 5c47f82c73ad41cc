// The steps of the hole removal: one feature removed from its body, every
// feature of a (work) body removed one after another, and the faces of one
// feature gathered into its face group. The feature kind is the one the
// hooks of sp_RemoveHoleInBody.h select.
#ifndef ST_REMOVE_HOLE_H
#define ST_REMOVE_HOLE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// The faces of one feature, ordered by element id.
using ST_HOLE_FACE_GROUP = st_ElementIdSet;

// Removes the faces that the face hook gives for the feature and closes
// the gap (fill method and keep-removed-faces flag of the hole removal
// settings), with the feature's body current; the free-edge simplification
// setting is 0 meanwhile. iOnWorkBody 1 inside a trial's work body, 0 for a
// direct removal. A feature without body is taken from the current body.
// With the keep-removed-faces flag, the feature is deleted when all its
// faces are still found afterwards. 0; 99 (the failed call is named).
int st_RemoveHole(AX_ELEMENT* pzAttr, int iOnWorkBody);

// Removes the features of the body one after another through the removal
// hook, by id, so that a feature deleted by an earlier removal is skipped;
// a failed removal is logged and the next follows. With fill method 0 or 1
// the faces around the changed ones are merged afterwards (a failure is
// logged). 0; 11 the features cannot be listed; 12 a feature id cannot be
// read; 21 the largest face index; 99.
int st_RemoveHoleInOneWorkBody(AX_ELEMENT* pzBody);

// Adds the faces that the face hook gives for the feature to the group.
// 0; 1 a null group; 11 the face hook failed; 99.
int st_CollectHoleFaces(AX_ELEMENT* pzAttr, ST_HOLE_FACE_GROUP* psetGroup);

#endif
