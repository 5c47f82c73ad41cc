/*
 * Logs a gap between the uv curves of two faces along their edge. The record holds an edge
 * parameter, the gap and a uv pair for each face. Form 2 turns the parameter into a 3D point by
 * evaluating the edge's curve, while forms 0 and 1 print the recorded numbers with the ids, and
 * form 1 adds the names.
 */
#include "vuq_check/items/ck_CheckUvCurveGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogUvCurveGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogUvCurveGap";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double t = 0.0, dGap = 0.0;
    double adU[2] = {0, 0}, adV[2] = {0, 0};
    if (ck_GetErrorInfoUvCurveGap(pzAttr, &pzEdge, apzFace, &t, adU, adV, &dGap) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoUvCurveGap");
    const int iForm = ch_GetFlagWriteIdentification();
    char acEdge[AX_IDENTIFICATION_SIZE], acFace1[AX_IDENTIFICATION_SIZE], acFace2[AX_IDENTIFICATION_SIZE];
    // Just the forms that print names fill these buffers. Form 0 does not read them.
    if (iForm == 1 || iForm == 2) {
        st_GetLogIdentification(pzEdge, acEdge);
        st_GetLogIdentification(apzFace[0], acFace1);
        st_GetLogIdentification(apzFace[1], acFace2);
    }
    if (iForm == 2) {
        double adTol[3] = {0, 0, 0}, adPoint[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 30, "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        // The test for a null curve keeps the evaluation from running without geometry. Each of
        // the three failures returns 31 before the line is begun.
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 31, "ax_GetEdgeGeometryPtr");
        // Gives the point and the gap but not the uv values, which appear in forms 0 and 1.
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm]\n", acEdge, acFace1, acFace2, adPoint[0],
                    adPoint[1], adPoint[2], dGap);
        return 0;
    }
    // Any remaining form is skipped with success, before the id lookups.
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t iEdge = 0, aiFace[2] = {0, 0};
    if (ax_getidx(pzEdge, &iEdge) != 0)
        return ax_Fail(NAME, 21, "ax_getidx");
    // Evaluated from left to right, so a failure on the first face leaves the second one unasked.
    // Both return 22.
    if (ax_getidx(apzFace[0], &aiFace[0]) != 0 || ax_getidx(apzFace[1], &aiFace[1]) != 0)
        return ax_Fail(NAME, 22, "ax_getidx");
    if (iForm == 0) {
        static const char* const BUILT_IN = ",,%ld,%ld,%ld,%lf,%lf,%lf,%lf,%lf,%lf\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(701, BUILT_IN, &zFormat);
        // The uv values are interleaved by face, not printed array by array: adU = {1, 3} and adV
        // = {2, 4} come out as 1, 2, 3, 4. They follow the gap and the edge parameter, and a text
        // for 701 must take six %lf in that order after three %ld.
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdge), static_cast<long>(aiFace[0]),
                    static_cast<long>(aiFace[1]), dGap, t, adU[0], adV[0], adU[1], adV[1]);
    } else {
        // Keeps the same order of numbers as form 0, with the three names placed between the ids
        // and the gap.
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%lf,%lf,%lf,%lf,%lf,%lf\n", static_cast<long>(iEdge),
                    static_cast<long>(aiFace[0]), static_cast<long>(aiFace[1]), acEdge, acFace1, acFace2, dGap, t,
                    adU[0], adV[0], adU[1], adV[1]);
    }
    return 0;
}
