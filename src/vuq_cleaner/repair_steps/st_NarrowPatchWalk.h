// The walks of the narrow-patch steps: one face function over every face
// of a body, or of every loaded body of the current model, error mode 0.
#ifndef ST_NARROW_PATCH_WALK_H
#define ST_NARROW_PATCH_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

typedef int (*StFaceFunction)(AX_ELEMENT* pzFace);

// The face function over the target's faces: every loaded body for a
// whole-model target, else the target's body. The walk's code.
int st_WalkFacesOfTarget(const HealStepTarget& zTarget, StFaceFunction pfFace);
// The n face functions in turn, each over all the target's faces before the
// next begins. The last walk's code; earlier walks log their own failures.
int st_WalkFacesInTurn(const HealStepTarget& zTarget, const StFaceFunction* apfFace, int n);

#endif
