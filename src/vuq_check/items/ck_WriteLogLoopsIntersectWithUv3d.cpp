/*
 * Logs the meeting of two loops when the record also holds two 3D points. The uv curves of the
 * record are resolved to a face and two edges, and the identification flag then selects the
 * layout. Form 2 is finished in a single line, while forms 0 and 1 write a head, a count and one
 * line end per pair. The 3D points accompany the first pair alone.
 */
#include "vuq_check/items/ck_CheckLoopsIntersectWithUv3d.h"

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
// The form whose line names the elements in "<*" and ">".
const int ST_FORM_MARKED = 2;

} // namespace

int ck_WriteLogLoopsIntersectWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopsIntersectWithUv3d";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    KutAxBlock<double> zPair;
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    if (ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apzUvc, &n, zPair.Out(), aadPoint) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoLoopsIntersectWithUv3d");
    StLoopPairLogIds z;
    if (const int iRc = st_GetLoopPairLogIds(NAME, apzUvc, &z))
        return iRc;
    // Guards the reads of zPair below and selects the wording: without pairs form 2 says many
    // intersections, while forms 0 and 1 say same geometry.
    const bool bPoints = n > 0 && zPair.Get() != nullptr;
    const int iForm = ch_GetFlagWriteIdentification();
    char acFace[AX_IDENTIFICATION_SIZE], acEdge1[AX_IDENTIFICATION_SIZE], acEdge2[AX_IDENTIFICATION_SIZE];
    // Form 0 prints ids alone, so its buffers may stay unset.
    if (iForm != 0) {
        st_GetLogIdentification(z.pzFace, acFace);
        st_GetLogIdentification(z.apzEdge[0], acEdge1);
        st_GetLogIdentification(z.apzEdge[1], acEdge2);
    }
    if (iForm == ST_FORM_MARKED) {
        if (bPoints)
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Found %ld intersection(s).\n", acFace, acEdge1,
                        acEdge2, aadPoint[0][0], aadPoint[0][1], aadPoint[0][2], static_cast<long>(n));
        else
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,x,x,x,,Found many intersections.\n", acFace, acEdge1, acEdge2);
        return 0;
    }
    // A form other than 0, 1 or 2 writes nothing and still counts as success.
    if (iForm != 0 && iForm != 1)
        return 0;
    const long lFace = z.iFace, lEdge1 = z.aiEdge[0], lEdge2 = z.aiEdge[1];
    if (iForm == 0) {
        CkLogFormat zFormat;
        // Cut so that what follows, the count or the text for equal geometry, stays on the head's
        // line.
        st_GetLogLineFormat(12101, ",,%ld,%ld,%ld", &zFormat, ST_CUT_LINE_END);
        mog_fprintf(pzLog, zFormat.acText, lFace, lEdge1, lEdge2);
    } else {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s\n", lFace, lEdge1, lEdge2, acFace, acEdge1, acEdge2);
    }
    if (!bPoints) {
        CkLogFormat zFormat;
        st_GetLogLineFormat(12103, ",,Same geometry\n", &zFormat);
        // Printed through %s because the text is data here, not a format with values.
        mog_fprintf(pzLog, "%s", zFormat.acText);
        return 0;
    }
    CkLogFormat zCount, zFirst, zLater;
    st_GetLogLineFormat(12102, ",%ld", &zCount, ST_CUT_LINE_END);
    st_GetLogLineFormat(12104, ",%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &zFirst);
    st_GetLogLineFormat(12105, ",,,,,,%lf,%lf\n", &zLater);
    mog_fprintf(pzLog, zCount.acText, static_cast<long>(n));
    // Eight values are passed: the pair, then x, y, z of both points. A text for 12104 must keep
    // that order. Reading pair 0 without a loop is valid because bPoints guarantees n of at least
    // 1.
    mog_fprintf(pzLog, zFirst.acText, zPair[0], zPair[1], aadPoint[0][0], aadPoint[0][1], aadPoint[0][2],
                aadPoint[1][0], aadPoint[1][1], aadPoint[1][2]);
    // Starts at 1, as pair 0 is already written. With n = 3 the loop prints elements 2 and 3, then
    // 4 and 5.
    for (size_t i = 1; i < static_cast<size_t>(n); ++i)
        mog_fprintf(pzLog, zLater.acText, zPair[2 * i], zPair[2 * i + 1]);
    return 0;
}
