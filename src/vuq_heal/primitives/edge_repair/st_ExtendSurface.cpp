/*
 * Builds enlarged copies of the one or two face surfaces at an edge, so that a reference curve
 * running past a surface comes to lie on it. The sides the curve leaves are flagged first, then
 * one common length is derived, and working copies are extended side by side. Two later checks,
 * for closedness and for bend, replace a working surface by a plain copy where the extension is
 * not acceptable. The working surfaces stay owned locally until the end, so a failing or empty run
 * hands out nothing.
 */
#include "vuq_heal/primitives/edge_repair/st_ExtendSurface.h"
#include "vuq_heal/primitives/edge_repair/hl_FreeRecords.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_CrvIsOutOfSurfBnd.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

const char* const NAME = "st_ExtendSurface";
constexpr int kDestinationCadBendRelief = 130;
// The first limit is tried on every tested surface; the relieved one is used only after the first
// has failed and a reason for relief was found.
constexpr double kBendLimit = 40.0;
constexpr double kBendLimitRelieved = 75.0;
// Serves both as the argument of the parallel test and as the bound its angles are compared with.
constexpr double kParallelLimit = 5.0;

using Surface = hl::NewSurface;

// The result tells only whether the type could be read, not whether the surface is free-form.
// Callers decide that themselves by accepting the types -1 and 0.
bool st_FreeForm(const NF_SURFACE* pzSurface, int* piType)
{
    *piType = 0;
    if (ac_GetNbfType(pzSurface, piType) != 0)
        return false;
    return true;
}

// On failure zTo keeps the surface it had.
int st_CopyInto(const NF_SURFACE* pzFrom, Surface& zTo)
{
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzFrom, &pzCopy) != 0 || pzCopy == nullptr)
        return 1;
    zTo.Reset(pzCopy);
    return 0;
}

// A narrow strip next to a pole widened first, with the fitting value of
// the tolerances replaced by model tolerance 0.
int st_ExtendNarrowPortionNearPole(const double adTol[3], NF_SURFACE* pzSurface, const int aiSide[4], double dLength,
                                   int* pbDone, NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_ExtendNarrowPortionNearPole";
    *pbDone = 0;
    *ppzOut = nullptr;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    const double adPoleTol[3] = {adTol[0], adTol[1], dTol0};
    int iP1 = 0, iP2 = 0;
    if (gm_CheckNbfPole(adPoleTol, pzSurface, &iP1, &iP2) != 0)
        return ax_Fail(acName, 2, "gm_CheckNbfPole");
    // Turns a pole code into the mode and end arguments of ftExtSrfAtPole. A code from 1 to 3 on a
    // flagged pair of sides gives mode 3 and end code - 1, so 3 becomes end 2. Anything else gives
    // mode 0, with end 2 as filler.
    auto mode = [](int iPole, bool bFlagged, int* piEnd) {
        *piEnd = 2;
        if (!bFlagged || iPole < 1 || iPole > 3)
            return 0;
        *piEnd = iPole - 1;
        return 3;
    };
    int iEndA = 2, iEndB = 2;
    // The pairing is crosswise: the first pole code goes with the v sides (flags 2 and 3), the
    // second with the u sides (flags 0 and 1).
    const int iModeB = mode(iP1, aiSide[2] != 0 || aiSide[3] != 0, &iEndB);
    const int iModeA = mode(iP2, aiSide[0] != 0 || aiSide[1] != 0, &iEndA);
    // Nothing to widen is a success with *pbDone 0 and no surface; the caller then works on a copy
    // of the face surface.
    if ((iModeA == 0 && iModeB == 0) || (iP1 == 0 && iP2 == 0))
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    Surface zOut;
    double dUMax = 0.0, dVMax = 0.0;
    if (ftExtSrfAtPole(&zTol, adTol[2], pzSurface, iModeA, iModeB, dLength, dLength, iEndA, iEndB, 0.5, 0.5, &zOut.p,
                       &dUMax, &dVMax) != 0 ||
        zOut.p == nullptr)
        return ax_Fail(acName, 11, "ftExtSrfAtPole");
    if (ax_NormalizeSurface(zOut.p) != 0)
        return ax_Fail(acName, 12, "ax_NormalizeSurface");
    *pbDone = 1;
    *ppzOut = zOut.Release();
    return 0;
}

// Whether the bend of the extension is bearable: 40 degrees, or 75 where a
// large gap or the destination system asks for the surface all the same.
int st_BendIsBad(const double adTol[3], const NF_SURFACE* pzFace, const NF_SURFACE* pzNew, double dGap, int* pbBad)
{
    // The switch acts twice: it is passed on to the bend check and it also rules out the relief by
    // five times model tolerance 0 below.
    const int bStrict = ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, nullptr) != 0 ? 1 : 0;
    if (gm_CheckSurfaceBendAngle(adTol, kBendLimit, bStrict, 1, pzFace, pzNew, pbBad) != 0)
        return ax_Fail(NAME, 34, "gm_CheckSurfaceBendAngle");
    if (!*pbBad)
        return 0;
    double dTol8 = 0.0, dTol0 = 0.0;
    if (ax_GetTolByIndex(8, &dTol8) != 0)
        return ax_Fail(NAME, 31, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME, 32, "ax_GetTolByIndex");
    // Either gap test is enough. With model tolerance 0 at 0.01, a gap of 0.06 exceeds 0.05 and
    // gives relief when the strict switch is off. An unknown gap of -1 gives none for tolerances
    // that are not negative.
    bool bRelief = dTol8 > adTol[1] && dGap > dTol8;
    if (!bRelief)
        bRelief = !bStrict && dGap > 5.0 * dTol0;
    if (!bRelief) {
        int32_t iCad = 0;
        // The destination is read only when the gap gave no relief. Failing to read it is just a
        // warning and leaves the first verdict standing.
        if (ax_GetModelDstCadId(ax_GetModel(), &iCad) != 0)
            ax_Warn(NAME, 0, "ax_GetModelDstCadId");
        else
            bRelief = iCad == kDestinationCadBendRelief;
    }
    // *pbBad is still set here from the first check; the second check below overwrites it.
    if (!bRelief)
        return 0;
    if (gm_CheckSurfaceBendAngle(adTol, kBendLimitRelieved, bStrict, 1, pzFace, pzNew, pbBad) != 0)
        return ax_Fail(NAME, 35, "gm_CheckSurfaceBendAngle");
    return 0;
}

}  // namespace

// Goes from the cheapest evidence to the weakest: the stored type, a face with a single loop, the
// sign of the loop's area, and last a comparison with the face's first outer loop. The computed
// type is returned but not stored in the loop.
int st_GetUvcLoopType(AX_ELEMENT* pzUvc, int* piLoopType)
{
    static const char* const acName = "st_GetUvcLoopType";
    *piLoopType = -1;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    if (pzLoop == nullptr)
        return 0;
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopType");
    if (iType != -1) {
        *piLoopType = iType;
        return 0;
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetLoopFace");
    if (pzFace == nullptr)
        return 0;
    int nLoop = 0;
    AX_ELEMENT** ppzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &ppzLoop) != 0)
        return ax_Fail(acName, 22, "ax_GetFaceAllLoop");
    // Only the count is needed, so the list is freed at once. ax_free takes the address of a void
    // pointer, hence the extra variable.
    void* pv = ppzLoop;
    if (pv != nullptr)
        ax_free(&pv);
    if (nLoop == 1) {
        *piLoopType = 0;
        return 0;
    }
    double dArea = 0.0;
    // A positive area means outer; zero counts as inner.
    if (ax_cllpar(2, pzLoop, &dArea) == 0) {
        *piLoopType = dArea > 0.0 ? 0 : 1;
        return 0;
    }
    // The failed area computation is not an error of this function, so its entries are cleared
    // before the fallback.
    erClear();
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
        return ax_Fail(acName, 31, "ax_GetFaceFirstOuterLoop");
    *piLoopType = pzOuter == pzLoop ? 0 : 1;
    return 0;
}

// Stops at the first surface that qualifies. Surfaces of other types and those without a pole are
// passed over, so the parallel test runs only where a pole was found.
int st_IsNeedExtendNarrowPortionNearPole(const double adTol[3], int nUvc, AX_ELEMENT* const apzUvc[], int* pbNeed)
{
    static const char* const acName = "st_IsNeedExtendNarrowPortionNearPole";
    *pbNeed = 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    const double adPoleTol[3] = {adTol[0], adTol[1], dTol0};
    for (int i = 0; i < nUvc; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(apzUvc[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcSurfaceGeometryPtr");
        int iType = 0;
        if (!st_FreeForm(pzSurface, &iType))
            return ax_Fail(acName, 13, "ac_GetNbfType");
        if (iType != -1 && iType != 0)
            continue;
        int iP1 = 0, iP2 = 0;
        if (gm_CheckNbfPole(adPoleTol, pzSurface, &iP1, &iP2) != 0)
            return ax_Fail(acName, 14, "gm_CheckNbfPole");
        if (iP1 == 0 && iP2 == 0)
            continue;
        int n = 0;
        double adParam[8] = {0}, adAngle[4] = {0};
        if (gm_CheckNbfUvParallel(kParallelLimit, pzSurface, 1, &n, adParam, adAngle) != 0)
            return ax_Fail(acName, 15, "gm_CheckNbfUvParallel");
        // The second bound keeps k within adAngle, which has four entries, whatever count was
        // returned.
        for (int k = 0; k < n && k < 4; ++k)
            if (adAngle[k] < kParallelLimit) {
                *pbNeed = 1;
                return 0;
            }
    }
    return 0;
}

// The order of the stages matters: the common length needs the measurements of both surfaces, and
// both checks judge the finished, normalized extension against the flagged sides or the original
// face surface.
int st_ExtendSurface(const double adTol[3], int bUv3d, const NW_CURVE* pzCurve, NW_CURVE* const apzUv3d[2],
                     const double* adStartPoint, const double* adEndPoint, int nUvc, NF_SURFACE* const apzSurface[2],
                     AX_ELEMENT* const apzUvc[2], const double adGap[2], const int aiBndFlag[2],
                     const double adUv1[2], const double adUv2[2], const int (*aaiForced)[4], int bNarrowPole,
                     int* pbExtendedAny, NF_SURFACE* apzOut[2], int abExtended[2])
{
    if (pbExtendedAny != nullptr)
        *pbExtendedAny = 0;
    if (apzOut == nullptr || abExtended == nullptr)
        return ax_Fail(NAME, 1, "NULL output");
    apzOut[0] = apzOut[1] = nullptr;
    abExtended[0] = abExtended[1] = 0;
    // A count below 1 is treated as 1, so the first entries of the arrays must be valid.
    nUvc = std::clamp(nUvc, 1, 2);
    const double* apdUv[2] = {adUv1, adUv2};

    // Which sides each reference curve leaves, and by how far.
    int aaiSide[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    double adLength[2] = {0.0, 0.0};
    for (int i = 0; i < nUvc; ++i) {
        int iLoopType = -1;
        if (st_GetUvcLoopType(apzUvc[i], &iLoopType) != 0)
            return ax_Fail(NAME, 2, "st_GetUvcLoopType");
        // Curves of these loop types or boundary flags are not measured, but their sides can still
        // be switched on by aaiForced below.
        if (iLoopType == 1 || iLoopType == 2 || aiBndFlag[i] == 5 || aiBndFlag[i] == 6)
            continue;
        const int j = 1 - i;
        // With two UV curves each surface is measured against the other one's UV-3D curve, since
        // that is what it has to reach. The edge's curve stands in when that curve is absent.
        const NW_CURVE* pzRef = pzCurve;
        if (bUv3d && apzUv3d != nullptr && nUvc == 2 && apzUv3d[j] != nullptr)
            pzRef = apzUv3d[j];
        double adAmount[4] = {-1, -1, -1, -1};
        if (gm_CrvIsOutOfSurfBnd2(adTol, pzRef, adStartPoint, adEndPoint, apzSurface[i], apdUv[i], adGap[i],
                                  nUvc == 2 ? 1 : 0, nUvc == 2 ? apzSurface[j] : nullptr,
                                  nUvc == 2 ? apdUv[j] : nullptr, nUvc == 2 ? adGap[j] : -1.0, aaiSide[i], adAmount,
                                  nullptr, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 3, "gm_CrvIsOutOfSurfBnd2");
        for (int k = 0; k < 4; ++k)
            if (aaiSide[i][k] != 0)
                adLength[i] = std::max(adLength[i], adAmount[k]);
    }
    bool bAny = false;
    for (int i = 0; i < nUvc; ++i)
        for (int k = 0; k < 4; ++k) {
            // A forced side adds no amount of its own; it is extended by the length measured
            // elsewhere.
            if (aaiForced != nullptr && aaiForced[i][k] != 0)
                aaiSide[i][k] = 1;
            bAny = bAny || aaiSide[i][k] != 0;
        }
    if (!bAny)
        return -1;
    // This says that some side was flagged, not that an extension succeeded. It stays 1 when a
    // later stage returns -1.
    if (pbExtendedAny != nullptr)
        *pbExtendedAny = 1;
    // Twice the largest overshoot on either surface: amounts of 0.1 and 0.3 give 0.6 for every
    // flagged side of both.
    const double dLength = 2.0 * std::max(adLength[0], adLength[1]);

    // Base surfaces: a widened pole strip in narrow-pole mode, else copies.
    Surface azWork[2];
    int abNarrow[2] = {0, 0};
    for (int i = 0; i < nUvc && bNarrowPole; ++i) {
        int iType = 0;
        if (!st_FreeForm(apzSurface[i], &iType))
            return ax_Fail(NAME, 4, "ac_GetNbfType");
        if (iType != -1 && iType != 0)
            continue;
        NF_SURFACE* pzOut = nullptr;
        // A failure here is only a warning. pzOut is then null, and the surface gets a plain copy
        // further down.
        if (const int iRc = st_ExtendNarrowPortionNearPole(adTol, apzSurface[i], aaiSide[i], dLength, &abNarrow[i],
                                                           &pzOut))
            ax_Warn(NAME, iRc, "st_ExtendNarrowPortionNearPole");
        azWork[i].Reset(pzOut);
    }
    // This mode is only of use if at least one strip was widened; otherwise the call ends as
    // nothing to extend.
    if (bNarrowPole && !abNarrow[0] && !abNarrow[1])
        return -1;
    for (int i = 0; i < nUvc; ++i)
        if (azWork[i].p == nullptr && st_CopyInto(apzSurface[i], azWork[i]) != 0)
            return ax_Fail(NAME, 6, "nfCpyNbf");

    // Side by side, each success the new working surface.
    for (int i = 0; i < nUvc; ++i) {
        int nDone = 0;
        for (int k = 0; k < 4; ++k) {
            if (!aaiSide[i][k])
                continue;
            NF_SURFACE* pzOut = nullptr;
            double dRatio = 0.0;
            // Sides are numbered from 1 here but from 0 in the flags. The input is the current
            // working surface, so a second side builds on the first, and a side that fails leaves
            // the earlier gain in place.
            const int iRc = gm_ExtendSurfaceAtOneBoundaryEnough(adTol, azWork[i].p, k + 1, dLength, 0, &pzOut, &dRatio);
            if (iRc == 0 && pzOut != nullptr) {
                azWork[i].Reset(pzOut);
                ++nDone;
            } else if (iRc > 0) {
                ax_Warn(NAME, iRc, "gm_ExtendSurfaceAtOneBoundaryEnough");
            } else {
                // A negative result, or 0 without a surface, is a quiet refusal: its error entries
                // are dropped and no warning is given.
                erClear();
            }
        }
        if (nDone > 0) {
            if (ax_NormalizeSurface(azWork[i].p) != 0)
                return ax_Fail(NAME, 11, "ax_NormalizeSurface");
            // Only a side extended in this loop sets the flag; a widened pole strip alone does
            // not.
            abExtended[i] = 1;
        }
    }
    if (!abExtended[0] && !abExtended[1]) {
        ax_Warn(NAME, -1, "cannot extend surface because error occurs in gm_ExtendSurfaceAtOneBoundaryEnough.");
        return -1;
    }

    // A surface that the extension closes is not allowed where closed faces
    // are divided or surfaces trimmed.
    int iDivide = 0, iTrim = 0;
    ax_GetSwitch(AX_SW_DIVIDE_CLOSED_FACE, &iDivide);
    ax_GetSwitch(AX_SW_TRIM_SURFACE, &iTrim);
    if (iDivide == 1 || iTrim != 0) {
        int nRejected = 0;
        for (int i = 0; i < nUvc; ++i) {
            // A surface that was not extended counts as rejected too, so one failed and one closed
            // extension together end the call.
            bool bReject = !abExtended[i];
            if (abExtended[i]) {
                int iU = 0, iV = 0;
                if (ac_GetNbfOpnCls(azWork[i].p, 0, &iU) != 0)
                    return ax_Fail(NAME, 21, "ac_GetNbfOpnCls");
                if (ac_GetNbfOpnCls(azWork[i].p, 1, &iV) != 0)
                    return ax_Fail(NAME, 22, "ac_GetNbfOpnCls");
                // Closedness matters only in a direction that was extended: a surface closed in u
                // but flagged only at v-min passes.
                bReject = (iU != 0 && (aaiSide[i][0] || aaiSide[i][1])) ||
                          (iV != 0 && (aaiSide[i][2] || aaiSide[i][3]));
                if (bReject) {
                    if (st_CopyInto(apzSurface[i], azWork[i]) != 0)
                        return ax_Fail(NAME, 23, "nfCpyNbf");
                    abExtended[i] = 0;
                }
            }
            nRejected += bReject ? 1 : 0;
        }
        if (nUvc == 2 && nRejected == 2) {
            ax_Warn(NAME, -1, "cannot extend surface because it makes closed surface and it is not allowed");
            return -1;
        }
    }

    // The bend between the face surface and its extension.
    for (int i = 0; i < nUvc; ++i) {
        // A surface widened at a pole skips the bend test, as does one already thrown back to a
        // copy.
        if (abNarrow[i] || !abExtended[i])
            continue;
        int iType = 0;
        if (!st_FreeForm(azWork[i].p, &iType))
            return ax_Fail(NAME, 33, "ac_GetNbfType");
        if (iType != -1 && iType != 0)
            continue;
        int bBad = 0;
        // The code is passed on unchanged because st_BendIsBad has already reported it under this
        // function's name.
        if (const int iRc = st_BendIsBad(adTol, apzSurface[i], azWork[i].p, adGap[i], &bBad))
            return iRc;
        if (bBad) {
            if (st_CopyInto(apzSurface[i], azWork[i]) != 0)
                return ax_Fail(NAME, 36, "nfCpyNbf");
            abExtended[i] = 0;
        }
    }
    // With two UV curves one surviving extension is enough to go on. A single UV curve does not
    // stop here: it returns 0 with a copy and abExtended[0] at 0.
    if (nUvc == 2 && !abExtended[0] && !abExtended[1]) {
        ax_Warn(NAME, -1, "cannot extend surface because it makes bad geometry");
        return -1;
    }
    // Ownership passes to the caller only now, after the last possible failure. With one UV curve
    // apzOut[1] stays null.
    for (int i = 0; i < nUvc; ++i)
        apzOut[i] = azWork[i].Release();
    return 0;
}
