// Edges that leave the surface of one of their faces are projected onto the
// surface of the face with priority; their vertices follow the projected
// curve, and the faces whose edges changed are repaired afterwards. This
// variant looks at every face, the non-planes first, and projects only edges
// for which the face wins the priority rules.
#ifndef AX_HEAL_BY_PROJECT_ON_PRIORITY_FACE_IN_BODY_H
#define AX_HEAL_BY_PROJECT_ON_PRIORITY_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_HealByProjectOnPriorityFaceAll();
// 0; 1 "NULL pointer"; 11 the projection; 25 the division of
// self-intersecting faces; 26 the short-curve deletion; 27 the sliver
// removal or the sphere-pole adjustment; 99 an exception.
int ax_HealByProjectOnPriorityFaceInBody(AX_ELEMENT* pzBody);

#endif
