/*
 * Logs the self-intersections recorded on one UV curve as a single line that gives their count but
 * details only the first. The record yields the UV curve and an array of parameter pairs; from the
 * UV curve come its edge and face, and in form 2 also the 3D point of the first intersection. Each
 * form prints once, after its lookups, and a failure on the way returns 99.
 */
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

namespace {

// The status the UV curve must report, together with both of its curves being present, before its
// 3D curve is evaluated for the point.
constexpr int ST_UV_PRECISE = 1;

// The pairs of the record, freed on every way out.
struct StPairs {
    // Filled by the record getter through its address. The array belongs to this struct from then
    // on, so it must not be freed or kept elsewhere.
    double* p = nullptr;
    ~StPairs()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int ck_WriteLogUv3dSelfInt(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogUv3dSelfInt";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzAttr == nullptr)
            return ax_Fail(acName, 99, "pzError != 0");
        if (pzLog == nullptr)
            return ax_Fail(acName, 99, "pFileLog != 0");
        AX_ELEMENT* pzUvc = nullptr;
        int n = 0;
        StPairs zPairs;
        if (ck_GetErrorInfoUv3dSelfInt(pzAttr, &pzUvc, &n, &zPairs.p) != 0)
            return ax_Fail(acName, 99, "ck_GetErrorInfoUv3dSelfInt");
        // The array holds two parameters per intersection, so entries 0 and 1 are the first pair.
        // Without pairs both stay 0.0 and forms 0 and 1 still write a line.
        const double t1 = n > 0 && zPairs.p != nullptr ? zPairs.p[0] : 0.0;
        const double t2 = n > 0 && zPairs.p != nullptr ? zPairs.p[1] : 0.0;
        const int iForm = ch_GetFlagWriteIdentification();
        if (iForm == 2) {
            // Form 2 needs a real parameter for its point, so a record without pairs writes
            // nothing and succeeds.
            if (n <= 0)
                return 0;
            char acEdge[AX_IDENTIFICATION_SIZE], acFace[AX_IDENTIFICATION_SIZE];
            // The buffers start unset, which is allowed because a nonzero code leaves before they
            // are printed.
            if (ck_GetUvcEdgeIdentification(pzUvc, acEdge) != 0)
                return ax_Fail(acName, 99, "ck_GetUvcEdgeIdentification");
            if (ck_GetUvcFaceIdentification(pzUvc, acFace) != 0)
                return ax_Fail(acName, 99, "ck_GetUvcFaceIdentification");
            double adTol[3] = {0, 0, 0};
            if (ax_GetTol(adTol) != 0)
                return ax_Fail(acName, 99, "ax_GetTol");
            int iStatus = 0;
            NW_CURVE *pz2D = nullptr, *pzUv3d = nullptr;
            if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pzUv3d) != 0)
                return ax_Fail(acName, 99, "ax_GetUvcUVGeomDataPtr");
            if (!(iStatus == ST_UV_PRECISE && pz2D != nullptr && pzUv3d != nullptr))
                return ax_Fail(acName, 99, "eStatus == AX_UV_PRECISE && pzUvc2d != 0 && pzUvc3d != 0");
            double adPoint[3] = {0, 0, 0};
            // The point is taken at t1, the first parameter of the first pair, on the 3D curve; t2
            // is not used in this form.
            if (ax_gtptvc(adTol, 0, t1, pzUv3d, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, 99, "ax_gtptvc");
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Found %ld intersection(s).\n", acEdge, acFace,
                        adPoint[0], adPoint[1], adPoint[2], static_cast<long>(n));
            return 0;
        }
        if (iForm != 0 && iForm != 1)
            return 0;
        AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
        // The line names the edge and face rather than the UV curve itself, so a missing one is an
        // error even when the getter reports success.
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 99, "ax_GetUvcEdge");
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 99, "ax_GetUvcFace");
        int32_t iEdge = 0, iFace = 0;
        if (ax_getidx(pzEdge, &iEdge) != 0 || ax_getidx(pzFace, &iFace) != 0)
            return ax_Fail(acName, 99, "ax_getidx");
        if (iForm == 0) {
            CkLogFormat zFormat;
            // The arguments below are three longs (edge, face, count) and two doubles, and the
            // built-in text must match them.
            st_GetLogLineFormat(10401, ",,%ld,%ld,%ld,%lf,%lf\n", &zFormat);
            mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdge), static_cast<long>(iFace),
                        static_cast<long>(n), t1, t2);
            return 0;
        }
        char acEdge[AX_IDENTIFICATION_SIZE], acFace[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzEdge, acEdge);
        st_GetLogIdentification(pzFace, acFace);
        // With identifications the count moves behind the two texts, so the fields after the face
        // id do not line up with those of form 0.
        mog_fprintf(pzLog, ",,%ld,%ld,%s,%s,%ld,%lf,%lf\n", static_cast<long>(iEdge), static_cast<long>(iFace), acEdge,
                    acFace, static_cast<long>(n), t1, t2);
        return 0;
    });
}
