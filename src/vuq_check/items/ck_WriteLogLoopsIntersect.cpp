/*
 * Logs where two loops meet, as a head with the face and edge ids, a count and the parameter
 * pairs. The record is read first and its uv curves resolved to ids, so both can fail before any
 * output. Without usable pairs the entry ends in a text for equal geometry instead of a count.
 */
#include "vuq_check/items/ck_CheckLoopsIntersect.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_check/items/st_LoopPairLogIds.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// The catalogue texts without their line ends.
enum : int { ST_CUT_LINE_END = 0 };

} // namespace

int ck_WriteLogLoopsIntersect(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopsIntersect";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    KutAxBlock<double> zPair;
    if (ck_GetErrorInfoLoopsIntersect(pzAttr, apzUvc, &n, zPair.Out()) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoLoopsIntersect");
    StLoopPairLogIds z;
    if (const int iRc = st_GetLoopPairLogIds(NAME, apzUvc, &z))
        return iRc;
    const long lFace = z.iFace, lEdge1 = z.aiEdge[0], lEdge2 = z.aiEdge[1];
    // Form 2 has no form of its own here: it is form 1.
    if (ch_GetFlagWriteIdentification() == 0) {
        CkLogFormat zFormat;
        // The line end is cut so that the count or the text for equal geometry continues this
        // line.
        st_GetLogLineFormat(1301, ",,%ld,%ld,%ld", &zFormat, ST_CUT_LINE_END);
        mog_fprintf(pzLog, zFormat.acText, lFace, lEdge1, lEdge2);
    } else {
        char acFace[AX_IDENTIFICATION_SIZE], acEdge1[AX_IDENTIFICATION_SIZE], acEdge2[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(z.pzFace, acFace);
        st_GetLogIdentification(z.apzEdge[0], acEdge1);
        st_GetLogIdentification(z.apzEdge[1], acEdge2);
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s\n", lFace, lEdge1, lEdge2, acFace, acEdge1, acEdge2);
    }
    // A count of zero or less and a missing block are treated alike, which also protects the
    // indexing below.
    if (n <= 0 || zPair.Get() == nullptr) {
        CkLogFormat zFormat;
        st_GetLogLineFormat(1303, ",,Same geometry\n", &zFormat);
        // The text has no values to fill in. Passing it through %s prints a percent sign in it as
        // it stands.
        mog_fprintf(pzLog, "%s", zFormat.acText);
        return 0;
    }
    CkLogFormat zCount, zFirst, zLater;
    st_GetLogLineFormat(1302, ",%ld", &zCount, ST_CUT_LINE_END);
    st_GetLogLineFormat(1304, ",%lf,%lf\n", &zFirst);
    // The six commas put later pairs under the first one. With the built-in texts of form 0,
    // ",,3,7,8,2" and the comma of the first pair also make six commas before its first value.
    st_GetLogLineFormat(1305, ",,,,,,%lf,%lf\n", &zLater);
    mog_fprintf(pzLog, zCount.acText, static_cast<long>(n));
    // The first pair completes the line of the count, and each later pair gets a line of its own.
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, i == 0 ? zFirst.acText : zLater.acText, zPair[2 * static_cast<size_t>(i)],
                    zPair[2 * static_cast<size_t>(i) + 1]);
    return 0;
}
