#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeTerminalGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeTerminalGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* apz[3] = {nullptr, nullptr, nullptr}; // vertex, edge 1, edge 2
    double dGap = 0.0;
    if (ck_GetErrorInfoEdgeTerminalGap(pzAttr, &apz[0], &apz[1], &apz[2], &dGap) != 0)
        return 11;
    const int iForm = ch_GetFlagWriteIdentification();
    char aacIdent[3][AX_IDENTIFICATION_SIZE];
    if (iForm == 1 || iForm == 2)
        for (int i = 0; i < 3; ++i)
            st_GetLogIdentification(apz[i], aacIdent[i]);
    if (iForm == 2) {
        double adPoint[3];
        if (ax_GetVertexGeometry(apz[0], adPoint) != 0)
            return ax_Fail(NAME, 12, "ax_GetVertexGeometry");
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Gap: %lf [mm]\n", aacIdent[1], aacIdent[2], adPoint[0],
                    adPoint[1], adPoint[2], dGap);
        return 0;
    }
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t aiId[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (ax_getidx(apz[i], &aiId[i]) != 0)
            return ax_Fail(NAME, 12, "ax_getidx");
    if (iForm == 0) {
        static const char* const BUILT_IN = ",,%ld,%ld,%ld,%lf\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(801, BUILT_IN, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(aiId[0]), static_cast<long>(aiId[1]),
                    static_cast<long>(aiId[2]), dGap);
    } else {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%lf\n", static_cast<long>(aiId[0]), static_cast<long>(aiId[1]),
                    static_cast<long>(aiId[2]), aacIdent[0], aacIdent[1], aacIdent[2], dGap);
    }
    return 0;
}
