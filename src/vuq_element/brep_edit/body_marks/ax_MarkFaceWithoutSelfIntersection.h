// The mark of a face found free of self-intersection up to a check level:
// an attribute of type 1000045 of the face's body, related to the face and
// to every edge of the face, whose format-3 attribute carries the level as
// the integer property "$NoSelfIntLevel". A face keeps at most one such
// attribute after any of these functions ran.
#ifndef AX_MARK_FACE_WITHOUT_SELF_INTERSECTION_H
#define AX_MARK_FACE_WITHOUT_SELF_INTERSECTION_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_NO_SELF_INT_LEVEL = 1000045 };

// The face's level, 0 when it has none (also after a failure); the marks
// other than the one of the highest level (the first on equal levels) are
// deleted. Not a result code.
int ax_GetCheckLevelOfSelfIntersectingLoop(AX_ELEMENT* pzFace);
// Records the level: a mark of that level or higher is kept alone;
// otherwise one new mark of the level replaces them all. 0; 99 for a null,
// wrong-kind or deleted face or a failed step, and then the face keeps the
// marks it had.
int ax_MarkFaceWithoutSelfIntersection(AX_ELEMENT* pzFace, int iLevel);
// Deletes every mark of the face. 0; 99 as above.
int ax_UnmarkFaceWithoutSelfIntersection(AX_ELEMENT* pzFace);

#endif
