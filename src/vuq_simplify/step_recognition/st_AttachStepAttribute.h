// Recording what simple-step recognition finds: the step attribute over an
// F1 chain and one face group (with its area precondition), the
// closed-face-chain attribute of a ring, and the deferred step record that
// leaves the choice of the group to the end of a body's search.
#ifndef ST_ATTACH_STEP_ATTRIBUTE_H
#define ST_ATTACH_STEP_ATTRIBUTE_H

#include "vuq_simplify/step_recognition/sp_CheckStepUtil.h"

// Both face groups qualified; the selected one is the recogniser's choice
// when nothing else decides.
struct StDeferredStep {
    StElementList vChain;
    StElementList vGroup0;
    StElementList vGroup1;
    int iSelected = 0;
};
using StDeferredStepList = std::vector<StDeferredStep>;

// Faces of the chain, then of A, then of B, as one step; nothing when any
// of them is already in a step, or (bCheck) when no chain face is as small
// as the smaller non-empty group. 0; 1 area check; 10 creation; 7 lookup.
int st_AttachStepAttribute(const StElementList& vChain, const StElementList* pvA, const StElementList* pvB,
                           bool bCheck);
int st_CanAttachStepAttribute(const StElementList& vChain, const StElementList* pvA, const StElementList* pvB,
                              bool* pbAllowed);
int st_IsFaceGroupAttachedStepAttribute(const StElementList& vFace, bool* pbAttached);
int st_AttachClosedFaceChainAttribute(const StElementList& vChain);
// Deletes every closed-face-chain attribute of the body. A failed deletion
// is logged and the rest are still deleted; the first failure is returned
// (20) once all were tried. 0; 10 listing.
int st_RemoveClosedFaceChainAttributeInBody(AX_ELEMENT* pzBody);
// The area of the face's mesh (0 without a mesh), and the sum over a group.
int st_CalcFaceArea(AX_ELEMENT* pzFace, double* pdArea);
int st_CalcFaceGroupArea(const StElementList& vFace, double* pdArea);

#endif
