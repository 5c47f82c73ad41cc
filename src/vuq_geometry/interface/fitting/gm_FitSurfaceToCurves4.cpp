/*
 * Deforms a copy of a surface, trial by trial, until its largest gap to a set of curves falls
 * below dA. Each trial measures the gaps, rolls back or changes the tension according to how the
 * largest gap moved, may insert control points from the second trial on, then solves for a new
 * surface and restores its poles. A solution is measured one trial after it was made, so earlier
 * surfaces are kept as a way back. The older entry points fill in defaults and end in
 * gm_FitSurfaceToCurves4, which runs the loop.
 */
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_CheckPole2KeepOriginalPosition.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_EvaluateFittingSurface.h"
#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/fitting/gm_PrepareConstraintPntToFit2.h"
#include "vuq_geometry/interface/fitting/st_AlignCurves.h"
#include "vuq_geometry/interface/fitting/st_CheckDistances.h"
#include "vuq_geometry/interface/fitting/st_FittingInterrupt.h"
#include "vuq_geometry/interface/fitting/st_FittingSurface.h"
#include "vuq_geometry/interface/fitting/st_PrepareAllGapTable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_TimeLimitClock.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

enum { GM_FIT_RC_INTERNAL = 99 };

using Surface = st_Surface;

// A gap table freed on every way out.
struct Table {
    // Initialized at once, so that the destructor and Reset can free z even if nothing was ever
    // measured into it.
    Table() { gm_InitializeGapTable(&z); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table() { gm_FreeGapTable(&z); }
    // Lets one table serve every trial: the arrays of the last measurement are freed before z is
    // filled again.
    void Reset()
    {
        gm_FreeGapTable(&z);
        gm_InitializeGapTable(&z);
    }
    GR_GAP_TABLE z;
};

// The curve copies and their projection caches.
struct Chain {
    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    // Null slots are skipped, so a chain left half filled by a failed copy can be released too.
    // For a cache the contents go first, then the table struct itself through ax_free, which takes
    // a void**; hence the local pv and the explicit null.
    ~Chain()
    {
        for (NW_CURVE*& p : vCurve)
            if (p != nullptr)
                nwFreNbs(&p);
        for (GR_GAP_TABLE*& p : vCache)
            if (p != nullptr) {
                gm_FreeGapTable(p);
                void* pv = p;
                ax_free(&pv);
                p = nullptr;
            }
    }
    std::vector<NW_CURVE*> vCurve;
    // One slot per curve, null at first; each st_PrepareAllGapTable call gets this same array,
    // whichever surface it measures.
    std::vector<GR_GAP_TABLE*> vCache;
};

void st_Show(int iLevel, const char* acText)
{
    ax_ShowMessageString(AX_MESSAGE_INFO, iLevel, acText);
}

// Moves the kept pole boundaries of pzNew onto the pole points of pzOrg
// (the control points that gm_CheckPole2KeepOriginalPosition compares);
// *pbMoved 1 when a point changed. 0; 1 reading, 2 writing the points.
int st_KeepPoles(const NF_SURFACE* pzOrg, int iKeepU, int iKeepV, double dUnderflow, NF_SURFACE* pzNew,
                 int* pbMoved)
{
    *pbMoved = 0;
    int32_t nu0 = 0, nv0 = 0, nu = 0, nv = 0;
    if (nfGetInt(pzOrg, nullptr, nullptr, &nu0, &nv0, nullptr, nullptr) != 0 ||
        nfGetInt(pzNew, nullptr, nullptr, &nu, &nv, nullptr, nullptr) != 0)
        return 1;
    // Four doubles per control point, the coordinates multiplied by the weight and then the
    // weight, with j running fastest. The surfaces have separate sizes because order raising or
    // insertion may have given pzNew more control points.
    std::vector<double> v0(static_cast<size_t>(4) * nu0 * nv0), v(static_cast<size_t>(4) * nu * nv);
    if (nfGetDbl(pzOrg, v0.data(), nullptr, nullptr) != 0 || nfGetDbl(pzNew, v.data(), nullptr, nullptr) != 0)
        return 1;
    auto Cartesian = [&](int32_t i, int32_t j, double ad[3]) {
        const double* p = &v0[4 * (static_cast<size_t>(i) * nv0 + j)];
        // Divides out the weight. A weight whose size is not above dUnderflow counts as 1, which
        // avoids dividing by nearly zero.
        const double s = std::fabs(p[3]) > dUnderflow ? 1.0 / p[3] : 1.0;
        for (int c = 0; c < 3; ++c)
            ad[c] = p[c] * s;
    };
    auto Place = [&](int32_t i, int32_t j, const double ad[3]) {
        double* p = &v[4 * (static_cast<size_t>(i) * nv + j)];
        for (int c = 0; c < 3; ++c) {
            // Scaling by the weight already there changes the position and leaves the weight: (1,
            // 2, 3) put onto weight 2 stores 2, 4, 6, 2. The exact comparison reports even a
            // rounding difference as a move.
            const double d = ad[c] * p[3];
            if (p[c] != d) {
                p[c] = d;
                *pbMoved = 1;
            }
        }
    };
    double ad[3];
    // Code 1 keeps the first boundary, 2 the last, 3 both. All control points of a kept boundary
    // receive one original corner point, so it collapses to a pole. The v pass runs second and so
    // decides a corner shared with a kept u boundary.
    if (iKeepU == 1 || iKeepU == 3) {
        Cartesian(0, 0, ad);
        for (int32_t j = 0; j < nv; ++j)
            Place(0, j, ad);
    }
    if (iKeepU == 2 || iKeepU == 3) {
        Cartesian(nu0 - 1, 0, ad);
        for (int32_t j = 0; j < nv; ++j)
            Place(nu - 1, j, ad);
    }
    if (iKeepV == 1 || iKeepV == 3) {
        Cartesian(0, 0, ad);
        for (int32_t i = 0; i < nu; ++i)
            Place(i, 0, ad);
    }
    if (iKeepV == 2 || iKeepV == 3) {
        Cartesian(0, nv0 - 1, ad);
        for (int32_t i = 0; i < nu; ++i)
            Place(i, nv - 1, ad);
    }
    if (*pbMoved != 0 && nfSetDbl(pzNew, v.data(), nullptr, nullptr) != 0)
        return 2;
    return 0;
}

// Why the loop ended; each break sets it first. SmallPatch also stands for an exceeded
// control-point budget and for a failed solution, Exhausted for a used-up number of trials.
enum class Stop { None, Converged, SmallPatch, Rippled, Exhausted };

// Each trial treats zCur in a fixed order: measure, judge against R, back up, insert, solve,
// restore poles, check quality. GM_FIT_NOTHING_TO_DO, GM_FIT_INTERRUPTED and the ax_Fail exits
// hand out no surface; the other results pass one to the caller with its gap in *pdFinalGap.
// ppzBest and the gap pointers may be null. *pdBestGap can be set even when an interruption or a
// failure then holds the best surface back.
int st_Fit(const char* acName, const double adTol[3], double dA, double dB, const NF_SURFACE* pzSurface, int nCount,
           NW_CURVE* const* apzCurves, double dTension, int bInteractive, int bBendCheck, int bRaiseOrder,
           int iSelect, int bKeepMid, double dJoint, NF_SURFACE** ppzOut, NF_SURFACE** ppzBest, double* pdFirstGap,
           double* pdFinalGap, double* pdBestGap)
{
    const double dBendLimit = bInteractive != 0 ? 90.0 : 40.0;
    {
        char ac[64];
        std::snprintf(ac, sizeof ac, "bIsInteractiveMode =[%d]", bInteractive);
        st_Show(1, ac);
    }
    if (ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL_Input");
    // The old pointer is logged and overwritten, not freed, so a surface it refers to must still
    // be owned elsewhere.
    if (*ppzOut != nullptr) {
        ax_ErrorPush(acName, 0, "Not_Initiallized", __FILE__, __LINE__);
        *ppzOut = nullptr;
    }
    if (ppzBest != nullptr && *ppzBest != nullptr) {
        ax_ErrorPush(acName, 0, "Not_Initiallized", __FILE__, __LINE__);
        *ppzBest = nullptr;
    }
    if (adTol == nullptr || pzSurface == nullptr || nCount < 1 || apzCurves == nullptr ||
        std::any_of(apzCurves, apzCurves + nCount, [](const NW_CURVE* p) { return p == nullptr; }))
        return ax_Fail(acName, 1, "NULL_Input");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double tol0 = adTol[0], tolU = adTol[1], tolF = adTol[2];

    // Preparation.
    Surface zCur = st_CopySurface(pzSurface);
    if (!zCur)
        return ax_Fail(acName, 2, "nfCpyNbf");
    if (bRaiseOrder != 0)
        for (int iDir = 0; iDir < 2; ++iDir) {
            // Read anew for each direction, since raising u may already have replaced zCur. An
            // order of 4 or more is left alone.
            const int32_t iOrd = iDir == 0 ? zCur->uord : zCur->vord;
            if (iOrd >= 4)
                continue;
            NF_SURFACE* p = nullptr;
            if (nfDupNbf(&zTol, iDir, 4, zCur.get(), &p) != 0 || p == nullptr) {
                if (p != nullptr)
                    nfFreNbf(&p);
                return ax_Fail(acName, 3 + iDir, "nfDupNbf");
            }
            zCur.reset(p);
        }
    int32_t nu = 0, nv = 0;
    if (nfGetInt(zCur.get(), nullptr, nullptr, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 5, "nfGetInt");
    int iTimeLimit = -1, iMaxCntrl = -1, iMaxTrial = 0;
    gm_GetLimitTime4FittingSurface(&iTimeLimit);
    gm_GetMaxNumCntrl4FittingSurface(&iMaxCntrl);
    // K is the starting size of an interactive surface that is already above the limit, else -1:
    // 40 x 30 control points with a limit of 1000 give K = 1200. The insertion budget below
    // depends on it.
    const int64_t K = bInteractive != 0 && iMaxCntrl > 0 && int64_t{nu} * nv > iMaxCntrl ? int64_t{nu} * nv : -1;
    int iPoleU = 0, iPoleV = 0;
    if (gm_CheckNbfPole(adTol, zCur.get(), &iPoleU, &iPoleV) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfPole");
    Chain zChain;
    std::vector<int> vPoints, vFlag, vFirstFlag;
    try {
        // The null slots must exist before the first copy: if curve 3 of 5 fails, ~Chain frees the
        // earlier ones and skips the rest.
        zChain.vCurve.assign(static_cast<size_t>(nCount), nullptr);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 12, "memory");
    }
    try {
        zChain.vCache.assign(static_cast<size_t>(nCount), nullptr);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 13, "memory");
    }
    try {
        vPoints.assign(static_cast<size_t>(nCount), 0);
        vFlag.assign(static_cast<size_t>(nCount), 0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 14, "memory");
    }
    try {
        vFirstFlag.assign(static_cast<size_t>(nCount), 0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 15, "memory");
    }
    for (int i = 0; i < nCount; ++i)
        if (nwCpyNbs(apzCurves[i], &zChain.vCurve[i]) != 0)
            return ax_Fail(acName, 17, "nwCpyNbs");
    if (st_AlignCurves(adTol, nCount, zChain.vCurve.data()) != 0)
        return ax_Fail(acName, 18, "st_AlignCurves");
    int iKeepU = 0, iKeepV = 0;
    if (gm_CheckPole2KeepOriginalPosition(adTol, pzSurface, iPoleU, iPoleV, nCount, zChain.vCurve.data(), &iKeepU,
                                          &iKeepV) != 0) {
        // Not fatal: with both codes 0 st_KeepPoles is skipped, while gm_MaintainDegenCpt still
        // handles the poles found above.
        ax_ErrorClear(acName, 0, "gm_CheckPole2KeepOriginalPosition", __FILE__, __LINE__);
        iKeepU = iKeepV = 0;
    }
    // The time limit's clock: monotonic, and replaceable in tests.
    const int64_t iStart = st_TimeLimitClockNow();
    gm_GetMaxIteration4FittingSurface(&iMaxTrial);
    if (iMaxTrial < 1)
        return GM_FIT_NOTHING_TO_DO;
    double dTens = dTension > 0.0 ? dTension : 1.0;
    // R is the gap accepted in the previous trial, t the latest one measured.
    double R = 0.0, t = 0.0, dFirstGap = 0.0, dBestGap = 0.0;
    // zBackup copies the surface that was measured with gap R. zBefore is the surface the last
    // solution started from, including inserted control points. zBest has the smallest gap stored
    // so far below dB.
    Surface zBefore, zBackup, zBest;
    Table zGap, zTarget;
    // Stays -1 until gm_IsWorseSurfaceInCurvature sets it; the value 1 switches that check off for
    // the remaining trials.
    int iCurvState = -1;
    Stop eStop = Stop::None;
    int32_t j = 0;

    // Hands out a surface (and the best one) with its gap.
    auto HandOut = [&](Surface& zOut, double dGap) {
        // Ownership passes to the caller through release. A best surface goes along if it was
        // asked for and found; otherwise zBest frees it.
        if (pdFinalGap != nullptr)
            *pdFinalGap = dGap;
        *ppzOut = zOut.release();
        if (ppzBest != nullptr && zBest)
            *ppzBest = zBest.release();
    };

    for (;; ++j) {
        // Read again in each trial, so a limit changed during the run takes effect. Reaching it
        // leaves in zCur a solution that was not yet measured.
        gm_GetMaxIteration4FittingSurface(&iMaxTrial);
        if (j >= iMaxTrial) {
            eStop = Stop::Exhausted;
            break;
        }
        ax_ShowProgressInRange(static_cast<int>(static_cast<double>(j) / iMaxTrial * 100.0));
        zGap.Reset();
        // Measures zCur, from the second trial on the surface solved for in the previous one.
        // vPoints and vFlag are filled along with the table, and all three must keep describing
        // zCur.
        if (st_PrepareAllGapTable(adTol, dA, dJoint, nCount, zChain.vCurve.data(), zCur.get(), zChain.vCache.data(),
                                  &zGap.z, vPoints.data(), vFlag.data()) != 0)
            return ax_Fail(acName, 21, "st_PrepareAllGapTable");
        t = zGap.z.largestGap;
        if (j == 0) {
            dFirstGap = t;
            if (pdFirstGap != nullptr)
                *pdFirstGap = t;
            // Baseline per curve for the later test that refuses a best surface whose flags have
            // risen.
            vFirstFlag = vFlag;
        } else if (t > R + tol0 && zBefore) {
            // The last deformation made things worse: compare with the
            // surface it started from.
            Table zOld;
            // With R = 0.20 and a new gap of 0.30, zBefore is measured as well, because inserted
            // control points may set it apart from the surface behind R. If it gives 0.22 it is
            // taken back, otherwise the new surface stays. Separate arrays keep the data of zCur
            // intact until that is decided.
            std::vector<int> vOldPoints(vPoints.size()), vOldFlag(vFlag.size());
            if (const int iRc =
                    st_PrepareAllGapTable(adTol, dA, dJoint, nCount, zChain.vCurve.data(), zBefore.get(),
                                          zChain.vCache.data(), &zOld.z, vOldPoints.data(), vOldFlag.data())) {
                ax_ErrorClear(acName, iRc, "st_PrepareAllGapTable", __FILE__, __LINE__);
            } else if (t > zOld.z.largestGap) {
                zCur = std::move(zBefore);
                // Surface, table, counts and flags change together; zOld then frees the rejected
                // table at the end of the block.
                std::swap(zGap.z, zOld.z);
                vPoints.swap(vOldPoints);
                vFlag.swap(vOldFlag);
                t = zGap.z.largestGap;
            }
        }
        zBefore.reset();
        {
            char ac[128];
            std::snprintf(ac, sizeof ac, "Trial [%" PRId32 "], Max gap =[%f], dTension=[%f]", j + 1, t, dTens);
            st_Show(1, ac);
        }
        if (dA > t) {
            eStop = Stop::Converged;
            break;
        }
        // A fallback is stored when the start missed dB and this trial meets it with a smaller gap
        // than the one stored: dA = 0.01, dB = 0.1, first gap 0.5, now 0.05. A dB not above dA
        // turns this off. Outside interactive mode a curve flag above its first value also blocks
        // it.
        if (dB > dA && dFirstGap > dB && dB > t && (!zBest || dBestGap > t)) {
            bool bNoNewMiss = true;
            if (bInteractive == 0)
                for (int i = 0; i < nCount; ++i)
                    bNoNewMiss = bNoNewMiss && !(vFlag[i] > vFirstFlag[i]);
            if (bNoNewMiss) {
                Surface zCopy = st_CopySurface(zCur.get());
                if (zCopy) {
                    zBest = std::move(zCopy);
                    dBestGap = t;
                    if (pdBestGap != nullptr)
                        *pdBestGap = t;
                } else {
                    ax_ErrorClear(acName, 0, "nfCpyNbf", __FILE__, __LINE__);
                }
            }
        }
        // Leaves without handing out a surface, unlike the time limit below, which returns the one
        // just measured.
        if (st_FittingInterrupted())
            return GM_FIT_INTERRUPTED;
        // The factor 1e-9 turns clock nanoseconds into seconds, the unit of iTimeLimit. A limit of
        // zero or less means none.
        if (iTimeLimit > 0 && static_cast<double>(st_TimeLimitClockNow() - iStart) * 1e-9 > iTimeLimit) {
            HandOut(zCur, t);
            ax_ErrorPush(acName, GM_FIT_NOT_CONVERGED, "Time Out", __FILE__, __LINE__);
            return GM_FIT_NOT_CONVERGED;
        }
        double o = t;
        if (j > 0) {
            if (o > 2.0 * R) {
                // The gap more than doubled: back to the previous trial's
                // surface with a higher tension.
                if (!zBackup)
                    return ax_Fail(acName, 33, "Illegal Temporary pointer");
                zCur = std::move(zBackup);
                zGap.Reset();
                // Starting from 1.0 without any halving, the tension climbs through 2.5 and 4.0 to
                // 14.5 after nine rollbacks; the tenth gives 16.0 and ends the fit with the
                // restored surface and its gap R.
                dTens += 1.5;
                if (dTens > 15.0) {
                    HandOut(zCur, R);
                    ax_ErrorClear(acName, GM_FIT_NOT_CONVERGED, "Did not converge", __FILE__, __LINE__);
                    return GM_FIT_NOT_CONVERGED;
                }
                // The table, counts and flags still describe the rejected surface, so the restored
                // one is measured again before it is deformed.
                if (st_PrepareAllGapTable(adTol, dA, dJoint, nCount, zChain.vCurve.data(), zCur.get(),
                                          zChain.vCache.data(), &zGap.z, vPoints.data(), vFlag.data()) != 0)
                    return ax_Fail(acName, 34, "st_PrepareAllGapTable");
                o = t = zGap.z.largestGap;
            } else if (o < R + tolU && 0.5 * tolF > R - o) {
                // Progress has stalled: with tolF = 1e-4, a gap going from 0.01000 to 0.00998
                // gains 2e-5, less than the 5e-5 asked for, so the next solution gets half the
                // tension.
                dTens *= 0.5;
            }
        }
        R = o;
        // A copy is needed because zCur itself may be moved into zBefore below.
        zBackup = st_CopySurface(zCur.get());
        if (!zBackup)
            return ax_Fail(acName, 41, "nfCpyNbf");
        Surface zInserted;
        // The first trial deforms the control points as they are; insertion starts with the
        // second, once a solution has been measured.
        if (j > 0) {
            NF_SURFACE* pNew = nullptr;
            int bStop = 0;
            const int iRc = st_CheckDistances(adTol, dA, zCur.get(), &zGap.z, bKeepMid, &pNew, &bStop);
            zInserted.reset(pNew);
            if (iRc != 0)
                return ax_Fail(acName, 42, "st_CheckDistances");
            if (bStop != 0) {
                eStop = Stop::SmallPatch;
                break;
            }
            if (zInserted && iMaxCntrl > 0) {
                int32_t nuNew = 0, nvNew = 0;
                if (nfGetInt(zInserted.get(), nullptr, nullptr, &nuNew, &nvNew, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 43, "nfGetInt");
                // An interactive surface that began above the limit may grow to at least ten times
                // K: K = 1200 with a limit of 1000 allows 12000. Otherwise the limit itself holds.
                // Going over it drops the inserted surface and ends the fit.
                const int64_t nBudget =
                    K > iMaxCntrl ? static_cast<int64_t>(std::max<int64_t>(10, K / iMaxCntrl) * K) : iMaxCntrl;
                if (int64_t{nuNew} * nvNew > nBudget) {
                    if (ax_GetDebugLevel() > 0) {
                        char ac[96];
                        std::snprintf(ac, sizeof ac, "  Heavy surface generation : [%" PRId32 "]x[%" PRId32 "] > %d",
                                      nuNew, nvNew, iMaxCntrl);
                        st_Show(1, ac);
                    }
                    eStop = Stop::SmallPatch;
                    break;
                }
            }
        }
        // Borrowed: zInserted or zCur owns the surface until it is moved into zBefore.
        NF_SURFACE* pzDeform = zInserted ? zInserted.get() : zCur.get();
        const GR_GAP_TABLE* pzTargets = &zGap.z;
        // The values 2 and 1 derive separate targets from the gap table, 1 with the help of the
        // point counts per curve; any other value fits to the whole gap table.
        if (iSelect == 2 || iSelect == 1) {
            zTarget.Reset();
            const int iRc = iSelect == 2
                                ? gm_PrepareConstraintPntToFit2(adTol, pzDeform, &zGap.z, &zTarget.z)
                                : st_PrepareConstraintPntToFit1(adTol, pzDeform, nCount, vPoints.data(), &zGap.z,
                                                                &zTarget.z);
            if (iRc != 0)
                return ax_Fail(acName, iSelect == 2 ? 51 : 52, "st_PrepareConstraintPntToFit");
            pzTargets = &zTarget.z;
        }
        NF_SURFACE* pNew = nullptr;
        const int iRc =
            bRaiseOrder != 0
                ? gm_EvaluateFittingSurface2(adTol, 0.0, dTens, pzDeform, pzTargets->count, pzTargets->uvs,
                                             gm_GapCurvePoints(pzTargets), &pNew)
                : gm_EvaluateFittingSurface(adTol, dTens, pzDeform, pzTargets->count, pzTargets->uvs,
                                            gm_GapCurvePoints(pzTargets), &pNew);
        Surface zNew(pNew);
        if (iRc == GM_RC_INTERRUPTED) {
            ax_ErrorPush(acName, iRc, "gm_EvaluateFittingSurface", __FILE__, __LINE__);
            return GM_FIT_INTERRUPTED;
        }
        // A failed solution is logged but ends the loop as SmallPatch, so the caller still gets
        // the last measured surface.
        if (iRc != 0 || !zNew) {
            ax_ErrorPush(acName, 0, "gm_EvaluateFittingSurface", __FILE__, __LINE__);
            eStop = Stop::SmallPatch;
            break;
        }
        // Without inserted control points zCur is empty from here on, so a break further down
        // relies on zBackup.
        zBefore = zInserted ? std::move(zInserted) : std::move(zCur);
        if (iPoleU != 0 || iPoleV != 0) {
            if (gm_MaintainDegenCpt(adTol, iPoleU, iPoleV, zNew.get()) != 0)
                return ax_Fail(acName, 53, "gm_MaintainDegenCpt2");
        }
        // Runs after gm_MaintainDegenCpt, so that the original pole points have the last word.
        if (iKeepU != 0 || iKeepV != 0) {
            int bMoved = 0;
            if (st_KeepPoles(pzSurface, iKeepU, iKeepV, tolU, zNew.get(), &bMoved) != 0)
                return ax_Fail(acName, 54, "gm_MaintainDegenCpt2");
            if (bMoved != 0) {
                // The control points moved, so the pole flags on the surface are set to -1 and the
                // poles determined again. The new codes also govern the later trials.
                if (ac_SetNbfPoleFlag(zNew.get(), 0, -1) != 0 || ac_SetNbfPoleFlag(zNew.get(), 1, -1) != 0)
                    ax_ErrorClear(acName, 0, "ac_SetNbfPoleFlag", __FILE__, __LINE__);
                if (gm_CheckNbfPole(adTol, zNew.get(), &iPoleU, &iPoleV) != 0)
                    ax_ErrorClear(acName, 0, "gm_CheckNbfPole", __FILE__, __LINE__);
            }
        }
        // Both checks compare with the original surface and not with the previous trial, so small
        // changes that add up count in full. A check that returns an error is logged and the fit
        // goes on; a bad result drops zNew.
        if (bBendCheck != 0) {
            int bBad = 0;
            if (const int iRcB = gm_CheckSurfaceBendAngle(adTol, dBendLimit, 2, 1, pzSurface, zNew.get(), &bBad)) {
                char ac[80];
                std::snprintf(ac, sizeof ac, "gm_CheckSurfaceBendAngle Error : iRcF = (%d)", iRcB);
                ax_ErrorClear(acName, iRcB, "gm_CheckSurfaceBendAngle", __FILE__, __LINE__);
                st_Show(1, ac);
            } else if (bBad != 0) {
                eStop = Stop::Rippled;
                break;
            }
            if (iCurvState != 1) {
                int bWorse = 0;
                if (const int iRcW =
                        gm_IsWorseSurfaceInCurvature(iCurvState < 0, pzSurface, zNew.get(), &bWorse, &iCurvState)) {
                    char ac[80];
                    std::snprintf(ac, sizeof ac, "gm_IsWorseSurfaceInCurvature Error : iRcF = (%d)", iRcW);
                    ax_ErrorClear(acName, iRcW, "gm_IsWorseSurfaceInCurvature", __FILE__, __LINE__);
                    st_Show(1, ac);
                } else if (bWorse != 0) {
                    eStop = Stop::Rippled;
                    break;
                }
            }
        }
        // The new surface becomes current before its gap is known; t and R still belong to the one
        // before it.
        zCur = std::move(zNew);
        zGap.Reset();
        zTarget.Reset();
    }

    // The input already lies within dA: the first gap has been reported, but no surface is handed
    // out.
    if (eStop == Stop::Converged && j == 0)
        return GM_FIT_NOTHING_TO_DO;
    // No trial got as far as a backup, which happens when the limit read again in the loop has
    // dropped below 1.
    if (eStop == Stop::Exhausted && !zBackup)
        return GM_FIT_NOTHING_TO_DO;
    // A converged trial hands out the surface it measured, which lies within
    // dA; other stops hand out the last measured surface.
    if (eStop == Stop::Converged)
        HandOut(zCur, t);
    else if (zBackup && (!zCur || t + tol0 > R))
        HandOut(zBackup, R);
    else
        HandOut(zCur, t);
    // At the stops below R equals t, so with a positive tol0 the choice above fell on zBackup, the
    // surface that was measured, even if zCur held a newer solution.
    switch (eStop) {
    case Stop::SmallPatch:
        ax_ErrorClear(acName, GM_FIT_SMALL_PATCH, "Stop insertion (small patch)", __FILE__, __LINE__);
        return GM_FIT_SMALL_PATCH;
    case Stop::Rippled:
        ax_ErrorClear(acName, GM_FIT_RIPPLED, "Stop insertion (rippled surface)", __FILE__, __LINE__);
        return GM_FIT_RIPPLED;
    case Stop::Exhausted:
        ax_ErrorClear(acName, GM_FIT_NOT_CONVERGED, "Did not converge", __FILE__, __LINE__);
        return GM_FIT_NOT_CONVERGED;
    default:
        return GM_FIT_CONVERGED;
    }
}

} // namespace

int gm_FitSurfaceToCurves4(const double adTol[3], double dA, double dB, const NF_SURFACE* pzSurface, int nCount,
                           NW_CURVE* const* apzCurves, double dTension, int bInteractive, int bBendCheck,
                           int bRaiseOrder, int iSelect, int bKeepMid, double dJoint, NF_SURFACE** ppzOut,
                           NF_SURFACE** ppzBest, double* pdFirstGap, double* pdFinalGap, double* pdBestGap)
{
    static const char* const acName = "gm_FitSurfaceToCurves4";
    // Some allocations in st_Fit and st_KeepPoles have no try block of their own and can throw;
    // GM_FIT_RC_INTERNAL is the code given to the guard. Surfaces, tables and curves sit in owning
    // objects, so unwinding frees them.
    return KXU_GUARD_RC(acName, static_cast<int>(GM_FIT_RC_INTERNAL), [&] {
        return st_Fit(acName, adTol, dA, dB, pzSurface, nCount, apzCurves, dTension, bInteractive, bBendCheck,
                      bRaiseOrder, iSelect, bKeepMid, dJoint, ppzOut, ppzBest, pdFirstGap, pdFinalGap, pdBestGap);
    });
}

int gm_FitSurfaceToCurves3(const double adTol[3], double dA, double dB, const NF_SURFACE* pzSurface, int nCount,
                           NW_CURVE* const* apzCurves, int /*iUnused*/, double dTension, int bInteractive,
                           NF_SURFACE** ppzOut, NF_SURFACE** ppzBest, double* pdFirstGap, double* pdFinalGap,
                           double* pdBestGap)
{
    // A switch decides on the bend and curvature checks. The rest is fixed: no order raise,
    // targets from st_PrepareConstraintPntToFit1, bKeepMid 1 and dJoint -1.
    const int bBendCheck = ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, nullptr) != 0 ? 1 : 0;
    return gm_FitSurfaceToCurves4(adTol, dA, dB, pzSurface, nCount, apzCurves, dTension, bInteractive, bBendCheck, 0,
                                  1, 1, -1.0, ppzOut, ppzBest, pdFirstGap, pdFinalGap, pdBestGap);
}

int gm_FitSurfaceToCurves2(const double adTol[3], double dA, const NF_SURFACE* pzSurface, int nCount,
                           NW_CURVE* const* apzCurves, int iUnused, double dTension, NF_SURFACE** ppzOut,
                           double* pdFirstGap, double* pdFinalGap)
{
    // With dB = -1 and a dA of zero or more, no best surface is stored. bInteractive 0 selects the
    // bend limit 40 and leaves K at -1, so the control-point limit holds without extension.
    return gm_FitSurfaceToCurves3(adTol, dA, -1.0, pzSurface, nCount, apzCurves, iUnused, dTension, 0, ppzOut,
                                  nullptr, pdFirstGap, pdFinalGap, nullptr);
}

int gm_FitSurfaceToCurves(const double adTol[3], double dA, const NF_SURFACE* pzSurface, int nCount,
                          NW_CURVE* const* apzCurves, int iUnused, double dTension, NF_SURFACE** ppzOut,
                          double* pdFinalGap)
{
    // The first gap is still measured inside the loop but not reported to the caller.
    return gm_FitSurfaceToCurves2(adTol, dA, pzSurface, nCount, apzCurves, iUnused, dTension, ppzOut, nullptr,
                                  pdFinalGap);
}
