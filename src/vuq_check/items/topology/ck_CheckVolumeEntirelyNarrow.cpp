/*
 * Runs a mesh-based test of whether a volume is narrower than a given width throughout, and
 * records the volume when it is. The body walk carries the width's address in its integer data
 * argument; the callback turns it back into a pointer and calls the single-volume check.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CheckVolumeEntirelyNarrow.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The mesh parameters of the narrow-volume test.
constexpr double ST_SAMPLE_STEP = 0.04;
constexpr double ST_MESH_TOL[2] = {0.01, 40.0};

int st_CheckVolumeEntirelyNarrow(AX_ELEMENT* pzVolume, int64_t lWidth)
{
    static const char* const NAME = "st_CheckVolumeEntirelyNarrow";
    const double* pdWidth = reinterpret_cast<const double*>(lWidth);
    if (pdWidth == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The callback drops this flag: during a body walk the outcome lives in the records alone.
    int bFound = 0;
    if (ck_CheckVolumeEntirelyNarrow(pzVolume, *pdWidth, &bFound) != 0)
        return ax_Fail(NAME, 11, "ck_CheckVolumeEntirelyNarrow");
    return 0;
}

} // namespace

int ck_CheckVolumeEntirelyNarrow(AX_ELEMENT* pzVolume, double dWidth, int* pbFound)
{
    static const char* const NAME = "ck_CheckVolumeEntirelyNarrow";
    // Cleared before the test can fail, so a rejected width such as 0.0 returns 1 with *pbFound at
    // 0.
    if (pbFound != nullptr)
        *pbFound = 0;
    int iNarrow = 0;
    if (ax_CheckVolumeEntirelyNarrowByMesh(pzVolume, dWidth, ST_SAMPLE_STEP, ST_MESH_TOL, &iNarrow) != 0)
        return ax_Fail(NAME, 1, "ax_CheckVolumeEntirelyNarrowByMesh");
    if (iNarrow != AX_NARROW_ENTIRELY)
        return 0;
    if (ck_SetErrorVolumeEntirelyNarrow(pzVolume, nullptr) != 0)
        return ax_Fail(NAME, 2, "ck_SetErrorVolumeEntirelyNarrow");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckVolumeEntirelyNarrowInBody(AX_ELEMENT* pzBody, double dWidth)
{
    // The walk gets the address of this call's own parameter, which is valid only until the call
    // returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VOLUME, st_CheckVolumeEntirelyNarrow, 0,
                                 reinterpret_cast<int64_t>(&dWidth), 0, 100);
}
