#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgePassPole(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgePassPole";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzUvc = nullptr;
    CkArray<double> zParam;
    CkArray<int32_t> zPole;
    if (ck_GetErrorInfoEdgePassPole(pzAttr, &pzUvc, &zParam.n, &zParam.p, &zPole.p) != 0)
        return 11;
    AX_ELEMENT *pzEdge = nullptr, *pzLoop = nullptr, *pzFace = nullptr;
    int32_t iEdgeId = 0, iFaceId = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvcEdge");
    if (ax_getidx(pzEdge, &iEdgeId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 14, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 15, "ax_GetLoopFace");
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(NAME, 16, "ax_getidx");
    CkLogFormat zHead, zParamFormat, azPole[4];
    st_GetLogLineFormat(1801, ",,%ld,%ld,%ld", &zHead, 0);
    st_GetLogLineFormat(1802, ",%lf", &zParamFormat, 0);
    static const char* const BUILT_IN_POLE[4] = {",U=0\n", ",U=1\n", ",V=0\n", ",V=1\n"};
    for (int i = 0; i < 4; ++i)
        st_GetLogLineFormat(1803 + i, BUILT_IN_POLE[i], &azPole[i]);
    const int n = zParam.n;
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iEdgeId), static_cast<long>(iFaceId), static_cast<long>(n));
    for (int i = 0; i < n && zParam.p != nullptr && zPole.p != nullptr; ++i) {
        mog_fprintf(pzLog, zParamFormat.acText, zParam.p[i]);
        const int32_t iPole = zPole.p[i];
        if (iPole < 1 || iPole > 4)
            return ax_Fail(NAME, 21, "Invalid pole ID");
        mog_fprintf(pzLog, "%s", azPole[iPole - 1].acText);
    }
    return 0;
}
