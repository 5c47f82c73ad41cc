/*
 * Finds for one volume a tolerance that covers its gaps yet stays below its shortest curve, and
 * stores it on the volume. st_UpdateEachVol measures the largest gap, derives a starting value and
 * bounds from it and the model tolerances, and then alternates between cleaning and adjusting.
 * Each cleaning round, st_CleanSmallElmAndModifyTol, puts the trial value into the model
 * tolerances, removes small or bad elements, measures what changed and raises the value if a gap
 * exceeds it. The model tolerances are shared state and are put back when that round ends; the
 * volume keeps its changes.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_UpdateEachVol.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CleanFacesInVol.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CleanShortCurve.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"
#include "vuq_element/heal_helper/ax_ImproveBezierParam.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Model tolerances by index.
enum : int { ST_TOL_POINT = 0, ST_TOL_ZERO = 1, ST_TOL_FIT = 2, ST_TOL_SHORT = 5, ST_TOL_MERGE = 6, ST_TOL_MAX = 8 };

// Outermost limits of the search: the lower bound starts at 1e-6 or above, and the upper one is
// 0.1 unless the model's own maximum is in use.
const double ST_MIN_TOL = 1e-6;
const double ST_MAX_TOL = 0.1;
// The two counts are nested: each of up to 5 adjustments in st_UpdateEachVol may run up to 10
// cleaning passes. Running out of either is an error, 33 for the outer and 41 for the inner.
const int ST_VOLUME_PASSES = 5;
const int ST_CLEAN_PASSES = 10;
// Bit 0 of REMOVE_DEGEN_SURFACE asks for the degenerate surfaces to go.
const int ST_REMOVE_DEGEN_SURFACE_BIT = 0x1;
// The ceiling of the rounding does not step over a value that is already
// round but carries noise from its decimal text.
const double ST_ROUND_NOISE = 1e-9;

bool st_Verbose()
{
    return ax_GetDebugLevel() >= 2;
}

void st_Show(const std::string& str)
{
    ax_ShowMessageString(AX_MESSAGE_INFO, 2, str.c_str());
}

// A trial value of 0.002 sets the point, short and merge tolerances to 0.002 and the fit tolerance
// to 0.001. The result 1 to 4 names the setter that failed, and callers add it to 10 or 30.
// Setters before it have already taken effect, so a caller holds a restoring object around the
// call.
int st_SetTolerances(double dTol)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_SetModelTolerance(pzModel, ST_TOL_POINT, dTol) != 0)
        return 1;
    if (ax_SetModelTolerance(pzModel, ST_TOL_FIT, dTol / 2.0) != 0)
        return 2;
    if (ax_SetModelTolerance(pzModel, ST_TOL_SHORT, dTol) != 0)
        return 3;
    if (ax_SetModelTolerance(pzModel, ST_TOL_MERGE, dTol) != 0)
        return 4;
    return 0;
}

// Ids are kept instead of pointers because later cleaning steps may remove an element; it is then
// simply not found when the gaps are measured. As sets they also have an element measured once,
// however often it changed.
struct StIdSets {
    std::set<int32_t> zEdge;
    std::set<int32_t> zFace;
};

// A changed curve adds the id of its edge.
int st_CurveModifyCallBack(AX_ELEMENT* pzCurve, void* pUser)
{
    static const char* const acName = "st_CurveModifyCallBack";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzEdge = nullptr;
        int32_t iId = -1;
        // A curve without an edge, or an edge without a readable id, is passed over and does not
        // count as an error.
        if (ax_GetCurveEdge(pzCurve, &pzEdge) == 0 && pzEdge != nullptr && ax_getidx(pzEdge, &iId) == 0)
            static_cast<StIdSets*>(pUser)->zEdge.insert(iId);
        return 0;
    });
}

// Not finding an element is an expected outcome after cleaning, so the error stack is cleared and
// the caller just skips the null result.
AX_ELEMENT* st_Find(AX_ELEMENT* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), cType, iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

// *pdMaxGap raised to the gaps of the changed edges and faces; the ids
// where the largest lies. 0; 1 the body; 11 a measure; 99 an exception.
int st_CheckMaxGapAfterFaceHeal(AX_ELEMENT* pzVolume, int iGapMode, const StIdSets& zSets, double* pdMaxGap,
                                int32_t* piEdgeId, int32_t* piFaceId)
{
    static const char* const acName = "st_CheckMaxGapAfterFaceHeal";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetVolBody(pzVolume, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "ax_GetVolBody");
        // The caller's *pdMaxGap is the value to beat, and an equal gap does not replace it. Edges
        // come first, so a face id is set only if a face exceeds all the edges measured.
        for (const int32_t iId : zSets.zEdge) {
            AX_ELEMENT* pzEdge = st_Find(pzBody, AX_TYPE_EDGE, iId);
            if (pzEdge == nullptr)
                continue;
            double dGap = 0.0;
            if (const int iRc = ax_CheckGapOfEdge(pzEdge, iGapMode, *pdMaxGap, &dGap))
                return st_StepFail(acName, 11, iRc, "ax_CheckGapOfEdge");
            if (dGap > *pdMaxGap) {
                *pdMaxGap = dGap;
                *piEdgeId = iId;
            }
        }
        for (const int32_t iId : zSets.zFace) {
            AX_ELEMENT* pzFace = st_Find(pzBody, AX_TYPE_FACE, iId);
            if (pzFace == nullptr)
                continue;
            // dGap starts at the maximum so far, so a face for which the call leaves it alone
            // changes nothing.
            double dGap = *pdMaxGap;
            if (const int iRc = ax_CheckMaxGapBetweenFaceAndEdge(pzFace, iGapMode, &dGap))
                return st_StepFail(acName, 11, iRc, "ax_CheckMaxGapBetweenFaceAndEdge");
            if (dGap > *pdMaxGap) {
                *pdMaxGap = dGap;
                *piFaceId = iId;
            }
        }
        return 0;
    });
}

// The attribute lets the compiler check the arguments against the format text, as it does for
// printf.
std::string st_Format(const char* acFormat, ...) __attribute__((format(printf, 1, 2)));
std::string st_Format(const char* acFormat, ...)
{
    // vsnprintf cuts a longer text to 511 characters and still terminates it.
    char acText[512];
    va_list zArgs;
    va_start(zArgs, acFormat);
    std::vsnprintf(acText, sizeof acText, acFormat, zArgs);
    va_end(zArgs);
    return acText;
}

}  // namespace

// Rounds the value up to iDigits significant digits; zero or fewer digits leave it as it is. It is
// meant for tolerances, where rounding down could uncover a gap that the value just covers.
int st_RoundOutVolumeTolerance(int iDigits, double* pdValue)
{
    static const char* const acName = "st_RoundOutVolumeTolerance";
    if (pdValue == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iDigits <= 0)
        return 0;
    char acFormat[32];
    // For iDigits 2 this builds the format %1.2e, which prints one digit more than will be kept:
    // 0.001234 becomes 1.23e-03.
    if (mog_sprintf(acFormat, "%%%d.%de", 1, iDigits) < 0)
        return ax_Fail(acName, 11, "mog_sprintf");
    char acText[512];
    // The format is built from two numbers above, never from outside text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (mog_sprintf(acText, sizeof acText, acFormat, *pdValue) < 0)
        return ax_Fail(acName, 12, "mog_sprintf");
#pragma GCC diagnostic pop
    double b = mog_atof(acText);
    // A value of zero or less has no logarithm to scale by. It stays unchanged with a warning and
    // the result is 0, so callers carry on with it.
    if (b <= 0.0) {
        ax_Warn(acName, 13, "tolerance rounded out is invalid.");
        return 0;
    }
    // For 0.001234 and 2 digits, b is 0.00123, e is -3, d is 10000 and x is 12.3, whose ceiling 13
    // gives 0.0013. Printing may have rounded down: 0.0012001 prints as 1.20e-03 and comes back as
    // 0.0012, below the input, so the last step adds one unit, 1/d, and gives 0.0013.
    const double e = std::floor(std::log10(b));
    const double d = std::pow(10.0, iDigits - e - 1.0);
    const double x = d * b;
    // More digits than a double holds: the value is as round as it gets.
    if (!std::isfinite(x))
        return 0;
    // The noise taken off stays below half a unit of the last digit kept, so
    // that with many digits the value is never rounded down.
    b = std::ceil(x - std::min(ST_ROUND_NOISE * x, 0.5)) / d;
    *pdValue = *pdValue > b ? b + 1.0 / d : b;
    return 0;
}

// Starting at dTol, each pass cleans the volume and accepts the value if no measured gap exceeds
// it and it is below the shortest curve. Otherwise another pass follows, at a raised value or at
// the same one. *pdModifiedTol and *pdMinCurve are written only on success. dPoint serves only as
// the margin added when the value is raised without rounding.
int st_CleanSmallElmAndModifyTol(AX_ELEMENT* pzVolume, double dTol, double dPoint, const VolTolOptions& zOptions,
                                 double* pdModifiedTol, double* pdMinCurve)
{
    static const char* const acName = "st_CleanSmallElmAndModifyTol";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzVolume == nullptr || pdModifiedTol == nullptr || pdMinCurve == nullptr)
            return ax_Fail(acName, static_cast<int>(AX_RC_INTERNAL), "NULL pointer");
        // Every model tolerance is as it was on each way out.
        vuq::KevAutoRestoreTolerance zRestore(true);
        _AX_MODEL* pzModel = ax_GetModel();
        double dMax = 0.0;
        double dZero = 0.0;
        if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_MAX, &dMax))
            return st_StepFail(acName, 1, iRc, "ax_GetModelTolerance");
        if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_ZERO, &dZero))
            return st_StepFail(acName, 2, iRc, "ax_GetModelTolerance");
        // A model maximum at or below the zero tolerance is treated as no maximum.
        const bool bMaxInForce = dZero < dMax;
        double t = dTol;
        for (int i = 0; i < ST_CLEAN_PASSES; ++i) {
            // The cleaning calls below take no tolerance argument, so t goes into the model before
            // them, again in each pass because it may have grown.
            if (const int iRc = st_SetTolerances(t))
                return st_StepFail(acName, 10 + iRc, iRc, "ax_SetModelTolerance");
            StIdSets zSets;
            std::vector<int32_t> vModified;
            {
                // The callbacks record changes only while the cleaning runs. They write through
                // the address of zSets, which is therefore declared outside this block and is read
                // after it.
                vuq::KacElementModifyCallBack zCallBack;
                // At level 1 or below no face is cleaned and zSets stays empty, so only the edges
                // that st_CleanShortCurve reports are measured.
                if (zOptions.selfIntLevel > 1) {
                    zCallBack.Set(AX_MODIFY_KIND_CURVE, st_CurveModifyCallBack, &zSets);
                    zCallBack.Set(AX_MODIFY_KIND_SURFACE, st_AddFaceOfChangedSurface, &zSets.zFace);
                    if ((st_RepairSwitch(AX_SW_REMOVE_DEGEN_SURFACE) & ST_REMOVE_DEGEN_SURFACE_BIT) != 0) {
                        if (const int iRc = st_RemoveDegeneratedSurfaceInVol(pzVolume))
                            return st_StepFail(acName, 15, iRc, "st_RemoveDegeneratedSurfaceInVol");
                    }
                    if (const int iRc = st_RemoveDegeneratedFaceInVol(pzVolume))
                        return st_StepFail(acName, 16, iRc, "st_RemoveDegeneratedFaceInVol");
                    if (const int iRc = st_CleanSelfIntFaceInVol(pzVolume, zOptions.touchingLoopLevel))
                        return st_StepFail(acName, 17, iRc, "st_CleanSelfIntFaceInVol");
                }
                if (const int iRc = st_CleanShortCurve(pzVolume, &vModified))
                    return st_StepFail(acName, 18, iRc, "st_CleanShortCurve");
                zCallBack.Clear();
            }
            // Starting below zero lets a gap of exactly 0 register. If nothing changed it stays at
            // -1, and the value is not raised in this pass.
            double dMaxGap = -1.0;
            int32_t iEdgeId = -1;
            int32_t iFaceId = -1;
            if (const int iRc =
                    st_CheckMaxGapAfterFaceHeal(pzVolume, zOptions.gapMode, zSets, &dMaxGap, &iEdgeId, &iFaceId))
                return st_StepFail(acName, 21, iRc, "st_CheckMaxGapAfterFaceHeal");
            if (st_Verbose()) {
                // Faces are measured after edges, so a face id, once set, marks the larger gap and
                // is shown in preference to the edge.
                if (iFaceId >= 1)
                    st_Show(st_Format("   try [%d] (Tol = %4.10lf) : max gap after clean = %4.10lf (at Face %" PRId32 ")",
                                      i, t, dMaxGap, iFaceId));
                else
                    st_Show(st_Format("   try [%d] (Tol = %4.10lf) : max gap after clean = %4.10lf (at Edge %" PRId32 ")",
                                      i, t, dMaxGap, iEdgeId));
            }
            AX_ELEMENT* pzBody = nullptr;
            ax_GetVolBody(pzVolume, &pzBody);
            // These edges come from the short-curve step in a list of their own, so their gaps are
            // added to the maximum here.
            for (const int32_t iId : vModified) {
                AX_ELEMENT* pzEdge = pzBody == nullptr ? nullptr : st_Find(pzBody, AX_TYPE_EDGE, iId);
                if (pzEdge == nullptr)
                    continue;
                double dGap = 0.0;
                if (const int iRc = ax_CheckGapOfEdge(pzEdge, zOptions.gapMode, dMaxGap, &dGap))
                    return st_StepFail(acName, 22, iRc, "ax_CheckGapOfEdge");
                dMaxGap = std::max(dMaxGap, dGap);
            }
            // The cap keeps one bad gap from driving the value up in a single leap. With t 0.01
            // and a gap of 0.05 the maximum counts as 0.02; t then becomes 0.02 when rounded to 2
            // digits, or 0.0205 without rounding and with dPoint 0.001.
            dMaxGap = std::min(dMaxGap, 2.0 * t);
            bool bRaised = false;
            if (t < dMaxGap) {
                bRaised = true;
                if (zOptions.roundOutDigits >= 1) {
                    t = dMaxGap;
                    if (const int iRc = st_RoundOutVolumeTolerance(zOptions.roundOutDigits, &t))
                        return st_StepFail(acName, 23, iRc, "st_RoundOutVolumeTolerance");
                } else {
                    t = dPoint / 2.0 + dMaxGap;
                }
            }
            double c = 0.0;
            if (const int iRc = ax_GetVolCrvMinLen(pzVolume, &c))
                return st_StepFail(acName, 24, iRc, "ax_GetVolCrvMinLen");
            // The gap is beyond what the model allows, so further raising is given up and the
            // volume is unstitched instead. The value handed back lies above dMax, and
            // st_UpdateEachVol cuts it where it passes its upper bound.
            if (bMaxInForce && dMax < dMaxGap) {
                if (dMax > c) {
                    // The model works at dMax for this one short-curve step; the tolerances of the
                    // current pass are put back before the unstitching.
                    vuq::KevAutoRestoreTolerance zAtMax(true);
                    if (const int iRc = st_SetTolerances(dMax))
                        return st_StepFail(acName, 30 + iRc, iRc, "ax_SetModelTolerance");
                    if (const int iRc = st_CleanShortCurve(pzVolume, &vModified))
                        return st_StepFail(acName, 35, iRc, "st_CleanShortCurve");
                    zAtMax.Restore();
                }
                if (const int iRc = st_CleanVolumeByUnstitch(pzVolume, zOptions.gapMode))
                    return st_StepFail(acName, 36, iRc, "st_CleanVolumeByUnstitch");
                // The steps above may have removed or changed curves, so the length read earlier
                // no longer holds.
                if (const int iRc = ax_GetVolCrvMinLen(pzVolume, &c))
                    return st_StepFail(acName, 37, iRc, "ax_GetVolCrvMinLen");
                *pdModifiedTol = t;
                *pdMinCurve = c;
                return 0;
            }
            // With t 0.01, no larger gap and a shortest curve of 0.05 the search ends. With a
            // shortest curve of 0.01 it does not, as t must be strictly smaller, and the next pass
            // cleans again at the same t.
            if (!bRaised && t < c) {
                *pdModifiedTol = t;
                *pdMinCurve = c;
                return 0;
            }
        }
        return ax_Fail(acName, 41, "The model was too complex to make it consistent");
    });
}

// lData carries the address of a VolTolOptions, which must stay valid for the whole call; zero is
// refused like a null volume. The volume's tolerance is written only at the end, so an error
// leaves the old one in place, though cleaning may already have changed the volume.
int st_UpdateEachVol(AX_ELEMENT* pzVolume, int64_t lData)
{
    static const char* const acName = "st_UpdateEachVol";
    const VolTolOptions* pzOptions = reinterpret_cast<const VolTolOptions*>(lData);
    if (pzVolume == nullptr || pzOptions == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const VolTolOptions& zOpt = *pzOptions;
    _AX_MODEL* pzModel = ax_GetModel();
    double p = 0.0;
    double dFit = 0.0;
    if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_POINT, &p))
        return st_StepFail(acName, 2, iRc, "ax_GetModelTolerance");
    if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_FIT, &dFit))
        return st_StepFail(acName, 3, iRc, "ax_GetModelTolerance");

    // Twice the fit tolerance mirrors st_SetTolerances, which sets fit to half the value. A fit of
    // 0.00062 gives 0.00124, and with 2 digits a lower bound of 0.0013.
    double L = 2.0 * dFit;
    if (L <= ST_MIN_TOL) {
        L = ST_MIN_TOL;
    } else if (zOpt.roundOutDigits > 0) {
        if (const int iRc = st_RoundOutVolumeTolerance(zOpt.roundOutDigits, &L))
            return st_StepFail(acName, 4, iRc, "st_RoundOutVolumeTolerance");
    }
    double dMax = 0.0;
    double dZero = 0.0;
    if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_MAX, &dMax))
        return st_StepFail(acName, 5, iRc, "ax_GetModelTolerance");
    if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_ZERO, &dZero))
        return st_StepFail(acName, 14, iRc, "ax_GetModelTolerance");
    // The model maximum replaces 0.1 only if it lies strictly between the lower bound and 0.1;
    // otherwise it would leave no room or loosen the limit.
    double U = ST_MAX_TOL;
    if (L < dMax && dMax < ST_MAX_TOL) {
        U = dMax;
        if (zOpt.roundOutDigits > 0) {
            if (const int iRc = st_RoundOutVolumeTolerance(zOpt.roundOutDigits, &U))
                return st_StepFail(acName, 6, iRc, "st_RoundOutVolumeTolerance");
        }
    }

    double g = 0.0;
    int32_t iEdgeId = -1;
    int32_t iFaceId = -1;
    if (zOpt.gapMode == 1) {
        uint32_t uEdgeId = 0;
        if (const int iRc = ax_GetMaxUvcGapInVol(pzVolume, &g, &uEdgeId))
            return st_StepFail(acName, 11, iRc, "ax_GetMaxUvcGapInVol");
        iEdgeId = static_cast<int32_t>(uEdgeId);
    } else {
        double dEdgeGap = 0.0;
        int iEdge = -1;
        int iFace = -1;
        if (const int iRc = ax_GetMaxVtxSurfGapInVol(pzVolume, zOpt.curveGapFlag, &g, &iEdge, &iFace))
            return st_StepFail(acName, 12, iRc, "ax_GetMaxVtxSurfGapInVol");
        if (const int iRc = ax_GetMaxVtxEdgeGapInVol(pzVolume, &dEdgeGap))
            return st_StepFail(acName, 13, iRc, "ax_GetMaxVtxEdgeGapInVol");
        iEdgeId = iEdge;
        iFaceId = iFace;
        // g takes the larger of the two measures, while the ids belong to the first one; they are
        // used only in the message.
        g = std::max(g, dEdgeGap);
    }

    double t = 0.0;
    if (zOpt.gapMode == 1) {
        // In this mode the margin is 1 percent, and only if the gap reaches the point tolerance; a
        // smaller gap is taken as it is.
        t = p <= g ? g * 1.01 : g;
    } else if (p <= g) {
        // Outside mode 1 the start lies above any positive gap. With p 0.001, a gap of 0.004 gives
        // 0.0045, 0.0003 gives 0.0006, 0.0008 gives p itself, and 0.00095 gives 0.0010545,
        // provided the zero tolerance is small.
        t = p / 2.0 >= ST_MIN_TOL ? g + p / 2.0 : g + std::max(ST_MIN_TOL, g / 10.0);
    } else if (2.0 * g < p) {
        t = 2.0 * g;
    } else if (1.11 * g <= p) {
        t = p;
    } else {
        t = dZero + p > 0.01 ? p : 1.11 * g;
    }
    // A start taken from a bound is not rounded again, since that could carry it past the upper
    // bound.
    bool bBound = false;
    if (t < L) {
        t = L;
        bBound = true;
    }
    // The upper bound is applied last, so it wins should the lower one lie above it.
    if (t > U) {
        t = U;
        bBound = true;
    }
    // The result of the read is not tested: -1 simply means no forced value. A forced one skips
    // the bounds and the rounding here, but the loop below can still raise it or cut it.
    double dForced = -1.0;
    ax_GetTolVolForced(pzModel, &dForced);
    if (dForced > 0.0) {
        t = dForced;
    } else if (!bBound && zOpt.roundOutDigits > 0) {
        if (const int iRc = st_RoundOutVolumeTolerance(zOpt.roundOutDigits, &t))
            return st_StepFail(acName, 21, iRc, "st_RoundOutVolumeTolerance");
    }
    if (st_Verbose()) {
        if (iEdgeId < 0 && iFaceId < 0)
            st_Show(st_Format(" Max Gap = %4.10lf", g));
        else
            st_Show(st_Format(" Max Gap at (Edge%" PRId32 ", Face%" PRId32 ") = %4.10lf", iEdgeId, iFaceId, g));
    }

    int32_t iVolumeId = -1;
    ax_getidx(pzVolume, &iVolumeId);
    // Once the value has been placed between gap and shortest curve, this stays set, and later
    // passes also round and compare before they settle.
    bool bRoundPending = false;
    bool bSettled = false;
    for (int i = 0; i < ST_VOLUME_PASSES && !bSettled; ++i) {
        if (st_Verbose())
            st_Show(st_Format("  start to clean small element [%d] : Tol = %4.10lf", i, t));
        double m = 0.0;
        double c = 0.0;
        if (const int iRc = st_CleanSmallElmAndModifyTol(pzVolume, t, p, zOpt, &m, &c))
            return st_StepFail(acName, 31, iRc, "st_CleanSmallElmAndModifyTol");
        if (st_Verbose())
            st_Show(st_Format("  finish to clean small element [%d] : Modified Tol = %4.10lf, Min Crv = %4.10lf", i,
                              m, c));
        // The value does not fall below the one just used for cleaning, unless one of the branches
        // below replaces it.
        t = std::max(t, m);
        if (t > U) {
            t = U;
            if (!bRoundPending) {
                bSettled = true;
                continue;
            }
        } else if (t > c) {
            if (c <= 0.0) {
                // No curve length to stay below: the lower bound holds.
                t = L;
                bSettled = true;
                continue;
            }
            // The middle lies above the gap and below the shortest curve as long as g is less than
            // c; g is still the gap measured before any cleaning. With g 0.0022 and c 0.0061 it is
            // 0.00415, rounded with 2 digits to 0.0042, which is below c and settles.
            t = (c + g) / 2.0;
            if (zOpt.roundOutDigits >= 1) {
                bRoundPending = true;
            } else {
                bSettled = true;
                continue;
            }
        } else if (!bRoundPending) {
            bSettled = true;
            continue;
        }
        // Reached only while rounding is pending, so roundOutDigits is at least 1 here.
        if (const int iRc = st_RoundOutVolumeTolerance(zOpt.roundOutDigits, &t))
            return st_StepFail(acName, 32, iRc, "st_RoundOutVolumeTolerance");
        // Rounding up can reach c again: a middle of 0.0041 becomes 0.005 with 1 digit, too much
        // for a shortest curve of 0.0042. The next pass then cleans at 0.005.
        if (t < c) {
            bSettled = true;
            continue;
        }
        if (st_Verbose()) {
            st_Show("    need to recalculate volume tolerance");
            st_Show(st_Format("    vol[%" PRId32 "] : dTolMod = %lf, dMinCrv = %lf, dTolNew = %lf", iVolumeId, m, c, t));
        }
    }
    if (!bSettled)
        return ax_Fail(acName, 33, "The model was too complex to make it consistent");
    // The result is stored on the volume alone; the model tolerances are by now those found on
    // entry.
    if (const int iRc = ax_SetVolPointCoinc(pzVolume, t))
        return st_StepFail(acName, 34, iRc, "ax_SetVolPointCoinc");
    if (st_Verbose()) {
        char acVolName[81] = "";
        int nLength = 0;
        // The name is only for the message, so a failed read is cleared from the error stack and
        // an empty name is shown.
        if (ax_GetVolName2(pzVolume, sizeof acVolName, &nLength, acVolName) != 0) {
            erClear();
            acVolName[0] = '\0';
        }
        st_Show(st_Format("    vol[%" PRId32 "] (%s) : tol=(%lf)", iVolumeId, acVolName, t));
    }
    return 0;
}
