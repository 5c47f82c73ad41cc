/*
 * Gives a new uv-curve its 2D geometry in the parameter space of the face's surface. A seam piece
 * becomes a straight line on one border of the parameter range, chosen by the boundary flag of the
 * uv-curve. An old edge gets a copy of its former 2D curve, moved by whole periods into the range
 * and attached only if its ends meet the edge on the surface. Nothing is reported back: when a
 * step fails, the uv-curve is left as it was.
 */
#include "vuq_seam/st_SeamUvGeometry.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_seam/sm_SeamGeometry.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

// The surface's parameter range, index 0 for u and 1 for v. In a closed direction the end minus
// the start serves as the period.
struct Range {
    double adS[2], adE[2];
    bool abClosed[2];
};

bool GetRange(const NF_SURFACE* pzSurface, Range* pz)
{
    for (int d = 0; d < 2; ++d) {
        if (ac_GetNbfStartParam(pzSurface, d, &pz->adS[d]) != 0 || ac_GetNbfEndParam(pzSurface, d, &pz->adE[d]) != 0)
            return false;
        int iFlag = 0;
        if (ac_GetNbfOpnCls(pzSurface, d, &iFlag) != 0)
            return false;
        pz->abClosed[d] = iFlag == 1 || iFlag == 2;
    }
    return true;
}

bool SurfacePoint(const NF_SURFACE* pzSurface, const double uv[2], double p[3])
{
    double su[3], sv[3];
    return nfSfVect(pzSurface, uv[0], uv[1], 0, p, su, sv) == 0;
}

// Used for 3D edge curves and for 2D curves alike; for the latter p[0] and p[1] are read as u and
// v.
bool CurveEnd(const NW_CURVE* pz, bool bEnd, double adTol[3], double p[3])
{
    double t = 0.0;
    if ((bEnd ? ac_GetNbcEndParam(pz, &t) : ac_GetNbcStartParam(pz, &t)) != 0)
        return false;
    return sm_CurvePoint(adTol, t, pz, p) == 0;
}

// The 2D curve's ends meet the edge curve's ends on the surface.
bool MeetsEdge(const NF_SURFACE* pzSurface, const NW_CURVE* pz2D, AX_ELEMENT* pzEdge, double adTol[3])
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return false;
    // Start is compared with start and end with end, so an open curve running against its edge is
    // refused. The stretch between the ends is not looked at.
    for (bool bEnd : {false, true}) {
        double uv[3], p[3], q[3];
        if (!CurveEnd(pz2D, bEnd, adTol, uv) || !SurfacePoint(pzSurface, uv, p) || !CurveEnd(pzCurve, bEnd, adTol, q))
            return false;
        if (sm_Distance(p, q) > 10.0 * adTol[2])
            return false;
    }
    return true;
}

void Attach(AX_ELEMENT* pzUvc, NW_CURVE* pz2D)
{
    ax_AttachUvcGeometry(pzUvc, pz2D, 1);
}

void SetSeamLine(const NF_SURFACE* pzSurface, const Range& r, AX_ELEMENT* pzUvc, const SM_SEAM_INFO* pzSeam,
                 double adTol[3])
{
    int iBnd = -1;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return;
    // k: the fixed coordinate; its value from the side.
    int k = 0;
    double c = 0.0;
    // The flag settles which coordinate is fixed and at which border. For u from 0 to 2 and v from
    // 0 to 5, SM_BOUNDARY_V_ISO_BACKWARD fixes v at 5 and SM_BOUNDARY_U_ISO_FORWARD fixes u at 2.
    switch (iBnd) {
    case SM_BOUNDARY_V_ISO_FORWARD: k = 1; c = r.adS[1]; break;
    case SM_BOUNDARY_V_ISO_BACKWARD: k = 1; c = r.adE[1]; break;
    case SM_BOUNDARY_U_ISO_BACKWARD: k = 0; c = r.adS[0]; break;
    case SM_BOUNDARY_U_ISO_FORWARD: k = 0; c = r.adE[0]; break;
    default: return;
    }
    const int j = 1 - k;
    // The whole range is the default and stays when the seam's end points lie within adTol[0] of
    // each other: projecting both would give about the same parameter twice and no usable stretch.
    double ra = r.adS[j], rb = r.adE[j];
    if (sm_Distance(pzSeam->adStartPoint, pzSeam->adEndPoint) > adTol[0]) {
        double adFoot[3], uv[2][2], dDist = 0.0;
        int iStatus = 0;
        for (int e = 0; e < 2; ++e) {
            NF_SURFACE* pzWork = const_cast<NF_SURFACE*>(pzSurface);
            const int iRc = nfcSfPrp0(pzWork, e == 0 ? pzSeam->adStartPoint : pzSeam->adEndPoint, adFoot, &uv[e][0],
                                      &uv[e][1], &dDist, &iStatus);
            // A status of -1 is accepted as long as the foot lies within 10 adTol[2] of the point;
            // a farther foot leaves the uv-curve unset.
            if ((iRc != 0 && iRc != -1) || dDist > 10.0 * adTol[2])
                return;
        }
        ra = uv[0][j];
        rb = uv[1][j];
        // The iso-line runs with the growing parameter: an end projected onto
        // the wrong side of a closed direction's seam is moved over it.
        const double dZero = 1e-9 * (r.adE[j] - r.adS[j]);
        // On a range from 0 to 6, ends at 4 and 0 become 4 to 6, and ends at 6 and 2 become 0 to
        // 2. If neither end sits on the border that allows this, no line is made.
        if (rb <= ra + dZero) {
            if (std::fabs(rb - r.adS[j]) <= dZero)
                rb = r.adE[j];
            else if (std::fabs(ra - r.adE[j]) <= dZero)
                ra = r.adS[j];
            else
                return;
        }
    }
    // Two control points as (x, y, z, w), the second starting at index 4. With v fixed at 5 and u
    // from 1 to 3 they are (1, 5, 0, 1) and (3, 5, 0, 1); order 2 with these knots makes the
    // straight line between them.
    double adCpnt[8] = {0, 0, 0, 1, 0, 0, 0, 1};
    adCpnt[k] = c;
    adCpnt[j] = ra;
    adCpnt[4 + k] = c;
    adCpnt[4 + j] = rb;
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pz2D = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz2D) != 0 || pz2D == nullptr)
        return;
    Attach(pzUvc, pz2D);
    nwFreNbs(&pz2D);
}

void SetOldCurve(const NF_SURFACE* pzSurface, const Range& r, AX_ELEMENT* pzUvc, AX_ELEMENT* pzOldUvc,
                 double adTol[3])
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    // Works on a copy, so the shifting below leaves the old uv-curve untouched.
    if (ax_CopyUvc2DCurveGeometry(pzOldUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
        return;
    int32_t nComp = 0;
    double t0 = 0.0, t1 = 0.0, mid[3];
    // The middle decides which period the curve lies in, because an end may sit exactly on the
    // border between two periods.
    if (nwGetCmpCtp(pz2D, &nComp) == 0 && nComp >= 2 && ac_GetNbcStartParam(pz2D, &t0) == 0 &&
        ac_GetNbcEndParam(pz2D, &t1) == 0 && sm_CurvePoint(adTol, 0.5 * (t0 + t1), pz2D, mid) == 0) {
        for (int d = 0; d < 2; ++d) {
            const double dPeriod = r.adE[d] - r.adS[d];
            if (!r.abClosed[d] || !(dPeriod > 0.0))
                continue;
            // Whole periods only, so the points on the surface stay the same. For a range from 0
            // to 6, a middle at 7.5 gives -6 and one at -1 gives +6; one inside the range gives
            // zero.
            const double dShift = -std::floor((mid[d] - r.adS[d]) / dPeriod) * dPeriod;
            if (dShift == 0.0)
                continue;
            // Rebuilt from (x, y, z, w) quadruples: the record keeps fewer
            // numbers per point, and its cached forms would be stale.
            std::vector<double> v;
            for (int i = 0; i < pz2D->ncpnt; ++i) {
                const double* p = pz2D->cpnt + static_cast<size_t>(i) * nComp;
                // The layout depends on nComp: 2 is x, y with weight 1; 3 is x, y, w; 4 is x, y,
                // z, w. A point at u = 7 with weight 2 is stored as 14, and a shift of -6
                // subtracts 12, leaving 2, which is u = 1.
                double q[4] = {p[0], p[1], nComp == 4 ? p[2] : 0.0, nComp >= 3 ? p[nComp - 1] : 1.0};
                // Rational points are kept weighted: the move scales with w.
                q[d] += dShift * (nComp >= 3 ? q[3] : 1.0);
                v.insert(v.end(), q, q + 4);
            }
            NW_CURVE* pzMoved = nullptr;
            if (nwStNURB2(pz2D->mord, pz2D->ncpnt, v.data(), pz2D->knot, pz2D->dim, pz2D->ratflg, &pzMoved) != 0 ||
                pzMoved == nullptr) {
                nwFreNbs(&pz2D);
                return;
            }
            nwFreNbs(&pz2D);
            // The next direction then shifts the moved curve, so both moves add up. mid stays
            // valid for it, since a shift changes only its own coordinate.
            pz2D = pzMoved;
        }
        AX_ELEMENT* pzEdge = nullptr;
        // The last check before attaching: if the new edge covers only part of the old one, the
        // ends do not match and the old curve is not used.
        if (ax_GetUvcEdge(pzUvc, &pzEdge) == 0 && pzEdge != nullptr && MeetsEdge(pzSurface, pz2D, pzEdge, adTol))
            Attach(pzUvc, pz2D);
    }
    nwFreNbs(&pz2D);
}

} // namespace

// A seam takes precedence; pzOldUvc is looked at only when pzSeam is null. With both null nothing
// happens.
void st_SetSeamUvGeometry(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc, const SM_SEAM_INFO* pzSeam, AX_ELEMENT* pzOldUvc)
{
    NF_SURFACE* pzSurface = nullptr;
    double adTol[3] = {0.0, 0.0, 0.0};
    Range r{};
    if (pzUvc == nullptr || ax_GetTol(adTol) != 0 || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 ||
        pzSurface == nullptr || !GetRange(pzSurface, &r))
        return;
    if (pzSeam != nullptr)
        SetSeamLine(pzSurface, r, pzUvc, pzSeam, adTol);
    else if (pzOldUvc != nullptr)
        SetOldCurve(pzSurface, r, pzUvc, pzOldUvc, adTol);
}
