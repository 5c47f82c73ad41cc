#include "vuq_check/items/ck_CheckLoopGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogLoopGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    double dGap = 0.0;
    if (ck_GetErrorInfoLoopGap(pzAttr, &pzLoop, apzVertex, apzEdge, &dGap) != 0)
        return ax_Fail(NAME, 2, "ck_GetErrorInfoLoopGap");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 18, "ax_GetLoopFace");
    const int iForm = ch_GetFlagWriteIdentification();
    char acFace[AX_IDENTIFICATION_SIZE], acVertex1[AX_IDENTIFICATION_SIZE], acVertex2[AX_IDENTIFICATION_SIZE];
    char acEdge1[AX_IDENTIFICATION_SIZE], acEdge2[AX_IDENTIFICATION_SIZE];
    if (iForm == 1 || iForm == 2) {
        st_GetLogIdentification(pzFace, acFace);
        st_GetLogIdentification(apzVertex[0], acVertex1);
        st_GetLogIdentification(apzVertex[1], acVertex2);
        st_GetLogIdentification(apzEdge[0], acEdge1);
        st_GetLogIdentification(apzEdge[1], acEdge2);
    }
    if (iForm == 2) {
        // The line still stands without the position.
        double adPoint[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(apzVertex[0], adPoint) != 0) {
            ax_Warn(NAME, 0, "ax_GetVertexGeometry");
            adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
        }
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", acFace, acEdge1, acEdge2, adPoint[0],
                    adPoint[1], adPoint[2], dGap);
        return 0;
    }
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t iFace = 0, aiVertex[2] = {0, 0}, aiEdge[2] = {0, 0};
    if (ax_getidx(pzFace, &iFace) != 0)
        return ax_Fail(NAME, 19, "ax_getidx");
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(apzVertex[i], &aiVertex[i]) != 0 || ax_getidx(apzEdge[i], &aiEdge[i]) != 0)
            return ax_Fail(NAME, 21, "ax_getidx");
    if (iForm == 0) {
        static const char* const BUILT_IN =
            "    Face ID[%ld], Vertex ID[%ld], Edge ID[%ld], Vertex ID[%ld], Edge ID[%ld], Gap = (%lf) \n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(1001, BUILT_IN, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iFace), static_cast<long>(aiVertex[0]),
                    static_cast<long>(aiEdge[0]), static_cast<long>(aiVertex[1]), static_cast<long>(aiEdge[1]), dGap);
    } else {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%ld,%ld,%s,%s,%s,%s,%s,%lf\n", static_cast<long>(iFace),
                    static_cast<long>(aiVertex[0]), static_cast<long>(aiEdge[0]), static_cast<long>(aiVertex[1]),
                    static_cast<long>(aiEdge[1]), acFace, acVertex1, acEdge1, acVertex2, acEdge2, dGap);
    }
    return 0;
}
