/*
 * Cuts a face's surface down to the parameter box of its outer loop when a revolution profile
 * crosses its own axis or a lemon torus intersects itself. The body entry makes the given body
 * current, packs the two flags into an option record and walks the faces, handing the record's
 * address to the face callback. For a face of a requested type, the loop box is computed first,
 * then an analytic form is ensured, and that form decides whether to trim. The trim must come
 * before the status is set, so that a failed trim leaves the status alone.
 */
#include "vuq_cleaner/face_surface_repair/ax_TrimRevSrfWithProfileCrossAxisAll.h"

#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/revolution/gm_CleanRevSurf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_uv/ax_cluvmm.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"

#include <cstdint>

namespace {

const char* const NAME_FACE = "st_TrimRevSrfWithProfileCrossAxis";

enum { ST_TYPE_TORUS = 5, ST_TYPE_REVOLUTION = 6 };
// These values belong to three different scales: the lemon check's result, the pole flag of one
// parameter direction, and the trim status stored on the face.
enum { ST_LEMON_SELF_INTERSECTING = 2, ST_POLE_BOTH = 3, ST_TRIM_STATUS = 2 };

// Travels through the walk as an integer holding its address, so the record must live until the
// walk has returned.
struct ProfileTrimOptions {
    int32_t bRevolution;
    int32_t bTorus;
};

// Both helpers report under the face function's name, so the code has to tell which step failed.
#define ST_FAIL(code, callee) st_StepFail(NAME_FACE, (code), (code), (callee))

// Whether the surface's form asks for the trim: a revolution whose profile
// crosses its axis, or a self-intersecting lemon torus without a pole line.
int st_NeedsTrim(const double adTol[3], NF_SURFACE* pzSurface, int iType, bool* pbTrim)
{
    *pbTrim = false;
    void* pForm = nullptr;
    if (ac_GetNbfAnalytic(pzSurface, &pForm) != 0 || pForm == nullptr)
        return ST_FAIL(23, "ac_GetNbfAnalytic");
    if (iType == ST_TYPE_REVOLUTION) {
        double adO[3], adU[3], adV[3], adN[3], dBgn, dEnd, dBot, dTop;
        na::CurveHolder zProfile;  // a copy of the form's profile
        if (ac_GetRevolutionAll(static_cast<const NF_REVOLUTION*>(pForm), adO, adU, adV, adN, zProfile.Out(), &dBgn,
                                &dEnd, &dBot, &dTop) != 0 ||
            zProfile.Get() == nullptr)
            return ST_FAIL(31, "ac_GetRevolutionAll");
        int bCrosses = 0;
        // The form's origin and normal give the axis. With the z axis, a profile from x = 1.5 to x
        // = -0.5 crosses and asks for the trim; one ending at x = 0.5 does not.
        if (gm_CheckProfileCrossesAxis(adTol, zProfile.Get(), adO, adN, &bCrosses) != 0)
            return ST_FAIL(32, "gm_CheckProfileCrossesAxis");
        *pbTrim = bCrosses != 0;
        return 0;
    }
    // The caller lets through only the two types, so what is not a revolution here is a torus and
    // the cast below holds.
    int iLemon = 0;
    if (ac_TorusIsLemon(static_cast<const NF_TORUS*>(pForm), &iLemon) != 0)
        return ST_FAIL(41, "ac_TorusIsLemon");
    if (iLemon != ST_LEMON_SELF_INTERSECTING)
        return 0;
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ST_FAIL(42, "gm_CheckNbfPole");
    // A pole at both ends of either direction leaves the torus as it is; a pole at one end only
    // still goes on to the self-intersection check.
    if (iUPole == ST_POLE_BOTH || iVPole == ST_POLE_BOTH)
        return 0;
    int iFound = 0;
    if (gm_CheckSelfIntSurf2(adTol, adTol[2], pzSurface, &iFound, nullptr) != 0)
        return ST_FAIL(43, "gm_CheckSelfIntSurf2");
    *pbTrim = iFound != 0;
    return 0;
}

int st_TrimOne(AX_ELEMENT* pzFace, const ProfileTrimOptions& zOption)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ST_FAIL(11, "ax_GetFaceSurfGeometryPtr");
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ST_FAIL(12, "ac_GetNbfType");
    // Each type needs its own flag: a revolution with only bTorus set is left with code 0.
    if (!((iType == ST_TYPE_REVOLUTION && zOption.bRevolution != 0) ||
          (iType == ST_TYPE_TORUS && zOption.bTorus != 0)))
        return 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ST_FAIL(13, "ax_GetTol");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ST_FAIL(14, "ax_GetFaceFirstOuterLoop");
    double adBox[4] = {0, 0, 0, 0};  // umin, vmin, umax, vmax
    const int iBox = ax_CalculateUVMinMaxOfLoop(adTol, pzLoop, adBox);
    // A negative result passes the face over without an error, before anything is attached to its
    // surface; a positive one is a failure.
    if (iBox < 0)
        return 0;
    if (iBox > 0)
        return ST_FAIL(15, "ax_CalculateUVMinMaxOfLoop");

    int bHas = 0;
    if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
        return ST_FAIL(21, "ac_CheckNbfAnalytic");
    // The decision below reads the form, so a missing one is attached first. It stays on the
    // surface even if no trim follows.
    if (bHas == 0) {
        const int iAttach = gm_AttachAnalyticSurface(adTol, pzSurface);
        if (iAttach > 0)
            return ST_FAIL(22, "gm_AttachAnalyticSurface");
        if (iAttach < 0) {
            ax_Warn(NAME_FACE, 22, "gm_AttachAnalyticSurface");
            // Writes back the type read before the attempt, so that a surface without a form is
            // still left with its earlier type.
            ac_SetNbfType(pzSurface, iType);
            return 0;
        }
    }
    bool bTrim = false;
    if (const int iRc = st_NeedsTrim(adTol, pzSurface, iType, &bTrim))
        return iRc;
    if (!bTrim)
        return 0;
    // The box is stored as umin, vmin, umax, vmax, but the call takes the u pair first. A box of
    // 0, 0, 1, 2/3 is passed as 0, 1, 0, 2/3.
    if (ax_TrimSurfaceByParameter(adTol, pzFace, adBox[0], adBox[2], adBox[1], adBox[3]) != 0)
        return ST_FAIL(51, "ax_TrimSurfaceByParameter");
    if (ax_SetFaceTrimStatus(pzFace, ST_TRIM_STATUS) != 0)
        return ST_FAIL(52, "ax_SetFaceTrimStatus");
    return 0;
}

int st_TrimRevSrfWithProfileCrossAxis(AX_ELEMENT* pzFace, int64_t lData)
{
    return KXU_GUARD_RC(NAME_FACE, static_cast<int>(AX_RC_INTERNAL), [&] {
        const auto* pz = reinterpret_cast<const ProfileTrimOptions*>(lData);
        if (pzFace == nullptr || pz == nullptr)
            return ax_Fail(NAME_FACE, 1, "NULL pointer");
        return st_TrimOne(pzFace, *pz);
    });
}

}  // namespace

int ax_TrimRevSrfWithProfileCrossAxisInBody(AX_ELEMENT* pzBody, int bRevolution, int bTorus)
{
    static const char* const acName = "ax_TrimRevSrfWithProfileCrossAxisInBody";
    // Tested before the null check, so a null body with both flags 0 gives 0, not 1.
    if (bRevolution == 0 && bTorus == 0)
        return 0;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The trimmed surfaces the trims make take their ids from the
        // current body.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        // A local is enough here, since the walk ends before this scope does.
        const ProfileTrimOptions zOption = {bRevolution, bTorus};
        return st_WalkDone(acName, "ax_DoForAllWithDataPB",
                           ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_TrimRevSrfWithProfileCrossAxis,
                                                 AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zOption),
                                                 AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_TrimRevSrfWithProfileCrossAxisAll(int bRevolution, int bTorus)
{
    if (bRevolution == 0 && bTorus == 0)
        return 0;
    return st_ForEachLoadedBodyWith<ax_TrimRevSrfWithProfileCrossAxisInBody>(bRevolution, bTorus);
}
