/*
 * Builds the (u, v) curve of a 3D curve on a surface, trying short routes before the general one:
 * projection on a plane, then the line of a named boundary. The general route breaks the curve
 * into pieces, converts them in order, aligns them, bridges jumps at poles, joins them,
 * straightens the result and standardizes its knots. Calls form a chain held in state between
 * them: a call with next 0 registers the surface, and one with next 1 must bring the same surface.
 * Each successful call stores its end point, against which the next call checks its boundary line.
 */
#include "nurbs/uv/ap_MakeParameterCurve.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/uv/ap_BreakCurve.h"
#include "nurbs/uv/uvArctic.h"
#include "nurbs/uv/st_MakeUvByProjectionOnPlane.h"
#include "nurbs/uv/uvCalcCrvLen.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uvStraightenUVCrv.h"
#include "nurbs/uv/uvUVAlin.h"
#include "nurbs/uv/uvUVCrv2.h"
#include "nurbs/uv/uvUVEdge.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Entries above this depth belong to a failed attempt that was recovered.
using ErrorDepthFn = int32_t (*)();
const ErrorDepthFn ErrorDepth = zb::ErrorMark;

const char* const NAME = "uvMkPCr2";

using zb::Fail;

const auto Dist3 = hx::Dist;

const auto Range = nfRange;

// Both 1 and 2 count as closed, any other value as open.
bool IsClosed(int32_t iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

// (u, v) of control point i as stored (weight not divided out).
void StoredUv(const NW_CURVE* pz, int32_t i, double* pdU, double* pdV)
{
    double ad[4];
    nwGetXYZW(pz, i, ad);
    *pdU = ad[0];
    *pdV = ad[1];
}

// The end of a computed curve becomes the chain's last end point.
void StoreLastEnd(const NW_CURVE* pz, bool bByWeight)
{
    // With bByWeight the weight is handed over along with the stored values; otherwise u and v go
    // in as they were read.
    double ad[4];
    nwGetXYZW(pz, pz->ncpnt - 1, ad);
    if (bByWeight)
        ap_SetLastUVByWeight(ad[0], ad[1], ad[3]);
    else
        uvSetLastUV(ad[0], ad[1]);
}

// (u, v) of the first or last control point of a piece, weight divided out.
void EndUv(const NW_CURVE* pz, bool bLast, double adUv[2])
{
    double ad[4];
    nwGetXYZW(pz, bLast ? pz->ncpnt - 1 : 0, ad);
    // A weight of 0 is read as 1, which avoids a division by zero.
    const double w = ad[3] != 0.0 ? ad[3] : 1.0;
    adUv[0] = ad[0] / w;
    adUv[1] = ad[1] / w;
}

// A straight run of order p from the end of pzA to the start of pzB, its
// weights blending theirs so that both joints keep their weights; every
// control point lies on the segment, so the run is that segment.
int MakeBridge(const NW_CURVE* pzA, const NW_CURVE* pzB, NW_CURVE** ppzRun)
{
    // The run takes the order of the piece before it.
    const int32_t p = pzA->mord;
    double adA[4], adB[4], adUa[2], adUb[2];
    nwGetXYZW(pzA, pzA->ncpnt - 1, adA);
    nwGetXYZW(pzB, 0, adB);
    EndUv(pzA, true, adUa);
    EndUv(pzB, false, adUb);
    const int32_t iRat = (pzA->ratflg != 0 || pzB->ratflg != 0) ? 1 : 0;
    // The constructor reads (x, y, z, w) quadruples whatever it stores.
    std::vector<double> vdCpt(static_cast<size_t>(4 * p), 0.0), vdKnot(static_cast<size_t>(2 * p), 0.0);
    for (int32_t k = 0; k < p; ++k) {
        // For order 3, f is 0, 0.5 and 1; end weights 1 and 0.5 then give 1, 0.75 and 0.5. Order 1
        // would divide by zero, hence the guard.
        const double f = p > 1 ? static_cast<double>(k) / (p - 1) : 0.0;
        const double w = iRat != 0 ? (1.0 - f) * adA[3] + f * adB[3] : 1.0;
        double* pd = vdCpt.data() + static_cast<size_t>(4 * k);
        // The coordinates are stored multiplied by the weight, the form that EndUv divides out
        // again.
        pd[0] = w * ((1.0 - f) * adUa[0] + f * adUb[0]);
        pd[1] = w * ((1.0 - f) * adUa[1] + f * adUb[1]);
        pd[3] = w;
        // The first p knots stay 0 and the last p are 1, so the run is a single span over [0, 1].
        vdKnot[static_cast<size_t>(p + k)] = 1.0;
    }
    return nwStNURB2(p, p, vdCpt.data(), vdKnot.data(), 2, iRat, ppzRun);
}

// Pieces of a curve over a pole end at the pole point but at different
// places on the collapsed side. Joined as they are, the first joint would
// move the second piece (or the join fails); a run along the side between
// them is exact, since its image is the pole itself. The order of the
// chain with its runs goes to pvOrder; the runs are owned by pzRuns.
int BridgePoles(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const std::vector<NW_CURVE*>& vPiece,
                std::vector<NW_CURVE*>* pvOrder, na::CurveVector* pzRuns)
{
    // Filled in first, so that the early returns below leave a usable chain without runs.
    pvOrder->assign(vPiece.begin(), vPiece.end());
    if (vPiece.size() < 2)
        return 0;
    int32_t iUPole = 0, iVPole = 0;
    double adURange[2], adVRange[2];
    const int32_t nMark = ErrorDepth();
    // A failed search for poles is not an error of the whole call: its stack entries are dropped
    // and the pieces are joined as they are.
    if (uvArctic(pzSurface, zbGetPoleTol(), &iUPole, &iVPole, adURange, adVRange) != 0) {
        erClearTo(nMark);
        return 0;
    }
    if (iUPole == 0 && iVPole == 0)
        return 0;
    double umin, umax, vmin, vmax;
    Range(pzSurface, 0, &umin, &umax);
    Range(pzSurface, 1, &vmin, &vmax);
    // How near an end must be to a side, scaled by the longer parameter range: a fitting tolerance
    // of 1e-5 and ranges of length 1 and 2 give 2e-5. The floor of 1e-9 keeps the band from
    // vanishing with a tiny tolerance.
    const double dSide = std::max(zTol.fittol, 1e-9) * std::max(umax - umin, vmax - vmin);
    pvOrder->clear();
    // Room for every run up front, so that a run once made is always filed.
    pvOrder->reserve(2 * vPiece.size());
    pzRuns->v.reserve(vPiece.size());
    for (size_t i = 0; i < vPiece.size(); ++i) {
        if (i > 0) {
            double adE[2], adS[2];
            EndUv(vPiece[i - 1], true, adE);
            EndUv(vPiece[i], false, adS);
            // Both ends must lie on the same side; j picks the coordinate, 0 for u and 1 for v.
            const auto On = [&](int j, double d) {
                return std::fabs(adE[j] - d) <= dSide && std::fabs(adS[j] - d) <= dSide;
            };
            // Bit 1 of a pole flag stands for the low side and bit 2 for the high side, so 3 means
            // both.
            const bool bSide = ((iUPole & 1) != 0 && On(0, umin)) || ((iUPole & 2) != 0 && On(0, umax)) ||
                               ((iVPole & 1) != 0 && On(1, vmin)) || ((iVPole & 2) != 0 && On(1, vmax));
            // Smaller gaps get no run and are left to the join.
            if (bSide && std::hypot(adE[0] - adS[0], adE[1] - adS[1]) > zTol.fittol) {
                NW_CURVE* pzRun = nullptr;
                if (MakeBridge(vPiece[i - 1], vPiece[i], &pzRun) != 0)
                    return 1;
                pzRuns->v.push_back(pzRun);
                pvOrder->push_back(pzRun);
            }
        }
        pvOrder->push_back(vPiece[i]);
    }
    return 0;
}

// Reduces the pole codes of the pieces to one for the whole curve. Codes in the twenties win over
// those in the tens, and within a group 1 and 2 together make 3: {11, 12} gives 13, {13, 21} gives
// 21.
int SummaryPole(const std::vector<int32_t>& v)
{
    auto Has = [&](int32_t c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    if (Has(23) || (Has(21) && Has(22)))
        return 23;
    if (Has(21))
        return 21;
    if (Has(22))
        return 22;
    if (Has(13) || (Has(11) && Has(12)))
        return 13;
    if (Has(11))
        return 11;
    if (Has(12))
        return 12;
    return 0;
}

// Same idea as SummaryPole, but here the two sides together make 24 or 14, and such a code counts
// as both of its sides. 23 and 13 rank last in their group: {21, 22} gives 24, {21, 23} gives 21,
// and {11, 23} gives 23 because the twenties are looked at first.
int SummarySeam(const std::vector<int32_t>& v)
{
    auto Has = [&](int32_t c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    const bool b21 = Has(21) || Has(24), b22 = Has(22) || Has(24);
    const bool b11 = Has(11) || Has(14), b12 = Has(12) || Has(14);
    if (b21 && b22)
        return 24;
    if (b21)
        return 21;
    if (b22)
        return 22;
    if (Has(23))
        return 23;
    if (b11 && b12)
        return 14;
    if (b11)
        return 11;
    if (b12)
        return 12;
    if (Has(13))
        return 13;
    return 0;
}

} // namespace

// Adds up four chords between points spaced evenly on the straight parameter segment. The sum
// cannot exceed the true length of the path: for a half circle of radius 1 cut at even angles it
// is 8 sin(22.5 degrees) = 3.06 instead of 3.14.
int ap_CalculateRoughDistanceOnSurface(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double ua, double va,
                                       double ub, double vb, double* pdDist)
{
    static const char* const acName = "ap_CalculateRoughDistanceOnSurface";
    if (pdDist == nullptr)
        return Fail(acName, 1, "NULL pointer");
    double adPrev[3], adP[3];
    if (nfGtPtVc(pzTol, 0, ua, va, pzSurface, adPrev, nullptr, nullptr) != 0)
        return Fail(acName, 11, "error in nfGtPtVc()");
    double dSum = 0.0;
    for (int k = 1; k <= 4; ++k) {
        const double f = 0.25 * k;
        if (nfGtPtVc(pzTol, 0, ua + f * (ub - ua), va + f * (vb - va), pzSurface, adP, nullptr, nullptr) != 0)
            return Fail(acName, 12, "error in nfGtPtVc()");
        dSum += Dist3(adPrev, adP);
        std::copy(adP, adP + 3, adPrev);
    }
    *pdDist = dSum;
    return 0;
}

// Decides whether a boundary line can follow the last end point, in two steps: a line whose ends
// coincide in space may first be turned round, then the jump to its start is judged. Just the
// first two control points are read and exchanged, so the line has to be a straight one of two
// points. A reversal changes pzEdgeUv itself.
int ap_ValidateBoundaryFlag(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t bnd, double ulast, double vlast,
                            NW_CURVE* pzEdgeUv, int32_t* piValid)
{
    static const char* const acName = "ap_ValidateBoundaryFlag";
    if (piValid == nullptr || pzSurface == nullptr || pzEdgeUv == nullptr || pzEdgeUv->ncpnt < 2)
        return Fail(acName, 1, "NULL pointer");
    *piValid = AP_BND_CONTINUES;
    double u0, v0, u1, v1;
    StoredUv(pzEdgeUv, 0, &u0, &v0);
    StoredUv(pzEdgeUv, 1, &u1, &v1);
    double adS0[3], adS1[3];
    if (nfGtPtVc(pzTol, 0, u0, v0, pzSurface, adS0, nullptr, nullptr) != 0)
        return Fail(acName, 11, "error in nfGtPtVc()");
    if (nfGtPtVc(pzTol, 0, u1, v1, pzSurface, adS1, nullptr, nullptr) != 0)
        return Fail(acName, 12, "error in nfGtPtVc()");
    const bool bVBoundary = bnd == AP_BND_VMIN || bnd == AP_BND_VMAX;
    // Both ends lie at one place in space, so distance there cannot tell which end the chain
    // arrives at; the parameters have to.
    if (Dist3(adS0, adS1) < pzTol->fittol) {
        // A boundary closed in 3D: entered from its end, it is reversed. The
        // test runs along the boundary's own coordinate (u on a v boundary,
        // v on a u boundary).
        bool bSwap;
        // The far end must be nearer than the start and within 5 percent of the line's extent. For
        // a line from u = 0 to 1, a last u of 0.97 reverses it (0.97 > 0.03 and 0.03 < 0.05); one
        // of 0.9 does not.
        if (bVBoundary)
            bSwap = std::fabs(ulast - u0) > std::fabs(ulast - u1) &&
                    std::fabs(ulast - u1) < 0.05 * std::fabs(u0 - u1);
        else
            bSwap = std::fabs(vlast - v0) > std::fabs(vlast - v1) &&
                    std::fabs(vlast - v1) < 0.05 * std::fabs(v0 - v1);
        if (bSwap) {
            // Exchanges u, v and the weight; component 2 plays no part in a 2D curve. Both values
            // are read before either is written.
            for (int32_t c : {0, 1, 3}) {
                ZB_TRACKED_REF zA = nwGetCptRef(pzEdgeUv, 0, c);
                ZB_TRACKED_REF zB = nwGetCptRef(pzEdgeUv, 1, c);
                const double a = *zA.value, b = *zB.value;
                zbSetDouble(zA, b);
                zbSetDouble(zB, a);
            }
            // The local copies follow, because the jump test below must use the new start.
            std::swap(u0, u1);
            std::swap(v0, v1);
            *piValid = AP_BND_CONTINUES_REVERSED;
        }
    }
    double dLow, dHigh, dDist = 0.0;
    // The jump is measured in the coordinate that the boundary holds fixed, u on a u boundary. Up
    // to half the range is accepted without looking at the surface.
    if (!bVBoundary) {
        Range(pzSurface, 0, &dLow, &dHigh);
        if (std::fabs(ulast - u0) <= 0.5 * (dHigh - dLow))
            return 0;
        // In a closed direction so large a jump breaks the chain at once; no distance is measured.
        if (IsClosed(pzSurface->uclsflg)) {
            *piValid = AP_BND_BREAKS_CHAIN;
            return 0;
        }
        // In an open direction a large parameter step may still be short in space, so it is
        // measured along v = vlast.
        if (ap_CalculateRoughDistanceOnSurface(pzTol, pzSurface, ulast, vlast, u0, vlast, &dDist) != 0)
            return Fail(acName, 21, "error in ap_CalculateRoughDistanceOnSurface()");
    } else {
        Range(pzSurface, 1, &dLow, &dHigh);
        if (std::fabs(vlast - v0) <= 0.5 * (dHigh - dLow))
            return 0;
        if (IsClosed(pzSurface->vclsflg)) {
            *piValid = AP_BND_BREAKS_CHAIN;
            return 0;
        }
        if (ap_CalculateRoughDistanceOnSurface(pzTol, pzSurface, ulast, vlast, ulast, v0, &dDist) != 0)
            return Fail(acName, 22, "error in ap_CalculateRoughDistanceOnSurface()");
    }
    // With a fitting tolerance of 1e-5, a path longer than 3e-4 breaks the chain.
    if (dDist > 30.0 * pzTol->fittol)
        *piValid = AP_BND_BREAKS_CHAIN;
    return 0;
}

// Finds a boundary line that starts where the chain ended in space but far from it in parameters.
// Such a line would not continue the (u, v) curve, so on a 1 the caller leaves it and goes on to
// the other routes.
int ap_DiscrepancyWithReferencePosition(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t bnd, double ulast,
                                        double vlast, const NW_CURVE* pzEdgeUv, int32_t* piDisc)
{
    static const char* const acName = "ap_DiscrepancyWithReferencePosition";
    if (piDisc == nullptr || pzSurface == nullptr || pzEdgeUv == nullptr)
        return Fail(acName, 1, "error in nfGtPtVc()");
    *piDisc = 0;
    double u0, v0;
    StoredUv(pzEdgeUv, 0, &u0, &v0);
    double umin, umax, vmin, vmax;
    Range(pzSurface, 0, &umin, &umax);
    Range(pzSurface, 1, &vmin, &vmax);
    const double p = pzTol->pnttol;
    // 1 marks a pole on the low side, 2 one on the high side, 3 both.
    const int32_t up = pzSurface->upolflg, vp = pzSurface->vpolflg;
    const bool bPoleUMin = (up == 1 || up == 3), bPoleUMax = (up == 2 || up == 3);
    const bool bPoleVMin = (vp == 1 || vp == 3), bPoleVMax = (vp == 2 || vp == 3);
    // When the chain ended on a pole, its distance from the boundary does not count as far (see
    // bFar).
    const bool bOnPole = (bPoleUMin && std::fabs(ulast - umin) <= p) || (bPoleUMax && std::fabs(ulast - umax) <= p) ||
                         (bPoleVMin && std::fabs(vlast - vmin) <= p) || (bPoleVMax && std::fabs(vlast - vmax) <= p);
    // bJump looks at the coordinate along the boundary and bFar at the one it holds fixed, each
    // against a quarter of its range: from 0.3 to 0 over [0, 1] is too much, from 0.2 it is not. A
    // boundary that is itself a pole has no jump, as all its points coincide.
    bool bJump = false, bFar = false;
    if (bnd == AP_BND_UMIN || bnd == AP_BND_UMAX) {
        const bool bOwnPole = bnd == AP_BND_UMIN ? bPoleUMin : bPoleUMax;
        bJump = std::fabs(vlast - v0) > 0.25 * (vmax - vmin) && !IsClosed(pzSurface->uclsflg) && !bOwnPole;
        const double dValue = bnd == AP_BND_UMIN ? umin : umax;
        bFar = std::fabs(ulast - dValue) > 0.25 * (umax - umin) && !bOnPole;
    } else if (bnd == AP_BND_VMIN || bnd == AP_BND_VMAX) {
        const bool bOwnPole = bnd == AP_BND_VMIN ? bPoleVMin : bPoleVMax;
        bJump = std::fabs(ulast - u0) > 0.25 * (umax - umin) && !IsClosed(pzSurface->vclsflg) && !bOwnPole;
        const double dValue = bnd == AP_BND_VMIN ? vmin : vmax;
        bFar = std::fabs(vlast - dValue) > 0.25 * (vmax - vmin) && !bOnPole;
    }
    // The usual case ends here without evaluating the surface.
    if (!bJump && !bFar)
        return 0;
    double adA[3], adB[3];
    if (nfGtPtVc(pzTol, 0, u0, v0, pzSurface, adA, nullptr, nullptr) != 0)
        return Fail(acName, 1, "error in nfGtPtVc()");
    if (nfGtPtVc(pzTol, 0, ulast, vlast, pzSurface, adB, nullptr, nullptr) != 0)
        return Fail(acName, 2, "error in nfGtPtVc()");
    // Far apart in parameters yet close in space: with a point tolerance of 1e-6 the limit is
    // 1e-4.
    if (Dist3(adA, adB) < 100.0 * p)
        *piDisc = 1;
    return 0;
}

int ap_MakeParameterCurve(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, int32_t prjrat,
                          int32_t prjknt, int32_t kntwis, NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev,
                          int32_t* piPole, int32_t* piSeam, int32_t* piStatus)
{
    // Past this check the outputs get their defaults, so a later failure leaves a null curve. The
    // plane and boundary routes set nothing but the curve; a maximum deviation of -1 then says
    // that none was measured.
    if (pzSurface == nullptr || pzCurve == nullptr || ppzUv == nullptr || pdAccuracy == nullptr ||
        pdMaxDev == nullptr || piPole == nullptr || piSeam == nullptr || piStatus == nullptr)
        return Fail(NAME, 17, "NULL pointer.");
    *ppzUv = nullptr;
    *pdAccuracy = 0.0;
    *pdMaxDev = -1.0;
    *piPole = 0;
    *piSeam = 0;
    *piStatus = 1;
    const ZB_TOL zTol = *zbGetThreadTol();
    // Pieces up to this length are merged with a neighbour. With a point tolerance of 1e-6, a
    // fitting tolerance of 1e-5 and pole and seam tolerances no larger than that, it is max(8e-6,
    // 2e-5) = 2e-5.
    double dShortLen = std::max(8.0 * zTol.pnttol,
                                zTol.fittol + std::max({zTol.fittol, zbGetPoleTol(), zbGetSeamTol()}));
    // The unsigned cast turns negatives into large values, so one comparison refuses them too; the
    // same holds for bnd.
    if (static_cast<uint32_t>(next) > 1)
        return Fail(NAME, 1, "next call flag not 0,1.");
    if (static_cast<uint32_t>(bnd) > 4)
        return Fail(NAME, 4, "boundary flag not 0,1,2,3,4.");
    if (next == 0) {
        // Checked at the start of a chain; later calls must bring the surface registered then. The
        // knots have to lie within [0, 1] but need not fill it.
        if (pzSurface->uknot[0] < 0.0 || pzSurface->uknot[pzSurface->uord + pzSurface->ucpnt - 1] > 1.0)
            return Fail(NAME, 5, "given surf. not normalized.");
        if (pzSurface->vknot[0] < 0.0 || pzSurface->vknot[pzSurface->vord + pzSurface->vcpnt - 1] > 1.0)
            return Fail(NAME, 6, "given surf. not normalized.");
    }
    if (next == 1) {
        if (uvIsChainSurf(pzSurface) != 1)
            return Fail(NAME, 7, "next call with changed srf.");
    } else {
        uvSetChainSurf(pzSurface);
        double u = 0.0, v = 0.0;
        // The old values are read and written back with flag 0, so that clearing the flag does not
        // alter them.
        uvGetLastUV(&u, &v);
        uvSetLastUVFlag(0, u, v);
    }
    uvSetChainNext(next);

    // The caller's curve is only read: the work runs on a private copy,
    // which may gain its rational flag and polynomial form.
    na::CurveHolder zCurve;
    if (nwCpyNbs(pzCurve, zCurve.Out()) != 0)
        return Fail(NAME, 17, "NULL pointer.");
    NW_CURVE* pzWork = zCurve.Get();
    const UV_CURVE_SETTINGS zSet = *zbGetUvCurveSettings();

    // Returns 0 with *pbDone false when no curve came back, which is no error: the next route is
    // tried. iCode tells the two places of the call apart, 50 before the boundary and 51 after it.
    auto Planar = [&](int iCode, bool* pbDone) {
        *pbDone = false;
        na::CurveHolder zUv;
        if (st_MakeUvByProjectionOnPlane(&zTol, prjrat, prjknt, pzSurface, pzWork, zUv.Out()) != 0)
            return Fail(NAME, iCode, "err in st_MakeUvByProjectionOnPlane().");
        if (zUv.Get() == nullptr)
            return 0;
        StoreLastEnd(zUv.Get(), true);
        *ppzUv = zUv.Release();
        *pbDone = true;
        return 0;
    };
    bool bDone = false;
    // plnfst 1 tries the plane before the boundary and 0 after it; with any other value the plane
    // is not tried.
    if (zSet.plnfst == 1) {
        if (const int iRc = Planar(50, &bDone))
            return iRc;
        if (bDone)
            return 0;
    }
    if (bnd != AP_BND_NONE) {
        na::CurveHolder zEdge;
        if (uvUVEdge(pzSurface, pzWork, bnd, zEdge.Out()) != 0 || zEdge.Get() == nullptr)
            return Fail(NAME, 8, "err in uv_uvedge().");
        // The first call of a chain has no earlier end to agree with, so its line is taken
        // unchecked.
        bool bTake = next == 0;
        if (next == 1) {
            double ulast = 0.0, vlast = 0.0;
            uvGetLastUV(&ulast, &vlast);
            int32_t iValid = AP_BND_CONTINUES;
            if (ap_ValidateBoundaryFlag(&zTol, pzSurface, bnd, ulast, vlast, zEdge.Get(), &iValid) != 0)
                return Fail(NAME, 45, "err in ap_ValidateBoundaryFlag().");
            // Not pushed as an error: -1 tells the caller that this curve cannot continue the
            // chain, and *ppzUv stays null.
            if (iValid == AP_BND_BREAKS_CHAIN)
                return -1;
            int32_t iDisc = 0;
            if (ap_DiscrepancyWithReferencePosition(&zTol, pzSurface, bnd, ulast, vlast, zEdge.Get(), &iDisc) != 0)
                return Fail(NAME, 44, "err in ap_DiscrepancyWithReferencePosition().");
            // On a discrepancy the line is dropped with its holder and the routes below take over.
            bTake = iDisc == 0;
        }
        if (bTake) {
            StoreLastEnd(zEdge.Get(), false);
            *ppzUv = zEdge.Release();
            return 0;
        }
    }
    if (zSet.plnfst == 0) {
        if (const int iRc = Planar(51, &bDone))
            return iRc;
        if (bDone)
            return 0;
    }

    // General path.
    const int32_t nKeep = ErrorDepth();
    // The polynomial form is a help and not a need, so a failure to build it is wiped from the
    // stack.
    if (pzWork->plcurv == nullptr && nwStPlcv(pzWork) != 0)
        erClearTo(nKeep);
    double dLen = 0.0;
    if (uvCalcCrvLen(pzWork, &dLen) != 0)
        return Fail(NAME, 42, "err in uvCalcCrvLen().");
    if (dLen < zTol.pnttol)
        return Fail(NAME, 43, "short curve");
    // ap_BreakCurve keeps only pieces longer than the limit and fails if there are none. A curve
    // of 1.5e-5 against a limit of 2e-5 would be refused, so the limit is lowered to just under
    // its length.
    if (dShortLen > dLen)
        dShortLen = dLen - zbGetPrmTol();
    na::CurveVector zPieces;
    {
        int32_t nPiece = 0;
        NW_CURVE** ppzPiece = nullptr;
        if (ap_BreakCurve(&zTol, pzWork, dShortLen, kntwis, &nPiece, &ppzPiece) != 0)
            return Fail(NAME, 9, "err in uv_bkknot().");
        // The pieces pass to the holder; the array that carried them is freed by itself.
        zPieces.v.assign(ppzPiece, ppzPiece + nPiece);
        std::free(ppzPiece);
    }
    const size_t nPiece = zPieces.v.size();
    na::CurveVector zUvs;
    std::vector<int32_t> vPole, vSeam;
    try {
        // One null slot per piece up front: each result is filed in the holder as soon as it is
        // made, and a failure further on does not lose it.
        zUvs.v.assign(nPiece, nullptr);
    } catch (const std::bad_alloc&) {
        return Fail(NAME, 13, "err in calloc of uvcrvs[].");
    }
    try {
        vPole.assign(nPiece, 0);
    } catch (const std::bad_alloc&) {
        return Fail(NAME, 31, "err in calloc of polary[].");
    }
    try {
        vSeam.assign(nPiece, 0);
    } catch (const std::bad_alloc&) {
        return Fail(NAME, 32, "err in calloc of semary[].");
    }
    double dAccuracy = 0.0, dMaxDev = 0.0;
    for (size_t i = 0; i < nPiece; ++i) {
        double dAcc = 0.0, dDev = 0.0;
        // The first piece is passed 0 and the later ones 1, so that each continues from the one
        // before; the pieces must be converted in curve order.
        if (st_uvUVCrv2(i > 0 ? 1 : 0, pzSurface, zPieces.v[i], kntwis, &zUvs.v[i], &dAcc, &dDev, &vPole[i],
                        &vSeam[i], piStatus) != 0)
            return Fail(NAME, 14, "err in uvUVCrv2().");
        // The values reported for the curve are the worst of its pieces.
        dAccuracy = std::max(dAccuracy, dAcc);
        dMaxDev = std::max(dMaxDev, dDev);
    }
    const int32_t iPole = SummaryPole(vPole);
    const int32_t iSeam = SummarySeam(vSeam);
    const int32_t n = static_cast<int32_t>(nPiece);
    // Both alignments need the results and seam codes of all pieces, and they come before
    // BridgePoles, which compares the end points as they stand afterwards.
    if (uvUVAlignPartTouch(n, zUvs.v.data(), vSeam.data()) != 0)
        return Fail(NAME, 33, "err in uvUVAlinNotFullTouch().");
    if (uvUVAlin(n, zUvs.v.data(), vSeam.data(), pzSurface) != 0)
        return Fail(NAME, 34, "err in uvUVAlin().");
    // vChain merely borrows its curves from zUvs and zRuns, so both holders must live until
    // uvConcat has returned.
    std::vector<NW_CURVE*> vChain;
    na::CurveVector zRuns;
    try {
        if (BridgePoles(zTol, pzSurface, zUvs.v, &vChain, &zRuns) != 0)
            return Fail(NAME, 15, "err in uv_concat().");
    } catch (const std::bad_alloc&) {
        return Fail(NAME, 15, "err in uv_concat().");
    }
    na::CurveHolder zJoined;
    if (uvConcat(static_cast<int32_t>(vChain.size()), vChain.data(), zJoined.Out()) != 0 || zJoined.Get() == nullptr)
        return Fail(NAME, 15, "err in uv_concat().");
    // uvStraightenUVCrv takes the address of the pointer and may put another curve there. The
    // holder therefore lets go first and takes back whatever comes out.
    NW_CURVE* pzJoined = zJoined.Release();
    uvStraightenUVCrv(&zTol, pzSurface, &pzJoined);
    zJoined.Reset(pzJoined);
    if (nwStdKnt(&zTol, zJoined.Get()) != 0)
        return Fail(NAME, 16, "err in nwStdKnt().");
    // Read from the finished curve, so that the next call starts from the end the caller really
    // gets. An accuracy within the fitting tolerance is reported as 0: against 1e-5, 8e-6 becomes
    // 0 and 3e-5 stays.
    StoreLastEnd(zJoined.Get(), true);
    *ppzUv = zJoined.Release();
    *pdAccuracy = dAccuracy > zTol.fittol ? dAccuracy : 0.0;
    *pdMaxDev = dMaxDev;
    *piPole = iPole;
    *piSeam = iSeam;
    return 0;
}
