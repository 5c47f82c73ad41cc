/*
 * Tests the corners of a surface for U and V directions that run parallel within an angle limit,
 * and records the corners found together with their angles. The body walk packs the limit's
 * address into an integer for the callback, which calls the single-surface test. Selection,
 * geometry and form code are settled first, because a sphere leaves before the corner test.
 */
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

namespace {

enum : int { FORM_SPHERE = 4 };

// The walk has no use for the found flag, so it ends here; bFound starts at 0 because the test may
// return without writing it.
int st_CheckSurfaceUvParallel(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const NAME = "st_CheckSurfaceUvParallel";
    const double* pdThreshold = reinterpret_cast<const double*>(lData);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceUvParallel(pzTSur, *pdThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckSurfaceUvParallel", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceUvParallel(AX_ELEMENT* pzTSur, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceUvParallel";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_UV_PARALLEL, 0, &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
        int iForm = 0;
        if (ac_GetNbfType(pzSurface, &iForm) != 0)
            return ax_Fail(NAME, 5, "ac_GetNbfType");
        // Cleared only after the selection, geometry and form steps, so their early exits leave
        // the caller's value untouched.
        if (pbFound != nullptr)
            *pbFound = 0;
        // A sphere's corners lie on its poles and seam.
        if (iForm == FORM_SPHERE)
            return 0;
        int n = 0;
        // Room for four corners: a (u, v) pair and one angle each. The corner test must not report
        // more than 4.
        double adUv[8], adAngle[4];
        if (gm_CheckNbfUvParallel(dThreshold, pzSurface, 0, &n, adUv, adAngle) != 0)
            return ax_Fail(NAME, 12, "gm_CheckNbfUvParallel");
        if (n <= 0)
            return 0;
        // The cast views the flat array as pairs, corner i being adUv[2i] and adUv[2i + 1]. With n
        // = 2 the first four values and the first two angles are recorded.
        if (ck_SetErrorSurfaceUvParallel(pzTSur, n, reinterpret_cast<const double(*)[2]>(adUv), adAngle, nullptr) !=
            0)
            return ax_Fail(NAME, 14, "ck_SetErrorSurfaceUvParallel");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceUvParallelInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // The limit travels as the address of a local parameter, which lasts as long as the walk call.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceUvParallel, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
