/*
 * Decides whether the surface under a face has to be cut down to the face and, if so, cuts it,
 * working through the address of the caller's face handle. ax_CheckAndTrimBaseSurfOfFace fills the
 * options from the model and two switches, and ax_CheckAndTrimBaseSurf passes them to the decision
 * and hands the resulting margin flag to st_TrimOneFace. ax_TrimOneFace and ax_TrimOneFace2 reach
 * the trim without that decision. Inside the trim the order is fixed: short edges go first, the
 * face is found again by its id, the surface is cut, and only then are the boundary flags decided
 * anew.
 */
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_RemoveVeryShortEdgeInFace.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

namespace {

// These names go into the error reports, both for the routine that fails and, one level up, for
// the call that failed.
const char* const NAME = "ax_CheckAndTrimBaseSurf";
const char* const NAME_SHOULD = "st_CheckFaceShouldBeTrimmed";
const char* const NAME_CLOSED = "ax_CheckFaceBaseSurfIsClosed";
const char* const NAME_ONE = "st_TrimOneFace";
const char* const NAME_CLEAR = "st_ClearUvcNonBndFlag";

// Kept apart from the step codes used below, which end at 23, so a caller can tell an exception
// from a failed step.
enum : int { AX_RC_EXCEPTION = 99 };
enum : int { MARGIN_NONE = 0, MARGIN_KEEP = 1 };
// Only these two boundary flag values matter here; other values are left as they are.
enum : int { BND_UNDECIDED = -1, BND_NONE = 0 };

// Trim modes are the switch's last decimal digit.
const int TRIM_MODE_DIGITS = 10;

// Both codes count as closed, so the caller need not distinguish a closed direction from a
// periodic one.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// The type flag bit of an analytic type; 0 for the types the flags do not
// decide.
int TypeBit(int iType)
{
    // A result of 0 sends the caller on to the trim mode. A sphere gives 2, so type flags 3 (bit 0
    // and the sphere bit) trim it, while type flags 1 keep it whole.
    switch (iType) {
    case NF_TYPE_CYLINDER: return AX_TRIM_BASE_CYLINDER;
    case NF_TYPE_CONE: return AX_TRIM_BASE_CONE;
    case NF_TYPE_SPHERE: return AX_TRIM_BASE_SPHERE;
    case NF_TYPE_TORUS: return AX_TRIM_BASE_TORUS;
    case NF_TYPE_REVOLUTION: return AX_TRIM_BASE_REVOLUTION;
    default: return 0;
    }
}

// A 0 was decided against the surface before the trim, and a curve inside the old surface may lie
// on a side of the new one. It is therefore put back to undecided, while a curve already assigned
// to a side keeps its flag.
int ClearUvcNonBndFlag(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_CLEAR, 11, "ax_GetUvcBndFlag");
    if (iFlag == BND_NONE && ax_SetUvcBndFlag(pzUvc, BND_UNDECIDED) != 0)
        return ax_Fail(NAME_CLEAR, 12, "ax_SetUvcBndFlag");
    return 0;
}

// Flags 0 of every UV curve of the face become -1; the walk goes on past a
// failing UV curve and reports the first failure.
int ClearFaceNonBoundaryFlag(AX_ELEMENT* pzFace)
{
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail("st_ClearFaceNonBoundaryFlag", 1, "ax_DoForAll");
    int iFirst = 0;
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc)) {
            iFirst = iFirst != 0 ? iFirst : ax_Fail("st_ClearLoopNonBoundaryFlag", 1, "ax_DoForAll");
            continue;
        }
        for (AX_ELEMENT* pzUvc : vUvc)
            if (const int iRc = ClearUvcNonBndFlag(pzUvc); iRc != 0 && iFirst == 0)
                iFirst = iRc;
    }
    return iFirst;
}

int st_CheckAndTrimBaseSurfBody(AX_ELEMENT** ppzFace, const AX_TRIM_BASE_SURF_OPTION* pzOption)
{
    // Only the address is tested here, not the face behind it. A null face with mode 2 and no type
    // flags passes the decision and fails in the trim (23); with mode 1 it already fails in the
    // closedness test (11).
    if (ppzFace == nullptr || pzOption == nullptr)
        return ax_Fail(NAME, 2, "NULL pointer");
    int iTrim = 0, iMargin = MARGIN_KEEP;
    if (st_CheckFaceShouldBeTrimmed(*ppzFace, pzOption->trimMode, pzOption->typeFlags, &iTrim, &iMargin) != 0)
        return ax_Fail(NAME, 11, NAME_SHOULD);
    // A face that needs no trim is left untouched: its very short edges stay too, since their
    // removal belongs to the trim.
    if (iTrim == 0)
        return 0;
    if (st_TrimOneFace(ppzFace, pzOption->tolerance, iMargin) != 0)
        return ax_Fail(NAME, 23, NAME_ONE);
    return 0;
}

int st_TrimOneFaceBody(AX_ELEMENT** ppzFace, double dTolerance, int iMargin)
{
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(NAME_ONE, 1, "NULL pointer");
    if (iMargin != MARGIN_NONE && iMargin != MARGIN_KEEP)
        return ax_Fail(NAME_ONE, 2, "invalid margin flag");
    // The id is read before the short-edge removal because that call gets the face pointer by
    // value and cannot tell the caller that the face has gone. Afterwards the id is what
    // identifies the face.
    int32_t iId = 0;
    if (ax_getidx(*ppzFace, &iId) != 0)
        return ax_Fail(NAME_ONE, 5, "ax_getidx");
    // The face is found again by id and the trim makes elements: both work
    // in the current body, which must be the face's own.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(*ppzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME_ONE, 5, "ax_GetElementBody");
    // The guard object holds the face's body current until this function returns, on the error
    // paths as well, and then the caller's current body is current again.
    const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
    if (!zCurrent.Ok())
        return ax_Fail(NAME_ONE, 5, "ax_SetCurrentBody");
    if (ax_RemoveVeryShortEdgeInFace(*ppzFace) != 0)
        return ax_Fail(NAME_ONE, 11, "ax_RemoveVeryShortEdgeInFace");
    // Ids are unique only within a body: the face is looked for in its own,
    // whichever bodies switch 116 CHECK_ALL_INDEX has other lookups search.
    AX_ELEMENT* pzFace = nullptr;
    // A failing search and a null result are both taken to mean that the face is gone. The result
    // is still 0, so a caller must look at *ppzFace before using the face again.
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 ||
        pzFace == nullptr) {
        // The removal consumed the face.
        erClear();
        *ppzFace = nullptr;
        return 0;
    }
    *ppzFace = pzFace;
    // ax_trmsrf3 leaves a face alone when its status says it is already trimmed. Without this
    // reset, a face trimmed earlier with margin would keep that surface although a trim without
    // margin was asked for.
    if (iMargin == MARGIN_NONE && ax_SetFaceTrimStatus(pzFace, 0) != 0)
        return ax_Fail(NAME_ONE, 15, "ax_SetFaceTrimStatus");
    if (ax_trmsrf3(dTolerance, pzFace, iMargin) != 0)
        return ax_Fail(NAME_ONE, 16, "ax_trmsrf3");
    // The surface has been replaced by now, so a failure here returns 21 with the face trimmed but
    // its boundary flags not decided again.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_ONE, 21, "ax_GetTol");
    // Has to come before ax_SetBoundaryFlagToFace2, so that the old zeros are open for decision
    // when the flags are set against the new surface.
    if (ClearFaceNonBoundaryFlag(pzFace) != 0)
        ax_Warn(NAME_ONE, 0, "st_ClearFaceNonBoundaryFlag");
    if (ax_SetBoundaryFlagToFace2(adTol, dTolerance, pzFace) != 0)
        ax_Warn(NAME_ONE, 0, "ax_SetBoundaryFlagToFace2");
    return 0;
}

} // namespace

int ax_CheckAndTrimBaseSurf(AX_ELEMENT** ppzFace, const AX_TRIM_BASE_SURF_OPTION* pzOption)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION),
                        [&] { return st_CheckAndTrimBaseSurfBody(ppzFace, pzOption); });
}

int ax_CheckAndTrimBaseSurfOfFace(AX_ELEMENT** ppzFace)
{
    // The tolerance falls back to -1, the model's default for the trim, when the model's own value
    // cannot be read; the operation goes on.
    AX_TRIM_BASE_SURF_OPTION zOption{-1.0, 0, 0};
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &zOption.tolerance) != 0)
        zOption.tolerance = -1.0;
    // Only the last decimal digit is the mode: a switch value of 13 gives mode 3, and 10 gives
    // mode 0.
    zOption.trimMode = ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr) % TRIM_MODE_DIGITS;
    zOption.typeFlags = ax_GetSwitch(AX_SW_CONTROL_REVSRF_TRIM, nullptr);
    return ax_CheckAndTrimBaseSurf(ppzFace, &zOption);
}

int st_CheckFaceShouldBeTrimmed(AX_ELEMENT* pzFace, int iTrimMode, int iTypeFlags, int* piTrim, int* piMargin)
{
    return KXU_GUARD_RC(NAME_SHOULD, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // The outputs are set to "no trim, with margin" before anything else can fail, so later
        // early returns leave them defined.
        if (piTrim == nullptr || piMargin == nullptr)
            return ax_Fail(NAME_SHOULD, 1, "NULL pointer");
        *piTrim = 0;
        *piMargin = MARGIN_KEEP;
        // The type decision comes before the mode and overrides it both ways: a sphere with its
        // bit set is trimmed in mode 0, and one without it is kept in mode 2. It returns before
        // the margin is looked at, so even mode 3 trims such a face with margin.
        if ((iTypeFlags & AX_TRIM_BASE_BY_TYPE) != 0) {
            AX_ELEMENT* pzTSur = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            int iType = 0;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                return ax_Fail(NAME_SHOULD, 11, "ax_GetFaceTSur");
            if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(NAME_SHOULD, 12, "ax_GetTSurGeometryPtr");
            if (ac_GetNbfType(pzSurface, &iType) != 0)
                return ax_Fail(NAME_SHOULD, 13, "ac_GetNbfType");
            // Surfaces without a type bit, such as a general B-spline, fall through to the trim
            // mode.
            if (const int iBit = TypeBit(iType); iBit != 0) {
                *piTrim = (iTypeFlags & iBit) != 0 ? 1 : 0;
                return 0;
            }
        }
        if (iTrimMode == AX_TRIM_BASE_NEVER)
            return 0;
        // Closedness is computed for these two modes only. Mode 2 and unlisted values such as 7 go
        // straight to the trim.
        if (iTrimMode == AX_TRIM_BASE_IF_CLOSED || iTrimMode == AX_TRIM_BASE_IF_CLOSED_NO_MARGIN) {
            int iClosed = 0;
            if (ax_CheckFaceBaseSurfIsClosed(pzFace, &iClosed) != 0)
                return ax_Fail(NAME_SHOULD, 1, NAME_CLOSED);
            if (iClosed == 0)
                return 0;
        }
        *piTrim = 1;
        if (iTrimMode == AX_TRIM_BASE_IF_CLOSED_NO_MARGIN)
            *piMargin = MARGIN_NONE;
        return 0;
    });
}

// A full cylinder cut down to a quarter is no longer closed, so a second run in mode 1 finds
// nothing to do.
int ax_CheckFaceBaseSurfIsClosed(AX_ELEMENT* pzFace, int* piClosed)
{
    return KXU_GUARD_RC(NAME_CLOSED, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzFace == nullptr)
            return ax_Fail(NAME_CLOSED, 1, "NULL pointer");
        if (piClosed == nullptr)
            return ax_Fail(NAME_CLOSED, 2, "NULL pointer");
        *piClosed = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME_CLOSED, 5, "ax_GetTol");
        AX_ELEMENT* pzTSur = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME_CLOSED, 11, "ax_GetFaceTSur");
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME_CLOSED, 12, "ax_GetTSurGeometryPtr");
        int iU = 0, iV = 0;
        // One closed direction is enough: a cylinder closes round its axis but not along it.
        if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
            return ax_Fail(NAME_CLOSED, 21, "gm_CheckNbfOpnClsForDiv");
        *piClosed = IsClosed(iU) || IsClosed(iV) ? 1 : 0;
        return 0;
    });
}

int st_TrimOneFace(AX_ELEMENT** ppzFace, double dTolerance, int iMargin)
{
    return KXU_GUARD_RC(NAME_ONE, static_cast<int>(AX_RC_EXCEPTION),
                        [&] { return st_TrimOneFaceBody(ppzFace, dTolerance, iMargin); });
}

int ax_TrimOneFace(AX_ELEMENT** ppzFace)
{
    // Skips the decision, but the margin flag leaves the trim status as it is, so an already
    // trimmed face keeps its surface.
    return st_TrimOneFace(ppzFace, -1.0, MARGIN_KEEP);
}

int ax_TrimOneFace2(AX_ELEMENT** ppzFace, int iFlag)
{
    // With a zero flag the handle is not even looked at, so a null address also gives 0.
    return iFlag != 0 ? st_TrimOneFace(ppzFace, -1.0, MARGIN_KEEP) : 0;
}
