/*
 * Turns one record of curve ends lying apart at a vertex into one line of the log. The record is
 * read first, then the WriteIdentification flag chooses between three line forms. Each form makes
 * its lookups before its single print, so a failed lookup returns its own code with nothing
 * written.
 */
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgeUv3dTerminalGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgeUv3dTerminalGap";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "null file pointer");
    AX_ELEMENT* apz[3] = {nullptr, nullptr, nullptr}; // vertex, first edge, second edge
    double dGap = 0.0;
    if (ck_GetErrorInfoEdgeUv3dTerminalGap(pzAttr, &apz[0], &apz[1], &apz[2], &dGap) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoEdgeUv3dTerminalGap");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        // An element without identification leaves its text as it is: "".
        char acEdge1[AX_IDENTIFICATION_SIZE] = "", acEdge2[AX_IDENTIFICATION_SIZE] = "",
             acVertex[AX_IDENTIFICATION_SIZE] = "";
        // Only a positive code counts as a failure. Zero and negative codes pass, and the
        // untouched buffer then prints as <*>.
        if (ax_GetIdentification(apz[1], acEdge1) > 0)
            return ax_Fail(acName, 5, "ax_GetIdentification");
        if (ax_GetIdentification(apz[2], acEdge2) > 0)
            return ax_Fail(acName, 6, "ax_GetIdentification");
        if (ax_GetIdentification(apz[0], acVertex) > 0)
            return ax_Fail(acName, 11, "ax_GetIdentification");
        double adPoint[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(apz[0], adPoint) != 0)
            return ax_Fail(acName, 7, "ax_GetVertexGeometry");
        // The two edges come before the vertex here, whereas the id forms below put the vertex
        // first; hence the order 1, 2, 0 of apz.
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", acEdge1, acEdge2, acVertex,
                    adPoint[0], adPoint[1], adPoint[2], dGap);
        return 0;
    }
    // Any other flag value writes nothing and still counts as success.
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t aiId[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (ax_getidx(apz[i], &aiId[i]) != 0)
            return ax_Fail(acName, 3, "ax_getidx");
    if (iForm == 0) {
        CkLogFormat zFormat;
        // The print below passes three longs and a double, so the built-in text has to keep
        // exactly these conversions in this order.
        st_GetLogLineFormat(10601, ",,%ld,%ld,%ld,%lf\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(aiId[0]), static_cast<long>(aiId[1]),
                    static_cast<long>(aiId[2]), dGap);
        return 0;
    }
    char aacIdent[3][AX_IDENTIFICATION_SIZE];
    for (int i = 0; i < 3; ++i)
        st_GetLogIdentification(apz[i], aacIdent[i]);
    mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%lf\n", static_cast<long>(aiId[0]), static_cast<long>(aiId[1]),
                static_cast<long>(aiId[2]), aacIdent[0], aacIdent[1], aacIdent[2], dGap);
    return 0;
}
