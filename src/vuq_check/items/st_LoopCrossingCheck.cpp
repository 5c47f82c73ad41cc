/*
 * Searches loops for UV curves that cross and hands each pair found to a caller's record function.
 * The face pass clears old records, gives the loops ids and calls a loop check for each; the loop
 * body applies the element selection, runs the topology test and matches its three result lists.
 * The two report failure differently: the loop body mostly throws, the face pass returns codes.
 * Ids must be set before the first loop check, since a check can replace loops.
 */
#include "vuq_check/items/st_LoopCrossingCheck.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/ax_LoopHasEdgeWithoutUv.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <optional>

namespace {

// Turns a broken condition into a KxuRuntimeError, with the failed call or condition as its text.
void st_Require(bool bHolds, const char* acWhat)
{
    if (!bHolds)
        throw KxuRuntimeError(acWhat, __FILE__, __LINE__);
}

// A loop that the selection passes over is still checked in 3D when UV
// geometry is neither to be made nor relied on and the loop lacks some.
bool st_CheckWithoutUvAllTheSame(AX_ELEMENT* pzLoop)
{
    // All three flags must be set; if one is 0, the loop's edges are not looked at.
    if (ch_GetFlagCheckOnlyElemWithGeomOrigin() == 0 || ch_GetFlagCheckIn3dForFaceWithoutUv() == 0 ||
        ch_GetFlagAvoidCreatingUv() == 0)
        return false;
    int bHas = 0;
    st_Require(ax_LoopHasEdgeWithoutUv(pzLoop, &bHas) == 0, "ax_LoopHasEdgeWithoutUv");
    return bHas != 0;
}

int st_RemoveCheckRecords(AX_ELEMENT* pzUvc, int64_t lCheck)
{
    return ax_RemoveRelatedAttribute(pzUvc, static_cast<int>(lCheck));
}

} // namespace

int st_CheckLoopCrossings(const StLoopCrossingCheck& zCheck, AX_ELEMENT* pzLoop, double dTol1, double dTol2,
                          unsigned* pbFound, const StLoopCrossingRecord& fnRecord)
{
    st_Require(pbFound != nullptr, "pbError");
    *pbFound = 0;
    int iMust = 0;
    st_Require(ck_ElementMustBeChecked2(pzLoop, zCheck.iCheck, 0, &iMust) == 0, "ck_ElementMustBeChecked2");
    // The edge query runs only for a loop the selection passed over, and only when the check
    // allows it.
    if (!iMust && !(zCheck.bCheckWithoutUv && st_CheckWithoutUvAllTheSame(pzLoop)))
        return 0;
    // Held in an optional so that the guard exists only in PDQNP mode yet lives to the end of the
    // function. It thus also covers the record calls, and is destroyed on a return or a throw
    // alike.
    std::optional<StPdqnpModeGuard> zPdqnp;
    if (zCheck.bPdqnpMode)
        zPdqnp.emplace();
    AxUvcPairList vPair;
    AxIntNumList vNum;
    AxIntParamList vParam;
    int bError = 0;
    const int iRc = ax_CheckLoopSelfIntersect(zCheck.iCurveMode, zPdqnp ? zPdqnp->Pdqnp() : 0, zCheck.iOmit, pzLoop,
                                              dTol1, dTol2, &vPair, &vNum, &vParam, &bError);
    // A positive result is returned as the check's own code when it has one; with code 0 it falls
    // through to the throw below. Negative results pass both tests and go back to the caller as
    // they are.
    if (iRc > 0 && zCheck.iTestFailure != 0) {
        ax_ErrorPush(zCheck.acName, zCheck.iTestFailure, "ax_CheckLoopSelfIntersect", __FILE__, __LINE__);
        return zCheck.iTestFailure;
    }
    st_Require(iRc <= 0, "ax_CheckLoopSelfIntersect");
    if (iRc < 0)
        return iRc;
    st_Require(vPair.size() == vNum.size(), "zVecUvcPair.size() == zVecIntNum.size()");
    // Pairs and counts run in step, but only a positive count owns a parameter list. Counts 2, -1,
    // 1 go with two lists: the first pair reads one of at least 4 doubles, the second gets null,
    // the third reads one of at least 2.
    auto itParam = vParam.cbegin();
    for (size_t i = 0; i < vPair.size(); ++i) {
        st_Require(vNum[i] != 0, "*citIntNum != 0");
        *pbFound = 1;
        const double* adPair = nullptr;
        if (vNum[i] > 0) {
            // A list must hold the count's pairs before it is read.
            st_Require(itParam != vParam.cend() && itParam->size() >= 2 * static_cast<size_t>(vNum[i]),
                       "citParam != zVecVecParam.end()");
            adPair = itParam->data();
            ++itParam;
        }
        // The pointer leads into vParam, which ends with this call, so a record function must copy
        // the values it wants to keep.
        st_Require(fnRecord(vPair[i].first, vPair[i].second, vNum[i], adPair) == 0, zCheck.acSetter);
    }
    // A list left over means counts and lists did not match. By then the records have been
    // written, and the throw does not take them back.
    st_Require(itParam == vParam.cend(), "citParam == zVecVecParam.end()");
    return 0;
}

int st_CheckLoopCrossingsInFace(const StLoopCrossingFacePass& zPass, AX_ELEMENT* pzFace, double dTol, int* pbFound)
{
    const char* const acName = zPass.acName;
    // Callers read the flag whatever the result.
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked");
    if (!iMust)
        return 0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    // Old records are removed from all loops before the first one is checked, so this pass cannot
    // delete what it has just written. A failed removal only warns and the pass goes on.
    for (int i = 0; i < nLoop; ++i)
        if (ax_DoForAllWithData(zLoop[static_cast<size_t>(i)], AX_LIST_LOOP_UVC, st_RemoveCheckRecords, 0,
                                zPass.iCheck) != 0)
            ax_Warn(acName, 0, "ax_RemoveRelatedAttribute");
    KutAxBlock<int> zId;
    if (ax_SetLoopsMaxIndex(nLoop, zLoop.Get(), zId.Out()) != 0)
        return ax_Fail(acName, 12, "ax_SetLoopsMaxIndex");
    int bFound = 0;
    for (int i = 0; i < nLoop; ++i) {
        // A loop check may make a closed face's UV curves again and so
        // take loops away: a loop is found by its id before it is used.
        const int iId = zId[static_cast<size_t>(i)];
        AX_ELEMENT* pzLoop = zLoop[static_cast<size_t>(i)];
        // Without a positive id there is nothing to search by, so the pointer from the list is
        // used as it is.
        if (iId > 0) {
            AX_ELEMENT* pzFound = nullptr;
            if (ax_SearchLoopById(iId, &pzFound) != 0 || pzFound == nullptr) {
                // A loop that has gone is expected here, so the search's error is cleared and the
                // next loop is taken.
                ax_ErrorClear(acName, 0, "ax_SearchLoopById", __FILE__, __LINE__);
                continue;
            }
            pzLoop = pzFound;
        }
        unsigned bLoop = 0;
        const int iRc = zPass.pfLoopCheck(pzLoop, dTol, &bLoop);
        // A loop left unchecked is no clean loop: the pass fails.
        if (iRc > 0) {
            ax_ErrorPush(acName, iRc, zPass.acLoopCheck, __FILE__, __LINE__);
            return ax_Fail(acName, 11, zPass.acLoopCheck);
        }
        // A negative result neither fails the pass nor counts as a find; the walk goes on with the
        // next loop.
        if (iRc == 0 && bLoop != 0)
            bFound = 1;
    }
    // Reached only after the last loop. An earlier failure leaves the 0 set on entry, even if a
    // loop before it had a crossing.
    if (pbFound != nullptr)
        *pbFound = bFound;
    return 0;
}
