/*
 * Finds where the foot of a point lands when a surface projection step reaches the border of the
 * parameter square. One routine projects onto a single edge curve, or takes the edge's single
 * point when it is collapsed; the other calls it for one edge, or for the two edges at a corner
 * and sometimes a third, and keeps the nearest. Both share the work surface, whose edge slots are
 * filled on first need. The results are written only after the last failure check.
 */
#include "nurbs/analysis/na_surface_projection_boundary.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>

using namespace na;
using zb::Fail;

namespace {

NW_CURVE* SurfaceSlot(const NF_SURFACE* pz, int e)
{
    return e == 1 ? pz->u0bndcv : e == 2 ? pz->u1bndcv : e == 3 ? pz->v0bndcv : pz->v1bndcv;
}

// Slots are zero-based, so edge 2 sits in bndcv[1]; an e outside 1 to 4 falls to the last slot, as
// in SurfaceSlot.
NW_CURVE* WorkSlot(const NF_WORK_SURF* pz, int e)
{
    return pz->bndcv[e >= 1 && e <= 4 ? e - 1 : 3];
}

// The surface's own pole flag for edge e: 1 pole, 0 none, -1 unknown.
int PoleBySurface(const NF_SURFACE* pz, int e)
{
    const int f = e <= 2 ? pz->upolflg : pz->vpolflg;
    if (f < 0)
        return -1;
    // Bit 1 stands for the start edge and bit 2 for the end edge of a direction: upolflg 2 gives 0
    // for edge 1 and 1 for edge 2.
    const int iBit = e == 1 || e == 3 ? 1 : 2;
    return (f & iBit) != 0 ? 1 : 0;
}

struct EdgeFoot {
    double F[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    double d = 0.0;
    int pole = 0;
};

int Project(const double* P, NF_WORK_SURF* pzWork, int e, double cu, double cv, double au, double av, double dCand,
            EdgeFoot& r)
{
    return st_cvprp1(P, pzWork, e, cu, cv, au, av, dCand, r.F, &r.u, &r.v, &r.d, &r.pole);
}

} // namespace

extern "C" {

int st_cvprp1(const double adPnt[3], NF_WORK_SURF* pzWork, int iBoundary, double cu, double cv, double au,
              double av, double dCandDist, double adFoot[3], double* pdU, double* pdV, double* pdDist,
              int* piPoleEdge)
{
    static const char* const kName = "st_cvprp1";
    if (adPnt == nullptr || pzWork == nullptr || pzWork->srf == nullptr)
        return Fail(kName, 1, "err in nfEdgeCv()");
    // Has to come before the slot lookups, which would treat any other code as edge 4.
    if (iBoundary < 1 || iBoundary > 4)
        return Fail(kName, 11, "invalid edgflg");
    const NF_SURFACE* pzSrf = pzWork->srf;
    // A curve held by the surface wins over one in the work surface; only when both are absent is
    // it built, into the work surface, so the const surface is not written here.
    const NW_CURVE* pzCurve = SurfaceSlot(pzSrf, iBoundary);
    if (pzCurve == nullptr)
        pzCurve = WorkSlot(pzWork, iBoundary);
    if (pzCurve == nullptr) {
        if (nfwEdgeCv(pzWork, iBoundary, nullptr, nullptr) != 0)
            return Fail(kName, 1, "err in nfEdgeCv()");
        pzCurve = WorkSlot(pzWork, iBoundary);
        if (pzCurve == nullptr)
            return Fail(kName, 13, "internal error");
    }
    int iPole = PoleBySurface(pzSrf, iBoundary);
    // With the surface's flag unknown, the edge curve itself is tested for degeneracy; the answer
    // stays local and is worked out again on the next call.
    if (iPole < 0) {
        int iDeg = 0;
        if (nwCvDegn(pzCurve, &iDeg) != 0)
            return Fail(kName, 14, "nwCvDegen");
        iPole = iDeg != 0 ? 1 : 0;
    }
    // Edges 1 and 2 hold u fixed, so v is the curve parameter; on edges 3 and 4 it is u.
    const bool bAlongV = iBoundary <= 2;
    double F[3], t = 0.0, d = 0.0;
    if (iPole == 0) {
        int iEnd = 0;
        const int32_t nMark = ErrorMark();
        int iRc = nwCvPrp1(pzCurve, adPnt, bAlongV ? cv : cu, F, &t, &d, &iEnd);
        if (iRc < 0)
            DropErrorsTo(nMark);  // no foot from the walk: the global search decides
        const double dFit = zbGetFitTol();
        // The global search also replaces a walk that ended suspiciously far off. With a candidate
        // distance of 1 and a small fit tolerance, a foot at 3 is searched again and one at 1.5 is
        // kept. The fit tolerance term stops a candidate distance near 0 from forcing the search
        // each time. A positive code skips it and fails below.
        if (iRc < 0 || (iRc == 0 && d > 2.0 * dCandDist && d > 2.0 * dFit))
            iRc = nwCvPrp0(pzCurve, adPnt, F, &t, &d, &iEnd);
        if (iRc != 0)
            return Fail(kName, 2, "err in nwCvPrp1()");
    } else {
        // A collapsed edge is one point: its first control point.
        double ad[4];
        nwGetXYZW(pzCurve, 0, ad);
        if (std::fabs(ad[3]) < zbGetUflTol())
            return Fail(kName, 3, "zero weight");
        F[0] = ad[0] / ad[3], F[1] = ad[1] / ad[3], F[2] = pzCurve->dim == 2 ? 0.0 : ad[2] / ad[3];
        const double a = pzCurve->knot[pzCurve->mord - 1], b = pzCurve->knot[pzCurve->ncpnt];
        // Every parameter gives the same point on a collapsed edge, so the caller's au or av is
        // kept, clamped to the curve's domain.
        t = std::min(b, std::max(a, bAlongV ? av : au));
        d = Dist(adPnt, F);
    }
    Copy3(adFoot, F);
    // The fixed parameter is exactly 0 or 1, which relies on the surface being normalised.
    const double u = iBoundary == 1 ? 0.0 : iBoundary == 2 ? 1.0 : t;
    const double v = iBoundary == 3 ? 0.0 : iBoundary == 4 ? 1.0 : t;
    Put(pdU, u);
    Put(pdV, v);
    Put(pdDist, d);
    Put(piPoleEdge, iPole);
    return 0;
}

int st_CalcNextPointOnBoundary(const double adPnt[3], NF_WORK_SURF* pzWork, double cu, double cv, double au,
                               double av, const double adSu[3], const double adSv[3], int iBoundary, int iCorner,
                               double dCandDist, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                               int* piBoundary, int* piPoleEdge)
{
    static const char* const kName = "st_CalcNextPointOnBoundary";
    if (adPnt == nullptr || pzWork == nullptr || adSu == nullptr || adSv == nullptr)
        return Fail(kName, 1, "input NULL");
    const double t = zbGetUflTol();
    // A corner is dropped when either tangent is practically zero; only iBoundary is then
    // projected onto.
    if (iCorner != 0 && (Norm(adSu) < t || Norm(adSv) < t))
        iCorner = 0;
    EdgeFoot best;
    int iBest = iBoundary;
    if (iCorner == 0) {
        if (Project(adPnt, pzWork, iBoundary, cu, cv, au, av, dCandDist, best) != 0)
            return Fail(kName, 2, "err in ap_cvprp1()");
    } else {
        if (iCorner < 1 || iCorner > 4)
            return Fail(kName, 3, "err in ap_cvprp1()");
        // Edge pairs by corner: 1 is u = 0, v = 0; 2 is u = 1, v = 0; 3 is u = 0, v = 1; 4 is u =
        // 1, v = 1. The four tables must stay in step.
        static const int kFirst[4] = {1, 3, 4, 2}, kSecond[4] = {3, 2, 1, 4};
        // The boundary meeting a pole edge at its far end.
        static const int kBeyondSecond[4] = {2, 4, 3, 1}, kBeyondFirst[4] = {4, 1, 2, 3};
        const int e1 = kFirst[iCorner - 1], e2 = kSecond[iCorner - 1];
        EdgeFoot r1, r2;
        if (Project(adPnt, pzWork, e1, cu, cv, au, av, dCandDist, r1) != 0)
            return Fail(kName, 3, "err in ap_cvprp1()");
        if (Project(adPnt, pzWork, e2, cu, cv, au, av, dCandDist, r2) != 0)
            return Fail(kName, 4, "err in ap_cvprp1()");
        // Equal distances are common, as both feet can be the shared corner; the tie then goes to
        // the first edge only if the caller was already on it, else to the second.
        const bool bFirst = r1.d < r2.d || (r1.d == r2.d && iBoundary == e1);
        best = bFirst ? r1 : r2;
        iBest = bFirst ? e1 : e2;
        best.pole = 0;
        if (r1.pole != 0 && r2.pole != 0)
            return Fail(kName, 6, "unknown error");
        if (r1.pole != 0 || r2.pole != 0) {
            // A collapsed edge brings its far end to the same point, so the boundary beyond it is
            // a neighbour too. At corner 1 with edge 3 collapsed, edge 2 is tried as well. It must
            // be strictly nearer to win, and only then is its own pole flag passed on.
            const int e3 = r2.pole != 0 ? kBeyondSecond[iCorner - 1] : kBeyondFirst[iCorner - 1];
            EdgeFoot r3;
            if (Project(adPnt, pzWork, e3, cu, cv, au, av, dCandDist, r3) != 0)
                return Fail(kName, 5, "err in ap_cvprp1()");
            if (r3.d < best.d) {
                best = r3;
                iBest = e3;
            }
        }
    }
    Copy3(adFoot, best.F);
    Put(pdU, best.u);
    Put(pdV, best.v);
    Put(pdDist, best.d);
    Put(piBoundary, iBest);
    Put(piPoleEdge, best.pole);
    return 0;
}

} // extern "C"
