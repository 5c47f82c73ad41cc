/*
 * Trims a face's surface near the switched boundaries and grows it past them, giving up a growth
 * step when its new edge looks unusable. Execute drives everything through m_pzSurface, the owned
 * pointer that st_Replace swaps whenever a step yields a new surface, so every step works on the
 * outcome of the steps before it. The order is trimming, normalising, cleaning, extending,
 * cleaning again and the self-intersection check. The helpers keep no state of their own;
 * tolerances and conversion switches come from the shared context, which is read and not written.
 */
#include "gr_geometry/extension_vertex/GrgCalcExtendedSurfaceCommand.h"

#include "gr_geometry/extension_vertex/gr_CalcNbcMaxCurvature.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurfaceAtOneBoundaryEnough.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mkRmvSeg.h"
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acFile = "src/gr_geometry/GrgCalcExtendedSurfaceCommand";

using Owned = grh::SurfaceHolder;

// Takes ownership of pzNew and frees the surface held before, so pzNew must be a separate object
// and other pointers to the old surface are dead afterwards.
void st_Replace(NF_SURFACE** ppzSurface, NF_SURFACE* pzNew)
{
    if (*ppzSurface != nullptr)
        nfFreNbf(ppzSurface);
    *ppzSurface = pzNew;
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Segment removal and, when it changed the surface, an approximation of the
// result that replaces the surface. Failures leave the surface as it is.
void st_Clean(const GrgCalcExtendedSurfaceContext& z, NF_SURFACE** ppzSurface, bool bWarnRemoval)
{
    static const char* const acName = "GrgCalcExtendedSurfaceCommand::Execute";
    Owned zRemoved;
    const int iRc = gr_mkRmvSeg(z.adTol, *ppzSurface, &zRemoved.p);
    if (iRc != 0) {
        // A positive code is logged only on request; otherwise the error stack is just emptied.
        // The surface has not been touched at this point.
        if (bWarnRemoval && iRc > 0)
            gr_ErrorClear(acName, iRc, "gr_mkRmvSeg", s_acFile, __LINE__);
        else
            erClear();
        return;
    }
    // No new surface means there was nothing to remove, so the approximation is skipped as well.
    if (zRemoved.p == nullptr)
        return;
    Owned zApprox;
    const int iApx = mkApNb38(z.pzRoutines, z.adTol, z.dTol0, z.dTol3, zRemoved.p, &zApprox.p);
    if (iApx == 0 && zApprox.p != nullptr) {
        // The approximated surface is taken over, not the one with segments removed. If the
        // approximation fails, the removal is given up with it and the caller keeps its input.
        st_Replace(ppzSurface, zApprox.Release());
        return;
    }
    if (iApx > 0)
        gr_ErrorClear(acName, iApx, "mkApNb38", s_acFile, __LINE__);
    else
        erClear();
}

// Whether the new boundary curve at iBnd of the extension is acceptable:
// a pole at once, otherwise not too short, and when short not sharply bent.
// 0 with *pbAccept; 54 the boundary curve cannot be read.
int st_AcceptBoundary(const GrgCalcExtendedSurfaceContext& z, NF_SURFACE* pzExtension, int iBnd, bool* pbAccept)
{
    // Borrows the name of Execute, so messages logged here appear under the public method.
    static const char* const acName = "GrgCalcExtendedSurfaceCommand::Execute";
    *pbAccept = false;
    NW_CURVE* pzBnd = nullptr;
    int iDegen = 0;
    if (ac_GetNbfBndCrv(pzExtension, iBnd, &pzBnd, &iDegen) != 0 || pzBnd == nullptr)
        return GR_FAIL_IN(s_acFile, acName, 54, "ac_GetNbfBndCrv");
    if (iDegen != 0) {
        *pbAccept = true;
        return 0;
    }
    // Two length limits apply. With dTol0 = 0.01, a curve reported short at 0.015 is refused, one
    // not short at 0.1 is accepted, and one in between goes on to the curvature test.
    int iShort = 0;
    double dLen = 0.0;
    if (const int iRc = gr_IsShortCurve(z.adTol, 1.5 * z.dTol0, pzBnd, 1, 0.0, 0.0, &iShort, &dLen)) {
        // A failed length test is logged and answers 0 with *pbAccept still false, so it costs
        // this one extension and not the whole run.
        gr_ErrorClear(acName, iRc, "gr_IsShortCurve", s_acFile, __LINE__);
        return 0;
    }
    if (iShort != 0)
        return 0;
    if (const int iRc = gr_IsShortCurve(z.adTol, 10.0 * z.dTol0, pzBnd, 1, 0.0, 0.0, &iShort, &dLen)) {
        gr_ErrorClear(acName, iRc, "gr_IsShortCurve", s_acFile, __LINE__);
        return 0;
    }
    if (iShort == 0) {
        *pbAccept = true;
        return 0;
    }
    const double dBound = 10000.0;
    double dMax = 0.0, dAt = 0.0;
    if (const int iRc = gr_CalcNbcMaxCurvature(z.adTol, pzBnd, dBound, &dMax, &dAt)) {
        gr_ErrorClear(acName, iRc, "gr_CalcNbcMaxCurvature", s_acFile, __LINE__);
        // Without a usable curvature the bend counts as zero and the curve is accepted, the
        // opposite of what a failed length test does.
        dMax = 0.0;
    }
    *pbAccept = !(dMax > dBound);
    return 0;
}

} // namespace

// Boundaries 1 and 2 are the start and end in u, 3 and 4 those in v. The surface is broken in that
// direction at dParam and one half is handed to the caller, who then owns it.
int st_TrimSurfaceCloseToBoundaryPrecisely(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd,
                                           double dParam, NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_TrimSurfaceCloseToBoundaryPrecisely";
    if (ppzOut == nullptr)
        return GR_FAIL_IN(s_acFile, acName, 1, "NULL pointer");
    *ppzOut = nullptr;
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL_IN(s_acFile, acName, 2, "Invalid boundary flag");
    if (adTol == nullptr || pzSurface == nullptr)
        return GR_FAIL_IN(s_acFile, acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    Owned zBelow, zAbove;
    if (nfBrkNb3(&zTol, iBnd <= 2 ? 0 : 1, dParam, pzSurface, &zBelow.p, &zAbove.p) != 0) {
        // A refused break is no failure: the answer is 0 with *ppzOut null, and Execute carries on
        // with the untrimmed surface.
        erClear();
        return 0;
    }
    // Boundaries at the start keep the part above the parameter.
    *ppzOut = (iBnd == 1 || iBnd == 3) ? zAbove.Release() : zBelow.Release();
    return 0;
}

int st_GetLengthOfExtension(const double adTol[3], int iBnd, const NF_SURFACE* pzSurface, double dBase,
                            double* pdLength)
{
    static const char* const acName = "st_GetLengthOfExtension";
    if (pdLength == nullptr || adTol == nullptr)
        return GR_FAIL_IN(s_acFile, acName, 1, "NULL pointer");
    *pdLength = dBase;
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nku = 0, nkv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, &nku, &nkv) != 0)
        return GR_FAIL_IN(s_acFile, acName, 1, "nfGetInt");
    if (nu < 1 || nv < 1)
        return GR_FAIL_IN(s_acFile, acName, 2, "control-point counts");
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL_IN(s_acFile, acName, 3, "Invalid boundary flag");
    // Lines across the boundary: along u for boundaries 1 and 2.
    const bool bAlongU = iBnd <= 2;
    // For boundaries 1 and 2 there are nv lines of nu points; for 3 and 4 the roles swap, as do
    // the two indices passed to ac_GetNbfCptOrd.
    const int32_t nLines = bAlongU ? nv : nu, nPoints = bAlongU ? nu : nv;
    double dMin = 0.0, dMax = 0.0;
    for (int32_t j = 0; j < nLines; ++j) {
        double dSum = 0.0, adPrev[3] = {0, 0, 0};
        for (int32_t i = 0; i < nPoints; ++i) {
            double adP[3];
            if (ac_GetNbfCptOrd(adTol[1], pzSurface, bAlongU ? i : j, bAlongU ? j : i, adP) != 0)
                return GR_FAIL_IN(s_acFile, acName, 10 + iBnd, "ac_GetNbfCptOrd");
            if (i > 0)
                dSum += st_Dist(adPrev, adP);
            std::copy(adP, adP + 3, adPrev);
        }
        // The first line sets both extremes, so the initial zeros never count as a length.
        dMin = j == 0 ? dSum : std::min(dMin, dSum);
        dMax = j == 0 ? dSum : std::max(dMax, dSum);
    }
    // When even the longest line is below the underflow tolerance the base length stays, which
    // avoids dividing by a vanishing dMax.
    if (!(dMax < adTol[1]))
        *pdLength = (5.0 - 4.0 * dMin / dMax) * dBase;
    return 0;
}

// Frees whatever surface is still held, so a caller that wants to keep the result must take the
// pointer and set m_pzSurface to null first.
GrgCalcExtendedSurfaceCommand::~GrgCalcExtendedSurfaceCommand()
{
    if (m_pzSurface != nullptr)
        nfFreNbf(&m_pzSurface);
}

int32_t GrgCalcExtendedSurfaceCommand::Execute()
{
    static const char* const acName = "GrgCalcExtendedSurfaceCommand::Execute";
    if (m_pzContext == nullptr || m_pzSurface == nullptr)
        return 0;
    const GrgCalcExtendedSurfaceContext& z = *m_pzContext;

    // All trimming comes before normalising, because the trim parameters are applied to the
    // surface as it was handed in.
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        if (!m_abBoundary[iBnd - 1])
            continue;
        NF_SURFACE* pzTrimmed = nullptr;
        if (st_TrimSurfaceCloseToBoundaryPrecisely(z.adTol, m_pzSurface, iBnd, m_adTrimParam[iBnd - 1], &pzTrimmed))
            return GR_FAIL_IN(s_acFile, acName, 43, "st_TrimSurfaceCloseToBoundaryPrecisely");
        if (pzTrimmed != nullptr)
            st_Replace(&m_pzSurface, pzTrimmed);
    }
    if (gr_NormalizeSurface(z.adTol, m_pzSurface) != 0)
        return GR_FAIL_IN(s_acFile, acName, 51, "gr_NormalizeSurface");
    // The first cleaning passes false, so a failed segment removal goes unlogged; the last one
    // passes true.
    st_Clean(z, &m_pzSurface, false);

    const bool bParasolid = GrgGeometryRoutines::GetParasolidConversionType2(z.pzRoutines) != 0;
    const bool bToNx = GrgGeometryRoutines::GetFlagToConvertToNX(z.pzRoutines) != 0;
    const bool bProeToProe = GrgGeometryRoutines::GetFlagToConvertFromProeToProe(z.pzRoutines) != 0;
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        if (!m_abBoundary[iBnd - 1])
            continue;
        double dLength = 0.0;
        // The length is measured afresh for each boundary on the current surface, so an extension
        // accepted over boundary 1 affects the length used for boundary 2.
        if (st_GetLengthOfExtension(z.adTol, iBnd, m_pzSurface, m_dBaseLength, &dLength) != 0)
            return GR_FAIL_IN(s_acFile, acName, 52, "st_GetLengthOfExtension");
        Owned zExt;
        const int iRc = gr_ExtendSurfaceAtOneBoundaryEnough(z.pzRoutines, z.adTol, z.dTol0, z.dTol3, m_pzSurface, iBnd,
                                                            dLength, 0, &zExt.p, nullptr);
        // A negative code skips this boundary and leaves the surface as it is, while a positive
        // one ends the run with 53.
        if (iRc < 0) {
            erClear();
            continue;
        }
        if (iRc > 0)
            return GR_FAIL_IN(s_acFile, acName, 53, "gr_ExtendSurfaceAtOneBoundaryEnough");
        if (zExt.p == nullptr)
            continue;
        int iBefore = -1, iAfter = -1;
        // If either type cannot be read, both are set to -1 for unknown, so the type rules below
        // do not act on half the information.
        if (ac_GetNbfType(m_pzSurface, &iBefore) != 0 || ac_GetNbfType(zExt.p, &iAfter) != 0)
            iBefore = iAfter = -1;
        const bool bGeneralBefore = iBefore == NF_TYPE_GENERAL;
        // A general surface must not turn into a sphere (or torus) where
        // the target system cannot take it.
        if (bParasolid && !z.bCheckSrfType && bGeneralBefore &&
            (iAfter == NF_TYPE_SPHERE || (iAfter == NF_TYPE_TORUS && bToNx))) {
            // Only the type mark is changed here. Updating iAfter as well lets the relabelled
            // extension pass the next check, which would otherwise drop it.
            if (ac_SetNbfType(zExt.p, NF_TYPE_GENERAL) == 0)
                iAfter = NF_TYPE_GENERAL;
        }
        // Here the extension is discarded instead of relabelled, and the surface keeps the state
        // it had before this boundary.
        if (bProeToProe && bGeneralBefore && (iAfter == NF_TYPE_SPHERE || iAfter == NF_TYPE_TORUS))
            continue;
        bool bAccept = false;
        // A boundary curve that cannot be read aborts the run, unlike one that is read and found
        // unacceptable, which just skips the boundary.
        if (const int iBad = st_AcceptBoundary(z, zExt.p, iBnd, &bAccept))
            return GR_FAIL_IN(s_acFile, acName, iBad, "ac_GetNbfBndCrv");
        if (!bAccept)
            continue;
        // Ownership moves out of the holder only after acceptance. On the earlier exits zExt keeps
        // the rejected surface and m_pzSurface is unchanged.
        st_Replace(&m_pzSurface, zExt.Release());
        ++m_nExtended;
    }
    st_Clean(z, &m_pzSurface, true);

    int iFound = 0;
    double adPlace[4] = {0, 0, 0, 0};
    if (gr_CheckSelfIntSurf2(z.pzRoutines, z.adTol, z.dTol0, z.dTol3, z.dTol0, m_pzSurface, &iFound, adPlace) != 0)
        return GR_FAIL_IN(s_acFile, acName, 13, "gr_CheckSelfIntSurf2");
    // The result is still 0 and m_nExtended keeps its count, so callers must test m_pzSurface for
    // null to notice that the surface was dropped.
    if (iFound != 0)
        nfFreNbf(&m_pzSurface);
    return 0;
}
