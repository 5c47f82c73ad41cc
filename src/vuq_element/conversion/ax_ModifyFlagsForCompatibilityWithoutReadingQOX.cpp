/*
 * Normalises the flags and geometry of bodies already in memory. The model entry point visits the
 * loaded bodies and hands each to the body routine, which walks volumes, trimmed surfaces, edges
 * and faces in that order. The face pass goes down through loops to the uv-curves, so these are
 * fitted to surfaces that have already been through the surface pass. Edges and uv-curves share
 * one curve step, which either changes flags in place or yields a replacement curve that the
 * caller must store.
 */
#include "vuq_element/conversion/ax_ModifyFlagsForCompatibilityWithoutReadingQOX.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/element_ops/brep_records/ax_ModifyBodyBrepEntitiesAfterReadingQox.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/element_ops/brep_records/ax_ShutUvcIntoSurfaceParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Open/close states of a shell in the version-2 encoding.
enum : int { ST_SHELL_UNKNOWN = -1, ST_SHELL_OPEN = 0, ST_SHELL_CLOSED = 1 };
// uv-curve geometry status that asks for the 2D curve to be dropped.
const int ST_UV_DROP = 2;
// Status given to a uv-curve once its 2D curve has been normalised.
const int ST_UV_PRECISE = 1;

// A curve made by st_ModifyIrregularNbc, freed on every way out.
struct st_NewCurve {
    // Stays owned here even after it is passed to an update or attach call: those take the pointer
    // by value and cannot clear it, so the destructor still frees the curve.
    NW_CURVE* p = nullptr;
    st_NewCurve() = default;
    st_NewCurve(const st_NewCurve&) = delete;
    st_NewCurve& operator=(const st_NewCurve&) = delete;
    ~st_NewCurve()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// Terminal knots and flags of one curve; the new curve (or null when the
// curve was fine as it was) stays in zNew.
void st_NormaliseCurve(NW_CURVE* pzCurve, bool bRecheckRational, bool bFixType, st_NewCurve& zNew)
{
    // The flags are set on the curve returned here, before the caller stores a replacement in its
    // element.
    NW_CURVE* pzResult = st_ModifyIrregularNbc(pzCurve, &zNew.p);
    st_ModifyNbcFlagsForCompatibility(pzResult, bRecheckRational, bFixType);
}

int st_ModifyFlagsInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_ModifyFlagsInUvc, 0);
}

// Faces lead to loops and loops to uv-curves, so st_ModifyFlagsInUvc is reached through two nested
// walks.
int st_ModifyFlagsInFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_ModifyFlagsInLoop, 0);
}

int st_ModifyFlagsInBodyVisitor(AX_ELEMENT* pzBody)
{
    return ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(
        static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody)));
}

} // namespace

// Works in two rounds: the first derives one state from all shells, the second writes it to each.
// Unknown outranks open and open outranks closed, so {1, 0} gives 0 and {0, -1} gives -1. A volume
// without shells is left alone and returns 0.
int st_ModifyFlagsInVol(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_ModifyFlagsInVol";
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    // Holds the address of the pointer and not its value, because the list is only filled in
    // afterwards; it is read again on the way out.
    struct Freer {
        AX_ELEMENT*** ppapz;
        ~Freer()
        {
            void* pv = *ppapz;
            ax_free(&pv);
        }
    } zFreer{&apzShell};
    if (ax_GetVolAllShell(pzVolume, &nShell, &apzShell) != 0)
        return ax_Fail(acName, 11, "ax_GetVolAllShell");
    // Closed is the starting value, so it survives only if no shell is open or unknown.
    int iState = ST_SHELL_CLOSED;
    for (int i = 0; i < nShell; ++i) {
        int iShell = 0;
        if (ax_GetShellOpenClose(apzShell[i], &iShell) != 0)
            return ax_Fail(acName, 12, "ax_GetShellOpenClose");
        if (iShell == ST_SHELL_UNKNOWN) {
            iState = ST_SHELL_UNKNOWN;
            // Stopping here keeps a later open shell from replacing the unknown state.
            break;
        }
        if (iShell == ST_SHELL_OPEN)
            iState = ST_SHELL_OPEN;
    }
    // Writing starts only after the state is settled, so a failed read changes no shell. A failed
    // write leaves the shells before it already changed.
    for (int i = 0; i < nShell; ++i)
        if (ax_SetShellOpenClose(apzShell[i], iState) != 0)
            return ax_Fail(acName, 13, "ax_SetShellOpenClose");
    return 0;
}

int st_ModifyFlagsInTSur(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_ModifyFlagsInTSur";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iRc = 0;
    // With the keep flag set, the verification is skipped and the result stays 0; the surface
    // flags are normalised either way.
    if (!st_IsKeepBadDegenFlag()) {
        double adTol[2] = {0.0, 0.0};
        ax_GetModelTolerance(ax_GetModel(), 0, &adTol[0]);
        ax_GetModelTolerance(ax_GetModel(), 1, &adTol[1]);
        iRc = ax_VerifyAndDegenerateNurbsSurfacePrecisely(adTol, pzSurface);
        // A failed verification is logged but does not stop the routine: the flags below are still
        // normalised, and the code is returned at the end.
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "ax_VerifyAndDegenerateNurbsSurfacePrecisely", __FILE__, __LINE__);
    }
    st_ModifyNbfFlagsForCompatibility(pzSurface);
    return iRc;
}

int st_ModifyFlagsInEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ModifyFlagsInEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        AX_ELEMENT* pzCurveElement = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
            return ax_Fail(acName, 13, "ax_GetCurveDegenFlag");
        // Only the unset value -1 becomes 0; a flag that already holds 0 or 1 is kept.
        if (iDegen == -1 && ax_SetCurveDegenFlag(pzCurveElement, 0) != 0)
            return ax_Fail(acName, 14, "ax_SetCurveDegenFlag");
        st_NewCurve zNew;
        st_NormaliseCurve(pzCurve, false, true, zNew);
        // A null new curve means the existing one was adjusted in place, so there is nothing to
        // store.
        if (zNew.p != nullptr && ax_UpdateCurveGeometry(pzCurveElement, zNew.p) != 0)
            return ax_Fail(acName, 21, "ax_UpdateCurveGeometry");
        return 0;
    });
}

// Handles the 2D curve, then the 3D curve, then the fit to the surface range. Failures in the
// first two steps return a code, while trouble in the last is only logged.
int st_ModifyFlagsInUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_ModifyFlagsInUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcUVGeomDataPtr");
        // In this case the 3D curve is not normalised, but the uv-curve still goes on to the range
        // step below.
        if (iStatus == ST_UV_DROP) {
            if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
                return ax_Fail(acName, 12, "ax_RemoveUvc2DGeometry");
        } else {
            if (pz2D != nullptr) {
                st_NewCurve zNew;
                st_NormaliseCurve(pz2D, true, false, zNew);
                // Without a replacement only the status needs setting; otherwise the attach call
                // stores curve and status together.
                if (zNew.p == nullptr) {
                    if (ax_SetUvcGeomStatus(pzUvc, ST_UV_PRECISE) != 0)
                        return ax_Fail(acName, 14, "ax_SetUvcGeomStatus");
                } else if (ax_AttachUvcGeometry(pzUvc, zNew.p, ST_UV_PRECISE) != 0) {
                    return ax_Fail(acName, 13, "ax_AttachUvcGeometry");
                }
            }
            if (pz3D != nullptr) {
                st_NewCurve zNew;
                st_NormaliseCurve(pz3D, true, false, zNew);
                // The UV geometry element is looked up only when there is a new 3D curve to put
                // into it. The status is not touched here.
                if (zNew.p != nullptr) {
                    AX_ELEMENT* pzUVGeom = nullptr;
                    if (ax_GetUvcGeom(pzUvc, &pzUVGeom) != 0 || pzUVGeom == nullptr)
                        return ax_Fail(acName, 15, "ax_GetUvcGeom");
                    if (ax_UpdateUvg3DGeometry(pzUVGeom, zNew.p) != 0)
                        return ax_Fail(acName, 16, "ax_UpdateUvg3DGeometry");
                }
            }
        }
        // A nonzero switch ends the routine with success before the range step; the curve work
        // above is already done.
        if (ax_GetSwitch(AX_SW_NOT_MODIFY_UVC_INTO_SURF_RANGE, nullptr) != 0)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        // A uv-curve without a surface has no parameter range to fit into, so this is a remark and
        // not an error.
        if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || pzTSur == nullptr) {
            ax_ErrorClear(acName, 0, "uvc is not related to t-surf", __FILE__, __LINE__);
            return 0;
        }
        // Its failure does not reach the caller, so the result stays 0 and the earlier changes
        // stand.
        const int iRc = ax_ShutUvcIntoSurfaceParameter(1, pzUvc);
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "ax_ShutUvcIntoSurfaceParameter", __FILE__, __LINE__);
        return 0;
    });
}

int ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody";
    // The table order is the run order. The last row walks faces but carries the uv-curve code,
    // since uv-curves are what that pass changes.
    const struct {
        int iListType;
        AX_LIST_VISITOR pfVisitor;
        int iCode;
    } azPass[] = {
        {AX_LIST_BODY_VOLUME, st_ModifyFlagsInVol, AX_COMPAT_RC_VOLUME_PASS},
        {AX_LIST_BODY_TSUR, st_ModifyFlagsInTSur, AX_COMPAT_RC_TSUR_PASS},
        {AX_LIST_BODY_EDGE, st_ModifyFlagsInEdge, AX_COMPAT_RC_EDGE_PASS},
        {AX_LIST_BODY_FACE, st_ModifyFlagsInFace, AX_COMPAT_RC_UVC_PASS},
    };
    for (const auto& zPass : azPass)
        if (ax_DoForAllPB(pzBody, zPass.iListType, zPass.pfVisitor, 0, 0, 100) != 0)
            return ax_Fail(acName, zPass.iCode, "ax_DoForAllPB");
    return 0;
}

int ax_ModifyFlagsForCompatibilityWithoutReadingQOX()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_ModifyFlagsInBodyVisitor, 0);
}
