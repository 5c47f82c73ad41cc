/*
 * Finds out on which side of a plane one boundary of a surface lies, by sampling. The boundary
 * curve is extracted, its knots are reduced to distinct spans, and each span is sampled at inner
 * points. Where a sample is off the plane, the direction to the plane is compared with the
 * surface's outward derivative, and the signs are gathered into one relation. The outputs are
 * written after the last sample, so a failure leaves them untouched.
 */
#include "vuq_intersect/analytic_plane/mcPrTpPS2.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

// 100 c + s for a callee's code c at step s, saturating so that codes
// folded again and again stay positive and keep their step.
int st_Fold(int c, int s)
{
    // Widened before the sign change, since the smallest int has no positive counterpart. Code -3
    // at step 7 gives 307.
    const long long lc = c < 0 ? -static_cast<long long>(c) : c;
    // With a 32-bit int the limit is 21474835, so the largest result for a two-digit step is
    // 2147483599 and still fits.
    const long long lMax = (std::numeric_limits<int>::max() - 99) / 100;
    return static_cast<int>(100 * std::min(lc, lMax) + s);
}

// The plane's origin and unit normal, each form read through its own
// accessors. 0 or 100 c + 11 / 12; 15 a normal of no length.
int st_PlaneFrame(double dUnd, const NF_PLANE* pzPlane, double adOrigin[3], double adNormal[3])
{
    double adN[3];
    // An infinite plane arrives under the NF_PLANE pointer type, so the form code has to be looked
    // at before any other field.
    if (pzPlane->type == NF_TYPE_INFINITE_PLANE) {
        const auto* pzInf = reinterpret_cast<const NF_INFINITE_PLANE*>(pzPlane);
        if (const int iRc = ac_GetInfinitePlaneOrigin(pzInf, adOrigin))
            return st_Fold(iRc, 11);
        if (const int iRc = ac_GetInfinitePlaneVecN(pzInf, adN))
            return st_Fold(iRc, 12);
    } else {
        if (const int iRc = ac_GetPlaneOrigin(pzPlane, adOrigin))
            return st_Fold(iRc, 11);
        if (const int iRc = ac_GetPlaneVecN(pzPlane, adN))
            return st_Fold(iRc, 12);
    }
    // Written as a negated comparison so that a NaN length fails too.
    if (!(hxVecNrm(dUnd, adN, adNormal) >= dUnd))
        return 15;
    return 0;
}

} // namespace

int mcPrTpPS2(const double adTol[3], const NF_PLANE* pzPlane, NF_SURFACE* pzSurface, int iSide, int* piRelation,
              double* pdMaxDist)
{
    static const char* const NAME = "mcPrTpPS2";
    if (adTol == nullptr || pzPlane == nullptr || pzSurface == nullptr || piRelation == nullptr ||
        pdMaxDist == nullptr)
        return 1;
    if (iSide < 1 || iSide > 4)
        return 2;
    const double dUnd = adTol[1];
    double r = 0.0;
    if (const int iRc = ax_GetTolByIndex(11, &r))
        return st_Fold(iRc, 7);
    // r is the distance up to which a sample counts as on the plane. A setting below the underflow
    // limit, such as zero, gives way to the fitting tolerance.
    if (dUnd > r)
        r = adTol[2];
    double adOrigin[3], adNormal[3];
    if (const int iRc = st_PlaneFrame(dUnd, pzPlane, adOrigin, adNormal))
        return iRc;

    // Sides 1 to 4 are the boundary curves v start, v end, u start, u end.
    static const int aiEdge[4] = {3, 4, 1, 2};
    // Frees the boundary curve on every way out, the early returns included.
    struct Held {
        NW_CURVE* p = nullptr;
        ~Held()
        {
            if (p != nullptr)
                nwFreNbs(&p);
        }
    } zBnd;
    if (const int iRc = nfEdgeCv(pzSurface, aiEdge[iSide - 1], &zBnd.p, nullptr); iRc != 0 || zBnd.p == nullptr)
        return st_Fold(iRc != 0 ? iRc : 1, 3);
    int32_t k = 0, n = 0, nKnot = 0;
    if (const int iRc = nwGetInt(zBnd.p, &k, &n, &nKnot))
        return st_Fold(iRc, 4);
    // The knot indices used below, k - 1 to n, are valid only under these relations.
    if (k < 1 || n < k || nKnot != n + k)
        return st_Fold(1, 4);
    std::vector<double> vdCpt, vdKnot;
    try {
        vdCpt.resize(4 * static_cast<size_t>(n));
        vdKnot.resize(static_cast<size_t>(nKnot));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (const int iRc = nwGetDbl(zBnd.p, vdCpt.data(), vdKnot.data()))
        return st_Fold(iRc, 5);
    const double tEnd = vdKnot[static_cast<size_t>(n)];
    std::vector<double> vdDistinct;
    // Only knots k - 1 to n bound the curve's domain: order 2 with knots 0 0 0.5 1 1 and n = 3
    // gives 0, 0.5, 1. Repeated knots are merged, as a span of no length has nothing to sample.
    for (int32_t i = k - 1; i <= n; ++i)
        if (vdDistinct.empty() || vdKnot[static_cast<size_t>(i)] - vdDistinct.back() > 1e-8)
            vdDistinct.push_back(vdKnot[static_cast<size_t>(i)]);
    if (vdDistinct.size() < 2)
        return st_Fold(1, 6);
    // The last knot may have been merged into one up to 1e-8 before it, so the exact end is put
    // back.
    vdDistinct.back() = tEnd;
    // A failure here only warns, and the evaluation below goes on.
    if (ac_PrepareNbcPolynomial(zBnd.p) != 0)
        ax_Warn(NAME, 1, "ac_PrepareNbcPolynomial");
    double adP[3];
    if (const int iRc = nwCvVect(zBnd.p, vdDistinct[0] + (vdDistinct[1] - vdDistinct[0]) / (2.0 * k), 0, adP,
                                 nullptr))
        return st_Fold(iRc, 10);

    // The fixed parameter of the side on the surface, and the sign that
    // turns its derivative outwards.
    const int32_t ku = pzSurface->uord, kv = pzSurface->vord;
    const double u0 = pzSurface->uknot[ku - 1], u1 = pzSurface->uknot[pzSurface->ucpnt];
    const double v0 = pzSurface->vknot[kv - 1], v1 = pzSurface->vknot[pzSurface->vcpnt];
    const bool bAlongU = iSide <= 2;
    const double dFixed = iSide == 1 ? v0 : iSide == 2 ? v1 : iSide == 3 ? u0 : u1;
    const double dOut = (iSide == 1 || iSide == 3) ? -1.0 : 1.0;

    // -1 means no sample off the plane so far; w holds the last sign that was not zero.
    int iRelation = -1, w = 0;
    double dMax = 0.0;
    for (size_t iSpan = 0; iSpan + 1 < vdDistinct.size(); ++iSpan) {
        const double a = vdDistinct[iSpan], b = vdDistinct[iSpan + 1];
        // Samples at steps of 1 / (2k) of the span, without its ends: order 2 on a span from 0 to
        // 4 gives 1, 2 and 3.
        for (int j = 1; j <= 2 * k - 1; ++j) {
            const double t = std::min(tEnd, a + j * (b - a) / (2.0 * k));
            if (const int iRc = nwCvVect(zBnd.p, t, 0, adP, nullptr))
                return st_Fold(iRc, 10);
            double adS[3], adSu[3], adSv[3];
            const double u = bAlongU ? t : dFixed, v = bAlongU ? dFixed : t;
            if (const int iRc = nfSfVect(pzSurface, u, v, 3, adS, adSu, adSv))
                return st_Fold(iRc, 8);
            const double adD[3] = {dOut * (bAlongU ? adSv[0] : adSu[0]), dOut * (bAlongU ? adSv[1] : adSu[1]),
                                   dOut * (bAlongU ? adSv[2] : adSu[2])};
            double adO[3];
            if (!(hxVecNrm(dUnd, adD, adO) >= dUnd))
                return 15;
            double adFoot[3], d = 0.0;
            if (gm_CalPlanePoint(adP, adOrigin, adNormal, adFoot, &d) != 0)
                return 1;
            // Samples within r affect neither the relation nor the distance, so a side wholly
            // within r reports 0 and 0.0.
            if (!(d > r))
                continue;
            const double adE0[3] = {adFoot[0] - adP[0], adFoot[1] - adP[1], adFoot[2] - adP[2]};
            double adE[3];
            if (!(hxVecNrm(dUnd, adE0, adE) >= dUnd))
                return 15;
            const double s = adE[0] * adO[0] + adE[1] * adO[1] + adE[2] * adO[2];
            // s is the cosine between the way to the plane and the outward direction; close to
            // zero it favours no side.
            const int m = std::fabs(s) < 0.01 * adTol[0] ? 0 : (s > 0.0 ? 1 : -1);
            // The first sample off the plane sets the relation, and only a change of sign alters
            // it later, to 1 for good. Since w passes over zeros, the signs 1, 0, -1 still count
            // as a crossing.
            if (iRelation < 0)
                iRelation = m <= 0 ? 3 : 2;
            if (w != 0 && w * m < 0)
                iRelation = 1;
            if (m != 0)
                w = m;
            dMax = std::max(dMax, d);
        }
    }
    *piRelation = iRelation < 0 ? 0 : iRelation;
    *pdMaxDist = dMax;
    return 0;
}
