/*
 * Writes the log lines of one cusp record. The getter fills a StCuspRecord, st_WriteUv3dLines then
 * calls back with the index of a UV curve and its prepared edge and face data, and the callback
 * picks one of three layouts by form. The record's arrays are freed when the function returns,
 * whichever way it does.
 */
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_check/items/uv_curves_3d/st_Uv3dLog.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

struct StCuspRecord {
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    int* anCusp = nullptr;
    double** aadParam = nullptr;
    double** aadAngle = nullptr;
    double* adPoint = nullptr;
    ~StCuspRecord()
    {
        // The inner arrays go first, since their addresses are stored in the outer ones. An outer
        // array that was never filled is still null and is not indexed.
        for (int k = 0; k < nUvc; ++k) {
            void* pv = aadParam != nullptr ? aadParam[k] : nullptr;
            ax_free(&pv);
            pv = aadAngle != nullptr ? aadAngle[k] : nullptr;
            ax_free(&pv);
        }
        for (void* pv : {static_cast<void*>(apzUvc), static_cast<void*>(anCusp), static_cast<void*>(aadParam),
                         static_cast<void*>(aadAngle), static_cast<void*>(adPoint)})
            ax_free(&pv);
    }
};

} // namespace

int ck_WriteLogUv3dCusp(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogUv3dCusp";
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    StCuspRecord z;
    // The getter writes straight into the members, so whatever it has stored is freed even if it
    // then fails.
    if (ck_GetErrorInfoUv3dCusp(pzAttr, &z.nUvc, &z.apzUvc, &z.anCusp, &z.aadParam, &z.aadAngle, &z.adPoint) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoUv3dCusp");
    return st_WriteUv3dLines(acName, z.nUvc, z.apzUvc, [&](int k, const StUv3dLogLine& zLine) {
        const int n = z.anCusp[k];
        // Only the first angle is printed beside the count. It can be -1, the value recorded for a
        // knot with a leg of no length.
        const double dFirst = n > 0 ? z.aadAngle[k][0] : 0.0;
        if (zLine.iForm == 2) {
            // Points are packed three coordinates to a UV curve; curve 2 starts at element 6.
            const double* ad = z.adPoint + 3 * k;
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,%ld cusp(s) on edge ( %lf deg, ... ).\n",
                        zLine.acEdgeIdent, zLine.acFaceIdent, ad[0], ad[1], ad[2], static_cast<long>(n), dFirst);
        } else if (zLine.iForm == 1) {
            mog_fprintf(pzLog, ",,%ld,%ld,%s,%s,%ld,%lf\n", zLine.lEdgeId, zLine.lFaceId, zLine.acEdgeIdent,
                        zLine.acFaceIdent, static_cast<long>(n), dFirst);
        } else {
            CkLogFormat zFormat;
            st_GetLogLineFormat(10301, ",,%ld,%ld,%ld,%lf\n", &zFormat);
            // The layout is looked up at run time, so it must take three longs and a double in
            // this order.
            mog_fprintf(pzLog, zFormat.acText, zLine.lEdgeId, zLine.lFaceId, static_cast<long>(n), dFirst);
        }
        return 0;
    });
}
