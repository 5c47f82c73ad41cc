/*
 * Writes the log line for a loop that crosses itself, from a record of two uv curves and a block
 * of parameter pairs. The curves are first resolved to a face and two edges, then the
 * identification flag selects the layout. Form 2 is a complete line with a 3D point, while forms 0
 * and 1 print a head, append the pairs to it and close the line at the end. A record without
 * usable pairs is reported as many intersections or, in form 0, by a count of -1.
 */
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_check/items/st_LoopPairLogIds.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// The catalogue texts without their line ends.
enum : int { ST_CUT_LINE_END = 0 };
const int ST_FORM_MARKED = 2;

} // namespace

int ck_WriteLogLoopSelfIntersect(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogLoopSelfIntersect";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    KutAxBlock<double> zPair;
    if (ck_GetErrorInfoLoopSelfIntersect(pzAttr, apzUvc, &n, zPair.Out()) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoLoopSelfIntersect");
    StLoopPairLogIds z;
    if (const int iRc = st_GetLoopPairLogIds(NAME, apzUvc, &z))
        return iRc;
    // Both conditions are needed, because the pairs are indexed below whenever this is true.
    const bool bPoints = n > 0 && zPair.Get() != nullptr;
    const int iForm = ch_GetFlagWriteIdentification();
    char acFace[AX_IDENTIFICATION_SIZE], acEdge1[AX_IDENTIFICATION_SIZE], acEdge2[AX_IDENTIFICATION_SIZE];
    // Form 0 leaves the three buffers unset, and its output does not read them.
    if (iForm != 0) {
        st_GetLogIdentification(z.pzFace, acFace);
        st_GetLogIdentification(z.apzEdge[0], acEdge1);
        st_GetLogIdentification(z.apzEdge[1], acEdge2);
    }
    if (iForm == ST_FORM_MARKED) {
        if (!bPoints) {
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,x,x,x,,Found many intersections\n", acFace, acEdge1, acEdge2);
            return 0;
        }
        double adTol[3] = {0, 0, 0}, adPoint[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 20, "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        // The point lies on the curve of the first edge, at the first value of the first pair. A
        // missing curve and a failed evaluation both end in code 21, before anything is printed.
        if (ax_GetEdgeGeometryPtr(z.apzEdge[0], &pzCurve) != 0 || pzCurve == nullptr ||
            ax_gtptvc(adTol, 0, zPair[0], pzCurve, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 21, "ax_GetEdgeGeometryPtr");
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Found %ld intersection(s)\n", acFace, acEdge1, acEdge2,
                    adPoint[0], adPoint[1], adPoint[2], static_cast<long>(n));
        return 0;
    }
    // Any other form succeeds without writing a line.
    if (iForm != 0 && iForm != 1)
        return 0;
    const long lFace = z.iFace, lEdge1 = z.aiEdge[0], lEdge2 = z.aiEdge[1];
    // The count doubles as a marker in form 0: face 3 with edges 7 and 8 and no pairs gives
    // ",,3,7,8,-1" from the built-in text.
    const long lCount = bPoints ? n : -1;
    if (iForm == 0) {
        CkLogFormat zFormat;
        // The head must not end the line, because the pairs and the final line end follow it.
        st_GetLogLineFormat(1201, ",,%ld,%ld,%ld,%ld", &zFormat, ST_CUT_LINE_END);
        mog_fprintf(pzLog, zFormat.acText, lFace, lEdge1, lEdge2, lCount);
    } else if (bPoints) {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%ld", lFace, lEdge1, lEdge2, acFace, acEdge1, acEdge2, lCount);
    } else {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,many intersections", lFace, lEdge1, lEdge2, acFace, acEdge1,
                    acEdge2);
    }
    if (bPoints) {
        CkLogFormat zFormat;
        st_GetLogLineFormat(1202, ",%lf,%lf", &zFormat, ST_CUT_LINE_END);
        // Pair i sits at 2 * i and 2 * i + 1, so n = 2 prints elements 0 and 1, then 2 and 3, all
        // on the same line.
        for (size_t i = 0; i < static_cast<size_t>(n); ++i)
            mog_fprintf(pzLog, zFormat.acText, zPair[2 * i], zPair[2 * i + 1]);
    }
    mog_fprintf(pzLog, "\n");
    return 0;
}
