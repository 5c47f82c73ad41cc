/*
 * Writes one log line for an error record: the ids of the edge and the face that the recorded UV
 * curve belongs to, and the segment count held in the record. The line goes out after all of these
 * have been read, so a failed read writes nothing.
 */
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogUv3dMaxNumSeg(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogUv3dMaxNumSeg";
    if (pzLog == nullptr || pzAttr == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzUvc = nullptr;
    int nSeg = 0;
    if (ck_GetErrorInfoUv3dMaxNumSeg(pzAttr, &pzUvc, &nSeg) != 0)
        return 11;
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
    int32_t iEdgeId = 0, iFaceId = 0;
    // A UV curve of a record has its edge; the id read tells a lost one.
    ax_GetUvcEdge(pzUvc, &pzEdge);
    if (ax_getidx(pzEdge, &iEdgeId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 14, "ax_GetUvcFace");
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(NAME, 15, "ax_getidx");
    CkLogFormat zFormat;
    // The arguments below must keep to the order and type of these three conversions: edge id,
    // face id, count, each cast to long because %ld does not fit an int32_t everywhere.
    st_GetLogLineFormat(9001, ",,%ld,%ld,%ld\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdgeId), static_cast<long>(iFaceId),
                static_cast<long>(nSeg));
    return 0;
}
