/*
 * Decides whether a face closes on itself, which takes more than a closed surface: the first outer
 * loop must also have a seam, and one of its UV curves must lie on the boundary of a closed
 * direction. The surface's closed flags choose a list of boundary flags, and that list goes by
 * address to a walk over the loop. UV curves are created on the face before their flags are read.
 * A step that rules the face out returns 0 without a record.
 */
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <algorithm>
#include <vector>

namespace {

// The boundary flags of UV curves that lie on the seam of a closed
// direction: on the u-minimum or u-maximum side (in part, in full) or on
// the u seam for u; the same in v.
std::vector<int> st_PrepareCandidateBoundaryFlag(int iClosedU, int iClosedV)
{
    std::vector<int> v;
    // Each direction adds its own five values: closed flags 1 and 0 give {3, 4, 13, 14, 6}, 0 and
    // 2 give {1, 2, 11, 12, 5}, and 1 and 1 give all ten.
    if (iClosedU == 1 || iClosedU == 2)
        v.insert(v.end(), {3, 4, 13, 14, 6});
    if (iClosedV == 1 || iClosedV == 2)
        v.insert(v.end(), {1, 2, 11, 12, 5});
    return v;
}

int st_IsUvcOnSeam(AX_ELEMENT* pzUvc, int64_t lData)
{
    // lData is the address of a local vector in st_IsClosedFace, which is only read here and
    // outlives the walk.
    const std::vector<int>& vCandidate = *reinterpret_cast<const std::vector<int>*>(lData);
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail("st_IsUvcOnSeam", 11, "ax_GetUvcBndFlag");
    // A negative answer ends the walk: one is enough.
    return std::find(vCandidate.begin(), vCandidate.end(), iFlag) != vCandidate.end() ? -1 : 0;
}

int st_IsClosedFace(AX_ELEMENT* pzFace, int* pbClosed)
{
    static const char* const NAME = "st_IsClosedFace";
    *pbClosed = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    const double dTol = adTol[2];
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    int iClosedU = 0, iClosedV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol, pzSurface, &iClosedU, &iClosedV) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbfOpnCls");
    if (iClosedU == 0 && iClosedV == 0)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(NAME, 21, "ax_GetFaceFirstOuterLoop");
    if (pzLoop == nullptr)
        return 0;
    int nSeam = 0;
    int32_t* aiSeam = nullptr;
    const int iSeam = ax_CreateSeamIndexTable(pzLoop, &nSeam, &aiSeam);
    // Only the seam count is needed, so the table is released before the return code is tested,
    // which covers the failure path too. ax_free takes the address of a void pointer, hence the
    // copy; aiSeam must not be used afterwards.
    void* pv = aiSeam;
    ax_free(&pv);
    if (iSeam != 0)
        return ax_Fail(NAME, 22, "ax_CreateSeamIndexTable");
    // A face that covers half of a cylinder lies on a closed surface but has no seam in its loop,
    // and ends here as not closed.
    if (nSeam == 0)
        return 0;
    // The walk below reads boundary flags of UV curves, so the curves have to be created first.
    // Because of this step the test is more than a plain reading of the face.
    if (ax_CreateUVCurveOnFace(adTol, dTol, pzFace) != 0)
        return ax_Fail(NAME, 23, "ax_CreateUVCurveOnFace");
    const std::vector<int> vCandidate = st_PrepareCandidateBoundaryFlag(iClosedU, iClosedV);
    // The list is empty when the closed flags are nonzero but neither is 1 or 2; the face then
    // counts as not closed.
    if (vCandidate.empty())
        return 0;
    const int iWalk = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_IsUvcOnSeam, 1,
                                          reinterpret_cast<int64_t>(&vCandidate));
    // The sign carries the meaning: above 0 is a failure, such as the callback's 11, below 0 is
    // the callback's -1 for a match, and 0 means that no UV curve matched. A test for nonzero
    // would turn a match into an error.
    if (iWalk > 0)
        return ax_Fail(NAME, 25, "ax_DoForAllWithData");
    *pbClosed = iWalk < 0 ? 1 : 0;
    return 0;
}

int st_CheckFaceClosed(AX_ELEMENT* pzFace)
{
    int bFound = 0;
    if (const int iRc = ck_CheckFaceClosed(pzFace, &bFound)) {
        ax_ErrorPush("st_CheckFaceClosed", iRc, "ck_CheckFaceClosed", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFaceClosed(AX_ELEMENT* pzFace, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceClosed";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    int bClosed = 0;
    // Comes after the must-be-checked answer, so no UV curves are created on faces that are left
    // out of the check.
    if (st_IsClosedFace(pzFace, &bClosed) != 0)
        return ax_Fail(NAME, 11, "st_IsClosedFace");
    if (bClosed == 0)
        return 0;
    if (ck_SetErrorFaceClosed(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorFaceClosed");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckFaceClosedInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceClosed, 0, 0, 100);
}
