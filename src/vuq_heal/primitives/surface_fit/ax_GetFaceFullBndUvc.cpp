/*
 * Sorts the uv curves of a face's first outer loop into four slots, one for each side of the
 * surface's parameter rectangle. The public function empties the slots, fetches tolerances,
 * surface and loop, and hands the curves one at a time to a helper, which reads the boundary flag,
 * has it computed when unknown and fills the slot the flag names. The slots are the state these
 * calls share: the first curve for a side keeps its slot, and a later one for the same side ends
 * the walk with a conflict code.
 */
#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const NAME = "ax_GetFaceFullBndUvc";

constexpr int FLAG_UNKNOWN = -1;
constexpr int FLAG_SECOND_FORM = 10;
constexpr int CONFLICT_OPEN = -1;
constexpr int CONFLICT_SECOND_FORM = 46;
constexpr int CONFLICT_CLOSED_V = 44;
constexpr int CONFLICT_CLOSED_U = 45;
constexpr int DEBUG_LEVEL_EDGE_IDS = 2;

bool IsClosed(int iOpenClosed)
{
    return iOpenClosed == 1 || iOpenClosed == 2;
}

// One uv curve into its slot; a conflict's code otherwise.
int st_GetBoundaryEdge(const double adTol[3], AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface, AX_ELEMENT* pzUvc,
                       AX_ELEMENT* apzUvc[4])
{
    static const char* const acName = "st_GetBoundaryEdge";
    int iFlag = FLAG_UNKNOWN;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    // Computing the flag stores it on the uv curve, so it is read back afterwards. A flag that
    // stays -1 falls through to the range test below and the curve is passed over.
    if (iFlag == FLAG_UNKNOWN) {
        if (ax_SetBoundaryFlagToUVCrv(adTol, pzUvc) != 0 || ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(acName, 12, "ax_SetBoundaryFlagToUVCrv");
    }
    if (iFlag < 1 || iFlag > 4) {
        int bDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 13, "ax_GetUvcCurveDegenFlag");
        // For a degenerate curve 12 passes, as 12 % 10 = 2 lies in 1 to 4; 7, 10 and 15 do not. A
        // curve on no whole side is no error, hence 0.
        if (!bDegen || iFlag <= FLAG_SECOND_FORM || iFlag % FLAG_SECOND_FORM < 1 || iFlag % FLAG_SECOND_FORM > 4)
            return 0;
    }
    // Both forms of a flag meet in one slot: 3 and 13 both give k = 2.
    const int k = iFlag % FLAG_SECOND_FORM - 1;
    if (apzUvc[k] == nullptr) {
        apzUvc[k] = pzUvc;
        return 0;
    }
    int iOther = 0;
    ax_GetUvcBndFlag(apzUvc[k], &iOther);
    // Stays -1 when both flags are of the first form and the surface is open across the side; the
    // caller passes that value on unchanged and turns the others into 12.
    int iCode = CONFLICT_OPEN;
    int iClsU = 0, iClsV = 0;
    ac_GetNbfOpnCls(pzSurface, 0, &iClsU);
    ac_GetNbfOpnCls(pzSurface, 1, &iClsV);
    // Tested first, so a conflict with a second-form flag gives 46 on closed surfaces too.
    if (iFlag >= FLAG_SECOND_FORM || iOther >= FLAG_SECOND_FORM)
        iCode = CONFLICT_SECOND_FORM;
    else if (k <= 1 && IsClosed(iClsV))
        iCode = CONFLICT_CLOSED_V;
    else if (k >= 2 && IsClosed(iClsU))
        iCode = CONFLICT_CLOSED_U;
    ax_ErrorPush(acName, iCode, "same full boundary flag is assigned to different edges", __FILE__, __LINE__);
    if (ax_GetDebugLevel() > DEBUG_LEVEL_EDGE_IDS) {
        AX_ELEMENT* pzEdge = nullptr;
        int32_t iEdgeId = -1, iFaceId = -1;
        char acText[96];
        ax_GetUvcEdge(pzUvc, &pzEdge);
        ax_getidx(pzEdge, &iEdgeId);
        ax_getidx(pzFace, &iFaceId);
        std::snprintf(acText, sizeof acText, "    --- Edge[%ld] in Face[%ld]", static_cast<long>(iEdgeId),
                      static_cast<long>(iFaceId));
        ax_ErrorPush(acName, iCode, acText, __FILE__, __LINE__);
    }
    return iCode;
}

} // namespace

int ax_GetFaceFullBndUvc(AX_ELEMENT* pzFace, AX_ELEMENT* apzUvc[4])
{
    if (pzFace == nullptr || apzUvc == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Cleared before anything can fail; after a later failure the slots filled so far remain.
    std::fill(apzUvc, apzUvc + 4, nullptr);
    double adTol[3];
    NF_SURFACE* pzSurface = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetTol(adTol) != 0 || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    const int iLoop = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop);
    // A face without an outer loop is a valid answer: 0 with four null slots.
    if (iLoop == AX_OUTER_LOOP_NO_LOOP || iLoop == AX_OUTER_LOOP_NONE || (iLoop == 0 && pzLoop == nullptr))
        return 0;
    if (iLoop != 0)
        return ax_Fail(NAME, 11, "ax_GetFaceFirstOuterLoop");
    st_CollectedElementArray zUvcs;
    if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
        return ax_Fail(NAME, 11, "ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : zUvcs) {
        const int iRc = st_GetBoundaryEdge(adTol, pzFace, pzSurface, pzUvc, apzUvc);
        if (iRc == CONFLICT_OPEN)
            return CONFLICT_OPEN;
        if (iRc != 0)
            return ax_Fail(NAME, 12, "st_GetBoundaryEdge");
    }
    return 0;
}
