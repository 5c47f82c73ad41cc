/*
 * Bends a copy of a NURBS surface onto target curves, keeping the work in one holder, W. The
 * public function calls st_FitOne for each non-null curve, and each call starts from the surface
 * the previous one left in W, so the order of sides matters. One call settles the pole ends first,
 * then simplifies W if needed, fits it, tests the new side against its target and collapses the
 * pole ends. Knot removal, a smoothness comparison with the input and a pole refresh follow; the
 * refresh comes last because the earlier steps can replace W. Sides are numbered 1 u-minimum, 2
 * u-maximum, 3 v-minimum, 4 v-maximum.
 */
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToBndCrv.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfContinuity.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/ft/ftCCFit3.h"
#include "nurbs/ft/ftSfCvFt.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

using na::SurfaceHolder;

const char* const NAME = "hl_FitSurfToBndCrv";

// The boundary curve at side s that the surface keeps in its own slot.
int st_SideCurve(NF_SURFACE* pz, int s, NW_CURVE** ppz)
{
    // The slots are read after this call, and one that is still null counts as a failure. The
    // curve handed back belongs to the surface: a caller must not free it, nor use it once that
    // surface has been replaced.
    if (nfEdgeCv(pz, s, nullptr) != 0)
        return 1;
    // The order follows the side numbers, so s must be 1 to 4; s = 3 picks v0bndcv.
    NW_CURVE* const apz[4] = {pz->u0bndcv, pz->u1bndcv, pz->v0bndcv, pz->v1bndcv};
    *ppz = apz[s - 1];
    return *ppz != nullptr ? 0 : 1;
}

// Whether the derivatives at A's start and at B's terminal nearer to it
// point the same way.
int st_CheckDirectionOfClosedNbc(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, int* pbSame)
{
    static const char* const acName = "st_CheckDirectionOfClosedNbc";
    double aS[3], aE[3], aDs[3], aDe[3], bS[3], bE[3], bDs[3], bDe[3];
    if (gm_GetNbcTerminals(adTol, pzA, 1, aS, aE, aDs, aDe) != 0)
        return ax_Fail(acName, 1, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzB, 1, bS, bE, bDs, bDe) != 0)
        return ax_Fail(acName, 2, "gm_GetNbcTerminals");
    // When B is closed its two ends coincide and the distances can tie; the <= then settles on the
    // start derivative. A dot product of exactly zero, as from perpendicular or vanishing
    // derivatives, counts as not the same direction.
    const double* pdB = gm_CalcPointDistance(aS, bS) <= gm_CalcPointDistance(aS, bE) ? bDs : bDe;
    *pbSame = aDs[0] * pdB[0] + aDs[1] * pdB[1] + aDs[2] * pdB[2] > 0.0 ? 1 : 0;
    return 0;
}

// Tells whether B runs the same way as A by finding which pair of end points lies closest. That
// says nothing when either curve closes on itself within dTol, so the derivatives decide there
// instead.
int st_AreNbcOfSameDirection(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int* pbSame)
{
    static const char* const acName = "st_AreNbcOfSameDirection";
    double aS[3], aE[3], bS[3], bE[3];
    if (gm_GetNbcTerminals(adTol, pzA, 0, aS, aE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzB, 0, bS, bE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "gm_GetNbcTerminals");
    if (gm_CalcPointDistance(aS, aE) > dTol && gm_CalcPointDistance(bS, bE) > dTol) {
        // Candidates start-start, start-end, end-start, end-end; ties keep
        // the earlier one.
        const double ad[4] = {gm_CalcPointDistance(aS, bS), gm_CalcPointDistance(aS, bE),
                              gm_CalcPointDistance(aE, bS), gm_CalcPointDistance(aE, bE)};
        int k = 0;
        // A from (0,0,0) to (3,0,0) and B from (3,0,0) to (0,1,0) give distances 3, 1, 0 and about
        // 3.16. The smallest is k = 2, A's end on B's start, so the curves run in opposite
        // directions.
        for (int i = 1; i < 4; ++i)
            if (ad[i] < ad[k])
                k = i;
        *pbSame = k == 1 || k == 2 ? 0 : 1;
        return 0;
    }
    if (st_CheckDirectionOfClosedNbc(adTol, pzA, pzB, pbSame) != 0)
        return ax_Fail(acName, 3, "st_CheckDirectionOfClosedNbc");
    return 0;
}

// Pole ends the fitted side will get: an end of the target lying on the
// opposite boundary's matching end collapses the side boundary there.
int st_UpdatePoleFlagByResultShape(const double adTol[3], NF_SURFACE* pzW, int s, NW_CURVE* pzTarget,
                                   NW_CURVE* pzPresent, int* piPole)
{
    static const char* const acName = "st_UpdatePoleFlagByResultShape";
    // Sides 1 and 2 face each other, as do 3 and 4. Entry 0 is a filler so that s can index the
    // table directly; the range check below has to come before that lookup.
    static const int aiOpposite[5] = {0, 2, 1, 4, 3};
    if (s < 1 || s > 4)
        return ax_Fail(acName, 2, "illegal boundary flag");
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    NW_CURVE* pzOpposite = nullptr;
    if (st_SideCurve(pzW, aiOpposite[s], &pzOpposite) != 0)
        return ax_Fail(acName, 3, "nfEdgeCv");
    double kS[3], kE[3], oS[3], oE[3];
    if (gm_GetNbcTerminals(adTol, pzTarget, 0, kS, kE, nullptr, nullptr) != 0 ||
        gm_GetNbcTerminals(adTol, pzOpposite, 0, oS, oE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "gm_GetNbcTerminals");
    // The target may run either way, while the present side runs in the same parameter direction
    // as the opposite one. Comparing the target with the present side therefore shows which of its
    // ends belongs to the parameter minimum.
    int bSame = 1;
    if (st_AreNbcOfSameDirection(adTol, t0, pzPresent, pzTarget, &bSame) != 0)
        return ax_Fail(acName, 5, "st_AreNbcOfSameDirection");
    const double* pdKFirst = bSame ? kS : kE;
    const double* pdKSecond = bSame ? kE : kS;
    // The flag is 0 for no pole, 1 for the start, 2 for the end and 3 for both, and it can only
    // gain ends here. A target starting at (0,1,0), where the opposite side also starts, turns 0
    // into 1 and 2 into 3.
    int& P = *piPole;
    if (P != 1 && P != 3) {
        if (gm_CalcPointDistance(oS, pdKFirst) <= t0)
            P = P == 2 ? 3 : 1;
        else if (P == 2)
            return 0;
    }
    // A start found just above is kept: a matching end then turns 1 into 3, while 0 becomes 2.
    if (P != 3 && gm_CalcPointDistance(oE, pdKSecond) <= t0)
        P = P == 1 ? 3 : 2;
    return 0;
}

// The fitted boundary coincides with the target, or has collapsed.
int st_IsFitWithinTolerance(const double adTol[3], NF_SURFACE* pzFit, int s, NW_CURVE* pzTarget, int* pbWithin)
{
    static const char* const acName = "st_IsFitWithinTolerance";
    NW_CURVE* pzBnd = nullptr;
    int bDegen = 0;
    if (ac_GetNbfBndCrv(pzFit, s, &pzBnd, &bDegen) != 0 || pzBnd == nullptr)
        return ax_Fail(acName, 1, "ac_GetNbfBndCrv");
    // A collapsed side is accepted before the curve comparison, which lets a target that is a
    // single point succeed.
    if (bDegen) {
        *pbWithin = 1;
        return 0;
    }
    // The third tolerance is also the one handed to the fitting calls, so the result is judged by
    // the same measure it was fitted with.
    if (gm_CheckDuplicateNbs2(adTol, adTol[2], pzBnd, pzTarget, pbWithin) != 0)
        return ax_Fail(acName, 2, "gm_CheckDuplicateNbs2");
    return 0;
}

// The rows or columns that meet the fitted side at a pole end collapsed
// onto the corner, each point keeping its own weight.
int st_MaintainDegenerate(NF_SURFACE* pz, int s, int P)
{
    static const char* const acName = "st_MaintainDegenerate";
    if (s < 1 || s > 4)
        return ax_Fail(acName, 31, "Illegal value for fBnd");
    const int nU = pz->ucpnt;
    const int nV = pz->vcpnt;
    // nfGetDbl's layout: point (i, j) at (j + i nV) 4.
    std::vector<double> vCp(static_cast<size_t>(nU) * nV * 4);
    if (nfGetDbl(pz, vCp.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "nfGetDbl");
    // The index j runs fastest. In a 4 x 4 net, point (1, 2) begins at (2 + 1 * 4) * 4 = 24 of the
    // 64 doubles.
    auto at = [&](int i, int j) { return vCp.data() + (static_cast<size_t>(j) + static_cast<size_t>(i) * nV) * 4; };
    // Moves a row or column onto the corner (ci, cj), over the half-open range iFrom to iTo. The
    // pointer c looks into the same array that is being written, so the ranges passed below leave
    // out the corner itself.
    auto collapse = [&](int ci, int cj, bool bAlongI, int iFixed, int iFrom, int iTo) {
        const double* c = at(ci, cj);
        // Coordinates are stored multiplied by their weight, so they are divided by the corner's
        // weight and multiplied by the point's own. A corner (2,0,0) of weight 2 and a point of
        // weight 3 give (3,0,0). A zero corner weight is replaced by 1 to avoid dividing by zero.
        const double cw = c[3] != 0.0 ? c[3] : 1.0;
        for (int m = iFrom; m < iTo; ++m) {
            double* p = bAlongI ? at(m, iFixed) : at(iFixed, m);
            for (int k = 0; k < 3; ++k)
                p[k] = c[k] / cw * p[3];
        }
    };
    const bool bStart = P == 1 || P == 3;
    const bool bEnd = P == 2 || P == 3;
    // Sides 1 and 2 run along j, so their pole ends collapse along i; sides 3 and 4 do the
    // reverse. Side 3 with P = 1 keeps point (0, 0) and pulls (0, 1) to (0, nV - 1) onto it, which
    // turns the whole u-minimum side into a point.
    switch (s) {
    case 1:
        if (bStart)
            collapse(0, 0, true, 0, 1, nU);
        if (bEnd)
            collapse(0, nV - 1, true, nV - 1, 1, nU);
        break;
    case 2:
        if (bStart)
            collapse(nU - 1, 0, true, 0, 0, nU - 1);
        if (bEnd)
            collapse(nU - 1, nV - 1, true, nV - 1, 0, nU - 1);
        break;
    case 3:
        if (bStart)
            collapse(0, 0, false, 0, 1, nV);
        if (bEnd)
            collapse(nU - 1, 0, false, nU - 1, 1, nV);
        break;
    default:
        if (bStart)
            collapse(0, nV - 1, false, 0, 0, nV - 1);
        if (bEnd)
            collapse(nU - 1, nV - 1, false, nU - 1, 0, nV - 1);
        break;
    }
    if (nfSetDbl(pz, vCp.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "nfSetDbl");
    // Boundary curves and evaluation caches of the old net would be stale,
    // and no analytic form fits the collapsed one.
    if (nfFreeCachedData(pz) != 0 || ac_SetNbfType(pz, 0) != 0)
        return ax_Fail(acName, 3, "nfFreeCachedData");
    return 0;
}

// A result rougher than the original across its knots is approximated
// again.
int st_MaintainOriginalContinuity(const double adTol[3], const NF_SURFACE* pzOriginal, SurfaceHolder& W)
{
    static const char* const acName = "st_MaintainOriginalContinuity";
    int aiOrig[2] = {-1, -1}, aiNew[2] = {-1, -1};
    if (gm_GetNbfContinuity(adTol, pzOriginal, aiOrig) != 0)
        return ax_Fail(acName, 1, "gm_GetNbfContinuity");
    if (gm_GetNbfContinuity(adTol, W.Get(), aiNew) != 0)
        return ax_Fail(acName, 2, "gm_GetNbfContinuity");
    for (int d = 0; d < 2; ++d) {
        const int iOrder = d == 0 ? pzOriginal->uord : pzOriginal->vord;
        // A negative continuity is counted as 3, which satisfies either requirement below.
        const int cO = aiOrig[d] < 0 ? 3 : aiOrig[d];
        const int cW = aiNew[d] < 0 ? 3 : aiNew[d];
        // Order 3 needs continuity 1, other orders need 2. With order 4, an original at 2 and a
        // result at 1 trigger the approximation; an original already below 2 does not, since there
        // is no smoothness to restore in that direction.
        const int iNeed = iOrder == 3 ? 1 : 2;
        if (cO >= iNeed && cW < iNeed) {
            NF_SURFACE* pzApprox = nullptr;
            // One approximation replaces the whole surface, so the loop ends after the first
            // direction that needs it. A positive code is a failure; a code of zero or less
            // without a surface leaves W as it was.
            const int iRc = mkApNb38(adTol, W.Get(), &pzApprox);
            if (iRc > 0) {
                nfFreNbf(&pzApprox);
                return ax_Fail(acName, 3, "mkApNb38");
            }
            if (pzApprox != nullptr)
                W.Reset(pzApprox);
            return 0;
        }
    }
    return 0;
}

// Prepares the final surface and brings its pole flags and degenerate control points into line
// with its new shape. A failure of ac_PrepareNbfPolynomial is only a warning, while the pole steps
// must succeed.
int st_MaintainFlagsOfModifiedSurface(const double adTol[3], NF_SURFACE* pz)
{
    static const char* const acName = "st_MaintainFlagsOfModifiedSurface";
    if (ac_PrepareNbfPolynomial(pz) != 0)
        ax_Warn(acName, 1, "ac_PrepareNbfPolynomial");
    if (ac_SetNbfPoleFlag(pz, 0, -1) != 0 || ac_SetNbfPoleFlag(pz, 1, -1) != 0)
        return ax_Fail(acName, 2, "ac_SetNbfPoleFlag");
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    // Poles are judged with tolerance 0 in place of the third entry, the same tolerance
    // st_UpdatePoleFlagByResultShape uses to decide that two ends meet.
    const double adPole[3] = {adTol[0], adTol[1], t0};
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adPole, pz, &iU, &iV) != 0)
        return ax_Fail(acName, 4, "gm_CheckNbfPole");
    if (iU == 0 && iV == 0)
        return 0;
    if (gm_MaintainDegenCpt(adPole, iU, iV, pz) != 0)
        return ax_Fail(acName, 5, "gm_MaintainDegenCpt");
    // The collapse moved control points: the caches made before are stale.
    if (nfFreeCachedData(pz) != 0)
        return ax_Fail(acName, 6, "nfFreeCachedData");
    if (ac_PrepareNbfPolynomial(pz) != 0)
        ax_Warn(acName, 7, "ac_PrepareNbfPolynomial");
    return 0;
}

// Doubles the fitting module's sampling density for one retry.
class DigitDensityScope {
public:
    // The density is a setting of the whole fitting module, so the old value is saved here and put
    // back by the destructor, on the early error return as well. Copying is deleted because a
    // second object would restore it again.
    DigitDensityScope() : m_nSaved(ftGetDigitDensity()) { ftSetDigitDensity(2 * m_nSaved); }
    ~DigitDensityScope() { ftSetDigitDensity(m_nSaved); }
    DigitDensityScope(const DigitDensityScope&) = delete;
    DigitDensityScope& operator=(const DigitDensityScope&) = delete;

private:
    int32_t m_nSaved;
};

// Side of the surface for a curve index.
const int kaiSide[4] = {3, 4, 1, 2};

// One boundary: W replaced by the surface whose side follows K.
int st_FitOne(const double adTol[3], int iIndex, NW_CURVE* pzK, SurfaceHolder& W)
{
    const int s = kaiSide[iIndex];
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, W.Get(), &iUPole, &iVPole) != 0)
        return ax_Fail(NAME, 11, "gm_CheckNbfPole");
    // A v side runs along u, so its two ends are poles of the u-minimum and u-maximum sides, and
    // the u flag applies; for a u side it is the v flag.
    int P = iIndex < 2 ? iUPole : iVPole;
    NW_CURVE* pzPresent = nullptr;
    if (st_SideCurve(W.Get(), s, &pzPresent) != 0)
        return ax_Fail(NAME, 13, "nfEdgeCv");
    // This has to happen before W is replaced below, because pzPresent points into the surface W
    // holds now.
    if (st_UpdatePoleFlagByResultShape(adTol, W.Get(), s, pzK, pzPresent, &P) != 0)
        return ax_Fail(NAME, 14, "st_UpdatePoleFlagByResultShape");

    int iRatU = 0, iRatV = 0;
    if (gm_CheckNbfRational(adTol, W.Get(), &iRatU, &iRatV) != 0)
        return ax_Fail(NAME, 15, "gm_CheckNbfRational");
    const bool bRational = iRatU == 1 || iRatV == 1;
    if (bRational) {
        NF_SURFACE* pzApprox = nullptr;
        const int iRc = mkApNb38(adTol, W.Get(), &pzApprox);
        // The fit needs a polynomial surface, so a missing result is an error here, unlike in
        // st_MaintainOriginalContinuity, where W is simply kept.
        if (iRc > 0 || pzApprox == nullptr) {
            nfFreNbf(&pzApprox);
            return ax_Fail(NAME, 16, "mkApNb38");
        }
        W.Reset(pzApprox);
    } else {
        int iType = 0;
        if (ac_GetNbfType(W.Get(), &iType) != 0)
            return ax_Fail(NAME, 17, "ac_GetNbfType");
        int32_t iUOrd = 0, iVOrd = 0;
        if (nfGetInt(W.Get(), &iUOrd, &iVOrd, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 18, "nfGetInt");
        // The rebuilt net is taken only if both orders are at most 4. If rebuilding fails or the
        // orders stay higher, the fit goes on with the present surface.
        if (iType == 4 && (iUOrd > 4 || iVOrd > 4)) {
            // A sphere's net rebuilt from its form fits more easily.
            NF_SURFACE* pzNet = nullptr;
            if (gm_RecalcNurbsSurfFromAnalytic(adTol, W.Get(), &pzNet) != 0) {
                ax_Warn(NAME, 0, "gm_RecalcNurbsSurfFromAnalytic");
                nfFreNbf(&pzNet);
            } else if (pzNet != nullptr && pzNet->uord <= 4 && pzNet->vord <= 4) {
                W.Reset(pzNet);
            } else {
                nfFreNbf(&pzNet);
            }
        }
    }

    // The orders are read again because either branch above may have replaced W.
    int iUOrd = 0, iVOrd = 0;
    if (ac_GetNbfOrder(W.Get(), 0, &iUOrd) != 0)
        return ax_Fail(NAME, 19, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(W.Get(), 1, &iVOrd) != 0)
        return ax_Fail(NAME, 20, "ac_GetNbfOrder");
    int iG1 = 0;
    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, &iG1);
    // The plain fit serves a surface that is linear across the fitted side.
    const bool bLinearAcross =
        ((s == 1 || s == 2) && iUOrd == 2 && iVOrd != 2) || ((s == 3 || s == 4) && iUOrd != 2 && iVOrd == 2);
    // An order-4 by order-2 sheet fitted on side 3 qualifies while the continuity switch is off. A
    // surface of order 2 in both directions does not, nor does one that was rational before the
    // approximation.
    const bool bPlain = !bRational && iG1 == 0 && bLinearAcross;
    const double adPair[2] = {adTol[0], adTol[1]};
    SurfaceHolder F;
    if (bPlain) {
        if (ftSfCvFt(W.Get(), pzK, adTol[2], adPair, s, F.Out()) != 0 || F.Get() == nullptr)
            return ax_Fail(NAME, 21, "ftSfCvFt");
    } else if (ftSfCvF5(W.Get(), pzK, adTol[2], adPair, s, F.Out()) != 0 || F.Get() == nullptr) {
        return ax_Fail(NAME, 22, "ftSfCvF5");
    }
    int bWithin = 0;
    if (st_IsFitWithinTolerance(adTol, F.Get(), s, pzK, &bWithin) != 0)
        return ax_Fail(NAME, 23, "st_IsFitWithinTolerance");
    if (!bWithin) {
        {
            DigitDensityScope zDense;
            // The retry uses ftSfCvF5 even when the first attempt was the plain fit, and again
            // starts from W, not from the rejected result. The inner block restores the density
            // before the new test.
            if (ftSfCvF5(W.Get(), pzK, adTol[2], adPair, s, F.Out()) != 0 || F.Get() == nullptr)
                return ax_Fail(NAME, 24, "ftSfCvF5");
        }
        if (st_IsFitWithinTolerance(adTol, F.Get(), s, pzK, &bWithin) != 0)
            return ax_Fail(NAME, 25, "st_IsFitWithinTolerance");
        if (!bWithin)
            return ax_Fail(NAME, -1, "Failed to fit");
    }
    // The collapse waits until the fit has passed, since it takes the fitted corner as the point
    // the adjoining side shrinks to.
    if (P != 0 && st_MaintainDegenerate(F.Get(), s, P) != 0)
        return ax_Fail(NAME, 26, "st_MaintainDegenerate");
    W.Reset(F.Release());
    return 0;
}

} // namespace

int hl_FitSurfToBndCrv(const double adTol[3], const NF_SURFACE* pzSurface, NW_CURVE* const apzCurve[4],
                       NF_SURFACE** ppzNew)
{
    if (ppzNew == nullptr || pzSurface == nullptr || adTol == nullptr || apzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    SurfaceHolder W;
    // All work is done on this copy. The input stays unchanged and serves later as the reference
    // for smoothness.
    if (nfCpyNbf(pzSurface, W.Out()) != 0 || W.Get() == nullptr)
        return ax_Fail(NAME, 2, "nfCpyNbf");
    int iUOrd = 0, iVOrd = 0;
    if (ac_GetNbfOrder(W.Get(), 0, &iUOrd) != 0)
        return ax_Fail(NAME, 3, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(W.Get(), 1, &iVOrd) != 0)
        return ax_Fail(NAME, 4, "ac_GetNbfOrder");
    int iG1 = 0;
    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, &iG1);
    // A surface linear in u takes its u sides first.
    const bool bUFirst =
        iG1 == 0 && iUOrd == 2 && iVOrd != 2 && (apzCurve[2] != nullptr || apzCurve[3] != nullptr);
    const int aiOrder[2][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}};
    bool bFitted = false;
    for (int iIndex : aiOrder[bUFirst ? 1 : 0]) {
        if (iIndex < 0 || iIndex > 3)
            return ax_Fail(NAME, 12, "internal error");
        NW_CURVE* pzK = apzCurve[iIndex];
        if (pzK == nullptr)
            continue;
        // The code is passed on unchanged, and *ppzNew has not been written at this point.
        if (const int iRc = st_FitOne(adTol, iIndex, pzK, W))
            return iRc;
        bFitted = true;
    }
    // The surface need no longer match an analytic form, so the type is cleared, even when no
    // curve was given.
    if (ac_SetNbfType(W.Get(), 0) != 0)
        return ax_Fail(NAME, 27, "ac_SetNbfType");
    if (bFitted) {
        int nURemoved = 0, nVRemoved = 0;
        NF_SURFACE* pzReduced = nullptr;
        // Knot removal is optional: on failure W stays as fitted. Its result is used only if at
        // least one knot went, and is freed otherwise.
        if (ax_RemoveKnotsFromSurface(adTol, W.Get(), &nURemoved, &nVRemoved, &pzReduced) != 0)
            ax_Warn(NAME, 0, "ax_RemoveKnotsFromSurface");
        if (pzReduced != nullptr && nURemoved + nVRemoved > 0)
            W.Reset(pzReduced);
        else
            nfFreNbf(&pzReduced);
        // The comparison comes after knot removal so that it sees the surface about to be
        // returned. A failure here is only a warning, and W keeps the surface it had.
        if (st_MaintainOriginalContinuity(adTol, pzSurface, W) != 0)
            ax_Warn(NAME, 0, "st_MaintainOriginalContinuity");
        if (st_MaintainFlagsOfModifiedSurface(adTol, W.Get()) != 0)
            return ax_Fail(NAME, 31, "st_MaintainFlagsOfModifiedSurface");
    }
    *ppzNew = W.Release();
    return 0;
}
