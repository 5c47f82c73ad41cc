/*
 * Writes the log lines of one short-span record. The getter fills a StShortSegRecord, and
 * st_WriteUv3dLines calls back with each UV curve it reports, for which one of three layouts is
 * chosen by form. Forms 0 and 2 print the number of spans and the first length, while form 1 goes
 * back to the model for the surface's type and the knots and lists every span.
 */
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_check/items/uv_curves_3d/st_Uv3dLog.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

namespace {

// What the getter hands out, freed on every way out.
struct StShortSegRecord {
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    int* anSeg = nullptr;
    int32_t** aaiIndex = nullptr;
    double** aadLength = nullptr;
    double* adPoint = nullptr;
    ~StShortSegRecord()
    {
        // The blocks of the single curves are released before the arrays that hold their
        // addresses; null outer arrays, as after a failed getter, are not indexed.
        for (int k = 0; k < nUvc; ++k) {
            void* pv = aaiIndex != nullptr ? aaiIndex[k] : nullptr;
            ax_free(&pv);
            pv = aadLength != nullptr ? aadLength[k] : nullptr;
            ax_free(&pv);
        }
        for (void* pv : {static_cast<void*>(apzUvc), static_cast<void*>(anSeg), static_cast<void*>(aaiIndex),
                         static_cast<void*>(aadLength), static_cast<void*>(adPoint)})
            ax_free(&pv);
    }
};

// The surface's stored analytic code and the form recognised within the
// third calculation tolerance; failures leave -1 (form 1 goes on).
void st_SurfaceForms(AX_ELEMENT* pzUvc, long* plStored, long* plFound)
{
    *plStored = -1;
    *plFound = -1;
    NF_SURFACE* pzSurface = nullptr;
    double adTol[3];
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr || ax_GetTol(adTol) != 0)
        return;
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) == 0)
        *plStored = iType;
    int iForm = -1;
    void* pvForm = nullptr;
    if (gm_ApNfAn(adTol, adTol[2], pzSurface, &iForm, &pvForm, nullptr, nullptr) == 0)
        *plFound = iForm;
    // Tested apart from the return code, so that a form handed out by a failed call is released
    // too.
    if (pvForm != nullptr)
        nfFreGeo(&pvForm);
}

} // namespace

int ck_WriteLogUv3dShortSeg(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogUv3dShortSeg";
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    StShortSegRecord z;
    if (ck_GetErrorInfoUv3dShortSeg(pzAttr, &z.nUvc, &z.apzUvc, &z.anSeg, &z.aaiIndex, &z.aadLength, &z.adPoint) !=
        0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoUv3dShortSeg");
    return st_WriteUv3dLines(acName, z.nUvc, z.apzUvc, [&](int k, const StUv3dLogLine& zLine) {
        const int n = z.anSeg[k];
        // A curve without spans prints 0 and its length array is not touched.
        const double dFirst = n > 0 ? z.aadLength[k][0] : 0.0;
        if (zLine.iForm == 2) {
            const double* ad = z.adPoint + 3 * k;
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Found %ld error(s). ( %lf [mm], ... ).\n",
                        zLine.acEdgeIdent, zLine.acFaceIdent, ad[0], ad[1], ad[2], static_cast<long>(n), dFirst);
        } else if (zLine.iForm == 1) {
            long lStored = -1, lFound = -1;
            st_SurfaceForms(zLine.pzUvc, &lStored, &lFound);
            // The line is put together in pieces: this head, then one group for each span, then
            // the line end. A span from 0 to 1 of length 1 adds "(0.000000)-(1.000000),1.000000,".
            mog_fprintf(pzLog, ",,%ld,%ld,%s,%s,%ld,%ld,%ld,", zLine.lEdgeId, zLine.lFaceId, zLine.acEdgeIdent,
                        zLine.acFaceIdent, lStored, lFound, static_cast<long>(n));
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            // The curve is read from the model as it is now, not from the record. If it cannot be
            // had, the intervals print as zeros, but the recorded lengths still appear.
            const bool bCurve = ax_GetUvc2DCurveGeometryPtr(zLine.pzUvc, &iStatus, &pz2D) == 0 && pz2D != nullptr;
            for (int i = 0; i < n; ++i) {
                // The index was stored earlier and is checked against the present knot count,
                // order plus control points. With order 2 and 3 control points there are 5 knots,
                // so index 3 is the last one that still has a closing knot.
                const int32_t iSpan = z.aaiIndex[k][i];
                // The span closes at knot index + 1.
                const bool bKnots = bCurve && iSpan >= 0 && iSpan + 1 < pz2D->mord + pz2D->ncpnt;
                mog_fprintf(pzLog, "(%lf)-(%lf),%lf,", bKnots ? pz2D->knot[iSpan] : 0.0,
                            bKnots ? pz2D->knot[iSpan + 1] : 0.0, z.aadLength[k][i]);
            }
            mog_fprintf(pzLog, "\n");
        } else {
            CkLogFormat zFormat;
            st_GetLogLineFormat(10201, ",,%ld,%ld,%ld,%lf\n", &zFormat);
            // The looked-up layout receives three longs and a double, so its conversions must
            // match these in type and order.
            mog_fprintf(pzLog, zFormat.acText, zLine.lEdgeId, zLine.lFaceId, static_cast<long>(n), dFirst);
        }
        return 0;
    });
}
