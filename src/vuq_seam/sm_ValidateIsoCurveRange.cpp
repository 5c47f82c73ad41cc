/*
 * Adds the ends of an iso-curve to its intersect list, so that the trimming can cut pieces that
 * reach up to them. What is added depends on the surface in the direction across the curve's own:
 * if it is closed there, both ends get an info of the pole kind, otherwise the pole flag selects
 * the start, the end, both or neither. Each info is built from the parameter and point of the
 * curve end and inserted into the caller's list, which must already hold a usable info.
 */
#include "vuq_seam/sm_ValidateIsoCurveRange.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_seam/sm_CheckIntersectCurveTerminate.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <cstdlib>

int sp_AddPoleInfoToIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, const NW_CURVE* pzIso, int iEnd, int iKind)
{
    static const char* const NAME = "sp_AddPoleInfoToIntersectInfo";
    if (pzList == nullptr || pzIso == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    if (iEnd != SM_END_START && iEnd != SM_END_END)
        return ax_Fail(NAME, 140, "invalid connection flag");
    double t = 0.0;
    if ((iEnd == SM_END_START ? ac_GetNbcStartParam(pzIso, &t) : ac_GetNbcEndParam(pzIso, &t)) != 0)
        return ax_Fail(NAME, 110, "ac_GetNbcStartParam");
    // The point lets the trimming see that the info lies at the end.
    const double adTol[3] = {1e-7, 1e-14, 1e-7};
    double adPoint[3];
    if (sm_CurvePoint(adTol, t, pzIso, adPoint) != 0)
        return ax_Fail(NAME, 120, "nwGtPtVc");
    SM_INTERSECT_INFO* pzInfo = nullptr;
    if (sm_AllocIntersectInfo(&pzInfo) != 0)
        return ax_Fail(NAME, 130, "sm_AllocIntersectInfo");
    // The sides stay unknown, and the trimming later fills them from the neighbour. If the first
    // crossing at 0.4 is inside before it, a start info at 0 becomes inside after it, and the
    // stretch from 0 to 0.4 is cut.
    pzInfo->dParam = t;
    for (int k = 0; k < 3; ++k)
        pzInfo->adPoint[k] = adPoint[k];
    pzInfo->iKind = iKind;
    if (sm_InsertIntersectInfo(pzList, pzInfo) != 0) {
        // The list has not taken the info when the insertion fails, so it is still owned here.
        free(pzInfo);
        return ax_Fail(NAME, 130, "sm_InsertIntersectInfo");
    }
    return 0;
}

int sp_AddTerminalInfoToIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, const NW_CURVE* pzIso, int iEnd)
{
    return sp_AddPoleInfoToIntersectInfo(pzList, pzIso, iEnd, SM_KIND_ISO_END);
}

int sm_ValidateIsoCurveRange(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iDir, const NW_CURVE* pzIso,
                             SM_INTERSECT_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_ValidateIsoCurveRange";
    if (adTol == nullptr || pzFace == nullptr || pzIso == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    bool bUsable = false;
    // Added ends have unknown sides and need a real neighbour to take them from; a list with only
    // ignored infos is therefore left as it is, with success.
    for (const SM_INTERSECT_INFO* p = pzList->pzFirst; p != nullptr && !bUsable; p = p->pzNext)
        bUsable = p->iKind != SM_KIND_IGNORED;
    if (!bUsable)
        return 0;
    const int iAcross = 1 - iDir;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 210, "ax_GetFaceSurfGeometryPtr");
    int iPole = -1;
    if (ac_GetNbfPoleFlag(pzSurface, iAcross, &iPole) != 0)
        return ax_Fail(NAME, 220, "ac_GetNbfPoleFlag");
    // -1 means the surface does not know its flag. With iMode 0 it stays -1, which matches neither
    // test at the bottom, so an open surface then gets no end infos.
    if (iMode != 0 && iPole == -1) {
        int aiPole[2] = {-1, -1};
        if (gm_CheckNbfPole(adTol, pzSurface, &aiPole[0], &aiPole[1]) != 0)
            return ax_Fail(NAME, 222, "gm_CheckNbfPole");
        iPole = aiPole[iDir];
    }
    int aiClosed[2] = {0, 0};
    if (ax_GetFaceCloseFlag(pzFace, &aiClosed[0], &aiClosed[1]) != 0)
        return ax_Fail(NAME, 225, "ax_GetFaceCloseFlag");
    // The closed case wins over the pole flag and returns, so no end is entered twice. The
    // trimming treats a pair of these infos at the two ends as outside unless the curve is inside
    // at both.
    if (sm_IsClosedFlag(aiClosed[iAcross])) {
        if (sp_AddPoleInfoToIntersectInfo(pzList, pzIso, SM_END_START, SM_KIND_ISO_END_POLE) != 0)
            return ax_Fail(NAME, 230, "sp_AddPoleInfoToIntersectInfo");
        if (sp_AddPoleInfoToIntersectInfo(pzList, pzIso, SM_END_END, SM_KIND_ISO_END_POLE) != 0)
            return ax_Fail(NAME, 240, "sp_AddPoleInfoToIntersectInfo");
        return 0;
    }
    // Flag 3 passes both tests and adds both ends. If the second addition fails, the start info
    // remains in the caller's list.
    if ((iPole == 1 || iPole == 3) && sp_AddTerminalInfoToIntersectInfo(pzList, pzIso, SM_END_START) != 0)
        return ax_Fail(NAME, 230, "sp_AddTerminalInfoToIntersectInfo");
    if ((iPole == 2 || iPole == 3) && sp_AddTerminalInfoToIntersectInfo(pzList, pzIso, SM_END_END) != 0)
        return ax_Fail(NAME, 240, "sp_AddTerminalInfoToIntersectInfo");
    return 0;
}
