/*
 * Reports a volume whose material, outer shell minus voids, is smaller than a threshold. The
 * detector first rules out thresholds below a model tolerance and volumes with an open shell, then
 * sums the shell volumes, repeating the sum with a finer setting when the first result is not
 * clearly above the threshold. The body entry passes the threshold by address to a callback that
 * runs the detector on one volume.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

// The detector's code goes up unchanged.
int st_CheckVolumeSmallVolume(AX_ELEMENT* pzVolume, int64_t lThreshold)
{
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail("st_CheckVolumeSmallVolume", 1, "NULL pointer");
    int bFound = 0;
    const int iRc = ck_CheckVolumeSmallVolume(pzVolume, *pdThreshold, &bFound);
    if (iRc != 0)
        ax_ErrorPush("st_CheckVolumeSmallVolume", iRc, "ck_CheckVolumeSmallVolume", __FILE__, __LINE__);
    return iRc;
}

} // namespace

int ck_CheckVolumeSmallVolume(AX_ELEMENT* pzVolume, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckVolumeSmallVolume";
    if (pbFound != nullptr)
        *pbFound = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    // A threshold under this tolerance turns the check off: success is returned and nothing is
    // recorded.
    if (dThreshold < adTol[1])
        return 0;
    CkArray<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &zShell.n, &zShell.p) != 0)
        return ax_Fail(NAME, 5, "ax_GetVolAllShell");
    for (int i = 0; i < zShell.n; ++i) {
        int bClosed = 0;
        if (ax_GetShellFlag(zShell.p[i], 0, &bClosed) != 0)
            return ax_Fail(NAME, 10, "ax_GetShellFlag");
        // An open shell encloses no definite volume, so one of them is enough to leave the whole
        // volume unjudged.
        if (bClosed != 1)
            return 0;
    }
    // The first shell holds the material, the others are its voids.
    double adMesh[2] = {0.1, 5.0};
    double dVolume = 0.0;
    for (int iPass = 0; iPass < 2; ++iPass) {
        // Each pass sums from zero; otherwise the second would add to the coarse result.
        dVolume = 0.0;
        for (int i = 0; i < zShell.n; ++i) {
            double dShell = 0.0;
            if (ax_CalculateShellVolume(adMesh, zShell.p[i], &dShell, nullptr) != 0)
                return ax_Fail(NAME, 21, "ax_CalculateShellVolume");
            // The sign of the computed shell volume is dropped, so the position in the list alone
            // decides between adding and subtracting: shells of -5.0 and 4.5 give 0.5.
            dVolume += i == 0 ? std::fabs(dShell) : -std::fabs(dShell);
        }
        // For a threshold of 1.0, a first result of 12 settles the matter, while 8 is computed
        // again with adMesh[0] at 0.01 instead of 0.1.
        if (dVolume > 10.0 * dThreshold)
            break;
        adMesh[0] /= 10.0;
    }
    if (dThreshold > dVolume) {
        if (ck_SetErrorVolumeSmallVolume(pzVolume, dVolume, nullptr) != 0)
            return ax_Fail(NAME, 42, "ck_SetErrorVolumeSmallVolume");
        if (pbFound != nullptr)
            *pbFound = 1;
    }
    return 0;
}

int ck_CheckVolumeSmallVolumeInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // Points at the local parameter, which the callback reads as a double.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VOLUME, st_CheckVolumeSmallVolume, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
