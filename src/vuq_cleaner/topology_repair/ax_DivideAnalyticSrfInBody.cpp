/*
 * Splits faces lying on closed planes, cylinders, cones, spheres or tori, so that a full turn
 * becomes two halves. The switch value is first decoded into a selection table, whose address then
 * travels as the integer user data of the walk over a body's faces. For a face that may be
 * changed, the surface's analytic type is looked up in that table, and only a selected type goes
 * on to the closure check and the cut. The body must be current before the walk starts, because
 * the cuts create new elements in it.
 */
#include "vuq_cleaner/topology_repair/ax_DivideAnalyticSrfInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// Values 1 and 2 both count as closed; any other value, 0 included, counts as open.
bool st_IsClosedFlag(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

}  // namespace

// Writes all five entries, so the caller's table needs no clearing. For example 10 = 8 + 2 sets
// entries 1 and 3, cylinders and spheres.
int CheckSwitch(int iSwitch, StAnalyticSelection* pzSelection)
{
    if (pzSelection == nullptr)
        return ax_Fail("CheckSwitch", 1, "NULL pointer");
    pzSelection->abKind[0] = iSwitch % 2 != 0;
    pzSelection->abKind[1] = (iSwitch & 0x2) != 0;
    pzSelection->abKind[2] = (iSwitch & 0x4) != 0;
    pzSelection->abKind[3] = (iSwitch & 0x8) != 0;
    // Masks off the low four bits, so 16 and 32 both set this entry, and so does a negative value.
    pzSelection->abKind[4] = (iSwitch & ~0xF) != 0;
    return 0;
}

int st_DivideClosedSurf(const double adTol[3], AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_DivideClosedSurf";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return st_StepFail(NAME, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfOpnClsForDiv(adTol, pzSurface, &iU, &iV))
        return st_StepFail(NAME, 12, iRc, "gm_CheckNbfOpnClsForDiv");
    // With a u range of [3, 4] closed only in u, the cut falls at u = 3.5; the v middle is still
    // passed, but with its flag 0.
    const int bU = st_IsClosedFlag(iU), bV = st_IsClosedFlag(iV);
    if (!bU && !bV)
        return 0;
    double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1))
        return st_StepFail(NAME, 21, iRc, "gm_GetSurfParamRange");
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iRc = ax_BreakFace2(pzFace, bU, (dU0 + dU1) / 2, bV, (dV0 + dV1) / 2, &nFace, &apzFace);
    // The list of pieces is not needed here; it is released before the result is tested, so the
    // failure path frees it too.
    void* pv = apzFace;
    ax_free(&pv);
    if (iRc != 0)
        return st_StepFail(NAME, 22, iRc, "ax_BreakFace2");
    return 0;
}

int st_DivideAnaliticSrf(AX_ELEMENT* pzFace, const StAnalyticSelection* pzSelection)
{
    static const char* const NAME = "st_DivideAnaliticSrf";
    if (pzSelection == nullptr)
        return st_StepFail(NAME, 1, 1, "NULL pointer");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return st_StepFail(NAME, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(NAME, 12, iRc, "ac_GetNbfType");
    // The range test must come first, since the type less one indexes a table of five: type 2
    // reads entry 1.
    if (iType < 1 || iType > 5 || !pzSelection->abKind[iType - 1])
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 21, iRc, "ax_GetTol");
    if (const int iRc = st_DivideClosedSurf(adTol, pzFace))
        return st_StepFail(NAME, 22, iRc, "st_DivideClosedSurf");
    return 0;
}

int ax_DivideAnalyticSrfInBody(AX_ELEMENT* pzBody, int iSwitch)
{
    static const char* const NAME = "ax_DivideAnalyticSrfInBody";
    StAnalyticSelection zSelection{};
    if (CheckSwitch(iSwitch, &zSelection) != 0)
        return ax_Fail(NAME, 1, "CheckSwitch");
    // The cuts make their elements in the body they cut.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(NAME, AX_RC_INTERNAL, "ax_SetCurrentBody");
    // The selection is passed by address, not copied, so it has to outlive the walk.
    const int iRc = ax_DoForAllWithDataByTableCheckPB(
        pzBody, AX_LIST_BODY_FACE,
        [](AX_ELEMENT* pzFace, int64_t lData) {
            return st_DivideAnaliticSrf(pzFace, reinterpret_cast<const StAnalyticSelection*>(lData));
        },
        AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zSelection), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    if (iRc != 0)
        return ax_Fail(NAME, 2, "ax_DoForAllWithDataByTableCheckPB");
    return 0;
}

int ax_DivideAnalyticSrfAll(int iSwitch)
{
    return st_ForEachLoadedBodyWith<ax_DivideAnalyticSrfInBody>(iSwitch);
}
