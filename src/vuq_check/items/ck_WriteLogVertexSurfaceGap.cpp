/*
 * Writes the log line of one vertex that lies off its face's surface, in the form chosen by the
 * write-identification flag. The record is unpacked first; form 2 then prints the face, the vertex
 * position and the gap in words, while forms 0 and 1 print ids. Each form finishes its lookups
 * before it prints, so a failed lookup leaves no half line in the log.
 */
#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogVertexSurfaceGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogVertexSurfaceGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    double u = 0.0, v = 0.0, dGap = 0.0;
    // This code comes back without a message from here, unlike the other failures.
    if (ck_GetErrorInfoVertexSurfaceGap(pzAttr, &pzVertex, &pzFace, &u, &v, &dGap) != 0)
        return 2;
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        char acFace[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzFace, acFace);
        double adPoint[3];
        if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
            return ax_Fail(NAME, 12, "ax_GetVertexGeometry");
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Gap: %lf [mm]\n", acFace, adPoint[0], adPoint[1],
                    adPoint[2], dGap);
        return 0;
    }
    // Other flag values write nothing and still count as success.
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t iVertex = 0, iFace = 0, iTSur = 0;
    if (ax_getidx(pzVertex, &iVertex) != 0 || ax_getidx(pzFace, &iFace) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 13, "ax_GetFaceTSur");
    if (ax_getidx(pzTSur, &iTSur) != 0)
        return ax_Fail(NAME, 14, "ax_getidx");
    if (iForm == 0) {
        static const char* const BUILT_IN_HEAD = ",,%ld,%ld,%ld,%lf";
        static const char* const BUILT_IN_UV = ",%lf,%lf\n";
        CkLogFormat zHead, zUv;
        // The line is printed in two parts, and the built-in line end sits in the second. Whatever
        // text the formats hold must take three longs and a double, then two doubles, in that
        // order.
        st_GetLogLineFormat(1101, BUILT_IN_HEAD, &zHead, 0);
        st_GetLogLineFormat(1102, BUILT_IN_UV, &zUv);
        mog_fprintf(pzLog, zHead.acText, static_cast<long>(iVertex), static_cast<long>(iFace),
                    static_cast<long>(iTSur), dGap);
        mog_fprintf(pzLog, zUv.acText, u, v);
        return 0;
    }
    // Form 1 adds the identifications but leaves out u and v.
    char aacIdent[3][AX_IDENTIFICATION_SIZE];
    st_GetLogIdentification(pzVertex, aacIdent[0]);
    st_GetLogIdentification(pzFace, aacIdent[1]);
    st_GetLogIdentification(pzTSur, aacIdent[2]);
    mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%lf\n", static_cast<long>(iVertex), static_cast<long>(iFace),
                static_cast<long>(iTSur), aacIdent[0], aacIdent[1], aacIdent[2], dGap);
    return 0;
}
