/*
 * Turns the sphere under a face about its centre when one of its poles lies close to a vertex of
 * the outer loop without meeting it. One SpherePoleRecord gathers the poles, the nearest vertices
 * and a class for each pole; the class decides whether and by which pole to turn. The new sphere
 * is built apart from the model and, if both poles are in use, tested against the loop before it
 * replaces the old geometry. The uv curves are recomputed last, since they depend on the new
 * parameters. Faces that do not qualify are left alone with return code 0.
 */
#include "vuq_heal/primitives/extension_pole/hl_AdjustSpherePoleToVertex.h"
#include "vuq_heal/primitives/extension_pole/st_RecomputeTSurFaceUvc.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/analytic/gm_RotateLocalAxis.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const NAME = "hl_AdjustSpherePoleToVertex";
constexpr int CREATE_STATUS_LEFT_ALONE = 3;
constexpr int SURFACE_SPHERE = 4;
constexpr double PI = 3.14159265358979323846;
enum PoleClass : int { POLE_UNSET = 0, POLE_AT_VERTEX = 1, POLE_NEAR_VERTEX = 2, POLE_NO_VERTEX = 3 };

// In all arrays index 0 is the pole along the normal axis and index 1 the opposite one.
struct SpherePoleRecord {
    double adTol[3] = {0, 0, 0};
    double dTol0 = 0.0;
    // The larger of two model tolerances. If it equals dTol0, no distance can be near without
    // being at the vertex, and no sphere is turned.
    double dSearch = 0.0;
    bool abUsed[2] = {false, false};
    double aadPole[2][3] = {{0, 0, 0}, {0, 0, 0}};
    int aiClass[2] = {POLE_UNSET, POLE_UNSET};
    double adNearest[2] = {0, 0};
    // Meaningful once adNearest for the same pole is finite, because the two are written together.
    double aadNearest[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The result must not share storage with an input, since the components are written while the
// inputs are still being read.
void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// An analytic form freed on every way out.
struct SphereHolder {
    NF_SPHERE* p = nullptr;
    SphereHolder() = default;
    // Two holders with the same pointer would free the form twice, so copying is ruled out.
    SphereHolder(const SphereHolder&) = delete;
    SphereHolder& operator=(const SphereHolder&) = delete;
    ~SphereHolder()
    {
        void* pv = p;
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    SurfaceHolder() = default;
    SurfaceHolder(const SurfaceHolder&) = delete;
    SurfaceHolder& operator=(const SurfaceHolder&) = delete;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// The sphere's form record, attached first when the surface has none.
int st_SphereForm(const double adTol[3], NF_SURFACE* pzSurface, NF_SPHERE** ppzForm)
{
    *ppzForm = nullptr;
    // The form returned stays with the surface and callers do not free it. Attaching adds a record
    // to the surface itself, after which the query is repeated. Return codes 1 and 2 tell a failed
    // attachment from a form that is still absent.
    if (ac_GetNbfSphere(pzSurface, ppzForm) != 0 || *ppzForm == nullptr) {
        if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
            return 1;
        if (ac_GetNbfSphere(pzSurface, ppzForm) != 0 || *ppzForm == nullptr)
            return 2;
    }
    return 0;
}

// Which of the sphere's two poles carry a degenerate point of the surface.
int st_GetSpherePoleData(const double adTol[3], NF_SURFACE* pzSurface, int* pbTarget, SpherePoleRecord* pzRec)
{
    static const char* const acName = "st_GetSpherePoleData";
    if (pbTarget == nullptr || pzRec == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbTarget = 0;
    // Reset first because the caller may pass a copy of an earlier record, and each way out before
    // the comparison must leave both poles unused.
    pzRec->abUsed[0] = pzRec->abUsed[1] = false;
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfType");
    if (iType != SURFACE_SPHERE)
        return 0;
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 21, "gm_CheckNbfPole");
    // A sphere patch without poles is sorted out before the form is asked for, so nothing gets
    // attached to it.
    if (iUPole == 0 && iVPole == 0)
        return 0;
    NF_SPHERE* pzForm = nullptr;
    if (const int iRc = st_SphereForm(adTol, pzSurface, &pzForm))
        return ax_Fail(acName, 30 + iRc, iRc == 1 ? "gm_AttachAnalyticSurface" : "ac_GetNbfSphere");
    double o[3], u[3], v[3], n[3], r = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (ac_GetSphereAll(pzForm, o, u, v, n, &r, &dBgn, &dEnd, &dBot, &dTop) != 0)
        return ax_Fail(acName, 33, "ac_GetSphereAll");
    for (int k = 0; k < 3; ++k) {
        // For centre (0,0,0), normal (0,0,1) and radius 5 the poles are (0,0,5) and (0,0,-5). Both
        // are computed even if the patch reaches just one of them; the comparison below finds out
        // which are used.
        pzRec->aadPole[0][k] = o[k] + n[k] * r;
        pzRec->aadPole[1][k] = o[k] - n[k] * r;
    }
    AX_DEGEN_INFO zInfo{};
    if (ax_GetNbfDegenInfo(adTol, pzSurface, &zInfo) != 0)
        return ax_Fail(acName, 34, "ax_GetNbfDegenInfo");
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < zInfo.nPole && i < 4; ++i)
            if (st_Dist(pzRec->aadPole[p], zInfo.adPole[i]) < 2.0 * adTol[2])
                pzRec->abUsed[p] = true;
    *pbTarget = pzRec->abUsed[0] || pzRec->abUsed[1] ? 1 : 0;
    return 0;
}

// Looks at the face's creation status first, then leaves the verdict and the pole data to
// st_GetSpherePoleData. Not being a target is no error: it returns 0 with the target flag at 0.
int st_IsTargetFace(const double adTol[3], AX_ELEMENT* pzFace, int* pbTarget, SpherePoleRecord* pzRec)
{
    static const char* const acName = "st_IsTargetFace";
    if (pbTarget == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbTarget = 0;
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(acName, 14, "ax_GetFaceCreateStatus");
    if (iStatus == CREATE_STATUS_LEFT_ALONE)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    if (st_GetSpherePoleData(adTol, pzSurface, pbTarget, pzRec) != 0)
        return ax_Fail(acName, 21, "st_GetSpherePoleData");
    return 0;
}

// Called for each uv curve of the outer loop; it takes one vertex from the curve and keeps the
// smallest distance per used pole in the record.
int st_VisitVertexNearPole(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_SearchVertexNearPole";
    SpherePoleRecord& z = *reinterpret_cast<SpherePoleRecord*>(lData);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    // A curve collapsed to a point is left out, so the vertices compared come from the loop's
    // proper curves.
    if (bDegen)
        return 0;
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0 ||
        pzVertex == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcInfoInLoop");
    double p[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, p) != 0)
        return ax_Fail(acName, 13, "ax_GetVertexGeometry");
    for (int k = 0; k < 2; ++k) {
        if (!z.abUsed[k])
            continue;
        const double d = st_Dist(p, z.aadPole[k]);
        // The strict comparison keeps the first vertex found when two are equally far away.
        if (d < z.adNearest[k]) {
            z.adNearest[k] = d;
            std::copy(p, p + 3, z.aadNearest[k]);
        }
    }
    return 0;
}

// The nearest outer-loop vertex of every used pole and the pole's class.
int st_SearchVertexNearPole(AX_ELEMENT* pzFace, SpherePoleRecord* pzRec)
{
    static const char* const acName = "st_SearchVertexNearPole";
    if (pzRec == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int k = 0; k < 2; ++k) {
        pzRec->aiClass[k] = POLE_UNSET;
        // Infinity lets the first vertex win. If no vertex is visited, it also fails both
        // comparisons below and gives POLE_NO_VERTEX.
        pzRec->adNearest[k] = std::numeric_limits<double>::infinity();
    }
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_VisitVertexNearPole, 0, reinterpret_cast<int64_t>(pzRec)) !=
        0)
        return ax_Fail(acName, 12, "ax_DoForAllWithData");
    for (int k = 0; k < 2; ++k) {
        if (!pzRec->abUsed[k])
            continue;
        const double d = pzRec->adNearest[k];
        // The at-vertex test must come first, because such a distance is usually below the search
        // distance too and would otherwise cause a needless turn.
        pzRec->aiClass[k] = d <= pzRec->dTol0 ? POLE_AT_VERTEX : d < pzRec->dSearch ? POLE_NEAR_VERTEX : POLE_NO_VERTEX;
    }
    return 0;
}

// The sphere turned about its centre so that the pole (0 the one along
// the normal axis, 1 the opposite one) points at the target.
int st_CalculateNewSphere(const double adTol[3], NF_SURFACE* pzSurface, int iPole, const double adTarget[3],
                          NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_CalculateNewSphere";
    *ppzNew = nullptr;
    NF_SPHERE* pzForm = nullptr;
    if (st_SphereForm(adTol, pzSurface, &pzForm) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfSphere");
    double o[3], u[3], v[3], n[3], r = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (ac_GetSphereAll(pzForm, o, u, v, n, &r, &dBgn, &dEnd, &dBot, &dTop) != 0)
        return ax_Fail(acName, 12, "ac_GetSphereAll");
    // The target sets a direction, not a radius: the new pole lies on the ray from the centre to
    // the vertex, at the old radius. A vertex at the centre gives no direction and fails.
    double d[3] = {adTarget[0] - o[0], adTarget[1] - o[1], adTarget[2] - o[2]}, a[3];
    if (hxVecUnt(adTol[1], d, a) != 0)
        return ax_Fail(acName, 21, "Invalid definition of sphere");
    // From here on the vector is the new normal axis. For pole 1 it must point away from the
    // target, so that the opposite pole points at it.
    if (iPole == 1)
        for (double& x : a)
            x = -x;
    double c[3], axis[3];
    st_Cross(n, a, c);
    // The cross product of two unit vectors is as long as the sine of their angle. Near zero there
    // is no definite axis to turn about, so the function gives up.
    if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) < adTol[1] || hxVecUnt(adTol[1], c, axis) != 0)
        return ax_Fail(acName, 21, "Invalid definition of sphere");
    double ref[3], dAngle = 0.0;
    // Perpendicular to the old normal and on the side of the new one, which makes the angle
    // positive. With the old normal (0,0,1) and the new one (0.1,0,0.995) the axis is (0,1,0),
    // this vector is (1,0,0) and the angle about 0.1.
    st_Cross(axis, n, ref);
    if (hxVecRad2(adTol[1], a, n, ref, &dAngle) != 0)
        return ax_Fail(acName, 21, "hxVecRad2");
    double u1[3], v1[3], u2[3], v2[3];
    if (ax_RotateVec(adTol[1], u, axis, dAngle, u1) != 0)
        return ax_Fail(acName, 22, "ax_RotateVec");
    if (ax_RotateVec(adTol[1], v, axis, dAngle, v1) != 0)
        return ax_Fail(acName, 23, "ax_RotateVec");
    // The frame is first turned with the normal, then about the new normal to the old start less
    // the angle, so that the new range can begin at 0.
    if (gm_RotateLocalAxis(dBgn - dAngle, u1, v1, a, u2, v2) != 0)
        return ax_Fail(acName, 24, "gm_RotateLocalAxis");
    // The turned sphere covers what the old one covered: its ranges widen
    // by the angle, never beyond a whole sphere.
    SphereHolder zNew;
    // For an old range of 0.5 to 1.5 and an angle of 0.1 the frame starts at 0.4 and the range is
    // 1.2 long, reaching 1.6: 0.1 more at both ends. The other direction widens alike and is cut
    // at 0 and pi.
    if (ac_CreateSphere(o, u2, v2, a, r, 0.0, std::min(2.0 * PI, dEnd - dBgn + 2.0 * dAngle),
                        std::max(0.0, dTop - dAngle), std::min(PI, dBot + dAngle), &zNew.p) != 0)
        return ax_Fail(acName, 25, "ac_CreateSphere");
    // Both settings are read from the old surface and passed to the conversion, so that the new
    // one is built with the same settings.
    int iRot = 0, iNrm = 0;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(acName, 31, "ac_GetNbfRotationParam");
    if (ac_GetNbfNormalDirection(pzSurface, &iNrm) != 0)
        return ax_Fail(acName, 32, "ac_GetNbfNormalDirection");
    // The caller owns the result, while the analytic form is freed by its holder on return.
    if (gm_CnvSphereToNURB(iRot, iNrm, zNew.p, ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail(acName, 33, "gm_CnvSphereToNURB");
    return 0;
}

} // namespace

// The adjusted pointer may be null. If given, it is 0 from the start and becomes 1 after the last
// step, so an error code never comes with a 1.
int hl_AdjustSpherePoleToVertex(AX_ELEMENT* pzFace, int* pbAdjusted)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (pbAdjusted != nullptr)
            *pbAdjusted = 0;
        SpherePoleRecord z;
        if (ax_GetTol(z.adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        double dTol6 = 0.0;
        if (ax_GetTolByIndex(0, &z.dTol0) != 0 || ax_GetTolByIndex(6, &dTol6) != 0)
            return ax_Fail(NAME, 12, "ax_GetTolByIndex");
        z.dSearch = std::max(z.dTol0, dTol6);
        int bTarget = 0;
        if (st_IsTargetFace(z.adTol, pzFace, &bTarget, &z) != 0)
            return ax_Fail(NAME, 11, "st_IsTargetFace");
        if (!bTarget)
            return 0;
        AX_ELEMENT *pzTSur = nullptr, *pzSurfaceElement = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME, 21, "ax_GetFaceTSur");
        if (ax_GetTSurSurface(pzTSur, &pzSurfaceElement) != 0 || pzSurfaceElement == nullptr)
            return ax_Fail(NAME, 12, "ax_GetTSurSurface");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 22, "ax_GetTSurGeometryPtr");
        if (st_SearchVertexNearPole(pzFace, &z) != 0)
            return ax_Fail(NAME, 23, "st_SearchVertexNearPole");

        int iPole = -1;
        // When both poles are near a vertex, the closer one wins: 0.004 against 0.006 picks pole
        // 0. Equal distances pick pole 1. A pole already at its vertex does not ask for a turn.
        const bool b0 = z.aiClass[0] == POLE_NEAR_VERTEX, b1 = z.aiClass[1] == POLE_NEAR_VERTEX;
        if (b0 && b1)
            iPole = z.adNearest[0] < z.adNearest[1] ? 0 : 1;
        else if (b0 || b1)
            iPole = b0 ? 0 : 1;
        if (iPole < 0)
            return 0;
        // Holds the new surface until the function ends, so rejecting it below needs no clean-up.
        SurfaceHolder zNew;
        if (st_CalculateNewSphere(z.adTol, pzSurface, iPole, z.aadNearest[iPole], &zNew.p) != 0)
            return ax_Fail(NAME, 31, "st_CalculateNewSphere");

        if (z.abUsed[0] && z.abUsed[1]) {
            // The other pole must not lose the vertex it had.
            SpherePoleRecord zAfter = z;
            int bStill = 0;
            if (st_GetSpherePoleData(z.adTol, zNew.p, &bStill, &zAfter) != 0)
                return ax_Fail(NAME, 32, "st_GetSpherePoleData");
            if (st_SearchVertexNearPole(pzFace, &zAfter) != 0)
                return ax_Fail(NAME, 23, "st_SearchVertexNearPole");
            for (int k = 0; k < 2; ++k)
                if (zAfter.aiClass[k] != z.aiClass[k] && zAfter.aiClass[k] != POLE_AT_VERTEX)
                    return 0;
        }
        // The first change to the face's geometry. All tests that can turn the new sphere down lie
        // before it.
        if (ax_ReplaceSurfaceGeometry(pzSurfaceElement, zNew.p) != 0)
            return ax_Fail(NAME, 31, "ax_ReplaceSurfaceGeometry");
        if (ax_ClearFaceGapAttr(pzFace) != 0)
            return ax_Fail(NAME, 33, "ax_ClearFaceGapAttr");
        // The turn moved the parameters under the edges.
        if (st_RecomputeTSurFaceUvc(pzTSur) != 0)
            return ax_Fail(NAME, 34, "ax_stfcpu");
        if (pbAdjusted != nullptr)
            *pbAdjusted = 1;
        return 0;
    });
}
