/*
 * Records the points of a surface with zero normals, flattening the uv pairs into one array beside
 * their values.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int ck_SetErrorSurfaceZeroNormal(AX_ELEMENT* pzTSur, int n, const double (*aadUv)[2], const double* adValue,
                                 AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_ZERO_NORMAL);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // Tested before the count, so null arrays return 1 even when n is 0.
    if (pzTSur == nullptr || aadUv == nullptr || adValue == nullptr)
        return ax_Fail(zRow.acSetter, 1, "null pointer");
    if (n <= 0)
        return ax_Fail(zRow.acSetter, 2, "surface does not have uv parallel point");
    // The cast comes before the doubling, so a large n cannot overflow int. The vector must live
    // until the record is made.
    std::vector<double> vUv(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Point 1 lands in entries 2 and 3.
        vUv[2 * static_cast<size_t>(i)] = aadUv[i][0];
        vUv[2 * static_cast<size_t>(i) + 1] = aadUv[i][1];
    }
    CkRecordValues zIn;
    // The count is n points, although list 0 holds 2n doubles.
    zIn.aiCount[0] = n;
    zIn.apvList[0] = vUv.data();
    zIn.apvList[1] = adValue;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
