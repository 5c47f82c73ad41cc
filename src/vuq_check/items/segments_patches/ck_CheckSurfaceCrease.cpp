/*
 * Searches a trimmed surface for creases in U and in V and records their parameters and angles.
 * The caller supplies two thresholds in one array: element 0 replaces the third tolerance given to
 * the search, and element 1 becomes model tolerance 3 while the check runs. The body function
 * sends the address of that array through the walk as an integer, and the adapter turns it back
 * into a pointer for each surface. The array must therefore stay alive until the walk returns.
 */
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceCrease(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const NAME = "st_CheckSurfaceCrease";
    const double* adThreshold = reinterpret_cast<const double*>(lData);
    if (adThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    // The inner code goes onto the error stack and the walk sees the fixed code 11, so the cause
    // has to be read from the stack. The found flag is dropped because the error record already
    // holds the result.
    if (const int iRc = ck_CheckSurfaceCrease(pzTSur, adThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckSurfaceCrease", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceCrease(AX_ELEMENT* pzTSur, const double* adThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceCrease";
    return KXU_GUARD_RC(NAME, 99, [&] {
        const int bWithCpt = ch_GetFlagCheckSurfaceCreaseWithCpt();
        // Has to exist before the model tolerance is changed below, so that the change is undone
        // on each way out, early returns included.
        vuq::KevAutoRestoreTolerance zTolerances(true);
        if (pbFound != nullptr)
            *pbFound = 0;
        if (adThreshold == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        if (ax_SetModelTolerance(ax_GetModel(), 3, adThreshold[1]) != 0)
            return ax_Fail(NAME, 2, "ax_SetModelTolerance");
        // 142 runs this test too and records under 115.
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_CREASE, 0, &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        // Only this local copy takes the threshold. With thresholds {0.001, 5}, adTol[2] is 0.001
        // and model tolerance 3 is 5.
        adTol[2] = adThreshold[0];
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
        CkArray<double> zUParam, zUAngle, zVParam, zVAngle;
        if (ax_CheckSurfaceCrease2(adTol, pzSurface, bWithCpt, 1, &zUParam.n, &zUParam.p, &zUAngle.p, &zVParam.n,
                                   &zVParam.p, &zVAngle.p, nullptr) != 0)
            return ax_Fail(NAME, 12, "ax_CheckSurfaceCrease2");
        // One direction is enough for a record: counts of 1 and 0 go on, while 0 and 0 end here
        // with the found flag still 0.
        if (zUParam.n <= 0 && zVParam.n <= 0)
            return 0;
        if (ck_SetErrorSurfaceCrease(pzTSur, zUParam.n, zUParam.p, zUAngle.p, zVParam.n, zVParam.p, zVAngle.p,
                                     nullptr) != 0)
            return ax_Fail(NAME, 14, "ck_SetErrorSurfaceCrease");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceCreaseInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceCrease, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
