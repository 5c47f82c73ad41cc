/*
 * Records a trimmed surface with patches whose normals turn by more than a given angle in degrees.
 * The body entry walks the surfaces with the angle as threshold, and a callback brings each one to
 * the element test. The search returns a patch count with three arrays, which the test stores
 * together in one record per surface, however many patches are folded.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/check/surface_patch/gm_CheckNbfTwistedPatch.h"
#include "vuq_utility/KutAxBlock.h"

namespace {

int st_CheckSurfaceTwist(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<double, &ck_CheckSurfaceTwist>("st_CheckSurfaceTwist", "ck_CheckSurfaceTwist", pzTSur,
                                                             lData);
}

} // namespace

int ck_CheckSurfaceTwist(AX_ELEMENT* pzTSur, double dAngle, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceTwist";
    int bMust = 0;
    if (pbFound == nullptr || ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_TWIST, 0, &bMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    // The arrays run in parallel: entry i of zU and zV gives the knot indices where patch i
    // starts, and zAngle its angle. In a bicubic with knots 0,0,0,0,1,1,1,1, index 3 in both
    // directions is the patch from 0 to 1.
    int n = 0;
    KutAxBlock<int> zU, zV;
    KutAxBlock<double> zAngle;
    if (gm_CheckNbfTwistedPatch(adTol, pzSurface, dAngle, &n, zU.Out(), zV.Out(), zAngle.Out()) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfTwistedPatch");
    *pbFound = 0;
    // A surface without folded patches passes here. The record needs all three arrays, so a
    // missing one also ends the test without a record.
    if (n <= 0 || zU.Get() == nullptr || zV.Get() == nullptr || zAngle.Get() == nullptr)
        return 0;
    if (ck_SetErrorSurfaceTwist(pzTSur, n, zU.Get(), zV.Get(), zAngle.Get(), nullptr) != 0)
        return ax_Fail(acName, 14, "ck_SetErrorSurfaceTwist");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceTwistInBody(AX_ELEMENT* pzBody, double dAngle)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceTwist, dAngle);
}
