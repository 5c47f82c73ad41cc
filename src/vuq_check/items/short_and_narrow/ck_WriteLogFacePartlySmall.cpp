/*
 * Writes one log line for a pair of UV curves that come close on a face: the face id, the two edge
 * ids, the number of near points and then the parameter pairs. The ids are all looked up before
 * the first print, so a failed lookup leaves no half-written line.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogFacePartlySmall(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogFacePartlySmall";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = -1;
    KutAxBlock<double> zPair;
    // An unreadable record is reported and its line written with what was
    // read.
    if (ck_GetErrorInfoFacePartlySmall(pzAttr, apzUvc, &n, zPair.Out()) != 0)
        ax_ErrorClear(NAME, 0, "ck_GetErrorInfoFacePartlySmall", __FILE__, __LINE__);
    AX_ELEMENT* pzFace = nullptr;
    // The line has a single face column, and it is filled from the first curve of the pair alone.
    if (ax_GetUvcFace(apzUvc[0], &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 11, "ax_GetUvcFace");
    int32_t iFaceId = 0;
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    int32_t aiEdgeId[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(apzUvc[k], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(NAME, 13, "ax_GetUvcEdge");
        if (ax_getidx(pzEdge, &aiEdgeId[k]) != 0)
            return ax_Fail(NAME, 14, "ax_getidx");
    }
    // The head ends without a line break because the pairs are appended to the same line; the
    // break is printed last, with or without pairs.
    CkLogFormat zHead;
    st_GetLogLineFormat(11901, ",,%ld,%ld,%ld,%ld", &zHead, 0);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iFaceId), static_cast<long>(aiEdgeId[0]),
                static_cast<long>(aiEdgeId[1]), static_cast<long>(n));
    // A record with a count of -1 holds no values, so its line stops after the -1.
    if (n > 0 && zPair.Get() != nullptr) {
        CkLogFormat zPairFormat;
        st_GetLogLineFormat(11902, ",%lf,%lf", &zPairFormat, 0);
        // Pairs lie one after the other in the block: with n = 2 and the values 0.25, 0.75, 0.5,
        // 0.5, the first pass prints 0.25 and 0.75, the second 0.5 and 0.5.
        for (int i = 0; i < n; ++i)
            mog_fprintf(pzLog, zPairFormat.acText, zPair[static_cast<size_t>(2 * i)],
                        zPair[static_cast<size_t>(2 * i + 1)]);
    }
    mog_fprintf(pzLog, "\n");
    return 0;
}
