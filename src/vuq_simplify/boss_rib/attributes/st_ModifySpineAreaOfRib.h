// Narrowing the spine faces of a rib and the top faces of a boss to those
// that belong to the feature, before the feature is removed.
#ifndef ST_MODIFY_SPINE_AREA_OF_RIB_H
#define ST_MODIFY_SPINE_AREA_OF_RIB_H

#include "hdr/ax_ElementRecord.h"

// Takes out of the rib's spine list each spine face that touches neither a
// side wall, a side-wall fringe face nor a spine-fringe face touching one.
// 0; 99 after one error record (faces taken out before stay out).
int st_ModifySpineAreaOfRib(AX_ELEMENT* pzRib);
// Takes out of the boss's faces each top face that touches none of the
// boss's other faces. 0; 99 after one error record.
int st_ModifyTopAreaOfBoss(AX_ELEMENT* pzBoss);
// Whether the face is a top face of a boss: a plane, or a free-form surface
// flat within the third calculation tolerance. Raises (after an error
// record under its name) when the face's surface cannot be read.
bool st_IsTopFaceOfBoss(AX_ELEMENT* pzFace);

#endif
