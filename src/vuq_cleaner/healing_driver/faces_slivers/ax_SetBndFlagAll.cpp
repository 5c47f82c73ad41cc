/*
 * Sets the boundary flags of the UV curves of faces and repairs faces whose outer loop lies on a
 * seam. The body form prepares the tolerances and passes them as context to
 * st_SetBoundaryFlagToFace. That visitor sets the flags first, because the seam scan that follows
 * reads them, and cleans the seams and recomputes the UV curves only when the scan finds one.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_clnsem.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>

int st_CheckSeamBnd(AX_ELEMENT* pzUvc, int* pbFound)
{
    static const char* const acName = "st_CheckSeamBnd";
    if (pzUvc == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    // Starts at a value that is neither of the two seam flags.
    int iFlag = -1;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    if (iFlag != AX_BND_SEAM_V && iFlag != AX_BND_SEAM_U)
        return 0;
    *pbFound = 1;
    // The negative code means found and stop, not failure, so callers must treat only positive
    // codes as errors.
    return -1;
}

int st_SetBoundaryFlagToFace(void* pTol, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_SetBoundaryFlagToFace";
    const double* adTol = static_cast<const double*>(pTol);
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_SetBoundaryFlagToFace(adTol, pzFace) != 0)
        return ax_Fail(acName, 11, "ax_SetBoundaryFlagToFace");
    AX_ELEMENT* pzLoop = nullptr;
    // The flags are set by now and without an outer loop there is nothing to scan, so this ends as
    // success and the pending error is cleared.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        erClear();
        return 0;
    }
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 13, "ax_GetLoopAllUVc");
    int bSeam = 0;
    // The scan ends at the first seam curve through bSeam; the -1 that comes with it passes the
    // test for positive codes.
    for (int i = 0; i < nUvc && bSeam == 0; ++i) {
        if (st_CheckSeamBnd(zUvc[static_cast<size_t>(i)], &bSeam) > 0)
            return ax_Fail(acName, 13, "st_CheckSeamBnd");
    }
    if (bSeam == 0)
        return 0;
    // The seam cleaning may move edges off their UV curves; whatever it
    // leaves, the UV curves are computed again from the edges.
    if (ax_clnsem(pzFace, 0) != 0)
        erClear();
    // Read again because the walk's third tolerance may have been replaced in ax_SetBndFlagInBody;
    // the UV curves are computed with the unreplaced value.
    double adFresh[3] = {};
    if (ax_GetTol(adFresh) != 0)
        return ax_Fail(acName, 14, "ax_GetTol");
    if (ax_CreateUVCurveOnFace(adFresh, adFresh[2], pzFace) != 0)
        return ax_Fail(acName, 14, "ax_CreateUVCurveOnFace");
    return 0;
}

int ax_SetBndFlagInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SetBndFlagInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    int iUvWrite = 0;
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iUvWrite);
    if (iUvWrite == 0) {
        double dTol5 = 0.0, dTol0 = 0.0;
        if (ax_GetTolByIndex(5, &dTol5) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        // Only the third value changes: model tolerances of 0.01 for 5 and 0.004 for 0 give 0.005.
        // With the switch set, the value from ax_GetTol stays.
        adTol[2] = 0.5 * std::max(dTol5, dTol0);
    }
    if (const int iRc = ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_FACE, st_SetBoundaryFlagToFace, adTol, 0, 0, 100))
        return ax_Fail(acName, iRc, "st_SetBoundaryFlagToFace");
    return 0;
}

int ax_SetBndFlagAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_SetBndFlagInBody, 0);
}
