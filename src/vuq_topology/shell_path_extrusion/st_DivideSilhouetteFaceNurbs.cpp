// The silhouette division of free-form faces: the silhouette is traced on
// the face's tessellation as the boundary of the points whose normal has a
// positive component along the direction, refined onto the surface and cut
// into the face.
#include "vuq_topology/shell_path_extrusion/st_DivideSilhouetteFaceNurbs.h"

#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace vuq {

namespace {

// The result the functions with a return code give for an exception. It is positive, so callers
// can tell it from the negative results, which only mean that a point or a curve gave nothing.
const int RC_EXCEPTION = 99;
// A bisection that the tolerances do not end (a zero tolerance) stops here.
const int ST_MAX_HALVING = 60;
// The curvature is taken once, at the start, so with a step of a tenth of the radius 100 steps
// cover a path of about ten radii.
const int ST_MAX_WALK_STEP = 100;
// 180 / pi. It turns the angle between normal and direction into degrees, the unit of the angle
// limit.
const double ST_DEG_PER_RAD = 57.29577951308232;

using P3 = std::array<double, 3>;

// nwFreNbs takes the address of the pointer, so it gets that of the by-value parameter; the
// unique_ptr drops its own copy.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The products go through locals, so c may be the same array as a or b. st_RefinePnt relies on
// this when it crosses e into itself.
void st_Cross(const double* a, const double* b, double* c)
{
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    c[0] = x;
    c[1] = y;
    c[2] = z;
}

// Raises instead of returning a code, so callers can use the three values without a check of their
// own.
void st_GetTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

double st_GetTolByIndex(int i)
{
    double d = 0.0;
    if (ax_GetTolByIndex(i, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// A face list as an ax_calloc array (null for none), freed unless handed
// out.
class st_FaceArray {
public:
    // An empty list allocates nothing and leaves m_pv null, so an empty side is handed out as
    // count 0 with a null array.
    explicit st_FaceArray(const std::vector<AX_ELEMENT*>& v) : m_n(static_cast<int>(v.size()))
    {
        if (v.empty())
            return;
        if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &m_pv) != 0 || m_pv == nullptr)
            AX_RAISE("ax_calloc");
        std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(m_pv));
    }
    st_FaceArray(const st_FaceArray&) = delete;
    st_FaceArray& operator=(const st_FaceArray&) = delete;
    // Frees what was not handed out, also when an exception leaves the division between the
    // allocation and HandOut.
    ~st_FaceArray() { ax_free(&m_pv); }
    // The caller becomes the owner of the array and releases it with ax_free. The faces themselves
    // are not copied, just their pointers.
    void HandOut(int* pn, AX_ELEMENT*** pppz)
    {
        *pn = m_n;
        // A caller that wants the count alone passes null; the array then stays here and goes with
        // the destructor.
        if (pppz == nullptr)
            return;
        *pppz = static_cast<AX_ELEMENT**>(m_pv);
        // Without this the destructor would free the array the caller now holds.
        m_pv = nullptr;
    }

private:
    int m_n;
    void* m_pv = nullptr;
};

} // namespace

// ---- The area creator ----

SilhouetteAreaCreator::SilhouetteAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1,
                                             const double adDirection[3])
    : KtpAreaCreator(pzFace, dMeshTol0, dMeshTol1), m_adDirection{adDirection[0], adDirection[1], adDirection[2]}
{
    KXU_GUARD("SilhouetteAreaCreator", [&] {
        int nPnt = 0;
        if (ax_GetMeshNumPnt(m_pzMesh, &nPnt) != 0 || nPnt < 0)
            AX_RAISE("ax_GetMeshNumPnt");
        // One zero for each mesh point until CalcValueAll runs; a zero would count as not good.
        m_vdValue.assign(static_cast<size_t>(nPnt), 0.0);
    });
}

// With a unit direction the value is the cosine of the angle between the two: a normal 60 degrees
// off the direction gives 0.5, one at a right angle 0, one facing away a negative value.
double SilhouetteAreaCreator::CalcValue(int iVtx) const
{
    return KXU_GUARD("CalcValue", [&] {
        double adNormal[3] = {0, 0, 0};
        if (ax_GetMeshPoint(m_pzMesh, iVtx, nullptr, adNormal, nullptr) != 0)
            AX_RAISE("ax_GetMeshPoint");
        // The floor keeps the limit above zero when model tolerance 1 is set to 0.
        const double dTol = std::max(st_GetTolByIndex(1), HX_TOL_FLOOR);
        double adUnit[3] = {0, 0, 0};
        if (hxVecNrm(dTol, adNormal, adUnit) < dTol)
            return 0.0;
        return hxVecDot(adUnit, m_adDirection);
    });
}

void SilhouetteAreaCreator::CalcValueAll()
{
    KXU_GUARD("CalcValueAll", [&] {
        // A repeated call keeps the stored values.
        if (IsCalculated())
            return;
        // The mesh may have been refined since construction.
        int nPnt = 0;
        if (ax_GetMeshNumPnt(m_pzMesh, &nPnt) != 0 || nPnt < 0)
            AX_RAISE("ax_GetMeshNumPnt");
        m_vdValue.assign(static_cast<size_t>(nPnt), 0.0);
        for (int i = 0; i < nPnt; ++i)
            m_vdValue[static_cast<size_t>(i)] = CalcValue(i);
        // Set last, so a raise halfway leaves the creator uncalculated and IsGoodVtx goes on
        // refusing to answer.
        m_bCalculated = true;
    });
}

// Reads the stored value and does not compute one, so CalcValueAll has to come first. The
// comparison is strict: a point with value 0, such as one with a degenerate normal, is not good.
bool SilhouetteAreaCreator::IsGoodVtx(int iVtx)
{
    return KXU_GUARD("IsGoodVtx", [&] {
        KXU_ASSERT(IsCalculated());
        KXU_ASSERT(0 <= iVtx && static_cast<size_t>(iVtx) < m_vdValue.size());
        return m_vdValue[static_cast<size_t>(iVtx)] > 0.0;
    });
}

// Keeps a0 on the side of iVtx0 and a1 on the other side, and halves the stretch between them.
// This presumes that one of the two vertices is good and the other is not; it is not checked here.
void SilhouetteAreaCreator::GetPassingUv(int iVtx0, int iVtx1, double adUv[2])
{
    KXU_GUARD("GetPassingUv", [&] {
        KXU_ASSERT(IsCalculated());
        double P0[3], P1[3], a0[2], a1[2];
        if (ax_GetMeshPoint(m_pzMesh, iVtx0, P0, nullptr, a0) != 0 ||
            ax_GetMeshPoint(m_pzMesh, iVtx1, P1, nullptr, a1) != 0)
            AX_RAISE("ax_GetMeshPoint");
        double adTol[3] = {0, 0, 0};
        st_GetTol(adTol);
        // Used without a floor in the closing tests. With a tolerance of 0 those strict
        // comparisons cannot hold, and the halving count ends the loop.
        const double z = adTol[1];
        const bool bGood0 = m_vdValue.at(static_cast<size_t>(iVtx0)) > 0.0;
        for (int k = 0;; ++k) {
            // The midpoint is written to the output before any test, so each return below leaves a
            // usable UV.
            const double m[2] = {0.5 * (a0[0] + a1[0]), 0.5 * (a0[1] + a1[1])};
            adUv[0] = m[0];
            adUv[1] = m[1];
            if (k == ST_MAX_HALVING)
                return;
            double Q[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0};
            if (gm_GetVectorsOnSrf(adTol, m_pzSurface, m, Q, nullptr, nullptr, adNormal) != 0) {
                // Where the surface cannot be evaluated, the stored values
                // tell the place.
                erClear();
                // Linear interpolation to the zero of the stored values. With f0 = -0.2 and f1 =
                // 0.6 the result is 0.75 * a0 + 0.25 * a1, nearer to the vertex with the smaller
                // value.
                double f0 = m_vdValue.at(static_cast<size_t>(iVtx0)), f1 = m_vdValue.at(static_cast<size_t>(iVtx1));
                // Nearly equal values would make the divisor vanish; -1 and 1 give the midpoint
                // instead.
                if (std::fabs(f1 - f0) < z) {
                    f0 = -1.0;
                    f1 = 1.0;
                }
                for (int i = 0; i < 2; ++i)
                    adUv[i] = (f1 * a0[i] - f0 * a1[i]) / (f1 - f0);
                return;
            }
            double adUnit[3] = {0, 0, 0};
            // A normal too short to be made a unit has no side, so the midpoint is taken as it is.
            if (hxVecUnt(std::max(z, HX_TOL_FLOOR), adNormal, adUnit) != 0)
                return;
            const double d = hxVecDot(adUnit, m_adDirection);
            // The normal is at a right angle to the direction within the tolerance: the midpoint
            // lies on the silhouette.
            if (std::fabs(d) < z)
                return;
            // The end on the midpoint's side moves up to it. If vertex 0 is good and d is 0.2, the
            // turn lies between the midpoint and a1, so a0 moves; with d = -0.2, a1 moves.
            if (bGood0 == (d > 0)) {
                std::copy(Q, Q + 3, P0);
                std::copy(m, m + 2, a0);
            } else {
                std::copy(Q, Q + 3, P1);
                std::copy(m, m + 2, a1);
            }
            // Either measure ends the search: the ends may meet in space while their UVs are still
            // apart, as near a pole, or the other way round.
            if (st_Dist(P0, P1) < z || std::hypot(a0[0] - a1[0], a0[1] - a1[1]) < z)
                return;
        }
    });
}

// ---- Refinement onto the surface ----

int st_RefinePnt(double dMaxMove, double dStepLimit, const double adUv[2], AX_ELEMENT* pzFace,
                 const double adDirection[3], double adPoint[3], double adUvOut[2])
{
    // Each step moves the point off the surface along the sideways part of the normal, projects it
    // back and measures again how far the normal is from a right angle with the direction. Coming
    // within the limit does not end the walk at once; it goes on until the deviation grows or the
    // point settles.
    return KXU_GUARD_RC("st_RefinePnt", RC_EXCEPTION, [&]() -> int {
        double adTol[3] = {0, 0, 0};
        st_GetTol(adTol);
        const double dAngleLimit = st_GetTolByIndex(3);
        NF_SURFACE* pzSurface = st_SurfaceOf(pzFace);
        const int iTFaceDir = st_TFaceDirectionOf(pzFace);
        const double z = std::max(adTol[1], HX_TOL_FLOOR);
        const double adEvalTol[2] = {adTol[0], adTol[1]};

        double uv[2] = {adUv[0], adUv[1]};
        double Q0[3] = {0, 0, 0}, Su[3] = {0, 0, 0}, Sv[3] = {0, 0, 0};
        if (ax_sfvect(adEvalTol, 1, uv[0], uv[1], pzSurface, Q0, Su, Sv) != 0)
            AX_RAISE("ax_sfvect");
        // The normal curvature along the direction's part in the tangent
        // plane sets the step: about a tenth of the radius of curvature.
        const double a = hxVecDot(adDirection, Su), b = hxVecDot(adDirection, Sv);
        const double adTangent[3] = {a * Su[0] + b * Sv[0], a * Su[1] + b * Sv[1], a * Su[2] + b * Sv[2]};
        double dCurvature = 0.0;
        if (gm_CalcNbfCurvature(adTol, pzSurface, uv, GM_CURV_TANGENT_DIRECTION, adTangent, nullptr, nullptr,
                                nullptr, nullptr, nullptr, &dCurvature) != 0) {
            // The failure becomes an ordinary result, so its entry is taken off the error stack.
            erClear();
            return ST_REFINE_NO_CURVATURE;
        }
        // On a surface of radius 1 with a step limit of 2 the step is 0.1. Without curvature there
        // is no radius, and the limit itself is the step.
        const double s = dCurvature == 0.0 ? dStepLimit : std::min(dStepLimit, std::fabs(0.1 / dCurvature));

        // Infinity makes a walk that stops before its first measurement report the limit as not
        // reached.
        double dLast = std::numeric_limits<double>::infinity();
        double adPrevQ[3] = {Q0[0], Q0[1], Q0[2]}, adPrevUv[2] = {uv[0], uv[1]};
        double Q[3] = {Q0[0], Q0[1], Q0[2]};
        // Writes the point and its UV in either case; only the result tells whether the deviation
        // was below the limit.
        auto found = [&](const double* p, const double* w, double dDev) {
            std::copy(p, p + 3, adPoint);
            std::copy(w, w + 2, adUvOut);
            return dDev < dAngleLimit ? ST_REFINE_FOUND : ST_REFINE_NOT_REACHED;
        };
        for (int iStep = 0; iStep < ST_MAX_WALK_STEP; ++iStep) {
            // The first step uses the evaluation made before the loop. Later ones need fresh
            // derivatives at the projected UV.
            if (iStep > 0 && ax_sfvect(adEvalTol, 1, uv[0], uv[1], pzSurface, Q, Su, Sv) != 0)
                AX_RAISE("ax_sfvect");
            double n[3] = {0, 0, 0};
            st_Cross(Su, Sv, n);
            // Where the derivatives are parallel or vanish there is no normal to follow, so the
            // walk ends here with the last measured deviation.
            if (hxVecUnt(z, n, n) != 0)
                return found(Q, uv, dLast);
            if (iTFaceDir == -1)
                for (double& c : n)
                    c = -c;
            // The deviation from a right angle in degrees: normals at 80 and at 100 degrees to the
            // direction both give 10.
            const double t = std::fabs(hxVecAng(z, n, adDirection) * ST_DEG_PER_RAD - 90.0);
            // The walk has stepped past its best point, and that one was within the limit, so it
            // is returned. While the limit has not been met, a growing deviation does not stop the
            // walk.
            if (t > dLast && dLast < dAngleLimit)
                return found(adPrevQ, adPrevUv, dLast);
            // The straight distance from the start counts, not the length of the path. This comes
            // after the test above, so a good previous point is still returned when the step past
            // it went too far.
            if (st_Dist(Q, Q0) > dMaxMove) {
                std::copy(Q0, Q0 + 3, adPoint);
                std::copy(adUv, adUv + 2, adUvOut);
                return ST_REFINE_TOO_FAR;
            }
            std::copy(Q, Q + 3, adPrevQ);
            std::copy(uv, uv + 2, adPrevUv);
            dLast = t;
            // Across the direction, the part of the normal that leans off it.
            double e[3] = {0, 0, 0};
            st_Cross(adDirection, n, e);
            // The double cross product leaves the normal's part at right angles to the direction.
            // On a unit sphere at (0.8, 0, 0.6) with direction (0, 0, 1), e becomes (0.8, 0, 0)
            // and then (1, 0, 0), outwards to the equator.
            st_Cross(e, adDirection, e);
            // A normal along the direction has no sideways part, so there is no way to go.
            if (hxVecUnt(z, e, e) != 0)
                return found(Q, uv, t);
            const double T[3] = {Q[0] + s * e[0], Q[1] + s * e[1], Q[2] + s * e[2]};
            double R[3] = {0, 0, 0}, u = uv[0], v = uv[1], dDist = 0.0;
            int iStatus = 0;
            // The current UV is the starting guess, which ties the projection to the neighbourhood
            // of the last point.
            if (gm_SfPrp1(pzSurface, T, uv[0], uv[1], R, &u, &v, &dDist, &iStatus) != 0)
                AX_RAISE("gm_SfPrp1");
            // The projection came back to where the step began: the walk has settled, and more
            // steps would not move it.
            if (st_Dist(R, Q) < adTol[0])
                return found(Q, uv, t);
            uv[0] = u;
            uv[1] = v;
            std::copy(R, R + 3, Q);
        }
        return found(Q, uv, dLast);
    });
}

int st_RefineCurve(double dHeight, AX_ELEMENT* pzFace, const double adDirection[3], NW_CURVE* pzUvCurve,
                   AX_ELEMENT** ppzSeparateEdge)
{
    // Refines the control points one by one, drops those that fail or crowd their predecessor, and
    // builds the edge from the rest. The output is written after the edge exists, so it is
    // untouched on -1 and on an exception.
    return KXU_GUARD_RC("st_RefineCurve", RC_EXCEPTION, [&]() -> int {
        AX_CHECK(ppzSeparateEdge != 0);
        double adTol[3] = {0, 0, 0};
        st_GetTol(adTol);
        const double dTol0 = st_GetTolByIndex(0);
        int32_t nCpt = 0;
        if (nwGetInt(pzUvCurve, nullptr, &nCpt, nullptr) != 0)
            AX_RAISE("nwGetInt");
        std::vector<P3> vPoint;
        std::vector<std::array<double, 2>> vUv;
        for (int32_t i = 0; i < nCpt; ++i) {
            double adCpt[3] = {0, 0, 0};
            if (ac_GetNbcCptOrd(adTol[1], pzUvCurve, i, adCpt) != 0)
                AX_RAISE("ac_GetNbcCptOrd");
            P3 Q = {0, 0, 0};
            std::array<double, 2> uv = {0, 0};
            // A point may move by at most 100 tol0, and the height of the face's mesh serves as
            // the step limit. Only the first two coordinates of the control point are used, as u
            // and v.
            const int iRc = st_RefinePnt(100 * dTol0, dHeight, adCpt, pzFace, adDirection, Q.data(), uv.data());
            // Any negative result drops the point, even when it wrote a position, so the
            // neighbours are joined across the gap.
            if (iRc < 0)
                continue;
            if (iRc > 0)
                AX_RAISE("st_RefinePnt");
            // With tol0 = 0.001, a point less than 0.01 from the last one kept is skipped. The
            // distance is measured between refined points, which may lie closer together than the
            // control points did.
            if (!vPoint.empty() && st_Dist(Q.data(), vPoint.back().data()) < 10 * dTol0) {
                if (i != nCpt - 1)
                    continue;
                // The curve's end stays its end.
                if (vPoint.size() >= 2) {
                    // Point and UV change together, as the two lists run in parallel. With a
                    // single point kept, replacing it would lose the start, so the end is added
                    // instead if it is more than tol0 away.
                    vPoint.back() = Q;
                    vUv.back() = uv;
                } else if (st_Dist(Q.data(), vPoint.back().data()) > dTol0) {
                    vPoint.push_back(Q);
                    vUv.push_back(uv);
                }
                continue;
            }
            vPoint.push_back(Q);
            vUv.push_back(uv);
        }
        if (vPoint.size() < 2)
            return -1;
        std::vector<double> vXyz;
        for (const P3& p : vPoint)
            vXyz.insert(vXyz.end(), p.begin(), p.end());
        NW_CURVE* pzRaw = nullptr;
        if (gm_InterpolatePointByCrv(adTol, static_cast<int>(vPoint.size()), vXyz.data(), &pzRaw) != 0) {
            // No CurvePtr holds the curve yet, so it is freed by hand before the raise; the
            // projection below does the same.
            nwFreNbs(&pzRaw);
            AX_RAISE("gm_InterpolatePointByCrv");
        }
        const CurvePtr pz3D(pzRaw);
        NF_SURFACE* pzSurface = st_SurfaceOf(pzFace);
        NW_CURVE* pzProjRaw = nullptr;
        // The UV of the first refined point goes along as the start. On a closed surface the 3D
        // point alone does not tell the two sides of the seam apart.
        if (gm_ProjectCrvOntoSrf(adTol, pz3D.get(), pzSurface, vUv.front().data(), &pzProjRaw) != 0) {
            nwFreNbs(&pzProjRaw);
            AX_RAISE("gm_ProjectCrvOntoSrf");
        }
        const CurvePtr pzProjected(pzProjRaw);
        AX_ELEMENT* pzEdge = nullptr;
        if (st_CreateEdge(adTol, pzFace, pzProjected.get(), &pzEdge) != 0)
            AX_RAISE("st_CreateEdge");
        *ppzSeparateEdge = pzEdge;
        return 0;
    });
}

} // namespace vuq

// ---- The division ----

int st_DivideSilhouetteFaceNurbs(const double adMeshTol[2], AX_ELEMENT* pzFace, const double adDirection[3],
                                 int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow)
{
    using namespace vuq;
    // Traces the boundary curves on the mesh, turns them into edges on the surface, cuts the face
    // with them and sorts the pieces into up and low. The two counts are required; the array
    // pointers may be null.
    return KXU_GUARD_RC("st_DivideSilhouetteFaceNurbs", RC_EXCEPTION, [&] {
        KXU_ASSERT(adMeshTol != 0);
        KXU_ASSERT(pnFaceUp != 0);
        KXU_ASSERT(pnFaceLow != 0);
        // Dividing edges that no face took are deleted on every way out.
        KtpAutoNewIsoEdgeDeleter zIsoEdges;

        KxmAutoNwCurvArray zBndCurves;
        double dHeight = 0.0;
        {
            SilhouetteAreaCreator zCreator(pzFace, adMeshTol[0], adMeshTol[1], adDirection);
            // Has to run before the curves are made, since IsGoodVtx and GetPassingUv assert that
            // the values are there.
            zCreator.CalcValueAll();
            int nCurve = 0;
            NW_CURVE** apzCurve = nullptr;
            zCreator.CreateInnerBndCurves(&nCurve, &apzCurve, nullptr);
            zBndCurves.Append(nCurve, apzCurve);
            // Frees the array of pointers; the curves are used further through zBndCurves.
            MogFreeMemory(&apzCurve);
            const AX_MESH* pzMesh = zCreator.GetMesh();
            int nPnt = 0;
            if (ax_GetMeshNumPnt(pzMesh, &nPnt) != 0)
                AX_RAISE("ax_GetMeshNumPnt");
            // Starting from opposite infinities, the first point sets both ends of the range.
            double dMin = std::numeric_limits<double>::infinity(), dMax = -dMin;
            for (int i = 0; i < nPnt; ++i) {
                double p[3] = {0, 0, 0};
                if (ax_GetMeshPoint(pzMesh, i, p, nullptr, nullptr) != 0)
                    AX_RAISE("ax_GetMeshPoint");
                const double h = hxVecDot(p, adDirection);
                dMin = std::min(dMin, h);
                dMax = std::max(dMax, h);
            }
            // The extent of the mesh along the direction: 2 for a unit sphere. Without points the
            // difference would be minus infinity, hence the 0.
            dHeight = nPnt > 0 ? dMax - dMin : 0.0;
        }

        std::vector<AX_ELEMENT*> vpzSeparateEdge;
        for (int i = 0; i < zBndCurves.GetNum(); ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            const int iRc = st_RefineCurve(dHeight, pzFace, adDirection, zBndCurves.GetArray()[i], &pzEdge);
            if (iRc > 0)
                AX_RAISE("st_RefineCurve");
            // On -1 the curve had too few refined points and there is no edge to add; the division
            // goes on with the others.
            if (iRc == 0)
                vpzSeparateEdge.push_back(pzEdge);
        }

        double adTol[3] = {0, 0, 0};
        st_GetTol(adTol);
        std::vector<AX_ELEMENT*> vpzFace;
        std::vector<KtpDirectedEdge> vzDirected;
        // Also runs without any dividing edge; a face wholly on one side then comes back as the
        // one piece and is sorted below.
        if (st_DivideFaceByEdges(adTol, pzFace, vpzSeparateEdge, 1, &vpzFace, &vzDirected) != 0)
            AX_RAISE("st_DivideFaceByEdges");

        // The sides of the dividing edges: a face that runs along a chain
        // lies on the side of the points that are not good.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> setSameSense, setOppositeSense, setSingleUse;
        for (const KtpDirectedEdge& zEdge : vzDirected) {
            AX_ELEMENT* pzEdge = zEdge.GetEdge();
            const std::vector<AX_ELEMENT*> vUvc = st_Collect(
                "ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
            // One use means that the edge does not part two sides, so it says nothing about up or
            // low; it is kept for the sliver test.
            if (vUvc.size() == 1) {
                setSingleUse.insert(pzEdge);
                continue;
            }
            if (vUvc.size() != 2)
                continue;
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzUvcFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0 || pzUvcFace == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                int iFlag = 0;
                if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                    AX_RAISE("ax_GetUvcDirectionFlag");
                // The use's flag is compared with the direction in which the chain runs the edge.
                // For a reversed edge a use flagged -1 runs along the chain, and its face goes to
                // the same-sense set.
                const int iEdgeDir = zEdge.IsReversed() ? -1 : 1;
                (iFlag == iEdgeDir ? setSameSense : setOppositeSense).insert(pzUvcFace);
            }
        }

        // Slivers bounded by single-use edges only go.
        std::vector<AX_ELEMENT*> vpzKept;
        for (AX_ELEMENT* pzPiece : vpzFace) {
            const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectAllEdgeInFace(pzPiece, pn, papz);
            });
            // The set holds dividing edges alone, so one edge of the original boundary, or one
            // dividing edge used twice, is enough to keep the piece.
            const bool bSliver = std::all_of(vEdge.begin(), vEdge.end(),
                                             [&](AX_ELEMENT* pz) { return setSingleUse.count(pz) > 0; });
            if (!bSliver) {
                vpzKept.push_back(pzPiece);
                continue;
            }
            // The piece leaves both sets before it is deleted, so neither is left holding a
            // pointer to a deleted face.
            setSameSense.erase(pzPiece);
            setOppositeSense.erase(pzPiece);
            if (ax_dlfcal(0, pzPiece) != 0)
                AX_RAISE("ax_dlfcal");
        }

        std::vector<AX_ELEMENT*> vpzUp, vpzLow;
        for (AX_ELEMENT* pzPiece : vpzKept) {
            bool bUp = false;
            // Same sense is asked first and wins for a piece found in both sets, such as one that
            // meets the chain from either side.
            if (setSameSense.count(pzPiece) > 0) {
                bUp = false;
            } else if (setOppositeSense.count(pzPiece) > 0) {
                // Running against the chain puts the piece on the side of the good points, whose
                // normals lean along the direction.
                bUp = true;
            } else if (st_CheckFaceDirection(pzPiece, adDirection, nullptr, &bUp) != 0) {
                // Reached for pieces in neither set, such as an undivided face, when their own
                // direction cannot be determined.
                AX_RAISE("st_CheckFaceDirection");
            }
            (bUp ? vpzUp : vpzLow).push_back(pzPiece);
        }
        // Both arrays are allocated before either is handed out. If the second allocation raises,
        // the first is freed and the caller's outputs are still unwritten.
        st_FaceArray zUp(vpzUp), zLow(vpzLow);
        zUp.HandOut(pnFaceUp, pppzFaceUp);
        zLow.HandOut(pnFaceLow, pppzFaceLow);
        return 0;
    });
}
