#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Runs of consecutive indices, each as the knot values it spans. The
// indices come from a stored record: the largest one has no successor.
int st_GetPatchIdRegion(NF_SURFACE* pzSurface, int iDir, int n, const int32_t* ai,
                        std::vector<std::pair<double, double>>* pv)
{
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n && static_cast<int64_t>(ai[j + 1]) == static_cast<int64_t>(ai[j]) + 1)
            ++j;
        double a = 0.0, b = 0.0;
        if (ai[j] == INT32_MAX || ac_GetNbfKnot(pzSurface, iDir, ai[i], &a) != 0 ||
            ac_GetNbfKnot(pzSurface, iDir, ai[j] + 1, &b) != 0)
            return ax_Fail("st_GetPatchIdRegion", 11, "ac_GetNbfKnot");
        pv->emplace_back(a, b);
        i = j + 1;
    }
    return 0;
}

} // namespace

int ck_WriteLogSurfaceUnusedPatch(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceUnusedPatch";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    CkArray<int32_t> zU, zV;
    if (ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &zU.n, &zU.p, &zV.n, &zV.p) != 0)
        return ax_Fail(NAME, 21, "ck_GetErrorInfoSurfaceUnusedPatch2");
    int iRc = 0;
    int32_t iId = 0;
    // The lines are written without the id rather than lost.
    if (ax_getidx(pzTSur, &iId) != 0)
        iRc = ax_Fail(NAME, 22, "ax_getidx");
    NF_SURFACE* pzSurface = nullptr;
    std::vector<std::pair<double, double>> avRegion[2];
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        st_GetPatchIdRegion(pzSurface, 0, zU.n, zU.p, &avRegion[0]) != 0 ||
        st_GetPatchIdRegion(pzSurface, 1, zV.n, zV.p, &avRegion[1]) != 0)
        return ax_Fail(NAME, 23, "st_GetPatchIdRegionUV");
    CkLogFormat zFormat;
    st_GetLogLineFormat(6201, "    Surface ID[%ld]\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
    static const char* const BUILT_IN_U = "        U : [%lf] - [%lf]\n";
    static const char* const BUILT_IN_V = "        V : [%lf] - [%lf]\n";
    for (size_t i = 0; i < avRegion[0].size(); ++i) {
        st_GetLogLineFormat(i == 0 ? 6202 : 6203, BUILT_IN_U, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, avRegion[0][i].first, avRegion[0][i].second);
    }
    for (size_t i = 0; i < avRegion[1].size(); ++i) {
        st_GetLogLineFormat(i == 0 && avRegion[0].empty() ? 6204 : 6205, BUILT_IN_V, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, avRegion[1][i].first, avRegion[1][i].second);
    }
    return iRc;
}
