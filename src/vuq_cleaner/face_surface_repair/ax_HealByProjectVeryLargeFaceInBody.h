// Edges of very large faces (plain NURBS, planes and tabulated cylinders
// whose outer loop is at least 150 long and has at least 10 UV curves) that
// leave the face's surface are projected onto it when the face wins the
// priority rules; the faces whose edges changed are repaired afterwards.
#ifndef AX_HEAL_BY_PROJECT_VERY_LARGE_FACE_IN_BODY_H
#define AX_HEAL_BY_PROJECT_VERY_LARGE_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_HealByProjectVeryLargeFaceAll();
// 0; 1 "NULL pointer"; 11 the projection; 25, 26, 27 the follow-ups as
// ax_HealByProjectOnPriorityFaceInBody; 99 an exception.
int ax_HealByProjectVeryLargeFaceInBody(AX_ELEMENT* pzBody);

#endif
