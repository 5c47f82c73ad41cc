/*
 * Fits a rectangular-domain surface to a face, writes it into the face's own surface element and
 * rebuilds what depended on the old geometry. One run goes through fitting, self-intersection
 * test, orientation, sampling, replacement, UV curves, loop directions and the distance test.
 * Orientation and sampling read the old surface, so they must come before the replacement. A copy
 * of the old geometry is held from just before the replacement and goes back when a later step
 * fails or the new surface strays too far. The public function may then start one more run with a
 * tighter fitting tolerance.
 */
#include "vuq_topology/face_division/ax_ReplaceSurfaceWithApxRect.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CalcApxRectSurfaceOfFace.h"
#include "vuq_topology/face_shell_check/ax_CheckUvIsInFace.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_division/ax_CheckDistFromPointToSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Result for a null argument and for an exception caught by the guard.
constexpr int AX_RC_INTERNAL = 99;
const double MESH_TOL[2] = {1.0, 10.0};
// Bit of the extended-error-information flag that asks for the deviation.
constexpr int32_t EXTEND_ERROR_DEVIATION = 4;
// Sample points fewer than this are replaced by as many generated ones.
constexpr int MIN_SAMPLE_POINTS = 30;
// Share of the move limit that the second run fits to.
constexpr double SECOND_RUN_SHARE = 0.6;
// Third argument of the approximation: the alternative method.
constexpr int APX_ALTERNATIVE = 1;

// Shared with the helpers that drop meshes and put the old surface back, so that their warnings
// appear under the name of the run that called them.
const char* const REPLACE_NAME = "st_ReplaceSurfaceWithApxRect";

// A block of ax_calloc, freed on every way out.
template <class T>
struct CallocArray {
    // Owned by this holder. Ownership moves by swapping p or setting it to null, and copying is
    // deleted because two holders would free the same block.
    T* p = nullptr;
    CallocArray() = default;
    CallocArray(const CallocArray&) = delete;
    CallocArray& operator=(const CallocArray&) = delete;
    ~CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    // Meant for an empty holder: p is overwritten without freeing an earlier block. A request for
    // 0 elements succeeds even when the allocator gives back null.
    bool Allocate(size_t n)
    {
        void* pv = nullptr;
        if (ax_calloc(n, sizeof(T), &pv) != 0 || (n > 0 && pv == nullptr))
            return false;
        p = static_cast<T*>(pv);
        return true;
    }
};

void st_Message(const char* acText)
{
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, acText);
}

// The centroid of the polygon's first three corners in space and in
// parameters (third parameter coordinate 0).
int st_GetCenterOfPoly(const AX_MESH* pzMesh, int iPolygon, double adCentre[3], double adCentreUv[3])
{
    static const char* const acName = "st_GetCenterOfPoly";
    int aiCorner[3];
    if (ax_GetMeshPolygon(pzMesh, iPolygon, aiCorner) != 0)
        return ax_Fail(acName, 11, "ax_GetMeshPolygon");
    for (int k = 0; k < 3; ++k)
        adCentre[k] = adCentreUv[k] = 0.0;
    // Each corner adds a third of its coordinates, so corners with u = 0, 0.3 and 0.6 give u =
    // 0.3. Only two parameter coordinates are added; the third keeps the 0 set above.
    for (int i : aiCorner) {
        double adP[3], adN[3], adUv[2];
        if (ax_GetMeshPoint(pzMesh, i, adP, adN, adUv) != 0)
            return ax_Fail(acName, 21, "ax_GetMeshPoint");
        for (int k = 0; k < 3; ++k)
            adCentre[k] += adP[k] / 3.0;
        adCentreUv[0] += adUv[0] / 3.0;
        adCentreUv[1] += adUv[1] / 3.0;
    }
    return 0;
}

// Points of the face: its mesh vertices, then the surface points at the
// centres of the mesh polygons that lie in the face. *padPoint from
// ax_calloc, the caller's.
int st_GetSamplePointOnFace(const double adTol[3], AX_ELEMENT* pzFace, int* pnPoint, double** padPoint)
{
    static const char* const acName = "st_GetSamplePointOnFace";
    (void)adTol;
    *pnPoint = 0;
    *padPoint = nullptr;
    // The outputs are zeroed first and filled only at the very end, so after any failure the
    // caller has no points and nothing to free.
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 10, "ax_GetFaceSurfGeometryPtr");
    // The mesh has to be prepared before it is fetched, and the vertex and polygon counts below
    // come from that mesh.
    if (ax_PrepareMeshForFace(MESH_TOL, pzFace, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_PrepareMeshForFace");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceMesh");
    int nMeshPoint = 0, nPolygon = 0;
    if (ax_GetMeshNumPnt(pzMesh, &nMeshPoint) != 0 || nMeshPoint < 0)
        return ax_Fail(acName, 13, "ax_GetMeshNumPnt");
    if (ax_GetMeshNumPoly(pzMesh, &nPolygon) != 0 || nPolygon < 0)
        return ax_Fail(acName, 14, "ax_GetMeshNumPoly");
    CallocArray<double> zPoint;
    // Room for the largest possible result, one point per vertex and one per polygon: 4 vertices
    // and 2 polygons reserve 18 doubles. Polygons skipped below leave the tail unused, so the
    // count handed back is n and not the size of the block.
    if (!zPoint.Allocate(3 * static_cast<size_t>(nMeshPoint + nPolygon)))
        return ax_Fail(acName, 15, "ax_calloc");
    int n = 0;
    for (int i = 0; i < nMeshPoint; ++i, ++n)
        if (ax_GetMeshPoint(pzMesh, i, zPoint.p + 3 * n, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_GetMeshPoint");
    FacePolyData zFace(pzFace);
    for (int i = 0; i < nPolygon; ++i) {
        double adCentre[3], adUv[3];
        if (st_GetCenterOfPoly(pzMesh, i, adCentre, adUv) != 0)
            return ax_Fail(acName, 42, "st_GetCenterOfPoly");
        int iAnswer = AX_UV_OUT_OF_FACE;
        if (ax_CheckUvIsInFace(&zFace, adUv, &iAnswer, nullptr) != 0)
            return ax_Fail(acName, 43, "ax_CheckUvIsInFace");
        // Answers from AX_UV_ON_FACE_LOOP upwards count as in the face, so a centre lying on a
        // loop is kept. A skipped polygon does not advance n, and the next centre takes its slot.
        if (iAnswer < AX_UV_ON_FACE_LOOP)
            continue;
        // The surface is evaluated at the centre's parameters because the centroid of a flat
        // polygon lies off a curved surface and would add the mesh's own error to the measured
        // deviation.
        if (nfSfVect(pzSurface, adUv[0], adUv[1], 0, zPoint.p + 3 * n, nullptr, nullptr) != 0)
            return ax_Fail(acName, 44, "nfSfVect");
        ++n;
    }
    *pnPoint = n;
    *padPoint = zPoint.p;
    // The caller owns the block now; without this the holder's destructor would free it on return.
    zPoint.p = nullptr;
    return 0;
}

// The largest distance of the points from the trimmed surface, -1 for none.
int st_GetDistToNewSurface(const double adTol[3], AX_ELEMENT* pzTSur, int nPoint, const double* adPoint,
                           double* pdMaxDistance)
{
    // The maximum starts at -1, so an empty point list can be told from points that lie exactly on
    // the surface, which give 0.
    static const char* const acName = "st_GetDistToNewSurface";
    *pdMaxDistance = -1.0;
    for (int i = 0; i < nPoint; ++i) {
        double d = 0;
        if (ax_CheckDistFromPointToSurface(adTol, adPoint + 3 * i, pzTSur, &d, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_CheckDistFromPointToSurface");
        *pdMaxDistance = std::max(*pdMaxDistance, d);
    }
    return 0;
}

// Meshes made on the surface that was just replaced no longer fit it.
void st_DropMeshes(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur)
{
    // A mesh that cannot be removed is only warned about, and the replacement or the putting back
    // goes on.
    if (ax_RemoveFaceMesh(pzFace) != 0)
        ax_Warn(REPLACE_NAME, 0, "ax_RemoveFaceMesh");
    if (ax_RemoveTSurMesh(pzTSur) != 0)
        ax_Warn(REPLACE_NAME, 0, "ax_RemoveTSurMesh");
}

// The old geometry back on the face's surface, with UV curves on it and
// the loops turned back as the old surface needs them.
void st_PutBack(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, AX_ELEMENT* pzSurface,
                const NF_SURFACE* pzOld)
{
    // When the geometry cannot be put back the remaining steps are skipped, since they would
    // rebuild the face's data on the wrong surface.
    if (ax_ReplaceSurfaceGeometry2(pzSurface, pzOld, AX_UV_MODE_RESET) != 0) {
        ax_Warn(REPLACE_NAME, 0, "ax_ReplaceSurfaceGeometry2");
        return;
    }
    st_DropMeshes(pzFace, pzTSur);
    // Loop directions are adjusted only once the UV curves exist on the restored surface. A
    // failure here is a warning, because the caller already has its own result to return.
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        ax_Warn(REPLACE_NAME, 0, "ax_CreateUVCurveOnFace");
    else if (ax_AdjustLoopDirection(pzFace, AX_LOOPDIR_FLIP_TFACE, nullptr) != 0)
        ax_Warn(REPLACE_NAME, 0, "ax_AdjustLoopDirection");
}

// Unit normal du x dv at (u, v); false where it vanishes.
bool st_Normal(const NF_SURFACE* pzSurface, double u, double v, double adN[3])
{
    double S[3], Su[3], Sv[3];
    if (nfSfVect(pzSurface, u, v, 3, S, Su, Sv) != 0)
        return false;
    const double n[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2], Su[0] * Sv[1] - Su[1] * Sv[0]};
    const double d = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Written as a negation so that a NaN length is refused as well as a zero one, before the
    // division below.
    if (!(d > 0.0))
        return false;
    for (int k = 0; k < 3; ++k)
        adN[k] = n[k] / d;
    return true;
}

// The new surface turned to face the way the old one faces at a point well
// inside the face, so that the face keeps its side and its loops their
// sense. A surface whose side cannot be told is left as it is.
void st_OrientLikeFace(AX_ELEMENT* pzFace, grh::SurfaceHolder* pzNew)
{
    static const char* const acName = "st_OrientLikeFace";
    NF_SURFACE* pzOld = nullptr;
    double adP[3], adUv[2], adOld[3], adNew[3], u = 0, v = 0, u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    int nGot = 0, iStatus = 0;
    // The chain stops at the first step that fails. It takes one sample point in the face and the
    // old normal at its parameters, looks up the same space point on the new surface from the
    // middle of that surface's parameter range, and takes the new normal at the parameters found.
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr ||
        ax_GenerateSamplingPointsOnFace2(pzFace, 1, adP, adUv, &nGot) != 0 || nGot != 1 ||
        !st_Normal(pzOld, adUv[0], adUv[1], adOld) ||
        gm_GetSurfParamRange(pzNew->p, &u0, &u1, &v0, &v1) != 0 ||
        gm_SfPrp1(pzNew->p, adP, 0.5 * (u0 + u1), 0.5 * (v0 + v1), nullptr, &u, &v, nullptr, &iStatus) != 0 ||
        !st_Normal(pzNew->p, u, v, adNew)) {
        ax_Warn(acName, 0, "the side of the surface");
        return;
    }
    // A positive product means both normals point to the same side, and 0 is accepted as well. Old
    // (0, 0, 1) against new (0, 0, -1) gives -1, and the surface is turned.
    if (adOld[0] * adNew[0] + adOld[1] * adNew[1] + adOld[2] * adNew[2] >= 0.0)
        return;
    grh::SurfaceHolder zTurned;
    // Reversing u negates the u derivative and with it du x dv, while the shape stays the same.
    if (gm_TurnNbf(GM_TURN_REVERSE_U, pzNew->p, &zTurned.p) != 0) {
        ax_Warn(acName, 0, "gm_TurnNbf");
        return;
    }
    // After the swap zTurned holds the unturned surface and frees it on return.
    std::swap(pzNew->p, zTurned.p);
}

// One complete run. *pbTooFar and *pbReplaced are only ever set to 1 here, so the caller must
// clear them first. A result of 0 does not by itself mean that the face was replaced: a vanished
// face and a surface that strayed too far also give 0.
int st_ReplaceSurfaceWithApxRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, double dMoveLimit,
                                 int* pbTooFar, int* pbReplaced)
{
    static const char* const acName = REPLACE_NAME;
    vuq::KevAutoRestoreTolerance zTolerance(true);
    // The fitting works with the thread's tolerances: this call's, for the
    // call only.
    const grh::SavedTolerances zThreadTolerances;
    if (grh::SetTolerances(adTol) != 0)
        ax_Warn(acName, 0, "nfSetTol");
    // Taken at the start, because the messages need it and because the face is looked up by it
    // once the replacement may have removed the element.
    int32_t iId = -1;
    ax_getidx(pzFace, &iId);
    char acText[200];

    // Filled step by step further down. Fail captures it by reference and so sees how far the run
    // has come.
    struct {
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzSurface = nullptr;
        NF_SURFACE* pzOld = nullptr;
        bool bReplaced = false;
    } zState;
    // Owns the copy of the old geometry until the run ends, which keeps it available to every
    // later call of Fail.
    grh::SurfaceHolder zOld;
    // Every failure: its record, the message, and the old geometry back
    // once it had been replaced.
    auto Fail = [&](int iCode, const char* acCallee) {
        ax_ErrorPush(acName, iCode, acCallee, __FILE__, __LINE__);
        std::snprintf(acText, sizeof acText, "(%s) face id = %" PRId32 " : fail to replace modified surface (iRc = %d).",
                      acName, iId, iCode);
        st_Message(acText);
        // Before the replacement there is nothing to undo; afterwards the trimmed surface, its
        // surface and the copy are all known, as they are fetched before the flag is set.
        if (zState.bReplaced)
            st_PutBack(adTol, pzFace, zState.pzTSur, zState.pzSurface, zOld.p);
        return iCode;
    };

    // Model tolerance 0 serves three times: in the self-intersection tests, as the fitting
    // tolerance of the second approximation, and as the smallest deviation that gets marked.
    double t0 = 0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return Fail(1, "ax_GetTolByIndex");
    // The geometry is later exchanged inside the surface element, so another face using the same
    // element would change along with this one.
    if (ax_UnshareBaseSurface(pzFace, nullptr) != 0)
        return Fail(11, "ax_UnshareBaseSurface");
    std::snprintf(acText, sizeof acText, "(%s) Face [%" PRId32 "] calculating approximate rectangular surface ...",
                  acName, iId);
    st_Message(acText);

    grh::SurfaceHolder zS;
    int iKind1 = 0;
    // A negative result goes back to the caller unchanged, without the failure message; a positive
    // one becomes 12. Nothing has been replaced yet in either case.
    if (const int iRc = ax_CalcApxRectSurfaceOfFace2(adTol, pzFace, iMode, 0, 0, -1, -1, &zS.p, &iKind1)) {
        if (iRc < 0)
            return iRc;
        return Fail(12, "ax_CalcApxRectSurfaceOfFace2");
    }
    int bSelfInt = 0;
    if (gm_CheckSelfIntSurf2(adTol, t0, zS.p, &bSelfInt, nullptr) != 0)
        return Fail(21, "gm_CheckSelfIntSurf2");
    if (bSelfInt != 0) {
        grh::SurfaceHolder zS2;
        int iKind2 = 0, iRc2 = 0;
        {
            // The fitting tolerance down to model tolerance 0 for this
            // approximation only.
            vuq::KevAutoRestoreTolerance zFitting(true);
            double adFine[3] = {adTol[0], adTol[1], adTol[2]};
            // The tolerance is set in the model and then read back into adFine, so the model and
            // the array passed to the approximation agree. The scope ends before the new surface
            // is tested, which is done with adTol again.
            if (ax_SetModelTolerance(ax_GetModel(), 2, t0) != 0 || ax_GetTol(adFine) != 0)
                iRc2 = ax_Fail(acName, 0, "ax_SetModelTolerance");
            else
                iRc2 = ax_CalcApxRectSurfaceOfFace2(adFine, pzFace, iMode, 0, 0, -1, -1, &zS2.p, &iKind2);
        }
        // A failed second approximation does not end the run; the first surface goes on to the
        // next steps.
        if (iRc2 != 0) {
            ax_Warn(acName, iRc2, "ax_CalcApxRectSurfaceOfFace2");
        } else {
            int bSelfInt2 = 0;
            if (gm_CheckSelfIntSurf2(adTol, t0, zS2.p, &bSelfInt2, nullptr) != 0)
                return Fail(22, "gm_CheckSelfIntSurf2");
            if (bSelfInt2 == 0) {
                std::swap(zS.p, zS2.p);
            } else if (iKind1 == AX_INITIAL_CYLINDER && iKind2 == AX_INITIAL_CYLINDER) {
                grh::SurfaceHolder zS3;
                if (const int iRc = ax_CalcApxRectSurfaceOfFace2(adTol, pzFace, iMode, APX_ALTERNATIVE, 0, -1, -1,
                                                                 &zS3.p, nullptr)) {
                    if (iRc < 0)
                        return iRc;
                    return Fail(23, "ax_CalcApxRectSurfaceOfFace2");
                }
                std::swap(zS.p, zS3.p);
            }
        }
    }

    // Must run while the face still carries the old surface, which gives the side to match.
    st_OrientLikeFace(pzFace, &zS);

    // Points of the old face, for the deviation of the new surface.
    int32_t iExtend = 0;
    // Measuring costs a mesh and many distance computations, so it needs a reason: bit 4 of the
    // flag (4 or 6 has it, 3 does not) or a move limit above 0.
    const bool bMeasure = (ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iExtend) == 0 &&
                           (iExtend & EXTEND_ERROR_DEVIATION) != 0) ||
                          dMoveLimit > 0.0;
    CallocArray<double> zPoint;
    int nPoint = 0;
    if (bMeasure) {
        // On failure the helper leaves the pointer null and the count 0, which leads straight into
        // the generated points below.
        if (st_GetSamplePointOnFace(adTol, pzFace, &nPoint, &zPoint.p) != 0) {
            ax_Warn(acName, 0, "st_GetSamplePointOnFace");
            nPoint = 0;
        }
        // The mesh points are replaced, not topped up: with 12 of them the 12 are dropped and 30
        // are requested.
        if (nPoint < MIN_SAMPLE_POINTS) {
            CallocArray<double> zGenerated, zUv;
            if (!zGenerated.Allocate(3 * MIN_SAMPLE_POINTS))
                return Fail(31, "ax_calloc");
            if (!zUv.Allocate(2 * MIN_SAMPLE_POINTS))
                return Fail(32, "ax_calloc");
            int nGot = 0;
            const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, MIN_SAMPLE_POINTS, zGenerated.p, zUv.p, &nGot);
            if (iRc > 0) {
                ax_Warn(acName, iRc, "ax_GenerateSamplingPointsOnFace2");
                nGot = 0;
            }
            // zGenerated takes over the old mesh points and frees them at the end of this block.
            std::swap(zPoint.p, zGenerated.p);
            // A positive result means no usable points, a negative one means only nGot of them,
            // and 0 means the full 30.
            nPoint = iRc > 0 ? 0 : iRc < 0 ? nGot : MIN_SAMPLE_POINTS;
        }
    }

    if (ax_GetFaceTSur(pzFace, &zState.pzTSur) != 0 || zState.pzTSur == nullptr)
        return Fail(41, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(zState.pzTSur, &zState.pzSurface) != 0 || zState.pzSurface == nullptr)
        return Fail(42, "ax_GetTSurSurface");
    // The copy must exist before the next call overwrites the geometry, or there would be nothing
    // to put back.
    if (ax_CopySurfGeometry(zState.pzSurface, &zOld.p) != 0 || zOld.p == nullptr)
        return Fail(43, "ax_CopySurfGeometry");
    if (ax_ReplaceSurfaceGeometry2(zState.pzSurface, zS.p, AX_UV_MODE_RESET) != 0)
        return Fail(44, "ax_ReplaceSurfaceGeometry2");
    // Set only after the replacement succeeded; from here on Fail restores the old surface.
    zState.bReplaced = true;

    // Replacing the geometry can remove the face, so pzFace may not be used again until its id is
    // found. A vanished face is no failure: the error stack is cleared and 0 is returned with
    // *pbReplaced untouched.
    AX_ELEMENT* pzFound = nullptr;
    if (ax_ckfcid(iId, &pzFound) != 0 || pzFound == nullptr) {
        erClear();
        std::snprintf(acText, sizeof acText, "(%s) face id = %" PRId32 " : remove.", acName, iId);
        st_Message(acText);
        return 0;
    }
    st_DropMeshes(pzFace, zState.pzTSur);
    std::snprintf(acText, sizeof acText, "(%s) face id = %" PRId32 " : replace modified surface.", acName, iId);
    st_Message(acText);
    // The UV curves come first, since the loop directions are judged on the new surface. Either
    // failure puts the old surface back.
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        return Fail(51, "ax_CreateUVCurveOnFace");
    if (ax_AdjustLoopDirection(pzFace, AX_LOOPDIR_FLIP_TFACE, nullptr) != 0)
        return Fail(52, "ax_AdjustLoopDirection");

    // Stays -1 when nothing was measured or the measuring failed; then neither the limit test nor
    // the marking below applies.
    double d = -1.0;
    if (bMeasure && nPoint > 0 &&
        st_GetDistToNewSurface(adTol, zState.pzTSur, nPoint, zPoint.p, &d) != 0) {
        ax_Warn(acName, 0, "st_GetDistToNewSurface");
        d = -1.0;
    }
    // With a limit of 1.0 and a deviation of 2.0 the old surface returns and the result is still
    // 0; only *pbTooFar tells the caller that a finer run may help.
    if (dMoveLimit > 0.0 && d > dMoveLimit) {
        if (pbTooFar != nullptr)
            *pbTooFar = 1;
        st_PutBack(adTol, pzFace, zState.pzTSur, zState.pzSurface, zOld.p);
        return 0;
    }
    // The mark goes on the trimmed surface and carries the deviation. A failure to mark does not
    // undo the replacement.
    if (d >= t0 && ax_MarkLargeMdfElm(zState.pzTSur, d) != 0)
        ax_Warn(acName, 0, "ax_MarkLargeMdfElm");
    if (pbReplaced != nullptr)
        *pbReplaced = 1;
    return 0;
}

} // namespace

int ax_ReplaceSurfaceWithApxRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, double dMoveLimit,
                                 int* pbReplaced)
{
    static const char* const acName = "ax_ReplaceSurfaceWithApxRect";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Cleared before the argument check, so every early way out reports the face as not
        // replaced.
        if (pbReplaced != nullptr)
            *pbReplaced = 0;
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
        int bTooFar = 0;
        int iRc = st_ReplaceSurfaceWithApxRect(adTol, pzFace, iMode, dMoveLimit, &bTooFar, pbReplaced);
        // A second run makes sense only if it fits more finely. With a limit of 1.0 a fitting
        // tolerance of 1.0 exceeds 0.6 and leads to a run at 0.6, while 0.01 is already finer and
        // the first answer stands. The second run starts from the old surface, which the first one
        // put back.
        if (iRc == 0 && bTooFar != 0 && dMoveLimit > 0.0 && adTol[2] > SECOND_RUN_SHARE * dMoveLimit) {
            const double adSecond[3] = {adTol[0], adTol[1], SECOND_RUN_SHARE * dMoveLimit};
            bTooFar = 0;
            iRc = st_ReplaceSurfaceWithApxRect(adSecond, pzFace, iMode, dMoveLimit, &bTooFar, pbReplaced);
        }
        return iRc;
    });
}
