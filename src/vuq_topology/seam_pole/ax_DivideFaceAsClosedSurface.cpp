/*
 * Splits a face lying on a closed surface into two faces along a constant-parameter line, and can
 * then fit a base surface to each half. ax_devfac picks the margin and calls
 * ax_DivideFaceWithClosedSurface, which works out the closed directions and calls
 * ax_DivideFaceAsClosedSurface, where the guarded body does the work. The body refuses unsuitable
 * input before it changes the face, then tries lines until one divides it, looks both new faces up
 * again by id, and only then trims them. Results travel through the face pair and the division
 * count.
 */
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_DivideFaceAsClosedSurface";

// Ordered from the middle outwards, so the first line that works gives the most even split
// available. The ends 0 and 1 are left out because a line there would run along the border of the
// range, where the seam of a closed surface lies.
const double kFraction[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};

// A face on an open surface without poles whose loops hold degenerate UV
// curves cannot be divided by trusting its UV curves when the surface
// intersects itself.
int IsSelfIntAndNoPoleFaceWithDegenUvc(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, bool* pbIllegal)
{
    static const char* const NAME_ILLEGAL = "st_IsSelfIntAndNoPoleFaceWithDegenUvc";
    *pbIllegal = false;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_ILLEGAL, 1, "ax_GetTol");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_ILLEGAL, 11, "gm_CheckNbfOpnCls");
    // Flags 1 and 2 both count as closed. A surface closed in either direction is accepted here,
    // with *pbIllegal still false and the later tests skipped.
    if (iU == 1 || iU == 2 || iV == 1 || iV == 2)
        return 0;
    int iPoleU = 0, iPoleV = 0;
    if (ac_GetNbfPoleFlags(pzSurface, &iPoleU, &iPoleV) != 0)
        return ax_Fail(NAME_ILLEGAL, 12, "ac_GetNbfPoleFlags");
    if (iPoleU > 0 || iPoleV > 0)
        return 0;
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_ILLEGAL, 13, "st_LoopHasDegenUvc");
    bool bDegen = false;
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME_ILLEGAL, 13, "st_LoopHasDegenUvc");
        for (AX_ELEMENT* pzUvc : vUvc) {
            int iFlag = 0;
            if (ax_GetUvcCurveDegenFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(NAME_ILLEGAL, 13, "st_IsDegenUvc");
            // The flag accumulates over all loops instead of stopping at the first hit, so a curve
            // whose flag cannot be read fails the check even after a degenerate one was found.
            bDegen = bDegen || iFlag == 1;
        }
    }
    if (!bDegen)
        return 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME_ILLEGAL, 14, "ax_GetTolByIndex");
    int iSelfInt = 0;
    // Reached only for an open surface without poles that carries a degenerate UV curve; the
    // self-intersection test is spared for all other faces.
    if (gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &iSelfInt, nullptr) != 0)
        return ax_Fail(NAME_ILLEGAL, 15, "gm_CheckSelfIntSurf2");
    *pbIllegal = iSelfInt == 1;
    return 0;
}

// A face narrower in UV than the UV tolerance gets its base surface trimmed
// to it before the division, so that the division's tolerances fit it.
int TrimFaceWithSmallEffectiveArea(AX_ELEMENT* pzFace)
{
    static const char* const NAME_SMALL = "st_TrimFaceWithSmallEffectiveArea";
    double adTol[3], dUvTol = 0.0, adBox[4];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_SMALL, 1, "ax_GetTol");
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        return ax_Fail(NAME_SMALL, 2, "ax_GetModelUVTolerance");
    if (ax_CalculateUVMinMaxOfFace(adTol, pzFace, &adBox[0], &adBox[1], &adBox[2], &adBox[3]) != 0)
        return ax_Fail(NAME_SMALL, 11, "ax_CalculateUVMinMaxOfFace");
    // The narrower side of the UV box decides. A box of 0 to 0.5 in u and 0 to 1 in v has a narrow
    // side of 0.5, so ax_trmsrf runs only if the UV tolerance is above 0.5; otherwise the && skips
    // it and the face keeps its surface.
    if (dUvTol > std::min(adBox[1] - adBox[0], adBox[3] - adBox[2]) && ax_trmsrf(pzFace) != 0)
        return ax_Fail(NAME_SMALL, 12, "ax_trmsrf");
    return 0;
}

} // namespace

// The operation itself; the interface function guards it.
static int st_DivideFaceAsClosedSurfaceBody(AX_ELEMENT* pzFace, int iMargin, int iTrim, int iDivideU, int iDivideV,
                                            int* piDivided, AX_ELEMENT* apzFace[2])
{
    // Cleared before anything can fail, so a caller that gets an error before the division reads 0
    // and not its own old value.
    if (piDivided != nullptr)
        *piDivided = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, iRc != 0 ? iRc : 1, "ax_GetFaceSurfGeometryPtr");
    // Judged by the caller's flags alone; the surface itself is not tested for closure here.
    if (iDivideU == 0 && iDivideV == 0)
        return ax_Fail(NAME, 1, "Given face is not closed");
    bool bIllegal = false;
    if (int iRc = IsSelfIntAndNoPoleFaceWithDegenUvc(pzFace, pzSurface, &bIllegal); iRc != 0)
        return ax_Fail(NAME, iRc, "st_IsSelfIntAndNoPoleFaceWithDegenUvc");
    if (bIllegal)
        return ax_Fail(NAME, 2, "Given face is too illegal to divide by trusting uv curves");
    double adRange[4];
    if (int iRc = gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]); iRc != 0)
        return ax_Fail(NAME, iRc, "gm_GetSurfParamRange");
    // A failure here is only a warning: the division is still tried on the face.
    if (iTrim != 0 && TrimFaceWithSmallEffectiveArea(pzFace) != 0)
        ax_Warn(NAME, 0, "st_TrimFaceWithSmallEffectiveArea");

    int nFace = 0;
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    bool bDone = false;
    // Direction 1 is u and 2 is v. When both are requested, v is tried only after all nine
    // fractions have failed in u, and one success ends both loops, so a call makes at most one
    // division.
    for (int iDir = 1; iDir <= 2 && !bDone; ++iDir) {
        if ((iDir == 1 ? iDivideU : iDivideV) == 0)
            continue;
        // adRange holds u min, u max, v min, v max, so direction 1 reads entries 0 and 1 and
        // direction 2 reads 2 and 3. For a range of 2 to 6, fraction 0.4 gives the line at 2 + 4 *
        // 0.4 = 3.6.
        const double lo = adRange[2 * (iDir - 1)], hi = adRange[2 * (iDir - 1) + 1];
        for (double f : kFraction) {
            int bFatal = 0, bUnsuitable = 0;
            const int iRc = df_DivideFaceByParameter3(pzFace, iDir, lo + (hi - lo) * f, 1, 0, &nFace, &apzNew[0],
                                                      &apzNew[1], &bFatal, &bUnsuitable);
            if (iRc == 0) {
                bDone = true;
                break;
            }
            // Only bFatal stops the search; any other failure is logged as a warning and the next
            // fraction is tried.
            if (bFatal != 0)
                return ax_Fail(NAME, iRc, "df_DivideFaceByParameter3");
            ax_Warn(NAME, iRc, "df_DivideFaceByParameter3");
        }
    }
    if (!bDone)
        return ax_Fail(NAME, 2, "Given face cannot be divided.");
    // Set before the lookups and trims below, which can still fail. An error return with a
    // non-zero count therefore means the face has already been divided.
    if (piDivided != nullptr)
        *piDivided = nFace;

    // Iterates by reference because each handle is overwritten with the one found again. The id
    // and the body are read before the degenerate edges are removed, since the old handle is not
    // relied on after that step.
    for (AX_ELEMENT*& pzNew : apzNew) {
        int32_t iId = 0;
        if (int iRc = ax_getidx(pzNew, &iId); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_getidx");
        // Found again in the face's own body, which need not be current.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzNew, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(NAME, 3, "ax_GetElementBody");
        ax_RemoveTemporaryDegenerateEdgeFromFace(pzNew);
        pzNew = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        if (pzNew == nullptr)
            return ax_Fail(NAME, 3, "ax_SearchElementByIdInBody");
    }
    // A separate loop, so both handles have been renewed before the first trim starts.
    for (AX_ELEMENT* pzNew : apzNew) {
        if (iTrim == 0)
            break;
        if (int iRc = ax_trmsrf2(pzNew, iMargin); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_trmsrf2");
        if (iMargin == 0)
            continue;
        // A margin may keep the surface closed: then trimmed without one.
        int iClosed = 0;
        if (int iRc = ax_CheckFaceBaseSurfIsClosed(pzNew, &iClosed); iRc != 0)
            return ax_Fail(NAME, iRc, "st_CheckCloseFlag");
        if (iClosed != 0) {
            if (int iRc = ax_trmsrf2(pzNew, 0); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_trmsrf2");
        }
    }
    // Written only once every step has succeeded; on an error the caller's array is left as it
    // was.
    if (apzFace != nullptr) {
        apzFace[0] = apzNew[0];
        apzFace[1] = apzNew[1];
    }
    return 0;
}

int ax_DivideFaceWithClosedSurface(AX_ELEMENT* pzFace, int iMargin, int iTrim, int* piDivided,
                                   AX_ELEMENT* apzFace[2])
{
    static const char* const NAME_WITH = "ax_DivideFaceWithClosedSurface";
    double adTol[3];
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_WITH, 1, "ax_GetTol");
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_WITH, 2, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_WITH, 3, "gm_CheckNbfOpnClsForDiv");
    // Reduces the closure flags to 0 or 1: iU = 2 and iV = 0 become 1 and 0, a division in u. A
    // surface open in both directions passes 0 and 0 and comes back as "Given face is not closed".
    return ax_DivideFaceAsClosedSurface(pzFace, iMargin, iTrim, iU == 1 || iU == 2 ? 1 : 0,
                                        iV == 1 || iV == 2 ? 1 : 0, piDivided, apzFace);
}

int ax_DivideFaceAsClosedSurface(AX_ELEMENT* pzFace, int iMargin, int iTrim, int iDivideU, int iDivideV, int* piDivided,
                                 AX_ELEMENT* apzFace[2])
{
    // The other two entry points also end up here, so their divisions run under the same guard,
    // but the closure test in ax_DivideFaceWithClosedSurface runs before it.
    return KXU_GUARD_RC("ax_DivideFaceAsClosedSurface", 99, [&] {
        return st_DivideFaceAsClosedSurfaceBody(pzFace, iMargin, iTrim, iDivideU, iDivideV, piDivided, apzFace);
    });
}

int ax_devfac(AX_ELEMENT* pzFace, int* piDivided, AX_ELEMENT* apzFace[2])
{
    // The switch is negative, hence the inversion: 0 gives margin 1, anything else gives 0. It is
    // read on each call, so a change takes effect at the next division.
    const int iMargin = ax_GetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, nullptr) == 0 ? 1 : 0;
    return ax_DivideFaceWithClosedSurface(pzFace, iMargin, 1, piDivided, apzFace);
}
