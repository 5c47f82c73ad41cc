/*
 * Records a trimmed surface that can be recognized as a plane although its degree in U or V is
 * above a limit. The body entry hands the limit and a callback to the shared walk, and the
 * callback passes each surface to the element test through st_SurfaceItemStep. The test first
 * settles whether the item applies, then recognizes the shape, and only then compares degrees. The
 * recognition distance is one static value shared by all calls, so changing it affects every later
 * check.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include <algorithm>

namespace {

double s_dPlanarTol = 0.001;

int st_CheckSurfacePlanarHighDegree(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<int32_t, &ck_CheckSurfacePlanarHighDegree>(
        "st_CheckSurfacePlanarHighDegree", "ck_CheckSurfacePlanarHighDegree", pzTSur, lData);
}

} // namespace

double ck_SetPlanarHighDegreeTolerance(double dTol)
{
    s_dPlanarTol = dTol;
    return s_dPlanarTol;
}

int ck_CheckSurfacePlanarHighDegree(AX_ELEMENT* pzTSur, int32_t iDegree, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacePlanarHighDegree";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE, 0, &bMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 6, "ax_GetTSurGeometryPtr");
    // Preset to a code that no surface type uses, so a recognition that reports nothing counts as
    // not a plane.
    int iType = -1;
    void* pForm = nullptr;
    if (gm_ApNfAn(adTol, s_dPlanarTol, pzSurface, &iType, &pForm, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_ApNfAn");
    // Only the type is wanted. The form is released before the type test so that none of the
    // returns below can leak it.
    if (pForm != nullptr)
        nfFreGeo(&pForm);
    if (iType != NF_TYPE_PLANE)
        return 0;
    // The orders are read from the stored surface, not from the recognized form, because the
    // stored degree is what is being judged.
    int iOrderU = 0, iOrderV = 0;
    if (ac_GetNbfOrder(pzSurface, 0, &iOrderU) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(pzSurface, 1, &iOrderV) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfOrder");
    // An order is the degree plus one. A bicubic plane has orders 4 and 4, so degree 3: that
    // exceeds a limit of 2 and passes a limit of 3.
    if (std::max(iOrderU, iOrderV) - 1 <= iDegree)
        return 0;
    if (ck_SetErrorSurfacePlanarHighDegree(pzTSur, nullptr) != 0)
        return ax_Fail(acName, 14, "ck_SetErrorSurfacePlanarHighDegree");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfacePlanarHighDegreeInBody(AX_ELEMENT* pzBody, int32_t iDegree)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfacePlanarHighDegree, iDegree);
}
