/*
 * Runs the surface extension routines with the current model's tolerances and settings, so that
 * callers pass geometry and amounts. Control goes first through the tolerance reads; a failed read
 * is logged and returned before a geometry routine is called, which leaves the caller's outputs
 * untouched. Routines that need the settings then get a GrgGeometryRoutines built from the same
 * model. The current model is the shared state and has to be set beforehand, except for the three
 * forwarders at the end.
 */
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"

#include "gr_geometry/extension_vertex/gr_ExtendNbfAllDirection.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Fills each given output in order and stops at the first failing read.
int st_GetTol(double* adCalcTol, double* pdTol0, double* pdTol3)
{
    static const char* const NAME = "st_GetTol";
    // A null pointer marks a value the caller does not use; its read is skipped and so cannot fail
    // the call.
    if (adCalcTol != nullptr)
        if (const int iRc = ax_GetTol(adCalcTol))
            return ax_Fail(NAME, iRc, "ax_GetTol");
    if (pdTol0 != nullptr)
        if (const int iRc = ax_GetTolByIndex(0, pdTol0))
            return ax_Fail(NAME, iRc, "ax_GetTolByIndex");
    if (pdTol3 != nullptr)
        if (const int iRc = ax_GetTolByIndex(3, pdTol3))
            return ax_Fail(NAME, iRc, "ax_GetTolByIndex");
    return 0;
}

// Model tolerances 0 and 3 for the entry point acName; the failure is
// logged again under the entry point.
int st_GetTol03(const char* acName, double* pdTol0, double* pdTol3)
{
    // The calculation tolerances are left out because the entry points that come through here
    // receive them as adTol.
    if (const int iRc = st_GetTol(nullptr, pdTol0, pdTol3))
        return ax_Fail(acName, iRc, "st_GetTol");
    return 0;
}

// Common body of the three by-length entry points. They differ in the settings they fix and in the
// outputs they report, and acName keeps the error log pointing at the one that was called.
int st_ExtendByLength(const char* acName, const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength,
                      double dRatio, int iKind, int bAvoid, int bPreApprox, NF_SURFACE** ppzOut, int* piPlanarPart,
                      int* piFolded, double* pdUsedLength, double* pdParamRatio)
{
    double dTol0 = 0.0, dTol3 = 0.0;
    // Already logged under acName, so the code is passed on without a second entry.
    if (const int iRc = st_GetTol03(acName, &dTol0, &dTol3))
        return iRc;
    // The settings live for this call only.
    const GrgGeometryRoutines zCtx(ax_GetModel());
    // The -1.0 stands where gm_ExtendSurfaceWithParam passes its parameter amount, which leaves
    // dLength to set the extension.
    return gr_ExtendSurface3(&zCtx, adTol, dTol0, dTol3, pzSurface, iBnd, -1.0, dLength, dRatio, iKind, bAvoid,
                             bPreApprox, ppzOut, piPlanarPart, piFolded, pdUsedLength, pdParamRatio);
}

} // namespace

int gm_ExtendSurface(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength, NF_SURFACE** ppzOut)
{
    // The four null outputs mean that a caller of this form does not learn about a planar part,
    // folding, the used length or the parameter ratio.
    return st_ExtendByLength("gm_ExtendSurface", adTol, pzSurface, iBnd, dLength, 0.1, 1, 1, 1, ppzOut, nullptr,
                             nullptr, nullptr, nullptr);
}

int gm_ExtendSurface2(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength, double dRatio,
                      int iKind, int bAvoid, int bPreApprox, NF_SURFACE** ppzOut, double* pdUsedLength,
                      double* pdParamRatio)
{
    // iKind is reduced to 0 or 1 here: 7 runs as 1, while gm_ExtendSurface3 would hand the 7 to
    // the driver.
    return st_ExtendByLength("gm_ExtendSurface2", adTol, pzSurface, iBnd, dLength, dRatio, iKind != 0 ? 1 : 0,
                             bAvoid, bPreApprox, ppzOut, nullptr, nullptr, pdUsedLength, pdParamRatio);
}

int gm_ExtendSurface3(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength, double dRatio,
                      int iKind, int bAvoid, int bPreApprox, NF_SURFACE** ppzOut, int* piPlanarPart, int* piFolded,
                      double* pdUsedLength, double* pdParamRatio)
{
    return st_ExtendByLength("gm_ExtendSurface3", adTol, pzSurface, iBnd, dLength, dRatio, iKind, bAvoid,
                             bPreApprox, ppzOut, piPlanarPart, piFolded, pdUsedLength, pdParamRatio);
}

// The amount is measured in the surface's parameter. On a linear edge 4 long with range 0 to 1,
// dParam 0.25 adds a length of 1.
int gm_ExtendSurfaceWithParam(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dParam,
                              NF_SURFACE** ppzOut, int* piFolded, double* pdUsedLength, double* pdParamRatio)
{
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = st_GetTol03("gm_ExtendSurfaceWithParam", &dTol0, &dTol3))
        return iRc;
    // Built after the tolerance reads, so a failed read returns before the settings are touched.
    const GrgGeometryRoutines zCtx(ax_GetModel());
    // Length 0 and no ratio: the parameter amount alone decides.
    return gr_ExtendSurface3(&zCtx, adTol, dTol0, dTol3, pzSurface, iBnd, dParam, 0.0, -1.0, 0, 0, 0, ppzOut,
                             nullptr, piFolded, pdUsedLength, pdParamRatio);
}

int gm_ExtendNbfAllDirection(NF_SURFACE** ppzSurface, double dLength, int* piExtended, int* piOk)
{
    static const char* const NAME = "gm_ExtendNbfAllDirection";
    double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0, dTol3 = 0.0;
    // There is no adTol argument here, so the calculation tolerances come from the model too.
    // st_GetTol is called directly because st_GetTol03 would skip them.
    if (const int iRc = st_GetTol(adTol, &dTol0, &dTol3))
        return ax_Fail(NAME, iRc, "st_GetTol");
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_ExtendNbfAllDirection(&zCtx, adTol, dTol0, dTol3, ppzSurface, dLength, piExtended, piOk);
}

// Same reads and settings as gm_ExtendNbfAllDirection, with the self-intersection choice left to
// the caller.
int gm_ExtendNbfAllDirection2(NF_SURFACE** ppzSurface, double dLength, int bCheckSelfInt, int* piExtended,
                              int* piOk)
{
    static const char* const NAME = "gm_ExtendNbfAllDirection2";
    double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = st_GetTol(adTol, &dTol0, &dTol3))
        return ax_Fail(NAME, iRc, "st_GetTol");
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_ExtendNbfAllDirection2(&zCtx, adTol, dTol0, dTol3, ppzSurface, dLength, bCheckSelfInt, piExtended,
                                     piOk);
}

// The used length can differ from dLength in both directions. With tolerance 0 at 0.001, asking
// for 0.0005 makes one try at 0.002, and that is what *pdUsedLength reports.
int gm_ExtendNbfAllDirectionWithRetly(NF_SURFACE** ppzSurface, double dLength, int* piExtended, int* piOk,
                                      double* pdUsedLength)
{
    static const char* const NAME = "gm_ExtendNbfAllDirectionWithRetly";
    double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = st_GetTol(adTol, &dTol0, &dTol3))
        return ax_Fail(NAME, iRc, "st_GetTol");
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_ExtendNbfAllDirectionWithRetly(&zCtx, adTol, dTol0, dTol3, ppzSurface, dLength, piExtended, piOk,
                                             pdUsedLength);
}

int gm_ExtendSurfaceByAddingPlanarPart(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength,
                                       NF_SURFACE** ppzOut)
{
    double dTol3 = 0.0;
    // Null skips tolerance 0, which this routine does not take, so an unreadable tolerance 0 does
    // not fail the call.
    if (const int iRc = st_GetTol03("gm_ExtendSurfaceByAddingPlanarPart", nullptr, &dTol3))
        return iRc;
    return gr_ExtendSurfaceByAddingPlanarPart(adTol, dTol3, pzSurface, iBnd, dLength, ppzOut);
}

// Points and directions hold three doubles per line. Lines from (0, 0, 0) along (1, 1, 0) and from
// (2, 0, 0) along (-1, 1, 0) meet at parameter 1, so a dLength of 3 is cut to 1 and 0.5 stays.
int gm_VerifyExtensionLength(const double adTol[3], int32_t nCount, const double* adPoints,
                             const double* adDirections, double dLength, double* pdVerified)
{
    double dTol3 = 0.0;
    if (const int iRc = st_GetTol03("gm_VerifyExtensionLength", nullptr, &dTol3))
        return iRc;
    return gr_VerifyExtensionLength(adTol, dTol3, nCount, adPoints, adDirections, dLength, pdVerified);
}

// The parameters count in multiples of the direction vectors as given: along (1, 1, 0), parameter
// 1 is the point (1, 1, 0), a distance of sqrt(2) away.
int gm_IntersectLineLine(const double adTol[3], const double adP1[3], const double adD1[3], const double adP2[3],
                         const double adD2[3], double* pdDist, double adParams[2], double adPoints[6])
{
    double dTol3 = 0.0;
    if (const int iRc = st_GetTol03("gm_IntersectLineLine", nullptr, &dTol3))
        return iRc;
    return gr_IntersectLineLine(adTol, dTol3, adP1, adD1, adP2, adD2, pdDist, adParams, adPoints);
}

// Both the short tolerance and the angle come from the caller, so this works with no current
// model.
int gm_IsCurveTurned(const double adTol[3], double dShortTol, double dAngle, const NW_CURVE* pzCurve1,
                     const NW_CURVE* pzCurve2, int iEnds, int* piTurned)
{
    return gr_IsCurveTurned(adTol, dShortTol, dAngle, pzCurve1, pzCurve2, iEnds, piTurned);
}

int gm_CheckFoldingExtension(const double adTol[3], const NF_SURFACE* pzSource, const NF_SURFACE* pzExtended,
                             int iUEnd, int iVEnd, int* piFolded)
{
    return gr_CheckFoldingExtension(adTol, pzSource, pzExtended, iUEnd, iVEnd, piFolded);
}

// On success the two arrays belong to the caller, who frees each with ts_free.
int gm_GetExtendingLinesOnBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, int32_t* pnCount,
                                   double** ppdPoints, double** ppdDirections)
{
    return gr_GetExtendingLinesOnBoundary(adTol, pzSurface, iBnd, pnCount, ppdPoints, ppdDirections);
}
