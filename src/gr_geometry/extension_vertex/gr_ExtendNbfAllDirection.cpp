/*
 * Extends a surface by a length at each boundary that is neither closed nor a pole. One attempt
 * works on a copy, boundary by boundary, and replaces the caller's surface only when nothing
 * folded and the optional self-intersection check passed. The retrying entry repeats such attempts
 * with shorter lengths. A return of 0 does not mean the surface grew: callers must read *piOk. On
 * success the old surface is freed, so other pointers to it become invalid.
 */
#include "gr_geometry/extension_vertex/gr_ExtendNbfAllDirection.h"

#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

bool IsClosed(int32_t iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

// The shares of the u and v ranges that the length takes.
int st_GetExtensionRatio(double dUnd, const NF_SURFACE* pzSurface, double dLength, double* pdRatioU,
                         double* pdRatioV)
{
    static const char* const NAME = "st_GetExtensionRatio";
    if (pdRatioU == nullptr || pdRatioV == nullptr)
        return GR_FAIL(NAME, 1, "NULL output");
    *pdRatioU = *pdRatioV = 0.0;
    double dU = 0.0, dV = 0.0;
    // Turns the length into parameter steps dU and dV for this surface.
    if (ftDstPrm(pzSurface, dLength, &dU, &dV) != 0)
        return GR_FAIL(NAME, 80, "ftDstPrm");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return GR_FAIL(NAME, 81, "gr_GetSurfParamRange");
    // Both ranges are divisors below. A step of 0.5 in a range of 2 gives a ratio of 0.25.
    if (std::fabs(u1 - u0) < dUnd || std::fabs(v1 - v0) < dUnd)
        return GR_FAIL(NAME, 90, "INvalid surface U,V Range");
    *pdRatioU = std::fabs(dU / (u1 - u0));
    *pdRatioV = std::fabs(dV / (v1 - v0));
    return 0;
}

} // namespace

int gr_ExtendNbfAllDirection2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                              double dTolAngle, NF_SURFACE** ppzSurface, double dLength, int bCheckSelfInt,
                              int* piExtended, int* piOk)
{
    static const char* const NAME = "gr_ExtendNbfAllDirection2";
    // Cleared before the argument check, so that a refused call also reads as not extended.
    if (piExtended != nullptr)
        *piExtended = 0;
    if (piOk != nullptr)
        *piOk = 0;
    if (adTol == nullptr || ppzSurface == nullptr || *ppzSurface == nullptr || piExtended == nullptr ||
        piOk == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    // The flag decisions below store onto the surface they look at: the
    // copy takes them, the caller's surface stays as it came.
    grh::SurfaceHolder zWork;
    if (nfCpyNbf(*ppzSurface, &zWork.p) != 0) {
        zWork.p = nullptr;
        return GR_FAIL(NAME, 11, "nfCpyNbf");
    }
    int iType = -1;
    if (ac_GetNbfType(zWork.p, &iType) != 0)
        return GR_FAIL(NAME, 13, "ac_GetNbfType");
    // Used only at the end, to decide whether the self-intersection check applies to this type.
    const bool bNurbsLike = iType == -1 || iType == 0 || iType == 6 || iType == 7 || iType == 9;
    int32_t iClsU = -1, iClsV = -1;
    if (gr_CheckNbfOpnClsForDiv(pzCtx, adTol, dTolDist, dTolAngle, zWork.p, &iClsU, &iClsV) != 0)
        return GR_FAIL(NAME, 14, "gr_CheckNbfOpnClsForDiv");
    int iPoleU = 0, iPoleV = 0;
    if (gr_CheckNbfPole(adTol, zWork.p, &iPoleU, &iPoleV) != 0)
        return GR_FAIL(NAME, 15, "gr_CheckNbfPole");
    double dRatioU = 0.0, dRatioV = 0.0;
    if (st_GetExtensionRatio(adTol[1], zWork.p, dLength, &dRatioU, &dRatioV) != 0)
        return GR_FAIL(NAME, 16, "st_GetExtensionRatio");

    // The direction in which the length is the smaller share goes first.
    static const int kUFirst[4] = {1, 2, 3, 4}, kVFirst[4] = {3, 4, 1, 2};
    // Ratios of 0.5 in u and 0.1 in v give the order 3, 4, 1, 2; equal ratios start with u.
    const int* aiOrder = dRatioV < dRatioU ? kVFirst : kUFirst;
    int iMode = GR_EXTEND_EXTRAPOLATE;
    int iExtended = 0;
    for (int k = 0; k < 4; ++k) {
        const int iBnd = aiOrder[k];
        // Boundaries 1 and 2 are the start and end in u, 3 and 4 those in v.
        const bool bAlongU = iBnd <= 2, bStart = iBnd == 1 || iBnd == 3;
        const int iPole = bAlongU ? iPoleU : iPoleV;
        // A closed direction has no free edge to extend, and an edge shrunk to a pole has no
        // width. Pole flag 1 blocks the start, 2 the end and 3 both: iPoleV = 1 skips boundary 3
        // but still allows 4.
        if (IsClosed(bAlongU ? iClsU : iClsV) || iPole == 3 || iPole == (bStart ? 1 : 2))
            continue;
        NF_SURFACE* pzNew = nullptr;
        int iPlanar = 0, iFolded = 0;
        // Works on the result of the boundaries before it, so later extensions also cover the
        // strips already added.
        const int iRc = gr_ExtendSurface3(pzCtx, adTol, dTolDist, dTolAngle, zWork.p, iBnd, dLength, 0.2, iMode, 1, 0,
                                          &pzNew, &iPlanar, &iFolded, nullptr, nullptr);
        // One failing boundary is recorded and passed over; the remaining ones are still tried.
        if (iRc != 0) {
            gr_ErrorClear(NAME, iRc, "gr_ExtendSurface3", __FILE__, __LINE__);
            if (pzNew != nullptr)
                nfFreNbf(&pzNew);
        } else if (pzNew != nullptr) {
            // The new surface takes the place of the working copy, which must be freed first or it
            // would leak.
            nfFreNbf(&zWork.p);
            zWork.p = pzNew;
            iExtended = 1;
        }
        // Once one boundary has a patch, the others get patches too, so the
        // surface does not mix both kinds of extension.
        if (iPlanar != 0)
            iMode = GR_EXTEND_PLANAR;
        // A fold gives up the whole attempt, including boundaries already extended. *piExtended
        // can therefore be 1 while *piOk stays 0.
        if (iFolded != 0) {
            *piExtended = iExtended;
            gr_ErrorClear(NAME, -1, "extension folds; surface kept", __FILE__, __LINE__);
            return 0;
        }
    }
    *piExtended = iExtended;
    // Every boundary was skipped or failed: both outputs stay 0 and the caller keeps its surface.
    if (iExtended == 0)
        return 0;

    if (bCheckSelfInt != 0 && bNurbsLike) {
        int iFound = 0;
        if (const int iRc = gr_CheckSelfIntSurf2(pzCtx, adTol, dTolDist, dTolAngle, adTol[2], zWork.p, &iFound,
                                                 nullptr)) {
            // A check that cannot finish counts as an intersection found, so a surface that could
            // not be verified is not handed out.
            gr_ErrorClear(NAME, iRc, "gr_CheckSelfIntSurf2", __FILE__, __LINE__);
            iFound = 1;
        }
        if (iFound != 0) {
            gr_ErrorClear(NAME, -1, "extended surface intersects itself; surface kept", __FILE__, __LINE__);
            return 0;
        }
    }
    // The caller's surface is freed only here, after the last step that can reject the result;
    // Release then hands over the working copy.
    nfFreNbf(ppzSurface);
    *ppzSurface = zWork.Release();
    *piOk = 1;
    return 0;
}

int gr_ExtendNbfAllDirection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                             double dTolAngle, NF_SURFACE** ppzSurface, double dLength, int* piExtended, int* piOk)
{
    return gr_ExtendNbfAllDirection2(pzCtx, adTol, dTolDist, dTolAngle, ppzSurface, dLength, 1, piExtended, piOk);
}

int gr_ExtendNbfAllDirectionWithRetly(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                                      double dTolAngle, NF_SURFACE** ppzSurface, double dLength, int* piExtended,
                                      int* piOk, double* pdUsedLength)
{
    static const char* const NAME = "gr_ExtendNbfAllDirectionWithRetly";
    if (piExtended != nullptr)
        *piExtended = 0;
    if (piOk != nullptr)
        *piOk = 0;
    if (adTol == nullptr || ppzSurface == nullptr || *ppzSurface == nullptr || piExtended == nullptr ||
        piOk == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    // At most three lengths are tried, halving each time, with the last one fixed at twice
    // dTolDist. For a length of 8 and dTolDist 0.5 they are 8, 4 and 1. A length already below
    // that floor is raised to it and tried once.
    double L = dLength;
    for (int i = 0; i < 3; ++i) {
        const bool bLast = 2.0 * dTolDist > L || i == 2;
        if (bLast)
            L = 2.0 * dTolDist;
        // Each try gets its own copy, so a failed one leaves the caller's surface as the source
        // for the next.
        grh::SurfaceHolder zTry;
        if (nfCpyNbf(*ppzSurface, &zTry.p) != 0) {
            zTry.p = nullptr;
            gr_ErrorClear(NAME, 11, "nfCpyNbf", __FILE__, __LINE__);
            return 0;
        }
        int iExtended = 0, iOk = 0;
        // Both an error code and a rejected result lead on to the next shorter length.
        if (const int iRc = gr_ExtendNbfAllDirection(pzCtx, adTol, dTolDist, dTolAngle, &zTry.p, L, &iExtended, &iOk))
            gr_ErrorClear(NAME, iRc, "gr_ExtendNbfAllDirection", __FILE__, __LINE__);
        else if (iExtended != 0 && iOk != 0) {
            // Written only on success, so the caller must not read it when *piOk is 0.
            if (pdUsedLength != nullptr)
                *pdUsedLength = L;
            nfFreNbf(ppzSurface);
            *ppzSurface = zTry.Release();
            *piExtended = 1;
            *piOk = 1;
            return 0;
        }
        if (bLast)
            break;
        L *= 0.5;
    }
    // No length worked: the result is still 0, with both flags 0 and the surface untouched.
    return 0;
}
