/*
 * Writes the log lines of a short UV curve record, which can hold several UV curves with a length
 * for each. The identification flag picks the form: ids only, ids with texts, or texts only. Each
 * curve is resolved to its edge and face just before its line is printed, so a failure at a later
 * curve leaves the earlier lines in the log.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// ax_GetIdentification's result; "" unless it gave a text.
int st_GetIdentificationText(AX_ELEMENT* pzElement, char* acText)
{
    // Emptied before the call so that the buffer is printable even if nothing is written to it;
    // the code is still returned so that the caller can tell a failure from a missing text.
    acText[0] = '\0';
    const int iRc = ax_GetIdentification(pzElement, acText);
    if (iRc != 0)
        acText[0] = '\0';
    return iRc;
}

} // namespace

int ck_WriteLogUv3dShort(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogUv3dShort";
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    KutAxBlock<double> zLength;
    if (ck_GetErrorInfoUv3dShort(pzAttr, &n, zUvc.Out(), zLength.Out()) != 0)
        return ax_Fail(NAME, 2, "ck_GetErrorInfoUv3dShort");
    // A flag value outside 0 to 2 writes nothing and still counts as success.
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm < 0 || iForm > 2)
        return 0;
    // Form 2 and the simple count name the first UV curve only.
    const int nLine = (iForm == 2 || ch_GetFlagCountErrorNumSimplyInDetailLog() != 0) && n > 0 ? 1 : n;
    // A record with two UV curves gives two lines in forms 0 and 1, but one line in form 2 or when
    // the simple count is on; an empty record gives none.
    for (int i = 0; i < nLine; ++i) {
        AX_ELEMENT* const pzUvc = zUvc[static_cast<size_t>(i)];
        const double dLength = zLength[static_cast<size_t>(i)];
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(NAME, 3, "ax_GetUvcEdge");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME, 4, "ax_GetUvcFace");
        if (iForm == 2) {
            char acEdge[AX_IDENTIFICATION_SIZE];
            char acFace[AX_IDENTIFICATION_SIZE];
            // Only a positive code is an error. A negative one leaves the text empty, and the line
            // is written with <*> in that column.
            if (st_GetIdentificationText(pzEdge, acEdge) > 0)
                return ax_Fail(NAME, 7, "ax_GetIdentification");
            if (st_GetIdentificationText(pzFace, acFace) > 0)
                return ax_Fail(NAME, 8, "ax_GetIdentification");
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,,x,x,x,,Length: %lf [mm].\n", acEdge, acFace, dLength);
            continue;
        }
        int32_t iEdgeId = 0, iFaceId = 0;
        if (ax_getidx(pzEdge, &iEdgeId) != 0)
            return ax_Fail(NAME, 5, "ax_getidx");
        if (ax_getidx(pzFace, &iFaceId) != 0)
            return ax_Fail(NAME, 6, "ax_getidx");
        // Form 0 gets its format through message number 8901, while the other two forms print
        // fixed formats.
        if (iForm == 0) {
            CkLogFormat zFormat;
            st_GetLogLineFormat(8901, ",,%ld,%ld,%lf\n", &zFormat);
            mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdgeId), static_cast<long>(iFaceId), dLength);
        } else {
            // No result is tested for these texts, unlike in form 2, so they cannot stop the line.
            char acEdge[AX_IDENTIFICATION_SIZE];
            char acFace[AX_IDENTIFICATION_SIZE];
            st_GetLogIdentification(pzEdge, acEdge);
            st_GetLogIdentification(pzFace, acFace);
            mog_fprintf(pzLog, ",,%ld,%ld,%s,%s,%lf\n", static_cast<long>(iEdgeId), static_cast<long>(iFaceId),
                        acEdge, acFace, dLength);
        }
    }
    return 0;
}
