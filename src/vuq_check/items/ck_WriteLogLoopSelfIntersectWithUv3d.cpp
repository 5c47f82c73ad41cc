/*
 * Writes the log line for a self-crossing loop whose record also carries 3D points. After the
 * check of the log pointer the work runs in a lambda under KXU_GUARD_RC, and the helpers throw on
 * a failed call instead of returning a code. The record supplies two uv curves, from which the
 * face and edges are found, and the identification flag then selects one of the layouts. Each
 * layout has a variant with intersection data and one that just says there are many.
 */
#include "vuq_check/items/ck_CheckLoopSelfIntersectWithUv3d.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

const int ST_FORM_MARKED = 2;

// Throws with the name of the call that failed, so it belongs inside the guarded lambda. The steps
// here are told apart by that name, not by separate return codes.
void st_Require(bool bHolds, const char* acCallee)
{
    if (!bHolds)
        throw KxuRuntimeError(acCallee, __FILE__, __LINE__);
}

// Short-circuiting keeps a null element away from ax_getidx. Null is then reported under the same
// name as a failed lookup.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t i = 0;
    st_Require(pz != nullptr && ax_getidx(pz, &i) == 0, "ax_getidx");
    return i;
}

// None is an empty text; a failure stops the writer.
void st_Identify(AX_ELEMENT* pz, char* acText)
{
    const int iRc = ax_GetIdentification(pz, acText);
    // The sign carries the meaning: a positive result throws, zero keeps the text, and a negative
    // one such as -1 passes this check and ends as an empty text below.
    st_Require(iRc <= 0, "ax_GetIdentification");
    if (iRc != 0)
        acText[0] = '\0';
}

} // namespace

int ck_WriteLogLoopSelfIntersectWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopSelfIntersectWithUv3d";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    // The null check above stays outside the guard and has its own code 1, while 99 is the code
    // given to the guard for the whole lambda.
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int n = 0;
        KutAxBlock<double> zPair;
        double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
        st_Require(ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &n, zPair.Out(), aadPoint) == 0,
                   "ck_GetErrorInfoLoopSelfIntersectWithUv3d");
        // True only if the count is positive and the block exists, which the reads of zPair[0] and
        // zPair[1] depend on.
        const bool bPoints = n > 0 && zPair.Get() != nullptr;
        const int iForm = ch_GetFlagWriteIdentification();
        if (iForm == ST_FORM_MARKED) {
            char acFace[AX_IDENTIFICATION_SIZE], acEdge1[AX_IDENTIFICATION_SIZE], acEdge2[AX_IDENTIFICATION_SIZE];
            // The marked form takes its texts straight from the uv curves, so it needs neither the
            // elements nor their ids. The face is asked of the first curve alone.
            st_Require(ck_GetUvcFaceIdentification(apzUvc[0], acFace) == 0, "ck_GetUvcFaceIdentification");
            st_Require(ck_GetUvcEdgeIdentification(apzUvc[0], acEdge1) == 0, "ck_GetUvcEdgeIdentification");
            st_Require(ck_GetUvcEdgeIdentification(apzUvc[1], acEdge2) == 0, "ck_GetUvcEdgeIdentification");
            if (bPoints)
                mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Found %ld intersection(s).\n", acFace, acEdge1,
                            acEdge2, aadPoint[0][0], aadPoint[0][1], aadPoint[0][2], static_cast<long>(n));
            else
                mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,x,x,x,,Found many intersections.\n", acFace, acEdge1,
                            acEdge2);
            return 0;
        }
        // An unknown form ends here with success and no output, so from here on a form that is not
        // 0 is 1.
        if (iForm != 0 && iForm != 1)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        st_Require(ax_GetUvcFace(apzUvc[0], &pzFace) == 0, "ax_GetUvcFace");
        st_Require(ax_GetUvcEdge(apzUvc[0], &apzEdge[0]) == 0 && ax_GetUvcEdge(apzUvc[1], &apzEdge[1]) == 0,
                   "ax_GetUvcEdge");
        const long lFace = st_Id(pzFace), lEdge1 = st_Id(apzEdge[0]), lEdge2 = st_Id(apzEdge[1]);
        char acFace[AX_IDENTIFICATION_SIZE], acEdge1[AX_IDENTIFICATION_SIZE], acEdge2[AX_IDENTIFICATION_SIZE];
        // In form 0 the buffers stay unset, and its two layouts do not print them.
        if (iForm == 1) {
            st_Identify(pzFace, acFace);
            st_Identify(apzEdge[0], acEdge1);
            st_Identify(apzEdge[1], acEdge2);
        }
        if (bPoints) {
            if (iForm == 0) {
                CkLogFormat zFormat;
                st_GetLogLineFormat(9401, ",,%ld,%ld,%ld,%ld,%lf,%lf\n", &zFormat);
                // Just the first pair is printed, whatever the count: n = 3 gives the number 3
                // followed by zPair[0] and zPair[1].
                mog_fprintf(pzLog, zFormat.acText, lFace, lEdge1, lEdge2, static_cast<long>(n), zPair[0], zPair[1]);
            } else {
                mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%ld,%lf,%lf\n", lFace, lEdge1, lEdge2, acFace, acEdge1,
                            acEdge2, static_cast<long>(n), zPair[0], zPair[1]);
            }
        } else if (iForm == 0) {
            CkLogFormat zFormat;
            st_GetLogLineFormat(9402, ",,%ld,%ld,%ld,many intersections\n", &zFormat);
            mog_fprintf(pzLog, zFormat.acText, lFace, lEdge1, lEdge2);
        } else {
            mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,many intersections\n", lFace, lEdge1, lEdge2, acFace, acEdge1,
                        acEdge2);
        }
        return 0;
    });
}
