// Simple-step recognition: the risers of simple steps found as F1 chains of
// narrow faces between two face groups at different levels, recorded as
// step attributes (type 1000063) for the step removal.
#ifndef SP_CHECK_ALL_STEP_IN_BODY_H
#define SP_CHECK_ALL_STEP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// All simple steps of one body no higher than the limit (passed by address,
// as the model-wide walk hands it on). Closed-face-chain attributes made on
// the way are deleted again on every path, a failed one not stopping the
// others; null limit 5. 0; 5 the record list; 10 the
// faces; 30, 40 the step lookups of a deferred record; 60, 80, 100
// attaching it; 21 related closed chains; 120 combining; 130 deleting the
// closed-chain attributes.
int sp_CheckAllStepInBody(AX_ELEMENT* pzBody, const double* pdHeightLimit);
// The step whose chain starts at the face, then the body's steps combined.
// A closed chain found from the face keeps its closed-face-chain attribute.
// 0; 20 the record list; 40 the search; 60 attaching.
int sp_CheckStepFromFace(double dHeightLimit, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace);
// sp_CheckAllStepInBody over every body of the current model.
int sp_CheckAllStepInModel(double dHeightLimit);
// Divides each face of the body whose first loop has a seam shorter than
// the length, when its surface is closed in u or v.
int sp_BreakFaceIfClosedWithShortSeamInBody(double dLength, AX_ELEMENT* pzBody);
int sp_BreakFaceIfClosedWithShortSeamInModel(double dLength);

#endif
