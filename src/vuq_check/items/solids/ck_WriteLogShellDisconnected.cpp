/*
 * Logs a shell whose faces do not hang together, listing the face IDs of each connected group. The
 * groups are not taken from the error record: the shell's faces are classified again when the log
 * is written, so the output reflects the model as it is then. All IDs are gathered before the
 * first print, so a failed lookup leaves no partial entry in the log.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

namespace {

// The groups of the classification, freed on every way out.
struct FaceGroups {
    // Length of both pnSize and papz; the destructor also needs it to free the arrays behind papz.
    int n = 0;
    int* pnSize = nullptr;
    // papz[g] points to the pnSize[g] faces of group g.
    AX_ELEMENT*** papz = nullptr;
    ~FaceGroups()
    {
        ax_FreePointerArray(n, reinterpret_cast<void***>(&papz));
        // ax_free takes the address of a void pointer, and an int** does not convert to void**,
        // hence the copy.
        void* pv = pnSize;
        ax_free(&pv);
    }
};

} // namespace

int ck_WriteLogShellDisconnected(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogShellDisconnected";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    if (pzAttr == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzShell = nullptr;
    if (ck_GetErrorInfoShellDisconnected(pzAttr, &pzShell) != 0)
        return 11;
    if (pzShell == nullptr)
        return ax_Fail(NAME, 12, "there is no shell");
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
        return ax_Fail(NAME, 13, "ax_GetShellVolume");
    if (pzVolume == nullptr)
        return ax_Fail(NAME, 14, "there is no volume");
    int32_t iVolumeId = 0;
    if (ax_getidx(pzVolume, &iVolumeId) != 0)
        return ax_Fail(NAME, 15, "ax_getidx");
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetShellAllFace(pzShell, &zFace.n, &zFace.p) != 0)
        return ax_Fail(NAME, 16, "ax_GetShellAllFace");
    // Declared before the classification so that the returns below, including the one inside the
    // ID loop, release the arrays.
    FaceGroups zGroup;
    if (ax_ClassifyFacesIntoConnectedFaces2(1, zFace.n, zFace.p, &zGroup.n, &zGroup.pnSize, &zGroup.papz) != 0)
        return ax_Fail(NAME, 17, "ax_ClassifyFacesIntoConnectedFaces2");
    std::vector<std::vector<int32_t>> vviId(static_cast<size_t>(zGroup.n));
    for (int g = 0; g < zGroup.n; ++g) {
        for (int i = 0; i < zGroup.pnSize[g]; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zGroup.papz[g][i], &iId) != 0)
                return ax_Fail(NAME, 18, "ax_getidx");
            vviId[static_cast<size_t>(g)].push_back(iId);
        }
    }
    CkLogFormat zFormat;
    st_GetLogLineFormat(11801, ",,%ld,%ld", &zFormat, 0);
    // No line break yet: the IDs of the first group follow on the same line.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iVolumeId), static_cast<long>(zGroup.n));
    for (size_t g = 0; g < vviId.size(); ++g) {
        if (g > 0) {
            // These commas stand in for the volume ID and group count, keeping the face IDs in the
            // same column. Volume 7 with groups {1, 2} and {3} gives ",,7,2,1,2" and then ",,,,3".
            st_GetLogLineFormat(11804, ",,,", &zFormat, 0);
            mog_fprintf(pzLog, "%s", zFormat.acText);
        }
        const std::vector<int32_t>& viId = vviId[g];
        for (size_t i = 0; i < viId.size(); ++i) {
            // The last ID of a group takes the format that ends the line; a group of one face uses
            // only that one.
            if (i + 1 < viId.size())
                st_GetLogLineFormat(11802, ",%ld", &zFormat, 0);
            else
                st_GetLogLineFormat(11803, ",%ld\n", &zFormat, 1);
            mog_fprintf(pzLog, zFormat.acText, static_cast<long>(viId[i]));
        }
    }
    return 0;
}
