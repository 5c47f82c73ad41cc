/*
 * Tests a surface for closure by evaluating matching points on two opposite boundaries, first for
 * u and then for v. nfCkCycl checks the inputs and runs CheckDirection once per direction; that
 * walks the knot spans of the other direction and leaves the distance test to apDstChk. The first
 * pair found apart settles a direction as open. The caller's flags are written only after both
 * directions have been evaluated without error.
 */
#include "nurbs/construction/nfCkCycl.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

const char* const kName = "nfCkCycl";

// The two opposite boundaries of one direction (iDir 0: u = start against
// u = end along every v span) sampled at order-many points per span.
int CheckDirection(const ZB_TOL& zTol, const NF_SURFACE* pz, int iDir, int* pbClosed)
{
    const int nOrdAcross = iDir == 0 ? pz->vord : pz->uord;
    const int nCptAcross = iDir == 0 ? pz->vcpnt : pz->ucpnt;
    const double* adKnotAcross = iDir == 0 ? pz->vknot : pz->uknot;
    const double* adKnotAlong = iDir == 0 ? pz->uknot : pz->vknot;
    const double s0 = adKnotAlong[(iDir == 0 ? pz->uord : pz->vord) - 1];
    const double s1 = adKnotAlong[iDir == 0 ? pz->ucpnt : pz->vcpnt];
    // The u test fails with 2 or 3 and the v test with 8 or 9, the higher code for the end
    // boundary.
    const int iCode = iDir == 0 ? 2 : 8;
    *pbClosed = 1;
    for (int k = nOrdAcross - 1; k < nCptAcross; ++k) {
        const double a = adKnotAcross[k], b = adKnotAcross[k + 1];
        // Repeated knots make spans of no length, which would sample one point over and over.
        if (b - a < zTol.undflw)
            continue;
        // Both span ends are included: order 3 on [0, 0.5] gives t = 0, 0.25 and 0.5. Order 1
        // would divide by zero, so it takes the span start alone.
        for (int i = 0; i < nOrdAcross; ++i) {
            double t = nOrdAcross > 1 ? a + (b - a) * i / (nOrdAcross - 1) : a;
            // Rounding must not carry the last sample past the span.
            if (t > b)
                t = b;
            double adA[3], adB[3];
            const double uA = iDir == 0 ? s0 : t, vA = iDir == 0 ? t : s0;
            const double uB = iDir == 0 ? s1 : t, vB = iDir == 0 ? t : s1;
            if (nfGtPtVc(&zTol, 0, uA, vA, pz, adA, nullptr, nullptr) != 0)
                return zb::Fail(kName, iCode, "err in nfGtPtVc()");
            if (nfGtPtVc(&zTol, 0, uB, vB, pz, adB, nullptr, nullptr) != 0)
                return zb::Fail(kName, iCode + 1, "err in nfGtPtVc()");
            int bApart = 0;
            apDstChk(&zTol, adA, adB, &bApart);
            if (bApart) {
                *pbClosed = 0;
                return 0;
            }
        }
    }
    return 0;
}

} // namespace

// A distance of exactly pnttol still counts as together.
extern "C" int apDstChk(const ZB_TOL* pzTol, const double adA[3], const double adB[3], int* pbApart)
{
    if (pbApart == nullptr)
        return 0;
    // Without both points nothing can be said to coincide.
    *pbApart = pzTol == nullptr || adA == nullptr || adB == nullptr || hx::Dist(adA, adB) > pzTol->pnttol ? 1 : 0;
    return 0;
}

extern "C" int nfCkCycl(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* pbU, int* pbV)
{
    if (pzTol == nullptr || pzSrf == nullptr || pzSrf->uknot == nullptr || pzSrf->vknot == nullptr ||
        pzSrf->uord < 1 || pzSrf->vord < 1 || pzSrf->ucpnt < pzSrf->uord || pzSrf->vcpnt < pzSrf->vord)
        return zb::Fail(kName, 1, "illegal inputs ( surfp )");
    int bU = 1, bV = 1;
    if (const int iRc = CheckDirection(*pzTol, pzSrf, 0, &bU))
        return iRc;
    if (const int iRc = CheckDirection(*pzTol, pzSrf, 1, &bV))
        return iRc;
    if (pbU != nullptr)
        *pbU = bU;
    if (pbV != nullptr)
        *pbV = bV;
    return 0;
}
