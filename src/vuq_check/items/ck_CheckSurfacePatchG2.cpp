/*
 * Looks for patch boundaries inside a trimmed surface where the curvature jumps, and gathers those
 * of both directions into one record. The geometry library measures a gap at each boundary; this
 * code only supplies tolerances and filters the gaps. The thresholds travel unchanged from the
 * body walk through the adapter to the test.
 */
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceG2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace {

// Above this a measure says the normals part (a crease), not a curvature jump.
constexpr double ST_LARGEST_G2_GAP = 3.0;

int st_CheckSurfacePatchG2(AX_ELEMENT* pzTSur, int64_t lData)
{
    int bFound = 0;
    return ck_CheckSurfacePatchG2(pzTSur, reinterpret_cast<const double*>(lData), &bFound);
}

}  // namespace

int ck_CheckSurfacePatchG2(AX_ELEMENT* pzTSur, const double adThreshold[4], int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacePatchG2";
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTol");
        // Only this third entry is replaced, in the local copy, so the model's own tolerances stay
        // as they are.
        adTol[2] = adThreshold[0];
        int bMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_PATCH_G2, 0, &bMust) != 0)
            return ax_Fail(acName, 12, "ck_ElementMustBeChecked2");
        if (!bMust)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
        // The threshold is in degrees and the measure takes radians: 1 degree becomes about
        // 0.01745.
        const double dAngle = adThreshold[1] * M_PI / 180.0;
        std::vector<int> viDirection;
        std::vector<double> vdParam, vdGap;
        for (int iDir = 0; iDir < 2; ++iDir) {
            int n = 0;
            KutAxBlock<double> zKnot, zGap;
            // The blocks are declared inside the loop, so each direction starts with empty ones. A
            // failure gives 21 for direction 0 and 22 for direction 1.
            if (gm_CheckSurfaceG2(adTol, dAngle, pzSurface, iDir, &n, zKnot.Out(), nullptr, zGap.Out()) != 0)
                return ax_Fail(acName, 21 + iDir, "gm_CheckSurfaceG2");
            for (int i = 0; i < n; ++i) {
                const double v = zGap[static_cast<size_t>(i)];
                // Both bounds are strict: with 0.01 and 2.1 a gap of 2.0 is kept, with an upper
                // bound of 2.0 it is not. A gap of 10 is dropped even under an upper bound of 20,
                // because of the fixed limit.
                if (v <= ST_LARGEST_G2_GAP && adThreshold[2] < v && v < adThreshold[3]) {
                    viDirection.push_back(iDir);
                    vdParam.push_back(zKnot[static_cast<size_t>(i)]);
                    vdGap.push_back(v);
                }
            }
        }
        if (viDirection.empty())
            return 0;
        // The three vectors grow together, so entry i of each describes the same boundary.
        if (ck_SetErrorSurfacePatchG2(pzTSur, static_cast<int>(viDirection.size()), viDirection.data(),
                                      vdParam.data(), vdGap.data(), nullptr) != 0)
            return ax_Fail(acName, 41, "ck_SetErrorSurfacePatchG2");
        *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfacePatchG2InBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    if (adThreshold == nullptr)
        return ax_Fail("ck_CheckSurfacePatchG2InBody", 1, "NULL pointer");
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfacePatchG2, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
