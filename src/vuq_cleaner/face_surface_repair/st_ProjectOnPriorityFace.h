// The body entry shared by the two variants of the projection of gap edges
// onto the surface of the face with priority.
#ifndef ST_PROJECT_ON_PRIORITY_FACE_H
#define ST_PROJECT_ON_PRIORITY_FACE_H

#include "hdr/ax_ElementRecord.h"

enum class StProjectionVariant { HIGH_PRIORITY, VERY_LARGE_FACE };

// The variant's projection over the body, then on every face whose edge
// curves changed meanwhile: the division of self-intersecting faces, the
// short-curve deletion, the sliver removal and (high priority, switch 233)
// the sphere-pole adjustment. 0; 1 "NULL pointer"; 11 the projection; 25,
// 26, 27 the follow-ups; 99 an exception.
int st_HealByProjectInBody(const char* acEntry, AX_ELEMENT* pzBody, StProjectionVariant eVariant);

#endif
