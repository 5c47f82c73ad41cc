/*
 * Records closed shells whose volume lies below a threshold. The body entry walks the volumes, and
 * a callback hands each shell with its volume's id and its position to the shell check. That check
 * measures the volume on up to three ever finer meshes, stops once the value is clear enough, and
 * then compares it with the threshold. Two option flags decide whether the sign of the volume
 * counts and whether a fine enough mesh may end the refinement early.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

int st_CheckShellSmallVolumeInVolume(AX_ELEMENT* pzVolume, int64_t lThreshold)
{
    static const char* const NAME = "st_CheckShellSmallVolumeInVolume";
    // The walk carries one integer of user data, so the threshold arrives as the address of the
    // body entry's parameter, which lives until the walk returns.
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iVolumeId = 0;
    if (ax_getidx(pzVolume, &iVolumeId) != 0)
        return ax_Fail(NAME, 11, "ax_getidx");
    CkArray<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &zShell.n, &zShell.p) != 0)
        return ax_Fail(NAME, 12, "ax_GetVolAllShell");
    for (int i = 0; i < zShell.n; ++i) {
        int bFound = 0;
        if (ck_CheckShellSmallVolume(zShell.p[i], iVolumeId, i, *pdThreshold, &bFound) != 0)
            return ax_Fail(NAME, 21, "ck_CheckShellSmallVolume");
    }
    return 0;
}

} // namespace

int ck_CheckShellSmallVolume(AX_ELEMENT* pzShell, int32_t iVolumeId, int32_t iShellPosition, double dThreshold,
                             int* pbFound)
{
    static const char* const NAME = "ck_CheckShellSmallVolume";
    const int bPrecise = ch_GetFlagCalcPreciseValue();
    const int bSigned = ch_GetFlagCheckNegativeVolume();
    if (pbFound != nullptr)
        *pbFound = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    if (bSigned == 0 && dThreshold < adTol[1])
        return 0;
    // Edge of a cube with the threshold's volume. A threshold of 8 gives 2, so without the precise
    // flag a mesh size below 0.2 is fine enough and the first pass at 0.1 is the last.
    const double dEdge = std::cbrt(bSigned != 0 ? std::fabs(dThreshold) : dThreshold);
    int bClosed = 0;
    if (ax_GetShellFlag(pzShell, 0, &bClosed) != 0)
        return ax_Fail(NAME, 10, "ax_GetShellFlag");
    if (bClosed != 1)
        return 0;
    double adMesh[2] = {0.1, 5.0};
    double dVolume = 0.0;
    for (int iPass = 0; iPass < 3; ++iPass) {
        double dSigned = 0.0;
        int nPolygon = 0;
        if (ax_CalculateShellVolume(adMesh, pzShell, &dSigned, &nPolygon) != 0)
            return ax_Fail(NAME, 21, "ax_CalculateShellVolume");
        if (bSigned == 0) {
            dVolume = std::fabs(dSigned);
            // No finer mesh makes a vanishing shell any larger.
            if (dVolume < adTol[1]) {
                if (ck_SetErrorShellSmallVolume(pzShell, iVolumeId, iShellPosition, dVolume, nullptr) != 0)
                    return ax_Fail(NAME, 41, "ck_SetErrorShellSmallVolume");
                if (pbFound != nullptr)
                    *pbFound = 1;
                return 0;
            }
        } else {
            dVolume = dSigned;
        }
        // A volume far above the threshold needs no finer mesh: at size 0.1 and threshold 0.009
        // the limit is (0.001 + 0.009) * 10 = 0.1. More than 1000 polygons also end the loop,
        // which bounds the cost.
        const double dCube = adMesh[0] * adMesh[0] * adMesh[0];
        if ((dVolume > (dCube + dThreshold) * 10.0 && nPolygon > 0) || (bPrecise == 0 && adMesh[0] < dEdge / 10.0) ||
            nPolygon > 1000)
            break;
        // The passes use sizes 0.1, 0.0125 and 0.0015625 with second values 5.0, 1.25 and 1.0,
        // where the lower bound replaces 0.3125.
        adMesh[0] *= 0.125;
        adMesh[1] = std::max(adMesh[1] * 0.25, 1.0);
    }
    // With the signed flag a negative volume stays negative here, so -2 falls below a threshold of
    // 0.001 and is recorded.
    if (dThreshold > dVolume) {
        if (ck_SetErrorShellSmallVolume(pzShell, iVolumeId, iShellPosition, dVolume, nullptr) != 0)
            return ax_Fail(NAME, 42, "ck_SetErrorShellSmallVolume");
        if (pbFound != nullptr)
            *pbFound = 1;
    }
    return 0;
}

int ck_CheckShellSmallVolumeInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VOLUME, st_CheckShellSmallVolumeInVolume, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
