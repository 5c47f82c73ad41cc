#include "vuq_cleaner/face_surface_repair/ax_HealUvEdgeGapAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckLoopGapWithUv3d.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const NAME_FACE = "ax_HealUvEdgeGapInFace";

// Model tolerance 0: the gap two adjacent UV curves may leave.
const int ST_TOL_GAP = 0;
// What ax_DeleteUvc3 keeps: the loop and the face, not an edge left
// without UV curves.
const int ST_KEEP_LOOP = 1;
const int ST_KEEP_FACE = 1;
const int ST_KEEP_EDGE = 0;
// The id search's answer for an element its body no longer holds.
const int ST_NOT_IN_BODY = 2;

// Pole flag bits of a direction: the start side, the end side.
enum : int { ST_POLE_START = 1, ST_POLE_END = 2 };

// Whether the side a boundary flag names (1, 11 v start; 2, 12 v end; 3,
// 13 u start; 4, 14 u end) is a pole of the surface.
bool st_IsPoleSide(int iFlag, int iUPole, int iVPole)
{
    switch (iFlag % AX_BND_PART) {
    case AX_BND_V_MIN: return (iVPole & ST_POLE_START) != 0;
    case AX_BND_V_MAX: return (iVPole & ST_POLE_END) != 0;
    case AX_BND_U_MIN: return (iUPole & ST_POLE_START) != 0;
    case AX_BND_U_MAX: return (iUPole & ST_POLE_END) != 0;
    default: return false;
    }
}

// Whether a degenerate UV curve of undecided boundary flag lies on a pole:
// the side is decided from its 2D curve (not stored). What cannot be told
// counts as a pole, so that the UV curve is kept.
bool st_UndecidedUvcAtPole(const char* acName, AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double adTol[3] = {0, 0, 0};
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr ||
        ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr || ax_GetTol(adTol) != 0)
        return true;
    int iFlag = AX_BND_UNDECIDED;
    if (ax_CalcBoundaryFlagBy2DCrv(adTol, -1.0, 0, pz2D, pzSurface, &iFlag, nullptr, nullptr) != 0) {
        ax_Warn(acName, 0, "ax_CalcBoundaryFlagBy2DCrv");
        return true;
    }
    int iUPole = -1;
    int iVPole = -1;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0 || iUPole < 0 || iVPole < 0) {
        ax_Warn(acName, 0, "gm_CheckNbfPole");
        return true;
    }
    return st_IsPoleSide(iFlag, iUPole, iVPole);
}

// A degenerate edge whose UV curve lies on no pole of the surface has no
// business in the loop: the UV curve goes, and the edge with it when
// nothing else uses it. Only UV curves flagged on no side, or not flagged,
// are looked at. 0; 1 null input; 11 the boundary flag; 12 the degenerate
// test; 13 the deletion.
int st_RemoveIllegalDegenEdgeInUvc(AX_ELEMENT* pzUvc, int64_t lCount)
{
    static const char* const acName = "st_RemoveIllegalDegenEdgeInUvc";
    int* pnRemoved = reinterpret_cast<int*>(lCount);
    if (pzUvc == nullptr || pnRemoved == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iFlag = AX_BND_UNDECIDED;
    if (const int iRc = ax_GetUvcBndFlag(pzUvc, &iFlag))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcBndFlag");
    if (iFlag != AX_BND_NONE && iFlag != AX_BND_UNDECIDED)
        return 0;
    int bDegen = 0;
    int bAtPole = 0;
    if (const int iRc = ax_CheckUvcDegen2(pzUvc, &bDegen, &bAtPole))
        return st_StepFail(acName, 12, iRc, "ax_CheckUvcDegen2");
    if (bDegen == 0 || bAtPole != 0)
        return 0;
    // An undecided flag says nothing of a pole: a pole edge whose flag was
    // never decided stays.
    if (iFlag == AX_BND_UNDECIDED && st_UndecidedUvcAtPole(acName, pzUvc))
        return 0;
    if (const int iRc = ax_DeleteUvc3(ST_KEEP_LOOP, ST_KEEP_FACE, ST_KEEP_EDGE, pzUvc))
        return st_StepFail(acName, 13, iRc, "ax_DeleteUvc3");
    ++*pnRemoved;
    return 0;
}

int st_RemoveIllegalDegenEdgeInLoop(AX_ELEMENT* pzLoop, int64_t lCount)
{
    if (const int iRc = ax_DoForAllWithDataByTableCheck(pzLoop, AX_LIST_LOOP_UVC, st_RemoveIllegalDegenEdgeInUvc,
                                                        AX_WALK_GO_ON, lCount))
        return st_StepFail("st_RemoveIllegalDegenEdgeInLoop", 11, iRc, "ax_DoForAllWithDataByTableCheck");
    return 0;
}

// 0; 10 the forbid-change mark; 11 the id or the body; 12 the walk; 13 the
// search for the face again; 14 the removal of its UV geometry; -100 a
// marked face.
int st_RemoveAllUvcOfFaceWithIllegalDegenEdge(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveAllUvcOfFaceWithIllegalDegenEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
            return iRc;
        int32_t iId = 0;
        if (const int iRc = ax_getidx(pzFace, &iId))
            return st_StepFail(acName, 11, iRc, "ax_getidx");
        // The face is looked for again in its own body: the body walked need
        // not be the current one.
        _AX_BODY* pzBody = nullptr;
        if (const int iRc = ax_GetElementBody(pzFace, &pzBody); iRc != 0 || pzBody == nullptr)
            return st_StepFail(acName, 11, iRc, "ax_GetElementBody");
        int nRemoved = 0;
        if (const int iRc = ax_DoForAllWithDataByTable(pzFace, AX_LIST_FACE_LOOP, st_RemoveIllegalDegenEdgeInLoop,
                                                       AX_WALK_GO_ON, reinterpret_cast<int64_t>(&nRemoved)))
            return st_StepFail(acName, 12, iRc, "ax_DoForAllWithDataByTable");
        if (nRemoved == 0)
            return 0;
        // Ids may repeat: only the face itself has its UV geometry removed.
        AX_ELEMENT* pzAgain = nullptr;
        const int iFound = ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzAgain);
        if (iFound != 0 && iFound != ST_NOT_IN_BODY)
            return st_StepFail(acName, 13, iFound, "ax_SearchElementByIdInBody");
        if (pzAgain != pzFace)
            return 0;
        if (const int iRc = ax_RemoveFaceUvGeometry(pzFace))
            return st_StepFail(acName, 14, iRc, "ax_RemoveFaceUvGeometry");
        return 0;
    });
}

// Every gap record of check 192 related to the face deleted; all are tried.
// 0; 13 they cannot be read; 14 one could not be deleted.
int st_DeleteGapRecords(const char* acName, AX_ELEMENT* pzFace)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (const int iRc = ax_GetElmRelatedAttribute2(pzFace, AX_CHECK_LOOP_GAP_WITH_UV3D, &n, zAttr.Out()))
        return st_StepFail(acName, 13, iRc, "ax_GetElmRelatedAttribute2");
    int iResult = 0;
    for (int i = 0; i < n && zAttr.Get() != nullptr; ++i) {
        AX_ELEMENT* pzAttr = zAttr[i];
        if (const int iRc = ax_delatr(&pzAttr))
            iResult = st_StepFail(acName, 14, iRc, "ax_delatr");
    }
    return iResult;
}

// *pbGap 1 when a loop of the face shows a gap above the tolerance; the
// walk stops there. The loops form a ring; the walk is bounded by their
// count all the same. 0; 11 the first loop or the count; 12 the check; 13,
// 14 the records; 15 the next loop.
int st_CheckUv3dEdgeGapInFace(double dTol, AX_ELEMENT* pzFace, int* pbGap)
{
    static const char* const acName = "st_CheckUv3dEdgeGapInFace";
    *pbGap = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetFaceFirstLoop(pzFace, &pzFirst))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceFirstLoop");
    int nLoop = 0;
    if (const int iRc = ax_gnlpfc(pzFace, &nLoop))
        return st_StepFail(acName, 11, iRc, "ax_gnlpfc");
    AX_ELEMENT* pzLoop = pzFirst;
    for (int i = 0; i < nLoop && pzLoop != nullptr; ++i) {
        int bFound = 0;
        const int iCheck = ck_CheckLoopGapWithUv3d(pzLoop, dTol, &bFound);
        // The records go on every path: a failed check may have left some.
        const int iRecords = st_DeleteGapRecords(acName, pzFace);
        if (iCheck != 0)
            return st_StepFail(acName, 12, iCheck, "ck_CheckLoopGapWithUv3d");
        if (iRecords != 0)
            return iRecords;
        if (bFound == 1) {
            *pbGap = 1;
            return 0;
        }
        AX_ELEMENT* pzNext = nullptr;
        if (const int iRc = ax_GetLoopNextInFace(pzLoop, &pzNext))
            return st_StepFail(acName, 15, iRc, "ax_GetLoopNextInFace");
        if (pzNext == pzFirst)
            break;
        pzLoop = pzNext;
    }
    return 0;
}

// The face's UV geometry from scratch. 0; 11 to 15 the steps in order.
int st_RecreateUv(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RecreateUv";
    if (const int iRc = ax_RemoveFaceUvGeometry(pzFace))
        return st_StepFail(acName, 11, iRc, "ax_RemoveFaceUvGeometry");
    if (const int iRc = ax_ClearFaceBoundaryFlag(pzFace))
        return st_StepFail(acName, 12, iRc, "ax_ClearFaceBoundaryFlag");
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(acName, 13, iRc, "ax_stfcpu");
    if (const int iRc = ax_cluvfc(pzFace))
        return st_StepFail(acName, 14, iRc, "ax_cluvfc");
    if (const int iRc = ax_PrepareUV3DInFace(pzFace))
        return st_StepFail(acName, 15, iRc, "ax_PrepareUV3DInFace");
    return 0;
}

int st_HealUvEdgeGapInFace(AX_ELEMENT* pzFace)
{
    if (const int iRc = ax_StepFaceForbidden(NAME_FACE, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    double dTol = 0.0;
    if (const int iRc = ax_GetTolByIndex(ST_TOL_GAP, &dTol))
        return st_StepFail(NAME_FACE, 11, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(NAME_FACE, 12, iRc, "ax_stfcpu");
    int bGap = 0;
    if (const int iRc = st_CheckUv3dEdgeGapInFace(dTol, pzFace, &bGap))
        return st_StepFail(NAME_FACE, 13, iRc, "st_CheckUv3dEdgeGapInFace");
    if (bGap == 0)
        return 0;
    if (const int iRc = st_RecreateUv(pzFace))
        return st_StepFail(NAME_FACE, 14, iRc, "st_RecreateUv");
    return 0;
}

}  // namespace

int ax_HealUvEdgeGapInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(NAME_FACE, static_cast<int>(AX_RC_INTERNAL), [&] { return st_HealUvEdgeGapInFace(pzFace); });
}

int ax_HealUvEdgeGapInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_HealUvEdgeGapInBody";
    if (const int iRc = ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_RemoveAllUvcOfFaceWithIllegalDegenEdge,
                                                AX_WALK_GO_ON))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllByTableCheck");
    if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_FACE, ax_HealUvEdgeGapInFace, AX_WALK_GO_ON))
        return st_StepFail(acName, 12, iRc, "ax_DoForAllByTable");
    return 0;
}

int ax_HealUvEdgeGapAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_HealUvEdgeGapInBody, AX_WALK_GO_ON);
}
