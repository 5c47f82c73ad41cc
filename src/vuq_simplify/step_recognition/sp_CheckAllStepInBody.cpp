/*
 * Records the risers of simple steps as step attributes and, separately, divides closed faces that
 * have a short seam. For a body, the faces are searched in two passes that may put undecided
 * risers on one deferred list; the list is settled after the last face, then related closed chains
 * are handled, then steps are combined. The attributes on the faces are the shared state: a face
 * that already carries a step or closed-chain attribute is not searched again, so the order of
 * faces can matter. The model-wide entries pass their limit to the visitors as an address held in
 * an int64_t, so that double must outlive the walk.
 */
#include "vuq_simplify/step_recognition/sp_CheckAllStepInBody.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"
#include "vuq_simplify/step_recognition/st_CheckStepFromFaceChain.h"
#include "vuq_simplify/step_recognition/st_SetStepAttribute4RelatedClosedFaceChainInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Searches one chain from the face and hands it to st_CheckStepFromFaceChain, which receives
// pvRecord for risers to be settled later. Zero also covers a face that was skipped or gave no
// chain, so it does not mean that a step was found.
int st_CheckStepFromFace(AX_ELEMENT* pzBody, AX_ELEMENT* pzFace, double dHeightLimit, bool bPass,
                         StDeferredStepList* pvRecord)
{
    static const char* const acName = "st_CheckStepFromFace";
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    // The tolerance widens the limit so that a face exactly at the height limit is not lost to
    // rounding: a limit of 2.0 with a tolerance of 0.01 searches up to 2.01.
    const double dWidthLimit = dHeightLimit + dTol0;
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetAttachedStepAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 10, "sp_GetAttachedStepAttr");
    if (pzAttr != nullptr)
        return 0;
    // A closed chain is marked on its faces when first found, so starting from another of its
    // faces ends here instead of searching the same ring again.
    if (sp_GetAttachedClosedFaceChainAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 15, "sp_GetAttachedClosedFaceChainAttr");
    if (pzAttr != nullptr)
        return 0;
    StF1Chain zChain;
    if (st_SearchF1Chain2(dWidthLimit, pzBody, pzFace, bPass, false, &zChain) != 0)
        return ax_Fail(acName, 20, "st_SearchF1Chain2");
    if (zChain.vFace.empty())
        return 0;
    // The mark is set before the chain is checked, so it stays on the faces even if the check
    // below fails or yields no step.
    if (zChain.iType == ST_F1_CHAIN_CLOSED && st_AttachClosedFaceChainAttribute(zChain.vFace) != 0)
        return ax_Fail(acName, 27, "st_AttachClosedFaceChainAttribute");
    if (st_CheckStepFromFaceChain(zChain, pvRecord) != 0)
        return ax_Fail(acName, 30, "st_CheckStepFromFaceChain");
    return 0;
}

// The deferred records settled once every face was searched: a group that
// is already in a step leaves the other one to the riser.
int st_SettleDeferredSteps(const StDeferredStepList& vRecord)
{
    static const char* const acName = "sp_CheckAllStepInBody";
    for (const StDeferredStep& z : vRecord) {
        bool bChain = false;
        if (st_IsFaceGroupAttachedStepAttribute(z.vChain, &bChain) != 0)
            return ax_Fail(acName, 30, "st_IsFaceGroupAttachedStepAttribute");
        // The chain may have got its step after the record was made, from a later face or from an
        // earlier record in this loop; attaching again would give the riser a second step.
        if (bChain)
            continue;
        // Looked up afresh for each record, because attaching one record can change the answer for
        // the next. Example: with iSelected 0 and only vGroup0 already in a step, the chain is
        // attached with vGroup1; iSelected counts only when neither group is in a step.
        bool ab[2] = {false, false};
        if (st_IsFaceGroupAttachedStepAttribute(z.vGroup0, &ab[0]) != 0 ||
            st_IsFaceGroupAttachedStepAttribute(z.vGroup1, &ab[1]) != 0)
            return ax_Fail(acName, 40, "st_IsFaceGroupAttachedStepAttribute");
        if (ab[0] && ab[1])
            continue;
        if (ab[0]) {
            if (st_AttachStepAttribute(z.vChain, &z.vGroup1, nullptr, true) != 0)
                return ax_Fail(acName, 60, "st_AttachStepAttribute");
        } else if (ab[1]) {
            if (st_AttachStepAttribute(z.vChain, &z.vGroup0, nullptr, true) != 0)
                return ax_Fail(acName, 80, "st_AttachStepAttribute");
        } else if (st_AttachStepAttribute(z.vChain, z.iSelected == 0 ? &z.vGroup0 : &z.vGroup1, nullptr, true) != 0) {
            return ax_Fail(acName, 100, "st_AttachStepAttribute");
        }
    }
    return 0;
}

int st_CheckAllStepInBody(AX_ELEMENT* pzBody, double dHeightLimit)
{
    static const char* const acName = "sp_CheckAllStepInBody";
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iList = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace);
    // Taken before the return code is tested, with a count of zero on failure, so that nFace is
    // not relied on when the listing failed.
    const StElementList vFace = st_Take(iList == 0 ? nFace : 0, apzFace);
    if (iList != 0)
        return ax_Fail(acName, 10, "ax_GetAllElement");
    // One list serves both passes, so a record from the first is settled with knowledge of the
    // steps found in the second.
    StDeferredStepList vRecord;
    // A failing face does not stop the others or change the result of the body. In the first pass
    // the failure is logged with code 0, as the second pass visits the face again; there it is
    // logged with its own code.
    for (bool bPass : {true, false})
        for (AX_ELEMENT* pzFace : vFace)
            if (const int iRc = st_CheckStepFromFace(pzBody, pzFace, dHeightLimit, bPass, &vRecord))
                ax_Warn(acName, bPass ? 0 : iRc, "st_CheckStepFromFace");
    // Each later stage runs only if the one before succeeded, and the first failure is the one
    // returned. Combining comes last so that it sees the steps from both earlier stages.
    int iResult = st_SettleDeferredSteps(vRecord);
    if (iResult == 0 && st_SetStepAttribute4RelatedClosedFaceChainInBody(pzBody) != 0)
        iResult = ax_Fail(acName, 21, "st_SetStepAttribute4RelatedClosedFaceChainInBody");
    if (iResult == 0 && sp_CombineStepAttrInBody(pzBody) != 0)
        iResult = ax_Fail(acName, 120, "sp_CombineStepAttrInBody");
    return iResult;
}

int st_CheckAllStepInBodyVisitor(AX_ELEMENT* pzBody, int64_t lData)
{
    return sp_CheckAllStepInBody(pzBody, reinterpret_cast<const double*>(lData));
}

// Walk callback for one face, with lData the address of the length limit. Only the first loop is
// looked at, and a face without seams or without a short one is left as it is with result 0.
int st_BreakFaceIfClosedWithShortSeam(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_BreakFaceIfClosedWithShortSeam";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const double* pdLength = reinterpret_cast<const double*>(lData);
        if (pdLength == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 99, "ax_GetFaceFirstLoop");
        int nId = 0;
        int32_t* aiId = nullptr;
        const int iTable = ax_CreateSeamIndexTable(pzLoop, &nId, &aiId);
        std::vector<int32_t> vId;
        // The ids are copied so that the C array can be freed at one place, ahead of the returns
        // below.
        if (iTable == 0 && aiId != nullptr && nId > 0)
            vId.assign(aiId, aiId + nId);
        void* pv = aiId;
        ax_free(&pv);
        if (iTable != 0)
            return ax_Fail(acName, 99, "ax_CreateSeamIndexTable");
        if (vId.empty())
            return 0;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0)
            return ax_Fail(acName, 99, "ax_GetElementBody");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 99, "ax_GetTol");
        for (int32_t iId : vId) {
            AX_ELEMENT* pzEdge = nullptr;
            // An id that finds no edge is logged and passed over, so the remaining seams still get
            // their chance.
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr) {
                ax_Warn(acName, 0, "ax_SearchElementByIdInBody");
                continue;
            }
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(acName, 99, "ax_GetEdgeGeometryPtr");
            int bShort = 0, iPrecise = 0;
            double dLength = 0.0;
            if (gm_IsShortCurve(adTol, *pdLength, pzCurve, 1, 0.0, 0.0, &bShort, &dLength, &iPrecise) != 0)
                return ax_Fail(acName, 99, "gm_IsShortCurve");
            if (!bShort)
                continue;
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(acName, 99, "ax_GetTolByIndex");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, 99, "ax_GetFaceSurfGeometryPtr");
            int iU = -1, iV = -1;
            if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
                return ax_Fail(acName, 99, "gm_CheckNbfOpnCls");
            // Zero in both directions leaves the face whole, however short its seam is.
            if (iU != 0 || iV != 0) {
                int bDivided = 0;
                AX_ELEMENT* apzPiece[2] = {nullptr, nullptr};
                if (ax_devfac(pzFace, &bDivided, apzPiece) != 0)
                    return ax_Fail(acName, 99, "ax_devfac");
            }
            // The first short seam settles the face, divided or not. Going on after a division
            // would use a face and seam ids gathered before the topology changed.
            break;
        }
        return 0;
    });
}

int st_BreakFaceIfClosedWithShortSeamInBodyVisitor(AX_ELEMENT* pzBody, int64_t lData)
{
    return sp_BreakFaceIfClosedWithShortSeamInBody(*reinterpret_cast<const double*>(lData), pzBody);
}

} // namespace

int sp_CheckAllStepInBody(AX_ELEMENT* pzBody, const double* pdHeightLimit)
{
    static const char* const acName = "sp_CheckAllStepInBody";
    if (pdHeightLimit == nullptr)
        return ax_Fail(acName, 5, "NULL pointer");
    // The guard ends before the removal below, so the work records are also removed when
    // recognition fails.
    const int iRc = KXU_GUARD_RC(acName, 99, [&]() -> int { return st_CheckAllStepInBody(pzBody, *pdHeightLimit); });
    // Closed-face-chain attributes are work records of this call only.
    const int iRemove = st_RemoveClosedFaceChainAttributeInBody(pzBody);
    // A recognition failure takes precedence; a failed removal is reported only when recognition
    // itself succeeded.
    if (iRc != 0)
        return iRc;
    return iRemove != 0 ? ax_Fail(acName, 130, "st_RemoveClosedFaceChainAttributeInBody") : 0;
}

// Runs just the second-pass kind of search (bPass false) for the one face, yet the combining at
// the end covers the whole body.
int sp_CheckStepFromFace(double dHeightLimit, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace)
{
    static const char* const acName = "sp_CheckStepFromFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        StDeferredStepList vRecord;
        if (st_CheckStepFromFace(pzBody, pzFace, dHeightLimit, false, &vRecord) != 0)
            return ax_Fail(acName, 40, "st_CheckStepFromFace");
        // With no other faces searched, the records are attached straight to their selected group,
        // without the group lookups made for a whole body.
        for (const StDeferredStep& z : vRecord)
            if (st_AttachStepAttribute(z.vChain, z.iSelected == 0 ? &z.vGroup0 : &z.vGroup1, nullptr, true) != 0)
                return ax_Fail(acName, 60, "st_AttachStepAttribute");
        // Steps attached above stay in place when combining fails; the caller gets 80.
        if (sp_CombineStepAttrInBody(pzBody) != 0) {
            ax_Warn(acName, 80, "sp_CombineStepAttrInBody");
            return 80;
        }
        return 0;
    });
}

int sp_CheckAllStepInModel(double dHeightLimit)
{
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                               st_CheckAllStepInBodyVisitor, 0, reinterpret_cast<int64_t>(&dHeightLimit));
}

// The visitor may divide the face it is given and so change the body's faces during the walk,
// which is why this walk differs from the plain one used over the model's bodies.
int sp_BreakFaceIfClosedWithShortSeamInBody(double dLength, AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_FACE, st_BreakFaceIfClosedWithShortSeam, 0,
                                           reinterpret_cast<int64_t>(&dLength));
}

int sp_BreakFaceIfClosedWithShortSeamInModel(double dLength)
{
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                               st_BreakFaceIfClosedWithShortSeamInBodyVisitor, 0,
                               reinterpret_cast<int64_t>(&dLength));
}
