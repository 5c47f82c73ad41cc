// The step decision on an F1 chain: whether the chain is the riser of a
// simple step and which face group along it goes with it.
#ifndef ST_CHECK_STEP_FROM_FACE_CHAIN_H
#define ST_CHECK_STEP_FROM_FACE_CHAIN_H

#include "vuq_simplify/step_recognition/st_AttachStepAttribute.h"
#include "vuq_simplify/step_recognition/st_SearchF1Chain2.h"

// Attaches the step, or, for an open chain whose two groups both qualify,
// appends a deferred record. 0; a step's code.
int st_CheckStepFromFaceChain(const StF1Chain& zChain, StDeferredStepList* pvRecord);

#endif
