/*
 * Measures the distance from a vertex's point to the surface of a face and keeps it, with the (u,
 * v) of the foot, in an attribute that both elements use. Reading looks for that attribute;
 * computing goes from a cheap start on the uv-curves or a search of the whole surface, through a
 * local projection, to marches along the edges when the gap is still too large. A pair that
 * already has a mark is refused by the computing function, so after a change of geometry the old
 * mark must go before a new one can be computed. ax_GetVertexSurfGap2 joins both halves and
 * computes only when nothing is stored.
 */
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_MARK_NO_BODY = 1,
    AX_MARK_CREATE = 2,
    AX_MARK_RECORD = 3,
    AX_MARK_ATTACH_VERTEX = 4,
    AX_MARK_ATTACH_FACE = 5,
};

enum : int { AX_GET_GAP_NULL = 1, AX_GET_GAP_SEARCH = 11 };

enum : int {
    AX_SET_GAP_READ = 1,
    AX_SET_GAP_EXISTS = 2,
    AX_SET_GAP_TOLERANCES = 11,
    AX_SET_GAP_THREAD_TOLERANCES = 12,
    AX_SET_GAP_POINT = 13,
    AX_SET_GAP_SURFACE = 14,
    AX_SET_GAP_TOLERANCE_0 = 21,
    AX_SET_GAP_PROJECTION = 22,
    AX_SET_GAP_IMPROVE = 23,
    AX_SET_GAP_STORE = 31,
};

enum : int { AX_GET_GAP2_READ = 5, AX_GET_GAP2_COMPUTE = 6 };

// Layout of the mark's record.
enum : int { AX_GAP_RECORD_SIZE = 87, AX_GAP_RECORD_READ = 88 };

const int AX_MODEL_TOLERANCE_ON_SURFACE = 0;
// The value read with this index is in degrees; st_GetRefParamFromUVCurve converts it to radians.
const int AX_MODEL_TOLERANCE_ANGLE = 3;
const double AX_PI = 3.14159265358979323846;

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The stored mark of the pair, when there is one.
int st_SearchGapData(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, bool* pbFound, double adRecord[3])
{
    *pbFound = false;
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    if (ax_GetAllElement(pzVertex, AX_LIST_VERTEX_ATU, &nUse, &apzUse) != 0)
        return AX_GET_GAP_SEARCH;
    int iRc = 0;
    // The loop ends at the first matching mark. Errors leave it by break instead of return, so
    // that the list is still freed below.
    for (int i = 0; i < nUse && !*pbFound && iRc == 0; ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = 0;
        AX_ELEMENT* pzNext = nullptr;
        AX_ELEMENT* pzElement = nullptr;
        if (ax_GetAtuAttribute(apzUse[i], &pzAttr) != 0 || ax_GetAttrType(pzAttr, &iType) != 0) {
            iRc = AX_GET_GAP_SEARCH;
            break;
        }
        if (iType != AX_ATTR_TYPE_VERTEX_SURF_GAP)
            continue;
        // The search starts from the vertex's use of the attribute, and the next use in the
        // attribute's list must be the face's. This relies on ax_MarkVtxSurfGap attaching the
        // vertex first. A mark without a second use is passed over and is no error.
        if (ax_GetNextElement(apzUse[i], AX_LIST_ATTRIBUTE_RELELEM, &pzNext) != 0 || pzNext == nullptr ||
            ax_GetAtuElement(pzNext, &pzElement) != 0)
            continue;
        if (pzElement != pzFace)
            continue;
        // The buffer has one byte more than is asked for. Only the first 24 bytes, the three
        // doubles gap, u and v, are used.
        char acRecord[AX_GAP_RECORD_READ + 1] = {0};
        if (ax_GetAttrData2(pzAttr, 0, AX_GAP_RECORD_READ, acRecord) != 0) {
            iRc = AX_GET_GAP_SEARCH;
            break;
        }
        // The bytes are copied because a char array need not be aligned for doubles.
        std::memcpy(adRecord, acRecord, 3 * sizeof(double));
        *pbFound = true;
    }
    void* pv = apzUse;
    ax_free(&pv);
    return iRc;
}

const NF_SURFACE* st_SurfaceOfFace(AX_ELEMENT* pzFace)
{
    // Each link from face to surface geometry may be missing, and a gap at any step gives null.
    // Callers here use the pointer without freeing it.
    KxmSmartPtr<mox::KxmBrepFace> pz = vuq::st_BrepOf<mox::KxmBrepFace>(pzFace);
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz.IsNull() ? nullptr : pz->GetTSurface();
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
    return pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
}

// The point, u, v and d mean something only when bFound is true; otherwise they are just the zeros
// set here.
struct st_Candidate {
    bool bFound = false;
    double adPoint[3] = {0, 0, 0};
    double u = 0.0, v = 0.0, d = 0.0;
};

// The surface point at the uv-curve's parameter t: accepted when it lies
// within d0 of Q, or when Q - P stands normal to the surface within the
// angle tolerance.
st_Candidate st_GetRefParamFromUVCurve(const double adTol[3], double d0, NW_CURVE* pz2D, double t,
                                       const NF_SURFACE* pzSurface, const double adQ[3], double dAngle)
{
    st_Candidate z;
    double adUv[3] = {0, 0, 0};
    // A failed evaluation here or below gives a candidate that was not found, not an error, so the
    // callers can fall back on a projection.
    if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
        return z;
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
    if (ac_GetNbfStartParam(pzSurface, 0, &umin) != 0 || ac_GetNbfEndParam(pzSurface, 0, &umax) != 0 ||
        ac_GetNbfStartParam(pzSurface, 1, &vmin) != 0 || ac_GetNbfEndParam(pzSurface, 1, &vmax) != 0)
        return z;
    // The end of a uv-curve can lie slightly outside the surface's parameter range, so both
    // parameters are clamped before the surface is evaluated.
    const double u = std::min(std::max(adUv[0], umin), umax);
    const double v = std::min(std::max(adUv[1], vmin), vmax);
    double adP[3], adSu[3], adSv[3];
    if (nfSfVect(pzSurface, u, v, 3, adP, adSu, adSv) != 0)
        return z;
    const double d = st_Distance(adP, adQ);
    bool bAccept = d < d0;
    if (!bAccept) {
        // This chord runs from Q to the surface point. If it stands normal to the surface, the
        // point is a foot of Q even though it is farther away than d0.
        const double adN[3] = {adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]};
        const double lu = std::sqrt(adSu[0] * adSu[0] + adSu[1] * adSu[1] + adSu[2] * adSu[2]);
        const double lv = std::sqrt(adSv[0] * adSv[0] + adSv[1] * adSv[1] + adSv[2] * adSv[2]);
        // At a pole a derivative can vanish and has no usable direction, so such a point can be
        // accepted by distance only. The test on d also keeps the divisions below from dividing by
        // zero.
        if (lu >= adTol[1] && lv >= adTol[1] && d > 0.0) {
            // The cosine of 90 minus the angle is the sine of the angle, the largest tangential
            // share of the chord. With 5 degrees the limit is about 0.087: a chord of length 2
            // with a part of 0.1 along Su gives 0.05 and passes, while a part of 0.2 gives 0.1 and
            // fails.
            const double dLimit = std::cos((90.0 - dAngle) * AX_PI / 180.0);
            const double cu = std::fabs(adSu[0] * adN[0] + adSu[1] * adN[1] + adSu[2] * adN[2]) / (lu * d);
            const double cv = std::fabs(adSv[0] * adN[0] + adSv[1] * adN[1] + adSv[2] * adN[2]) / (lv * d);
            bAccept = cu < dLimit && cv < dLimit;
        }
    }
    if (bAccept) {
        z.bFound = true;
        std::copy(adP, adP + 3, z.adPoint);
        z.u = u;
        z.v = v;
        z.d = d;
    }
    return z;
}

// The candidates of the face's uv-curves at the vertex, the nearest kept:
// uv-curves with 2D geometry, not degenerate, of edges whose two ends
// differ. A third such uv-curve means the uv-curves cannot tell.
st_Candidate st_SearchInitParamFromUVCurve(const double adTol[3], double d0, double dAngle, AX_ELEMENT* pzVertex,
                                           const double adQ[3], AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface)
{
    st_Candidate zBest;
    // The result is used without a null test; ax_SetVertexSurfGap, the caller, has already made
    // sure that the vertex and its point exist.
    KxmSmartPtr<mox::KxmBrepVertex> pzV = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    std::vector<std::pair<NW_CURVE*, double>> vCandidate;
    for (KxmSmartPtr<mox::KxmBrepTVertex> pzUse : pzV->GetTVertexList()) {
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUse->GetEdge();
        if (pzEdge.IsNull())
            continue;
        AX_ELEMENT* pzUvc = nullptr;
        // An edge that yields no uv-curve on this face has nothing to offer and is skipped.
        if (ax_GetUvcFromFaceAndEdge(pzFace, vuq::st_HandleOf(pzEdge), &pzUvc) != 0)
            continue;
        KxmSmartPtr<mox::KxmBrepTEdge> pzT = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
        if (pzT.IsNull() || pzCurve.IsNull() || pzCurve->GetDegenerateForVuqInternalUse() != 0 ||
            pzT->GetGeometryStatusForVuqInternalUse() == 0 || pzT->GetUVGeom().IsNull())
            continue;
        NW_CURVE* pz2D = const_cast<NW_CURVE*>(pzT->GetUVGeom()->GetUVCurveForVuqInternalUse());
        if (pz2D == nullptr || pzEdge->GetStartVertex() == pzEdge->GetEndVertex())
            continue;
        // The vertex decides which end of the uv-curve is evaluated. This takes for granted that
        // the uv-curve runs the same way as its edge.
        const bool bAtStart = pzEdge->GetStartVertex().GetIdentity() == pzV.GetIdentity();
        if (!bAtStart && pzEdge->GetEndVertex().GetIdentity() != pzV.GetIdentity())
            continue;
        double t = 0.0;
        if ((bAtStart ? ac_GetNbcStartParam(pz2D, &t) : ac_GetNbcEndParam(pz2D, &t)) != 0)
            continue;
        // A vertex seen twice by the same edge (both ends) counts once.
        vCandidate.emplace_back(pz2D, t);
        // The third entry discards the first two as well: the result is empty and the caller
        // searches the whole surface instead.
        if (vCandidate.size() > 2)
            return st_Candidate();
    }
    for (const auto& c : vCandidate) {
        st_Candidate z = st_GetRefParamFromUVCurve(adTol, d0, c.first, c.second, pzSurface, adQ, dAngle);
        // The first accepted candidate is taken as it is, later ones only when strictly nearer, so
        // at equal distance the earlier one stays.
        if (z.bFound && (!zBest.bFound || z.d < zBest.d))
            zBest = z;
    }
    return zBest;
}

// A curve copy freed with its holder.
struct st_CurveCopy {
    NW_CURVE* pz = nullptr;
    st_CurveCopy() = default;
    // Two holders of one pointer would free the curve twice, so copying is ruled out.
    st_CurveCopy(const st_CurveCopy&) = delete;
    st_CurveCopy& operator=(const st_CurveCopy&) = delete;
    ~st_CurveCopy()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
    // The copy of pzFrom, reversed when asked; false on failure.
    bool Take(const NW_CURVE* pzFrom, bool bReverse)
    {
        // The holder must be empty here, since an earlier curve would be overwritten without being
        // freed.
        if (nwCpyNbs(pzFrom, &pz) != 0)
            return false;
        if (!bReverse)
            return true;
        NW_CURVE* pzReversed = nullptr;
        // If the reversal fails, the plain copy stays in pz and the destructor frees it.
        if (nwRevNbs(pz, &pzReversed) != 0)
            return false;
        nwFreNbs(&pz);
        pz = pzReversed;
        return true;
    }
};

// A point projected onto the surface: its (u, v) and distance.
struct st_Foot {
    double adUv[2] = {0.0, 0.0};
    // A negative distance means that nothing has been measured yet; a real distance is zero or
    // more.
    double d = -1.0;
};

// The march of projections toward the vertex along one edge: each sample
// of the edge's curve projected locally from the previous foot, with the
// uv-curve's own point where it lies near enough, and a recovery where the
// distance jumps or the foot lands on a seam.
class st_GapMarch {
public:
    // The tolerances are copied, but the surface is only pointed to and must outlive the march.
    // One object serves several edges, because the surface prepared for projection stays the same.
    st_GapMarch(const double adTol[3], double d0, double dAngle, const NF_SURFACE* pzSurface)
        : m_adTol{adTol[0], adTol[1], adTol[2]}, m_d0(d0), m_dAngle(dAngle), m_pzSurface(pzSurface)
    {
    }

    // E ends at the vertex; W (may be null) is the uv-curve running the
    // same way. The foot of E's end. False on failure.
    bool Run(const NW_CURVE* pzE, const NW_CURVE* pzW, st_Foot* pzOut)
    {
        gmThreadTolerances zKeep;
        // A curve without knots, or with fewer control points than its order, has no valid range
        // for the knot indices used below.
        if (!zKeep.Set(m_adTol) || pzE == nullptr || pzE->knot == nullptr || pzE->mord < 1 ||
            pzE->ncpnt < pzE->mord)
            return false;
        if (gm_CheckNbfOpnClsKeepPeriodic(m_adTol, m_adTol[2], const_cast<NF_SURFACE*>(m_pzSurface), &m_aiClosed[0],
                                          &m_aiClosed[1]) != 0)
            return false;
        const int32_t k = pzE->mord, n = pzE->ncpnt;
        // A B-spline is defined from knot[k - 1] to knot[n]. With order 4 and 6 control points
        // there are 10 knots, and the curve runs from knot[3] to knot[6].
        const double s0 = pzE->knot[k - 1], s1 = pzE->knot[n];
        double t0 = 0.0, t1 = 0.0;
        // The uv-curve of an earlier run must not carry over to this edge, so it is cleared before
        // the new one is judged.
        m_pzW = nullptr;
        // The test on the length of E also protects the division in mapped. A uv-curve that fails
        // one of these tests is ignored, and the march goes on with projections alone.
        if (pzW != nullptr && s1 - s0 >= m_adTol[1] && pzW->knot != nullptr && pzW->mord >= 1 &&
            pzW->ncpnt >= pzW->mord) {
            m_pzW = pzW;
            t0 = pzW->knot[pzW->mord - 1];
            t1 = pzW->knot[pzW->ncpnt];
        }
        // Parameters of E are carried over linearly to W. With E from 0 to 2 and W from 10 to 14,
        // s = 0.5 gives 11. The clamp catches rounding at the ends.
        auto mapped = [&](double s) { return std::clamp(t0 + (s - s0) * (t1 - t0) / (s1 - s0), t0, t1); };
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};

        // The start: the uv-curve's point when it is accepted, else the
        // projection over the whole surface.
        double adQ[3];
        if (nwGtPtVc(&zTol, 0, s0, pzE, adQ, nullptr, nullptr) != 0)
            return false;
        st_Foot zCur;
        if (!Candidate(t0, adQ, &zCur)) {
            double adFoot[3];
            if (ax_stptos(m_pzSurface, adQ, adFoot, &zCur.adUv[0], &zCur.adUv[1], &zCur.d) != 0)
                return false;
        }
        // Negative means that no step has been made yet. The distance of the start is not used
        // here, so a first projection outside the tolerance goes to the recovery unless a uv-curve
        // point has set dPrev before it.
        double dPrev = -1.0;
        for (int32_t i = k; i <= n; ++i) {
            const double a = pzE->knot[i - 1], b = pzE->knot[i];
            // Repeated knots make spans of no length, which hold no new points to sample.
            if (b - a < m_adTol[1])
                continue;
            for (int32_t j = 1; j <= 2 * k; ++j) {
                // Each span gets twice the order in samples. For order 4 on the span from 0 to 1
                // these are 0.125, 0.25 and so on; the last is b itself, so that rounding cannot
                // miss the knot.
                const double s = j == 2 * k ? b : a + j * (b - a) / (2 * k);
                if (nwGtPtVc(&zTol, 0, s, pzE, adQ, nullptr, nullptr) != 0)
                    return false;
                st_Foot zW;
                // The uv-curve's point replaces the current foot only if it is within tolerance or
                // less than ten times as far as the previous distance. After 0.002 a point at
                // 0.015 is taken and one at 0.03 is not. A wild uv-curve thus cannot drag the
                // march away.
                if (Candidate(mapped(s), adQ, &zW) && (zW.d < m_adTol[2] || (dPrev > 0.0 && zW.d < 10.0 * dPrev))) {
                    zCur = zW;
                    dPrev = zW.d;
                }
                // The projection runs for each sample, even after a uv-curve point was taken: that
                // point is only its start.
                if (!Step(adQ, dPrev, &zCur))
                    return false;
                dPrev = zCur.d;
            }
        }
        // The end, at the vertex.
        if (nwGtPtVc(&zTol, 0, s1, pzE, adQ, nullptr, nullptr) != 0)
            return false;
        st_Foot zW;
        // At the vertex an accepted uv-curve point is used without the comparison with the
        // previous distance. The last projection then starts from it, while dPrev still belongs to
        // the last sample.
        if (Candidate(t1, adQ, &zW))
            zCur = zW;
        if (!Step(adQ, dPrev, &zCur))
            return false;
        *pzOut = zCur;
        return true;
    }

private:
    // The uv-curve's surface point at t when it is accepted.
    bool Candidate(double t, const double adQ[3], st_Foot* pz) const
    {
        // On false the output stays untouched, so a caller that passes its current foot keeps it.
        if (m_pzW == nullptr)
            return false;
        const st_Candidate z =
            st_GetRefParamFromUVCurve(m_adTol, m_d0, const_cast<NW_CURVE*>(m_pzW), t, m_pzSurface, adQ, m_dAngle);
        if (!z.bFound)
            return false;
        pz->adUv[0] = z.u;
        pz->adUv[1] = z.v;
        pz->d = z.d;
        return true;
    }

    // The local projection of Q from the current foot (on the surface made
    // ready once for the whole march), recovered when it jumped or fell on a
    // seam.
    bool Step(const double adQ[3], double dPrev, st_Foot* pzCur)
    {
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        // The reference goes in and comes back out with each call, which lets later projections
        // build on what earlier ones prepared.
        if (gm_SfPrp1_2(m_pzSurface, adQ, pzCur->adUv[0], pzCur->adUv[1], 1, &m_zReference, adFoot, &u, &v, &d,
                        nullptr, nullptr, &m_zReference) != 0)
            return false;
        // A foot within tolerance is taken as it is; the checks for jumps and seams apply only to
        // larger distances.
        if (d > m_adTol[2]) {
            // More than ten percent growth counts as a jump: after 0.010 a distance of 0.0105
            // passes and 0.0115 calls for recovery.
            bool bRecover = dPrev < 0.0 || d > 1.1 * dPrev;
            const double adAt[2] = {u, v};
            for (int iDir = 0; iDir < 2 && !bRecover; ++iDir) {
                // The seam test makes sense only in a direction that the closure check in Run
                // marked with 1 or 2.
                if (m_aiClosed[iDir] != 1 && m_aiClosed[iDir] != 2)
                    continue;
                int iSide = 0;
                if (gm_IsPointOnSeam(m_adTol, m_pzSurface, iDir, adAt, adFoot, &iSide) != 0)
                    return false;
                bRecover = iSide != 0;
            }
            if (bRecover) {
                int bDone = 0;
                double adF[3], uu = 0.0, vv = 0.0, dd = 0.0;
                if (gm_RecoverPntSrfChk(m_pzSurface, adQ, u, v, d, &bDone, adF, &uu, &vv, &dd, nullptr) != 0)
                    return false;
                // A recovery that finds nothing better is no failure, and the result of the local
                // projection stays.
                if (bDone != 0) {
                    u = uu;
                    v = vv;
                    d = dd;
                }
            }
        }
        pzCur->adUv[0] = u;
        pzCur->adUv[1] = v;
        pzCur->d = d;
        return true;
    }

    double m_adTol[3];
    double m_d0, m_dAngle;
    const NF_SURFACE* m_pzSurface;
    const NW_CURVE* m_pzW = nullptr;
    int m_aiClosed[2] = {0, 0};
    GM_SFPRP_REFERENCE m_zReference;
};

// The uv-curve of the edge in a loop of the face, else null.
KxmSmartPtr<mox::KxmBrepTEdge> st_UvcOnFace(const KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, AX_ELEMENT* pzFace)
{
    // The first match wins. An edge that occurs twice in the loops of the face therefore gives the
    // same uv-curve for both of its uses.
    for (KxmSmartPtr<mox::KxmBrepTEdge> pzUvc : pzEdge->GetTEdgeList()) {
        KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pzUvc->GetLoop();
        if (!pzLoop.IsNull() && vuq::st_HandleOf(pzLoop->GetFace()) == pzFace)
            return pzUvc;
    }
    return nullptr;
}

// A better gap of the vertex P than g, found by marching along the edges
// at the vertex that bound the face and projecting P from where each march
// ends. *pbModified tells; the gap and (u, v) come only then.
bool st_TryToModify(const double adTol[3], double d0, double dAngle, AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace,
                    const NF_SURFACE* pzSurface, const double adP[3], double g, bool* pbModified, st_Foot* pzOut)
{
    *pbModified = false;
    KxmSmartPtr<mox::KxmBrepVertex> pzV = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    st_GapMarch zMarch(adTol, d0, dAngle, pzSurface);
    st_Foot zBest;
    bool bFound = false;
    for (KxmSmartPtr<mox::KxmBrepTVertex> pzUse : pzV->GetTVertexList()) {
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUse->GetEdge();
        KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = pzEdge.IsNull() ? nullptr : st_UvcOnFace(pzEdge, pzFace);
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzUvc.IsNull() ? nullptr : pzEdge->GetCurve();
        const NW_CURVE* pzE = pzCurve.IsNull() ? nullptr : pzCurve->GetCurveForVuqInternalUse();
        // Edges that do not bound this face, or that have no curve, end up here with null and are
        // passed over.
        if (pzE == nullptr)
            continue;
        const NW_CURVE* pzW = nullptr;
        if (pzUvc->GetGeometryStatusForVuqInternalUse() != 0 && !pzUvc->GetUVGeom().IsNull())
            pzW = pzUvc->GetUVGeom()->GetUVCurveForVuqInternalUse();
        // Both copies end at the vertex.
        const bool bAtStart = pzEdge->GetStartTVertex().GetIdentity() == pzUse.GetIdentity();
        st_CurveCopy zE, zW;
        // A march runs from low to high parameter, so a curve that starts at the vertex is
        // reversed. E and W must be reversed together, or the linear mapping between them would
        // pair opposite ends.
        if (!zE.Take(pzE, bAtStart) || (pzW != nullptr && !zW.Take(pzW, bAtStart)))
            return false;
        st_Foot z;
        // One failed march gives up the whole attempt, even if an earlier edge had already found a
        // better foot.
        if (!zMarch.Run(zE.pz, zW.pz, &z))
            return false;
        // The first foot must beat g, later ones the best so far. With g = 0.05 and marches ending
        // at 0.03, 0.04 and 0.02, the first and the third are taken.
        if (z.d >= 0.0 && z.d < (bFound ? zBest.d : g)) {
            zBest = z;
            bFound = true;
        }
    }
    // Finding no improvement is a normal outcome: true is returned with *pbModified false, and the
    // caller keeps its gap.
    if (!bFound)
        return true;
    gmThreadTolerances zKeep;
    double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
    // The marches measured from the end of the edge's curve, which need not coincide with the
    // vertex point. P itself is therefore projected again, starting from the best foot.
    if (!zKeep.Set(adTol) || gm_SfPrp1(pzSurface, adP, zBest.adUv[0], zBest.adUv[1], adFoot, &u, &v, &d, nullptr) != 0)
        return false;
    // The new distance can turn out larger than the march promised, so it must still beat g.
    if (d < g) {
        *pbModified = true;
        pzOut->adUv[0] = u;
        pzOut->adUv[1] = v;
        pzOut->d = d;
    }
    return true;
}

} // namespace

int ax_MarkVtxSurfGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double dGap, const double adUv[2],
                      AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_MarkVtxSurfGap";
    // The output is cleared before the first possible failure, so a failed call never leaves a
    // stale pointer in it.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (pzVertex == nullptr || ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_MARK_NO_BODY, "ax_GetElementBody");
    int iMax = 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_MaxAttrIdBody(pzBody, &iMax) != 0 ||
        ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_VERTEX_SURF_GAP, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, AX_MARK_CREATE, "ax_CreateAttribute");
    // From here on the attribute exists, so each failure has to go through this helper, which
    // deletes it before reporting.
    auto fail = [&](int iCode, const char* acText) {
        ax_delatr(&pzAttr);
        return ax_Fail(acName, iCode, acText);
    };
    char acRecord[AX_GAP_RECORD_SIZE] = {0};
    // Without adUv the parameters are stored as 0, 0, and a reader cannot tell this from a foot
    // that really lies there.
    const double adValue[3] = {dGap, adUv != nullptr ? adUv[0] : 0.0, adUv != nullptr ? adUv[1] : 0.0};
    std::memcpy(acRecord, adValue, sizeof(adValue));
    // The object model reports trouble by exceptions; the guard turns them into false so that the
    // attribute can still be deleted.
    const bool bStored = KXU_GUARD_RC(acName, false, [&] {
        KxmSmartPtr<mox::KxmAttribute> pz = vuq::st_BrepOrRaise<mox::KxmAttribute>(pzAttr, "pzAttr");
        pz->ResizeQox2Data(1);
        pz->SetQox2DataBinaryAt(0, acRecord, AX_GAP_RECORD_SIZE);
        return true;
    });
    if (!bStored)
        return fail(AX_MARK_RECORD, "ax_SetAttrDataRiskily");
    // The vertex must come before the face, because st_SearchGapData expects the face as the next
    // use after the vertex's.
    if (ax_AttachAttribute2(pzVertex, pzAttr, 0) != 0)
        return fail(AX_MARK_ATTACH_VERTEX, "ax_AttachAttribute2");
    if (ax_AttachAttribute2(pzFace, pzAttr, 0) != 0)
        return fail(AX_MARK_ATTACH_FACE, "ax_AttachAttribute2");
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

int ax_GetVertexSurfGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int* pbFound, double* pdGap, double adUv[2])
{
    static const char* const acName = "ax_GetVertexSurfGap";
    if (pbFound == nullptr)
        return ax_Fail(acName, AX_GET_GAP_NULL, "NULL pointer");
    *pbFound = 0;
    bool bFound = false;
    double adRecord[3] = {0, 0, 0};
    if (st_SearchGapData(pzVertex, pzFace, &bFound, adRecord) != 0)
        return ax_Fail(acName, AX_GET_GAP_SEARCH, "st_SearchGapData");
    // Without a mark, pdGap and adUv keep what the caller had in them; only the flag tells whether
    // they were filled.
    if (!bFound)
        return 0;
    *pbFound = 1;
    if (pdGap != nullptr)
        *pdGap = adRecord[0];
    if (adUv != nullptr) {
        adUv[0] = adRecord[1];
        adUv[1] = adRecord[2];
    }
    return 0;
}

int ax_SetVertexSurfGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdGap, double adUv[2])
{
    static const char* const acName = "ax_SetVertexSurfGap";
    int bFound = 0;
    // Only the presence of a mark matters here, so no values are asked for.
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, nullptr, nullptr) != 0)
        return ax_Fail(acName, AX_SET_GAP_READ, "ax_GetVertexSurfGap");
    if (bFound)
        return ax_Fail(acName, AX_SET_GAP_EXISTS, "Gap data already exist!!");
    double adTol[3];
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, AX_SET_GAP_TOLERANCES, "ax_GetTol");
    KxmSmartPtr<mox::KxmBrepVertex> pzV = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    if (pzV.IsNull() || pzV->GetPoint().IsNull())
        return ax_Fail(acName, AX_SET_GAP_POINT, "ax_GetVertexGeometry");
    const double* adQ = pzV->GetPoint()->GetCoord();
    const NF_SURFACE* pzSurface = st_SurfaceOfFace(pzFace);
    if (pzSurface == nullptr)
        return ax_Fail(acName, AX_SET_GAP_SURFACE, "ax_GetFaceSurfGeometryPtr");
    double d0 = 0.0, dAngle = 0.0;
    // The first value serves as acceptance distance for uv-curve points and as the limit above
    // which the marches are tried.
    if (ax_GetModelTolerance(ax_GetModel(), AX_MODEL_TOLERANCE_ON_SURFACE, &d0) != 0 ||
        ax_GetModelTolerance(ax_GetModel(), AX_MODEL_TOLERANCE_ANGLE, &dAngle) != 0)
        return ax_Fail(acName, AX_SET_GAP_TOLERANCE_0, "ax_GetModelTolerance");
    // The face's uv-curves at the vertex give the start; without one the
    // whole surface is searched.
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(acName, AX_SET_GAP_THREAD_TOLERANCES, "nfSetTol");
    const st_Candidate z = st_SearchInitParamFromUVCurve(adTol, d0, dAngle, pzVertex, adQ, pzFace, pzSurface);
    st_Foot zGap;
    if (z.bFound) {
        zGap.adUv[0] = z.u;
        zGap.adUv[1] = z.v;
        zGap.d = z.d;
    } else {
        double adFoot[3];
        if (ax_stptos(pzSurface, adQ, adFoot, &zGap.adUv[0], &zGap.adUv[1], &zGap.d) != 0)
            return ax_Fail(acName, AX_SET_GAP_PROJECTION, "ax_stptos");
    }
    // The local projection from there finds the foot itself.
    {
        int32_t nKeep = 0;
        // The height of the error stack is noted so that a failed projection can take back just
        // its own entries.
        erGetNum(&nKeep);
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        // This failure is not fatal: the start is already a usable foot, so it is kept and only a
        // warning is given.
        if (gm_SfPrp1(pzSurface, adQ, zGap.adUv[0], zGap.adUv[1], adFoot, &u, &v, &d, nullptr) != 0) {
            erClearTo(nKeep);
            ax_Warn(acName, AX_SET_GAP_PROJECTION, "gm_SfPrp1");
        } else if (d <= zGap.d) {
            // The result is taken only when it is no farther than the start, so this step can
            // never enlarge the gap.
            zGap.adUv[0] = u;
            zGap.adUv[1] = v;
            zGap.d = d;
        }
    }
    // The marches are costly and run only when the gap exceeds the tolerance. With d0 = 0.01 a gap
    // of 0.008 is stored at once, while one of 0.02 is tried again.
    if (zGap.d > d0) {
        bool bModified = false;
        st_Foot zBetter;
        if (!st_TryToModify(adTol, d0, dAngle, pzVertex, pzFace, pzSurface, adQ, zGap.d, &bModified, &zBetter))
            return ax_Fail(acName, AX_SET_GAP_IMPROVE, "st_TryToModify");
        if (bModified)
            zGap = zBetter;
    }
    // The mark is stored before the outputs are written, so the caller receives values only if
    // they were also kept.
    if (ax_MarkVtxSurfGap(pzVertex, pzFace, zGap.d, zGap.adUv, nullptr) != 0)
        return ax_Fail(acName, AX_SET_GAP_STORE, "ax_MarkVtxSurfGap");
    if (pdGap != nullptr)
        *pdGap = zGap.d;
    if (adUv != nullptr) {
        adUv[0] = zGap.adUv[0];
        adUv[1] = zGap.adUv[1];
    }
    return 0;
}

int ax_GetVertexSurfGap2(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdGap, double adUv[2])
{
    static const char* const acName = "ax_GetVertexSurfGap2";
    int bFound = 0;
    // The outputs are passed straight through: a stored mark fills them here, otherwise the
    // computation below does.
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, pdGap, adUv) != 0)
        return ax_Fail(acName, AX_GET_GAP2_READ, "ax_GetVertexSurfGap");
    if (bFound)
        return 0;
    // The computing function looks for a mark once more. That search finds none here, so its
    // refusal of existing marks does not get in the way.
    if (ax_SetVertexSurfGap(pzVertex, pzFace, pdGap, adUv) != 0)
        return ax_Fail(acName, AX_GET_GAP2_COMPUTE, "ax_SetVertexSurfGap");
    return 0;
}
