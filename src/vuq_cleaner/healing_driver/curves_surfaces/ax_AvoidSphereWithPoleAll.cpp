/*
 * Replaces the surface under a spherical face by a sphere of the same centre and radius whose axis
 * is turned, so that the poles no longer lie on the surface patch. A face is first tested, trimmed
 * and tested again; then it is either cut into narrower pieces or given the turned sphere
 * directly. The pieces run through the same entry again. Which way is taken depends on the
 * rotation range of the sphere, on its polar range and on flags of the model. After a replacement,
 * degenerate edges and seams are cleaned up.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "gr_geometry/routines/intersection/gr_RotateLocalAxis.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_RemoveDegenEdge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/curve/gm_CalcNbcCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_trmsrf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

enum : int {
    ST_TYPE_SPHERE = 4,
    // Faces with this create status are left alone.
    ST_CREATE_STATUS_KEEP = 3,
    // The seam removal's "nothing removed" code: not a failure here.
    ST_SEAM_NOTHING = 12,
};

using V3 = std::array<double, 3>;

V3 Add(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 Scale(double s, const V3& a) { return {s * a[0], s * a[1], s * a[2]}; }
V3 Cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const V3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Frees an analytic record on every way out.
struct FormFree {
    // nfFreGeo takes the address of a void pointer, so a local copy is passed and the smart
    // pointer's own value stays out of its reach.
    void operator()(NF_SPHERE* p) const
    {
        void* q = p;
        nfFreGeo(&q);
    }
};
using SpherePtr = std::unique_ptr<NF_SPHERE, FormFree>;

struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// Filled by st_ReadSphere. o is the centre, u, v and n are the axes and r is the radius; a0 to a1
// is the range of rotation about n, counted from u towards v, and t and b bound the polar range.
// The angles are in radians.
struct SphereData {
    V3 o, u, v, n;
    double r = 0, a0 = 0, a1 = 0, t = 0, b = 0;
};

// The sphere record of the surface, the analytic form attached first.
// 0; 11 no sphere form can be attached; 12 the type is not a sphere; 13 no
// record; 14 the record cannot be read.
int st_ReadSphere(const double adTol[3], NF_SURFACE* pzSurface, SphereData* pz)
{
    if (gm_AttachAnalyticSurface(adTol, pzSurface) > 0)
        return 11;
    // A code of 0 or below from the attach call does not decide anything. What it may have left on
    // the error stack is dropped, and the type test below gives the verdict.
    erClear();
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0 || iType != ST_TYPE_SPHERE)
        return 12;
    const NF_SPHERE* pzForm = nullptr;
    if (ac_GetNbfConstSphere(pzSurface, &pzForm) != 0 || pzForm == nullptr)
        return 13;
    if (ac_GetSphereAll(pzForm, pz->o.data(), pz->u.data(), pz->v.data(), pz->n.data(), &pz->r, &pz->a0, &pz->a1,
                        &pz->b, &pz->t) != 0)
        return 14;
    return 0;
}

// Goes from the face over its trimmed surface to the geometry. The surface element is fetched only
// if ppzSurface is given. Callers use the geometry without freeing it.
int st_FaceSurface(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSurface, NF_SURFACE** ppzGeometry)
{
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return 1;
    if (ppzSurface != nullptr && (ax_GetTSurSurface(pzTSur, ppzSurface) != 0 || *ppzSurface == nullptr))
        return 1;
    if (ax_GetTSurGeometryPtr(pzTSur, ppzGeometry) != 0 || *ppzGeometry == nullptr)
        return 1;
    return 0;
}

// *pbTarget 1 for a spherical face, not kept by its create status, whose
// surface has at least one pole.
int st_IsTargetFace(const double adTol[3], AX_ELEMENT* pzFace, int* pbTarget)
{
    static const char* const acName = "st_IsTargetFace";
    *pbTarget = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (st_FaceSurface(pzFace, nullptr, &pzSurface) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    // The type is taken as recorded; no analytic form is attached here, unlike in st_ReadSphere. A
    // surface not yet recorded as a sphere is therefore no target.
    if (iType != ST_TYPE_SPHERE)
        return 0;
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceCreateStatus");
    if (iStatus == ST_CREATE_STATUS_KEEP)
        return 0;
    int iU = 0, iV = 0;
    // The pole test comes last, after the type and the create status have sorted out faces that
    // need none.
    if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, &iU, &iV))
        return st_StepFail(acName, 21, iRc, "gm_CheckNbfPole");
    *pbTarget = (iU > 0 || iV > 0) ? 1 : 0;
    return 0;
}

// *pbNear 1 when the point lies closer than dDistance to a pole of the
// face's surface.
int st_PointIsNearPole(const double adTol[3], double dDistance, const double adPoint[3], AX_ELEMENT* pzFace,
                       int* pbNear)
{
    static const char* const acName = "st_PointIsNearPole";
    if (pbNear == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNear = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (st_FaceSurface(pzFace, nullptr, &pzSurface) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iU = -1, iV = -1;
    if (ac_GetNbfPoleFlags(pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfPoleFlags");
    // A flag of -1 means that the poles have not been determined yet, so they are calculated;
    // otherwise the stored flags are used.
    if (iU == -1 || iV == -1) {
        if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, &iU, &iV))
            return st_StepFail(acName, 14, iRc, "gm_CheckNbfPole");
    }
    if (iU <= 0 && iV <= 0)
        return 0;
    int32_t nPoint = 0;
    int32_t aiFlag[4] = {0, 0, 0, 0};
    double aadPoint[4][3] = {};
    if (const int iRc = ax_GetSurfaceDegenPoints2(adTol, pzSurface, iU, iV, 0, &nPoint, aiFlag, aadPoint))
        return st_StepFail(acName, 15, iRc, "ax_GetSurfaceDegenPoints2");
    // aadPoint has room for 4 points, so the loop is bounded by that as well as by the reported
    // count.
    for (int32_t i = 0; i < nPoint && i < 4; ++i) {
        const V3 d = {adPoint[0] - aadPoint[i][0], adPoint[1] - aadPoint[i][1], adPoint[2] - aadPoint[i][2]};
        if (Length(d) < dDistance) {
            *pbNear = 1;
            break;
        }
    }
    return 0;
}

// *pbForce 1 when an edge of the face bends sharply (curvature above 10)
// near a pole.
int st_ShouldAvoidPoleForcibly(const double adTol[3], AX_ELEMENT* pzFace, int* pbForce)
{
    static const char* const acName = "st_ShouldAvoidPoleForcibly";
    *pbForce = 0;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()))
        return st_StepFail(acName, 11, iRc, "ax_CollectAllEdgeInFace");
    // One hit is enough, and the loop condition ends the search. An edge that cannot be evaluated
    // is skipped, so the answer rests on the remaining edges.
    for (int i = 0; i < nEdge && *pbForce == 0; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeom = nullptr;
        if (ax_GetEdgeCurve(zEdge[static_cast<size_t>(i)], &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr) {
            erClear();
            continue;
        }
        double dMax = 0, dParam = 0;
        if (const int iRc = gm_CalcNbcMaxCurvature(adTol, pzGeom, -1.0, &dMax, &dParam)) {
            ax_Warn(acName, iRc, "gm_CalcNbcMaxCurvature");
            continue;
        }
        // A curvature above 10 means a bending radius below 0.1 in model units: a radius of 0.08
        // gives 12.5 and goes on to the pole test. Written as a negation, the test also skips a
        // curvature that is not a number.
        if (!(dMax > 10.0))
            continue;
        double adPoint[3] = {0, 0, 0};
        // Turns the parameter of the sharpest bend into a point in space, which the distance test
        // needs.
        if (const int iRc = gm_CalcNbcCurvature(adTol, pzGeom, dParam, adPoint, nullptr, nullptr, nullptr)) {
            ax_Warn(acName, iRc, "gm_CalcNbcCurvature");
            continue;
        }
        int bNear = 0;
        // The 0.2 is an absolute distance in model units and does not scale with the radius of the
        // sphere.
        if (const int iRc = st_PointIsNearPole(adTol, 0.2, adPoint, pzFace, &bNear)) {
            ax_Warn(acName, iRc, "st_PointIsNearPole");
            continue;
        }
        if (bNear)
            *pbForce = 1;
    }
    return 0;
}

// The NURBS surface of a sphere of the same centre and radius whose poles
// lie away from the face; -1 when the face needs none.
int st_CalculateNewSphereWithoutPole(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                     NF_SURFACE** ppzNew, int* pbRetrim)
{
    static const char* const acName = "st_CalculateNewSphereWithoutPole";
    *ppzNew = nullptr;
    *pbRetrim = 0;
    SphereData z;
    if (const int iRc = st_ReadSphere(adTol, pzSurface, &z))
        return ax_Fail(acName, iRc == 11 ? 11 : 12, "sphere form");
    const double d = z.a1 - z.a0;
    // c and s give the direction of the middle of the rotation range in the plane of u and v. For
    // a range from 0 to 1.2 pi that is the angle 0.6 pi.
    const double c = std::cos(0.5 * (z.a0 + z.a1));
    const double s = std::sin(0.5 * (z.a0 + z.a1));
    NF_SPHERE* pzRaw = nullptr;
    // More than half a turn cannot be kept clear of both poles by the plain quarter turn used in
    // the other branch. Such a face keeps its surface unless a sharp edge bend near a pole forces
    // the change.
    if (d > M_PI) {
        int bForce = 0;
        if (d < 1.5 * M_PI && z.b - z.t > 0.25 * M_PI) {
            if (const int iRc = st_ShouldAvoidPoleForcibly(adTol, pzFace, &bForce)) {
                // A failed search counts as no need to force, so the face is left alone instead of
                // being reported as an error.
                ax_Warn(acName, iRc, "st_ShouldAvoidPoleForcibly");
                bForce = 0;
            }
        }
        if (!bForce)
            return -1;
        // The sign turns g to the middle of the part that is not covered: for a range from 0 to
        // 1.2 pi it points to 1.6 pi, halfway between 1.2 pi and 2 pi.
        V3 g = Scale(-1.0, Add(Scale(c, z.u), Scale(s, z.v)));
        const double dLen = Length(g);
        // With orthogonal unit axes the length is 1, so this catches a damaged sphere record
        // before the division.
        if (!(dLen > adTol[1]))
            return ax_Fail(acName, 15, "Invalid definition of sphere");
        g = Scale(1.0 / dLen, g);
        const V3 w = Cross(z.n, g);
        V3 N{}, U{};
        // Tips the axis n by 22.5 degrees towards g about w. U is g turned by the same angle, so
        // U, w and N stay a right-handed frame.
        if (gr_RotateLocalAxis(M_PI / 8.0, z.n.data(), g.data(), w.data(), N.data(), U.data()) != 0)
            return ax_Fail(acName, 16, "gr_RotateLocalAxis");
        // A full turn about the tipped axis, but with the polar range cut at 0.05 pi and 0.95 pi:
        // a cap of 9 degrees is left out around each new pole, which keeps both off the surface.
        if (ac_CreateSphere(z.o.data(), U.data(), w.data(), N.data(), z.r, 0.0, 2.0 * M_PI, 0.05 * M_PI,
                            0.95 * M_PI, &pzRaw) != 0)
            return ax_Fail(acName, 17, "ac_CreateSphere");
        *pbRetrim = 1;
    } else {
        // Here g points to the middle of the covered range, not away from it as in the other
        // branch.
        V3 g = Add(Scale(c, z.u), Scale(s, z.v));
        const double dLen = Length(g);
        if (!(dLen > adTol[1]))
            return ax_Fail(acName, 21, "Invalid definition of sphere");
        g = Scale(1.0 / dLen, g);
        // The new axis w lies in the old equator plane, a quarter turn away from the middle of the
        // face, so the old poles become ordinary points of the new equator.
        const V3 w = Cross(g, z.n);
        // g turned by -pi/2 about w is -n; its partner w x (-n) is g.
        V3 U{}, V{};
        if (gr_RotateLocalAxis(-0.5 * M_PI, g.data(), z.n.data(), w.data(), U.data(), V.data()) != 0)
            return ax_Fail(acName, 22, "gr_RotateLocalAxis");
        // The half turn runs from -n over g to n, and the polar range is as wide as the old
        // rotation range, centred on the new equator. For d = 0.6 pi it runs from 0.2 pi to 0.8 pi
        // and still covers the old patch. For d = pi it reaches both new poles, which the caller's
        // pole check then detects.
        if (ac_CreateSphere(z.o.data(), U.data(), V.data(), w.data(), z.r, 0.0, M_PI, 0.5 * (M_PI - d),
                            0.5 * (M_PI + d), &pzRaw) != 0)
            return ax_Fail(acName, 23, "ac_CreateSphere");
    }
    // Takes ownership before the checks below, so the early returns free the analytic record.
    SpherePtr zForm(pzRaw);
    if (pzSurface->rotprm < 0)
        return ax_Fail(acName, 31, "rotation parameter");
    if (pzSurface->nrmdir < 0)
        return ax_Fail(acName, 32, "normal direction");
    // The rotation parameter and normal direction of the old surface are passed on, so the new one
    // is built with the same settings; negative values were refused above.
    if (const int iRc = gm_CnvSphereToNURB(pzSurface->rotprm, pzSurface->nrmdir, zForm.get(), ppzNew)) {
        *ppzNew = nullptr;
        return st_StepFail(acName, 33, iRc, "gm_CnvSphereToNURB");
    }
    return 0;
}

int st_ReplaceUnderlyingSurfaceWithSphereWithoutPole(const double adTol[3], AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ReplaceUnderlyingSurfaceWithSphereWithoutPole";
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurfElm = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElm) != 0 || pzSurfElm == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurSurface");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
    NF_SURFACE* pzRaw = nullptr;
    int bRetrim = 0;
    const int iRc = st_CalculateNewSphereWithoutPole(adTol, pzFace, pzSurface, &pzRaw, &bRetrim);
    // The holder takes the surface before the return code is looked at, so that it is freed on
    // each way out.
    SurfacePtr zNew(pzRaw);
    // -1 means that the face keeps its surface on purpose. It is passed up as it is, so that the
    // caller can tell it from an error.
    if (iRc < 0)
        return -1;
    if (iRc > 0)
        return st_StepFail(acName, 14, iRc, "st_CalculateNewSphereWithoutPole");
    int iU = 0, iV = 0;
    if (const int iPole = gm_CheckNbfPole(adTol, zNew.get(), &iU, &iV))
        return st_StepFail(acName, 21, iPole, "gm_CheckNbfPole");
    if (iU > 0 || iV > 0)
        return 0;  // the new form would bring its own pole: keep the old one
    if (const int iRep = ax_ReplaceSurfaceGeometry(pzSurfElm, zNew.get()))
        return st_StepFail(acName, 22, iRep, "ax_ReplaceSurfaceGeometry");
    // Set only for the tipped sphere, whose patch is a nearly complete sphere and so much larger
    // than the face. The trim status is reset first, then the surface is trimmed to the face. A
    // failure is logged, and the new surface stays.
    if (bRetrim) {
        int iTrim = ax_SetFaceTrimStatus(pzFace, 0);
        if (iTrim == 0)
            iTrim = ax_trmsrf(pzFace);
        if (iTrim != 0)
            ax_Warn(acName, iTrim, "ax_trmsrf");
    }
    return 0;
}

// Degenerate edges and seams the new surface no longer has.
int st_CleanTopology(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CleanTopology";
    if (const int iRc = ax_RemoveDegenEdgeInFace(pzFace))
        return st_StepFail(acName, 11, iRc, "ax_RemoveDegenEdgeInFace");
    AX_ELEMENT* pz = pzFace;
    const int iRc = ax_RemoveSeamCurveInFace(0, &pz);
    // Finding no seam is a normal outcome and leaves just the error stack to clear. Other failures
    // are logged, so only the removal of degenerate edges can make this function fail.
    if (iRc == ST_SEAM_NOTHING)
        erClear();
    else if (iRc != 0)
        ax_Warn(acName, iRc, "ax_RemoveSeamCurveInFace");
    return 0;
}

int st_DivideFaceAndRecalculateSphere(AX_ELEMENT* pzFace, int nDivision, int bLookAtPoles, int iRotation)
{
    static const char* const acName = "st_DivideFaceAndRecalculateSphere";
    // st_IsFace2BeDivided asks for 2 cuts at most, so a larger number points to a mistake in the
    // caller.
    if (nDivision >= 3)
        return ax_Fail(acName, 1, "internal inconsistency");
    int bForbid = 0;
    if (ax_FaceIsForbidChange(pzFace, &bForbid) != 0)
        return ax_Fail(acName, 2, "ax_FaceIsForbidChange");
    if (bForbid)
        return AX_RC_FORBID_CHANGE;
    NF_SURFACE* pzSurface = nullptr;
    if (st_FaceSurface(pzFace, nullptr, &pzSurface) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    double adRange[4] = {0, 0, 0, 0};
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]))
        return st_StepFail(acName, 12, iRc, "gm_GetSurfParamRange");
    // iRotation names the parameter direction that runs around the axis: 0 takes the u range,
    // another value the v range. The cuts then run from pole to pole.
    const double dMin = iRotation == 0 ? adRange[0] : adRange[2];
    const double dMax = iRotation == 0 ? adRange[1] : adRange[3];
    std::vector<double> vdParam;
    // The cuts are evenly spaced inside the range and leave out its ends: 2 cuts of the range 0 to
    // 1 lie at 1/3 and 2/3 and give three equal parts.
    for (int i = 0; i < nDivision; ++i)
        vdParam.push_back(dMin + (i + 1) * (dMax - dMin) / (nDivision + 1));
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    const int nU = iRotation == 0 ? nDivision : 0;
    const int nV = iRotation == 0 ? 0 : nDivision;
    // The same array is passed for both directions; the one that is not cut has a count of 0.
    if (const int iRc = ax_BreakFace2(pzFace, nU, vdParam.data(), nV, vdParam.data(), &nFace, zFace.Out()))
        return st_StepFail(acName, 13, iRc, "ax_BreakFace2");
    // The pieces by id: a piece's treatment may replace another's elements.
    std::vector<int32_t> viId;
    for (int i = 0; i < nFace; ++i) {
        int32_t iId = 0;
        if (zFace[static_cast<size_t>(i)] != nullptr && ax_getidx(zFace[static_cast<size_t>(i)], &iId) == 0)
            viId.push_back(iId);
    }
    // From here on the pieces are found through their ids alone, so the pointer list is dropped
    // before the model changes again.
    zFace.Reset();
    int iResult = 0;
    for (int32_t iId : viId) {
        AX_ELEMENT* pzPiece = nullptr;
        // An id that no longer leads to an element is passed over without an error.
        if (ax_cmoxid(iId, &pzPiece) != 0 || pzPiece == nullptr) {
            erClear();
            continue;
        }
        double adTol[3] = {0, 0, 0};
        int nPiece = 0, iRot = -1;
        int iRc = ax_GetTol(adTol);
        // Tests the piece in its new size: a full turn cut twice leaves ranges of 120 degrees,
        // which normally need no further cut.
        if (iRc == 0)
            iRc = st_IsFace2BeDivided(adTol, pzPiece, bLookAtPoles, &nPiece, &iRot);
        if (iRc != 0) {
            ax_Warn(acName, iRc, "st_IsFace2BeDivided");
            // The failure is remembered and returned at the end, while the remaining pieces still
            // get their treatment.
            iResult = 22;
            continue;
        }
        // Only a piece that needs no further cut goes back to ax_AvoidSphereWithPoleInFace. One
        // that still asks for a cut stays as it is, which limits the mutual recursion between the
        // two functions.
        if (nPiece < 1) {
            if (const int iAvoid = ax_AvoidSphereWithPoleInFace(pzPiece))
                ax_Warn(acName, iAvoid, "ax_AvoidSphereWithPoleInFace");
        }
    }
    return iResult;
}

} // namespace

// Tells how many cuts the rotation range needs before the sphere can be turned, 0 to 2, and in
// which parameter direction. Without an early return, *piRotation is set even when the count is 0.
// With bLookAtPoles the count can be taken back to 0 for a face that stays close to an old pole.
int st_IsFace2BeDivided(const double adTol[3], AX_ELEMENT* pzFace, int bLookAtPoles, int* pnDivision,
                        int* piRotation)
{
    static const char* const acName = "st_IsFace2BeDivided";
    if (adTol == nullptr || pzFace == nullptr || pnDivision == nullptr || piRotation == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    *pnDivision = 0;
    *piRotation = -1;
    NF_SURFACE* pzSurface = nullptr;
    if (st_FaceSurface(pzFace, nullptr, &pzSurface) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    SphereData z;
    if (const int iRc = st_ReadSphere(adTol, pzSurface, &z))
        return ax_Fail(acName, iRc, "sphere form");
    const double d = z.a1 - z.a0;
    // Below a quarter turn the face is narrow enough, and the outputs stay at 0 and -1.
    if (d < 0.5 * M_PI)
        return 0;
    if (pzSurface->rotprm < 0)
        return ax_Fail(acName, 15, "rotation parameter");
    *piRotation = pzSurface->rotprm;
    double dTol0 = 0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 21, iRc, "ax_GetTolByIndex");
    int n = 0;
    // The new poles lie 90 degrees to either side of the middle of the range, so (pi - d) * r is
    // the arc left between the face and both of them together. If that is shorter than the
    // tolerance, one cut is made. From 135 degrees on a cut is asked for in any case, and above
    // 270 degrees there are two.
    if (d < 0.75 * M_PI)
        n = dTol0 > (M_PI - d) * z.r ? 1 : 0;
    else
        n = d > 1.5 * M_PI ? 2 : 1;
    *pnDivision = n;
    if (!bLookAtPoles)
        return 0;
    // The polar range, folded onto the half nearer the pole it covers; a
    // range across the equator keeps the count.
    double t = z.t, b = z.b;
    const double h = 0.5 * M_PI;
    if (t <= h && b <= h) {
    } else if (t >= h && b >= h) {
        // Mirrors a range of the far half: 120 and 150 degrees become 60 and 30, so the code below
        // deals with one pole only.
        t = M_PI - t;
        b = M_PI - b;
    } else {
        return 0;
    }
    // The bound farther from the old pole, and so nearer to the equator, on which the new poles
    // will lie.
    const double m = std::max(t, b);
    // A face within 45 degrees of the old pole stays at least as far from the equator, so the
    // turned axis cannot hit it and no cut is needed.
    if (m < 0.25 * M_PI)
        *pnDivision = 0;
    else if (m < 0.375 * M_PI) {
        // Up to 67.5 degrees the arc from the face to the equator decides. With r = 10 and m = 60
        // degrees it is about 5.24, and a smaller tolerance cancels the cuts.
        if (dTol0 < (h - m) * z.r)
            *pnDivision = 0;
    }
    return 0;
}

int ax_RotateSpherePole2SafeLocation(const double adTol[3], AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RotateSpherePole2SafeLocation";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // If the model flag is set, the polar range is ignored and the number of cuts follows from
        // the rotation range alone.
        const int bLookAtPoles = ax_GetFlagToConvertFromProeToProe(ax_GetModel()) == 0 ? 1 : 0;
        NF_SURFACE* pzSurface = nullptr;
        if (st_FaceSurface(pzFace, nullptr, &pzSurface) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfType");
        if (iType != ST_TYPE_SPHERE)
            return 0;
        int n = 0, r = -1;
        if (const int iRc = st_IsFace2BeDivided(adTol, pzFace, bLookAtPoles, &n, &r))
            return st_StepFail(acName, 21, iRc, "st_IsFace2BeDivided");
        // Cutting needs both a count and the model's permission. Without the permission even a
        // wide face goes on to the replacement below, uncut.
        if (n > 0 && ax_GetFlagToBreakFaceInAvoidingSpherePole(ax_GetModel()) != 0) {
            const int iRc = st_DivideFaceAndRecalculateSphere(pzFace, n, bLookAtPoles, r);
            if (iRc > 0)
                return st_StepFail(acName, 22, iRc, "st_DivideFaceAndRecalculateSphere");
            // The pieces have had their own replacement and cleaning by now, so the steps below
            // must not run on the old face pointer.
            return 0;
        }
        const int iRc = st_ReplaceUnderlyingSurfaceWithSphereWithoutPole(adTol, pzFace);
        // A face that keeps its surface is a success. Its topology has not changed either, so the
        // cleaning is skipped.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0)
            return st_StepFail(acName, 23, iRc, "st_ReplaceUnderlyingSurfaceWithSphereWithoutPole");
        // Must follow the replacement: edges that were degenerate at an old pole, and the old
        // seam, lose their meaning only with the new surface.
        if (const int iClean = st_CleanTopology(pzFace))
            return st_StepFail(acName, 24, iClean, "st_CleanTopology");
        return 0;
    });
}

// Entry for a single face, used by the body walk and for the pieces of a divided face. Faces that
// are no target return 0 untouched.
int ax_AvoidSphereWithPoleInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_AvoidSphereWithPoleInFace";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 5, iRc, "ax_GetTol");
        int bTarget = 0;
        if (const int iRc = st_IsTargetFace(adTol, pzFace, &bTarget))
            return st_StepFail(acName, 11, iRc, "st_IsTargetFace");
        if (!bTarget)
            return 0;
        // Trimming can shrink the surface to the part the face uses. A failure is only logged,
        // since the second test works on whatever surface is there.
        if (const int iRc = ax_trmsrf(pzFace))
            ax_Warn(acName, iRc, "ax_trmsrf");
        // If trimming has already cut the pole off, the face needs no new sphere and the work ends
        // here.
        if (const int iRc = st_IsTargetFace(adTol, pzFace, &bTarget))
            return st_StepFail(acName, 13, iRc, "st_IsTargetFace");
        if (!bTarget)
            return 0;
        if (const int iRc = ax_RotateSpherePole2SafeLocation(adTol, pzFace))
            return st_StepFail(acName, 14, iRc, "ax_RotateSpherePole2SafeLocation");
        return 0;
    });
}

namespace {

// Gives the walk a callback with file scope that forwards to the public function; the body
// callback below does the same for the walk over the model.
int st_AvoidSphereWithPoleVisit(AX_ELEMENT* pzFace) { return ax_AvoidSphereWithPoleInFace(pzFace); }

int st_AvoidSphereWithPoleOfBody(AX_ELEMENT* pzBody) { return ax_AvoidSphereWithPoleInBody(pzBody); }

} // namespace

int ax_AvoidSphereWithPoleInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AvoidSphereWithPoleInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Visits the faces one by one with the face entry above, which may replace or divide the face
    // it is given while the walk is running.
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_AvoidSphereWithPoleVisit, AX_WALK_GO_ON, 0, 100);
}

int ax_AvoidSphereWithPoleAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_AvoidSphereWithPoleOfBody, AX_WALK_GO_ON);
}
