// The classification of a face's loop self-intersections: a loop may touch
// itself and still bound a valid region; only a part that runs the wrong
// way, once the loop is split at its self-touching points, is bad. The
// work is done on a temporary copy of the face, deleted again; the face
// itself only has its edge ends fitted to their vertices.
#ifndef SP_IS_FACE_WITH_SELF_INTERSECTING_LOOP_H
#define SP_IS_FACE_WITH_SELF_INTERSECTING_LOOP_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_LOOP_SELF_INT_NONE = 0,
    SP_LOOP_SELF_INT_SPLITTABLE = 1,
    SP_LOOP_SELF_INT_CROSSING = 2,
};

// *pfType one of the above. 0; 99 (logged).
int sp_IsFaceWithSelfIntersectingLoop(AX_ELEMENT* pzFace, double dTol, int* pfType);

#endif
