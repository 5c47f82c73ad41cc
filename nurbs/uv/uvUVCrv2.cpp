/*
 * Drives one curve piece through sampling, splitting at poles and seams, interpolation and
 * checking, round after round, until no bad interval is left or a limit stops it. The pass table
 * of sample points lives across rounds and is replaced by a refined copy after each failed check;
 * the split table and the trial curve are rebuilt in every round. The foot distance of the samples
 * travels with the table and sets the tolerance of the next check. A success also stores the
 * curve's end for the next piece of the chain. The wrapper below runs this once, or twice with the
 * chord-length mode flipped.
 */
#include "nurbs/uv/uvUVCrv2.h"

#include "nurbs/analysis/na_pcurve_support.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/uv/uvChkApx.h"
#include "nurbs/uv/uvCalcCrvLen.h"
#include "nurbs/uv/uvCpPass.h"
#include "nurbs/uv/uvMkNbs2.h"
#include "nurbs/uv/uvMkPas2.h"
#include "nurbs/uv/uvPtDetm.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>
#include <cstdint>

namespace {

// Entries above this depth belong to a failed attempt that was recovered.
int32_t ErrorDepth()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

const char* const NAME = "uvUVCrv2";

int Fail(int iCode, const char* acComment)
{
    erPush(NAME, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Owns one pass table, so every early return in the loop frees it. Copying is deleted because two
// holders would free the same table.
struct TableHolder {
    UV_PASS_TABLE* p = nullptr;
    TableHolder() = default;
    TableHolder(const TableHolder&) = delete;
    TableHolder& operator=(const TableHolder&) = delete;
    ~TableHolder() { uvFrePassTable(&p); }
};

// The end of a computed parameter curve becomes the chain's last end point.
void StoreLastEnd(const NW_CURVE* pzUv)
{
    // The last control point is read in weighted form; its third coordinate is skipped and the
    // weight is handed on with u and v.
    double ad[4];
    nwGetXYZW(pzUv, pzUv->ncpnt - 1, ad);
    ap_SetLastUVByWeight(ad[0], ad[1], ad[3]);
}

} // namespace

int uvUVCrv2(int32_t next, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t kntwis, int32_t chdmod,
             NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam,
             int32_t* piStatus)
{
    // Checked before all else because the next lines write through these pointers. From there on,
    // each failure leaves the status at failed unless a limit was reached.
    if (ppzUv == nullptr || pdAccuracy == nullptr || pdMaxDev == nullptr || piPole == nullptr ||
        piSeam == nullptr || piStatus == nullptr)
        return Fail(2, "No input curve on suface.??");
    *ppzUv = nullptr;
    *pdAccuracy = 0.0;
    *pdMaxDev = 0.0;
    *piPole = 0;
    *piSeam = 0;
    *piStatus = UV_DRIVER_FAILED;
    // The cast folds two tests into one: -1 becomes 4294967295 and is refused just like 2.
    if (static_cast<uint32_t>(next) > 1)
        return Fail(11, "next flag not 0, 1.");
    if (pzSurface == nullptr)
        return Fail(1, "No input NURBS surface ??");
    if (pzCurve == nullptr)
        return Fail(2, "No input curve on suface.??");
    const double dFit = zbGetFitTol();
    // A copy, so the round limits stay the same for the whole run.
    const UV_CURVE_SETTINGS zSet = *zbGetUvCurveSettings();

    TableHolder zTable;
    double dFoot = 0.0;
    if (uvMkPas2(next, pzSurface, pzCurve, kntwis, -1, &zTable.p, &dFoot) != 0)
        return Fail(3, "err in uvMkPas2().");
    // The rational flag is settled by now.
    const bool bRational = pzCurve->ratflg != 0;
    *pdMaxDev = dFoot;

    // Point limit for the later rounds, doubled for a rational curve and again when more than 30
    // rounds are allowed: 50 becomes 200 when both hold. The product is formed in 64 bits and
    // capped, so doubling cannot overflow.
    auto DivLimit = [&](int32_t* pnLimit) {
        int32_t nDiv = 0;
        if (ap_GetMaxDiv(pzCurve, pzSurface, zTable.p, kntwis, &nDiv) != 0)
            return Fail(12, "err in ap_GetMaxDiv().");
        int64_t n = nDiv;
        if (pzCurve->ratflg != 0)
            n *= 2;
        if (zSet.maxrnd > 30)
            n *= 2;
        *pnLimit = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
        return 0;
    };
    int32_t nLimit = 0;
    if (const int iRc = DivLimit(&nLimit))
        return iRc;

    // n counts failed rounds. nRunNz is the current run of rounds with a nonzero class, nRun2 the
    // run with class 2.
    int32_t n = 0, nRunNz = 0, nRun2 = 0, nPrevKnots = 0;
    int32_t iFirst = 1, iRelax = 0;
    const int32_t iChainNext = uvGetChainNext();
    for (;;) {
        TableHolder zParts;
        int32_t iPole = 0, iSeam = 0;
        int iRc = uvPtDetm(zTable.p, &zParts.p, &iPole, &iSeam);
        // The dense retry belongs to the first round of a non-rational curve; in other cases a
        // negative result ends with code 20. Both tables are freed first since their pointers are
        // about to be filled again.
        if (iRc < 0 && n == 0 && !bRational) {
            // Too few samples near a pole: sample once more, four times as dense.
            uvFrePassTable(&zParts.p);
            uvFrePassTable(&zTable.p);
            dFoot = 0.0;
            if (uvMkPas2(next, pzSurface, pzCurve, kntwis, 4, &zTable.p, &dFoot) != 0)
                return Fail(3, "err in uvMkPas2().");
            *pdMaxDev = dFoot;
            int32_t nDiv = 0;
            if (const int iDiv = DivLimit(&nDiv))
                return iDiv;
            // Doubled once more to leave room for the denser start: a DivLimit result of 100
            // allows 200.
            nLimit = static_cast<int32_t>(std::min<int64_t>(int64_t{2} * nDiv, INT32_MAX));
            iPole = iSeam = 0;
            iRc = uvPtDetm(zTable.p, &zParts.p, &iPole, &iSeam);
        }
        if (iRc < 0)
            return Fail(20, "need more sample points");
        if (iRc > 0)
            return Fail(21, "err in uvPtDetm().");

        // With a pole or seam, the gap found in the split table widens the tolerance, and the
        // sample table takes t as its s value instead of a chord-length code. iFirst then stays 0
        // for the rest of the run.
        if (iPole != 0 || iSeam != 0) {
            double dGap = 0.0;
            if (uvClPpGp(zParts.p, &dGap) != 0)
                return Fail(22, "err in uvClPpGp().");
            dFoot = std::max(dFoot, dGap);
            *pdMaxDev = std::max(*pdMaxDev, dGap);
            for (int32_t i = 0; i < zTable.p->npnt; ++i)
                uvPassPoint(zTable.p, i)->s = uvPassPoint(zTable.p, i)->t;
            iFirst = 0;
        } else if (ap_SetCodeLength(zTable.p, chdmod) != 0) {
            return Fail(23, "err in ap_SetCodeLength().");
        }
        if (ap_SetCodeLength(zParts.p, chdmod) != 0)
            return Fail(24, "err in ap_SetCodeLength().");

        na::CurveHolder zUv;
        if (uvMkNbs2(zParts.p, zUv.Out()) != 0 || zUv.Get() == nullptr)
            return Fail(5, "err in uvMkNbs2().");
        int32_t nKnots = 0;
        if (ap_CountKnotWithMultiplicityOfCurveDegree(zUv.Get(), &nKnots) != 0)
            return Fail(13, "unknown error.");
        // A changed knot count means the new curve is built differently, so the apxdone marks of
        // the previous round must not carry over. The first round has no earlier count to compare.
        if (n > 0 && nKnots != nPrevKnots)
            for (int32_t i = 0; i < zTable.p->npnt; ++i)
                uvPassPoint(zTable.p, i)->apxdone = 0;
        // A failure here is not fatal: the entries it logged are dropped and the check goes on.
        const int32_t nKeep = ErrorDepth();
        if (zUv.Get()->plcurv == nullptr && nwStPlcv(zUv.Get()) != 0)
            erClearTo(nKeep);

        // With a fitting tolerance of 1e-5 and a foot distance of 3e-5 the check runs at 3.003e-5,
        // since the curve cannot be held closer than its own samples.
        const double dTol = std::max(dFoot, dFit) * 1.001;
        // A last round is still checked and can succeed; it gives up only if bad intervals remain.
        // With maxrnd 10 the flag is set once n is 11, in the twelfth round.
        const int32_t iLast = (n > zSet.maxrnd ||
                               (n > zSet.lmtrnd && (zUv.Get()->ncpnt > nLimit || zTable.p->npnt > nLimit)))
                                  ? 1
                                  : 0;
        int32_t nBad = 0, iClass = 0;
        double dDev = 0.0;
        if (uvChkApx(pzCurve, pzSurface, zTable.p, zParts.p, zUv.Get(), dTol, kntwis, iChainNext, next, iLast,
                     iFirst, iRelax, &nBad, &iClass, &dDev) != 0)
            return Fail(6, "err in uvChkApx().");
        *pdMaxDev = std::max(*pdMaxDev, dDev);
        const double dAccuracy = dFoot > dFit ? dFoot : 0.0;
        if (nBad == 0) {
            *pdAccuracy = dAccuracy;
            // The end is read before Release gives the curve to the caller.
            StoreLastEnd(zUv.Get());
            *ppzUv = zUv.Release();
            *piPole = iPole;
            *piSeam = iSeam;
            *piStatus = UV_DRIVER_DONE;
            return 0;
        }
        ++n;
        if (iLast != 0) {
            *piStatus = UV_DRIVER_GAVE_UP;
            *pdAccuracy = dAccuracy;
            return Fail(7, "too many subdivision.");
        }
        // Relaxing lasts for one check and must be earned again in each round.
        iRelax = 0;
        if (iClass != 0) {
            ++nRunNz;
            nRun2 = iClass == 2 ? nRun2 + 1 : 0;
            // Relaxing comes one round before giving up. Class 2 in rounds 1 and 2 relaxes round 3
            // if at most two intervals are bad and the tolerances allow it; class 2 again in round
            // 3 ends with code 25.
            if (zbGetPntTol() * 50.0 > dFit && iClass == 2 && nBad <= 2 &&
                (nRun2 == 2 || (n == 4 && nRunNz == 4) || (n > 4 && nRunNz >= 2)))
                iRelax = 1;
            if (nRun2 == 3 || (n == 5 && nRunNz == 5) || (n > 5 && nRunNz >= 3)) {
                *piStatus = UV_DRIVER_GAVE_UP;
                *pdAccuracy = dAccuracy;
                return Fail(25, "3d-uv3d discrepancy is not reducing");
            }
        } else {
            nRunNz = 0;
            nRun2 = 0;
        }
        TableHolder zNew;
        if (uvCpPass(zTable.p, &zNew.p, &dFoot) != 0)
            return Fail(8, "err in uvCpPass().");
        *pdMaxDev = std::max(*pdMaxDev, dFoot);
        // The refined table takes the old one's place. zNew must be emptied, or its destructor
        // would free the table now in use.
        uvFrePassTable(&zTable.p);
        zTable.p = zNew.p;
        zNew.p = nullptr;
        nPrevKnots = nKnots;
    }
}

int st_uvUVCrv2(int32_t next, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t kntwis, NW_CURVE** ppzUv,
                double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam, int32_t* piStatus)
{
    const UV_CURVE_SETTINGS zSet = *zbGetUvCurveSettings();
    const int iRc = uvUVCrv2(next, pzSurface, pzCurve, kntwis, zSet.chdmod, ppzUv, pdAccuracy, pdMaxDev, piPole,
                             piSeam, piStatus);
    if (iRc == 0)
        return 0;
    // Without the alternative mode the result is 1 whatever code the run gave; that code stays in
    // the log.
    if (zSet.altmod == 0) {
        erPush(NAME, 1, "st_uvUVCrv2");
        return 1;
    }
    erPush(NAME, static_cast<uint32_t>(iRc), "st_uvUVCrv2(try another parametarization method)");
    // 1 - chdmod swaps modes 0 and 1. The second run resets the outputs first, so they describe
    // that run alone.
    if (uvUVCrv2(next, pzSurface, pzCurve, kntwis, 1 - zSet.chdmod, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam,
                 piStatus) == 0)
        return 0;
    erPush(NAME, 2, "st_uvUVCrv2 (another parametarization method)");
    return 2;
}
