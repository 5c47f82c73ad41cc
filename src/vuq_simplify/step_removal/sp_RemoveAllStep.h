// Removal of the recognised step-like features of a body: general steps
// (514), grooves (515) or steps (1000063). With the removal check mode of
// the type at 0 they are removed in the body directly; above 0 they are
// gathered into face sets, each removed in a trial work body whose result
// is kept only when it passes the checks the mode's bits select, and the
// features of a rejected set are logged as failed with the reason.
// "DetectedStep"/"RemovedStep" ("DetectedGroove"/"RemovedGroove") are logged
// per body. The fill-hole mode, the prior-face chooser and the other-side
// face set are as before once a call ends. Single-threaded.
#ifndef SP_REMOVE_ALL_STEP_H
#define SP_REMOVE_ALL_STEP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

// Kernel interface. 0; 11 the direct removal failed; 12 the attributes
// could not be listed; 13 the faces of a feature could not be collected;
// 14 geometry that is not finite in the body (refused before anything
// changes); 99, also for a run the host stopped. A failure takes the run
// back (KspAutoTakeBackRun.h): the body and its attributes as they were.
enum : int { SP_STEP_RC_NON_FINITE_IN_BODY = 14, SP_STEP_RC_NON_FINITE_STEP = 40 };
int sp_RemoveAllGeneralStepInBody(_AX_BODY* pzBody, const double* pdHeightLimit, int iTargetSide);
int sp_RemoveAllGrooveInBody(_AX_BODY* pzBody);
int sp_RemoveAllStepInBody(_AX_BODY* pzBody);
// Every body of the current model.
int sp_RemoveAllStep();

int st_RemoveStepLikeAttrInBody(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt);
// All features of the type in the body (the body or a work body), healed
// and merged afterwards. 0; 99.
int st_RemoveStepInOneWorkBody(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt);
// Steps one by one in the order of ease. 0; 11 listing; 12 sorting.
int st_RemoveStepInOneWorkBodyOnce(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt);
int st_RemoveOneStepFeature(AX_ELEMENT* pzAttr, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt);
// 0; 10 the faces; 20 the tolerances; 30 the face removal; 40 geometry
// that is not finite in the body; 99. A failure takes the run back.
int sp_RemoveStep(AX_ELEMENT* pzAttr);

using ST_FACE_SETS = std::vector<st_ElementIdSet>;
int st_CollectStepFaces(AX_ELEMENT* pzAttr, int iAttrType, st_ElementIdSet* psetFace, const ST_FACE_SETS& vSet);
int st_AddSurroundingStepFace(AX_ELEMENT* pzFace, const st_ElementIdSet& setFace, const ST_FACE_SETS& vSet,
                              st_ElementIdSet* psetNextFront);
// 0 with the step or null; 1 "NULL pointer"; 11 the read; 12 "there are 2
// or more attributes".
int sp_GetRelatedStepAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzStep);
bool st_IsFeatureFace(int iAttrType, AX_ELEMENT* pzFace);
int st_MergeFaces2ConnectableFaceSets(ST_FACE_SETS* pvSet, st_ElementIdSet* psetNew);
int st_HealResultOfStepRemoval(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified, int32_t iMaxFaceIdBefore);
// Extending faces over an opening leaves an edge and its extension running
// on between the same two faces: in the new and modified faces, such pairs
// are joined and their common vertex goes. 0; 99.
int st_JoinEdgesSplitAtOldCorners(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified, int32_t iMaxFaceIdBefore);

// For a removal outside st_RemoveStepInOneWorkBody: notes the largest face
// index and records the faces modified while the holder lives; Join ends
// the recording and joins the split edges among the new and modified
// faces. When the index cannot be read the holder records nothing (the
// failure is logged) and Join fails.
class StSplitEdgeJoiner {
public:
    explicit StSplitEdgeJoiner(_AX_BODY* pzBody);
    ~StSplitEdgeJoiner();
    StSplitEdgeJoiner(const StSplitEdgeJoiner&) = delete;
    StSplitEdgeJoiner& operator=(const StSplitEdgeJoiner&) = delete;
    // 0; 11 nothing recorded; 99 (logged).
    int Join();

private:
    _AX_BODY* m_pzBody;
    int32_t m_iMaxFaceId = 0;
    SpModifiedFaceSet m_setModified;
    std::unique_ptr<vuq::KacElementModifyCallBack> m_pzCallback;
};

#endif
