/*
 * Passes the faces of one body to hl_FitFaceDegenSurfToVertex, leaving out those marked
 * forbid-change. With flag 1 a callback listens for surface changes during that walk and gathers
 * face ids in a set; a second walk then looks each id up in the body and heals the edges of that
 * face. The order matters: the body must be current and the fitting limits set before the first
 * walk, and the callback is cleared before the second one reads the set.
 */
#include "vuq_cleaner/face_surface_repair/ax_FitFaceDegenSurfToVertexInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_heal/primitives/edge_repair/hl_HealEdgeOneFace.h"
#include "vuq_heal/primitives/extension_pole/hl_FitFaceDegenSurfToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/zb/er_stack.h"

#include <set>

namespace {

const char* const FILE_PATH = "src/vuq_cleaner/ax_FitFaceDegenSurfToVertexAll";
enum { FLAG_HEAL_EDGES = 1 };
// The fitting limits of the step: trials and seconds.
constexpr int FIT_LIMIT = 60;

using FaceIdSet = std::set<int32_t>;

// The comma operator makes the macro's value the code itself, so a failure is logged and returned
// in one statement, with the line number of the place of use.
#define st_FitFail(name, code, callee) \
    (ax_ErrorPush((name), static_cast<int32_t>(code), (callee), FILE_PATH, __LINE__), static_cast<int>(code))

// The first face of a modified surface's trimmed surface.
int st_SurfaceModifyCallBack(AX_ELEMENT* pzSurface, void* pUserData)
{
    static const char* const acName = "st_SurfaceModifyCallBack";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0)
            return st_FitFail(acName, 10, "ax_GetSurfaceTSur");
        // A surface without a trimmed surface has no face to heal, so it is passed over without an
        // error.
        if (pzTSur == nullptr)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
            return st_FitFail(acName, 11, "ax_GetTSurFirstFace");
        int32_t iId = 0;
        // The set drops repeats: a surface replaced several times during the fits still gives its
        // face one healing.
        if (pzFace != nullptr && ax_getidx(pzFace, &iId) == 0)
            static_cast<FaceIdSet*>(pUserData)->insert(iId);
        return 0;
    });
}

int st_FitOneFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_FitOneFace";
    int bForbid = 0;
    if (ax_FaceIsForbidChange(pzFace, &bForbid) != 0)
        return st_FitFail(acName, 1, "ax_FaceIsForbidChange");
    // Nothing is logged here, and the separate code lets the walk tell a marked face from a failed
    // one (1 or 11).
    if (bForbid == 1)
        return AX_RC_FORBID_CHANGE;
    int iKeepG1 = 0;
    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, &iKeepG1);
    int bChanged = 0;
    if (hl_FitFaceDegenSurfToVertex(pzFace, iKeepG1, &bChanged) != 0)
        return st_FitFail(acName, 11, "hl_FitFaceDegenSurfToVertex");
    return 0;
}

int st_HealEdgeOfFace(AX_ELEMENT* pzFace)
{
    return hl_HealEdgeOneFace(pzFace, 1);
}

// The face function on every face of the set still in the body, in id
// order; the first failure ends the walk with its code.
int st_DoForAllModifyFaceInBody(AX_ELEMENT* pzBody, const FaceIdSet& sFace, int (*pfFace)(AX_ELEMENT*))
{
    static const char* const acName = "st_DoForAllModifyFaceInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        for (const int32_t iId : sFace) {
            int32_t nKeep = 0;
            // The depth of the error stack is taken before the lookup, so that whatever the search
            // logs for a face no longer in the body can be dropped. Entries made earlier stay.
            erGetNum(&nKeep);
            AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
            if (pzFace == nullptr) {
                erClearTo(nKeep);
                continue;
            }
            if (const int iRc = pfFace(pzFace))
                return iRc;
        }
        return 0;
    });
}

}  // namespace

int ax_FitFaceDegenSurfToVertexInBody(AX_ELEMENT* pzBody, int iFlag)
{
    static const char* const acName = "ax_FitFaceDegenSurfToVertexInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return st_FitFail(acName, 1, "NULL pointer");
        // The fits create elements, which take their ids from the current body.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return st_FitFail(acName, 1, "ax_SetCurrentBody");
        // Built before the two setters, so that it holds the caller's limits and brings them back
        // on every way out, an exception included.
        const KgmAutoRestoreFittingLimits zLimits;
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(FIT_LIMIT);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(FIT_LIMIT);
        FaceIdSet sModified;
        vuq::KacElementModifyCallBack zCallBack;
        // With flag 0 the callback stays unset, so the set stays empty and the healing below is
        // not entered.
        if (iFlag == FLAG_HEAL_EDGES)
            zCallBack.Set(AX_MODIFY_KIND_SURFACE, st_SurfaceModifyCallBack, &sModified);
        if (ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_FitOneFace, AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM,
                          AX_STEP_PROGRESS_TO) != 0)
            return st_FitFail(acName, 10, "st_DoForAllModifyFaceInBody");
        // The callback writes into the set that the healing loop iterates. Left in place, a
        // surface changed during the healing would add ids to the set while it is being walked.
        zCallBack.Clear();
        if (iFlag == FLAG_HEAL_EDGES && st_DoForAllModifyFaceInBody(pzBody, sModified, st_HealEdgeOfFace) != 0)
            return st_FitFail(acName, 20, "st_DoForAllModifyFaceInBody");
        return 0;
    });
}

int ax_FitFaceDegenSurfToVertexAll(int iFlag)
{
    return st_ForEachLoadedBodyWith<ax_FitFaceDegenSurfToVertexInBody>(iFlag);
}
