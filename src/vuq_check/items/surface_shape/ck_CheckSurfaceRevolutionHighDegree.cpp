/*
 * Records a trimmed surface of revolution whose degree around its axis is above a limit. The body
 * entry sends each surface of the body through a callback to the element test. There the stored
 * type decides the route: some types pass at once, some already carry their rotation direction,
 * and the rest go through a recognition that uses the static tolerance. Both remaining routes end
 * in iRotation, which selects the one direction whose order is compared.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfRv.h"

namespace {

double s_dRevolutionTol = 0.001;

int st_CheckSurfaceRevolutionHighDegree(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<int32_t, &ck_CheckSurfaceRevolutionHighDegree>(
        "st_CheckSurfaceRevolutionHighDegree", "ck_CheckSurfaceRevolutionHighDegree", pzTSur, lData);
}

} // namespace

double ck_SetRevolutionHighDegreeTolerance(double dTol)
{
    s_dRevolutionTol = dTol;
    return s_dRevolutionTol;
}

int ck_CheckSurfaceRevolutionHighDegree(AX_ELEMENT* pzTSur, int32_t iDegree, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceRevolutionHighDegree";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE, 0, &bMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 3, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 4, "ac_GetNbfType");
    // Planes are let through before any recognition, so a high degree on them is never reported by
    // this item, even with a limit of 0.
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE || iType == NF_TYPE_HELIX)
        return 0;
    int iRotation = 0;
    // The range test relies on the type codes from cylinder to revolution being consecutive. These
    // surfaces store their rotation direction, so no tolerance is involved in finding it.
    if (iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION) {
        if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
            return ax_Fail(acName, 5, "ac_GetNbfRotationParam");
    } else {
        // The recognition takes its tolerances as a ZB_TOL, so the three values are copied over in
        // the same order.
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        int bRevolution = 0, iForm = -1;
        if (nfApNfRv2(&zTol, s_dRevolutionTol, pzSurface, 1, &bRevolution, &iForm, nullptr, &iRotation, nullptr) != 0)
            return ax_Fail(acName, 6, "nfApNfRv2");
        // Not a surface of revolution within the tolerance: iRotation has no meaning then and must
        // not reach the order query.
        if (bRevolution == 0)
            return 0;
    }
    int iOrder = 0;
    // Rotation 0 means the circles run in U, so direction 0 is read; otherwise V is. A quarter
    // cylinder with its circles in U has order 3 there, hence degree 2: over a limit of 1, within
    // a limit of 2. The degree along the axis is not looked at.
    if (ac_GetNbfOrder(pzSurface, iRotation == 0 ? 0 : 1, &iOrder) != 0)
        return ax_Fail(acName, 7, "ac_GetNbfOrder");
    if (iOrder - 1 <= iDegree)
        return 0;
    if (ck_SetErrorSurfaceRevolutionHighDegree(pzTSur, nullptr) != 0)
        return ax_Fail(acName, 8, "ck_SetErrorSurfaceRevolutionHighDegree");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceRevolutionHighDegreeInBody(AX_ELEMENT* pzBody, int32_t iDegree)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceRevolutionHighDegree, iDegree);
}
