/*
 * Halves a face when the outer loop holds more than one degenerate edge and the surface has poles
 * at both ends of a parameter direction. A read-mostly check comes first: it sets the surface's
 * pole flags, makes the pole curves on the trimmed surface and counts the loop's degenerate edges.
 * Its direction flag then steers the division, which tries several parameters until one works. The
 * entry point writes the caller's face pointers only after a division has succeeded.
 */
#include "vuq_topology/face_division/ax_CheckAndDivide2DegenFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Pole flag of a direction with poles at both of its ends.
constexpr int ST_POLE_BOTH_ENDS = 3;
// Division direction flags.
enum : int { ST_DIVIDE_U = 0, ST_DIVIDE_V = 1 };

// Callback for the walk over a loop's UV curves. The counter's address travels as a 64-bit
// integer, so lCounter must be the address of a live int.
int st_CountDegenEdge(AX_ELEMENT* pzUvc, int64_t lCounter)
{
    static const char* const acName = "st_CountDegenEdge";
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    if (bDegen == 1)
        ++*reinterpret_cast<int*>(lCounter);
    return 0;
}

int st_FaceMustBeDivided(AX_ELEMENT* pzFace, int* pbMust, int* piDirFlag)
{
    static const char* const acName = "st_FaceMustBeDivided";
    if (pbMust == nullptr || piDirFlag == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMust = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    // The flags are set with the model tolerances before they are read below, so the answer does
    // not depend on whether an earlier step had set them.
    if (gm_SetNbfPoleFlag(adTol, pzSurface) != 0)
        return ax_Fail(acName, 12, "gm_SetNbfPoleFlag");
    int iUPole = 0, iVPole = 0;
    if (ac_GetNbfPoleFlag(pzSurface, 0, &iUPole) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfPoleFlag");
    if (ac_GetNbfPoleFlag(pzSurface, 1, &iVPole) != 0)
        return ax_Fail(acName, 14, "ac_GetNbfPoleFlag");
    // Leaving here, before the trimmed surface is touched, means a surface without two poles in
    // one direction gets no pole curves.
    if (iUPole != ST_POLE_BOTH_ENDS && iVPole != ST_POLE_BOTH_ENDS)
        return 0;
    const int iDirFlag = iUPole == ST_POLE_BOTH_ENDS ? ST_DIVIDE_U : ST_DIVIDE_V;

    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 21, "ax_GetFaceTSur");
    // Must come before the count, which is meant to see the loop with the pole curves in place.
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        return ax_Fail(acName, 22, "ax_CreateDgnCrvOnSurface");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 23, "ax_GetFaceFirstOuterLoop");
    int nDegen = 0;
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CountDegenEdge, 1, reinterpret_cast<int64_t>(&nDegen)) != 0)
        return ax_Fail(acName, 24, "ax_DoForAllWithData");
    // Two poles on the surface are not enough. A lune from pole to pole counts 2 and is divided;
    // one that stops at the equator counts 1 and stays whole. The direction is written only
    // together with *pbMust = 1.
    if (nDegen > 1) {
        *pbMust = 1;
        *piDirFlag = iDirFlag;
    }
    return 0;
}

// On success *ppzFace becomes null and the new faces go to the optional outputs; on failure none
// of the three is written.
int st_DivideFace(AX_ELEMENT** ppzFace, int iDirFlag, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    static const char* const acName = "st_DivideFace";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(*ppzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 12, "gm_GetSurfParamRange");
    const double dStart = iDirFlag == ST_DIVIDE_U ? u0 : v0;
    const double dEnd = iDirFlag == ST_DIVIDE_U ? u1 : v1;
    // A failure here is only logged, and the division is still tried.
    if (ax_SetBoundaryFlagToFace(adTol, *ppzFace) != 0)
        ax_Warn(acName, 13, "ax_SetBoundaryFlagToFace");

    // The middle first, then ever farther from it on either side.
    const double adShare[] = {0.5, 0.4, 0.6, 0.3, 0.7};
    // The division call numbers the directions 1 and 2, unlike the 0 and 1 of the flags above.
    const int iDir = iDirFlag == ST_DIVIDE_U ? 1 : 2;
    for (double h : adShare) {
        // The share h weighs the start, so on a range 0 to 10 the tries fall at 5, 6, 4, 7 and 3.
        const double dPar = (1.0 - h) * dEnd + h * dStart;
        int nFace = 0;
        AX_ELEMENT* pzFace1 = nullptr;
        AX_ELEMENT* pzFace2 = nullptr;
        // The results land in locals fresh for each try, so nothing from a failed try reaches the
        // caller.
        if (df_DivideFaceByParameter(*ppzFace, iDir, dPar, &nFace, &pzFace1, &pzFace2) == 0 && nFace >= 1) {
            *ppzFace = nullptr;
            if (ppzFace1 != nullptr)
                *ppzFace1 = pzFace1;
            if (ppzFace2 != nullptr)
                *ppzFace2 = pzFace2;
            return 0;
        }
        ax_Warn(acName, 20, "df_DivideFaceByParameter");
    }
    return ax_Fail(acName, 21, "cannot divide it");
}

} // namespace

int ax_CheckAndDivide2DegenFace(AX_ELEMENT** ppzFace, int* pbDivided, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    static const char* const acName = "ax_CheckAndDivide2DegenFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (ppzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Cleared before the check, so a failed call or a face left whole reports 0. The two face
        // outputs are not cleared: they keep the caller's values unless a division happens.
        if (pbDivided != nullptr)
            *pbDivided = 0;
        int bMust = 0, iDirFlag = ST_DIVIDE_U;
        if (st_FaceMustBeDivided(*ppzFace, &bMust, &iDirFlag) != 0)
            return ax_Fail(acName, 11, "st_FaceMustBeDivided");
        if (bMust == 0)
            return 0;
        // The division works on a copy of the handle, so the caller's pointer changes only once it
        // has succeeded.
        AX_ELEMENT* pzFace = *ppzFace;
        AX_ELEMENT* pzFace1 = nullptr;
        AX_ELEMENT* pzFace2 = nullptr;
        if (st_DivideFace(&pzFace, iDirFlag, &pzFace1, &pzFace2) != 0)
            return ax_Fail(acName, 12, "st_DivideFace");
        *ppzFace = pzFace;
        if (pbDivided != nullptr)
            *pbDivided = 1;
        if (ppzFace1 != nullptr)
            *ppzFace1 = pzFace1;
        if (ppzFace2 != nullptr)
            *ppzFace2 = pzFace2;
        return 0;
    });
}
