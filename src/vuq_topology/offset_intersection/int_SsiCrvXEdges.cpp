#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int RC_EXCEPTION = 99;
// The least point tolerance the NURBS library accepts.
const double UV_PNT_FLOOR = 1e-7;

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// Start, middle and end of a two-point curve, else its Greville abscissae.
void st_GetNbcSamplePoints(const NW_CURVE* pzCurve, std::vector<double>* pvParam)
{
    pvParam->clear();
    if (pzCurve->ncpnt == 2) {
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        *pvParam = {t0, 0.5 * (t0 + t1), t1};
        return;
    }
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double t = 0;
        if (gm_GetNbcGreville(pzCurve, i, &t) != 0)
            AX_RAISE("gm_GetNbcGreville");
        pvParam->push_back(t);
    }
}

} // namespace

int ax_CheckUvcOnCurve(const double adTole[3], double dTol, const double adUvTol[2], NW_CURVE* pzCurve,
                       const double* adCurveBox, const VM_OBB* pzCurveObb, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurf,
                       NW_CURVE* pzEdgeCurve, NW_CURVE* pzEdgeUvCurve, int* pbIsOnCurve, double adCurveParam[2],
                       double adCurveParamUv[2], double adEdgeParam[2])
{
    return KXU_GUARD_RC("ax_CheckUvcOnCurve", RC_EXCEPTION, [&] {
        AX_CHECK(pbIsOnCurve != 0);
        AX_CHECK(adCurveParam != 0);
        AX_CHECK(adCurveParamUv != 0);
        AX_CHECK(adEdgeParam != 0);
        *pbIsOnCurve = 0;
        AX_CHECK(adTole != 0 && adUvTol != 0);
        AX_CHECK(pzCurve != 0 && pzUvCurve != 0 && pzSurf != 0);
        AX_CHECK(pzEdgeCurve != 0 && pzEdgeUvCurve != 0);

        double e0 = 0, e1 = 0, u0 = 0, u1 = 0;
        if (gm_GetCurveParamRange(pzEdgeCurve, &e0, &e1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // Also refuses an empty range under a zero tolerance, which the
        // mapping below would divide by.
        if (!(e1 - e0 >= adTole[1]) || !(e1 > e0))
            AX_RAISE("illegal parameters");
        if (gm_GetCurveParamRange(pzEdgeUvCurve, &u0, &u1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const auto MapToUv = [&](double t) { return u0 + (t - e0) / (e1 - e0) * (u1 - u0); };

        std::vector<double> vSample;
        st_GetNbcSamplePoints(pzEdgeCurve, &vSample);
        if (vSample.size() < 2)
            return 0;
        const double d2 = 2.0 * dTol;
        // The inner samples first: each is cheaper than the whole test and
        // most edges fail at one of them.
        for (size_t i = 1; i + 1 < vSample.size(); ++i) {
            double adUv[3] = {0, 0, 0}, adP[3] = {0, 0, 0};
            if (ax_gtptvc(adTole, 0, MapToUv(vSample[i]), pzEdgeUvCurve, adUv, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            if (ax_sfvect2(adTole, 0, 0, 0.0, adUv[0], adUv[1], pzSurf, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_sfvect2");
            if (adCurveBox != nullptr && hxBoxInc(d2, adP, adCurveBox) == 0)
                return 0;
            if (pzCurveObb != nullptr) {
                int bIn = 0;
                if (vmOBBPntInt(d2, pzCurveObb, adP, &bIn) != 0)
                    AX_RAISE("vmOBBPntInt");
                if (bIn == 0)
                    return 0;
            }
            double t = 0, dDist = 0;
            double adFoot[3] = {0, 0, 0};
            if (ax_cvprp0(adTole, adTole[2], pzCurve, adP, &t, adFoot, &dDist) != 0)
                AX_RAISE("ax_cvprp0");
            if (dDist > d2)
                return 0;
        }

        NW_CURVE* pzImage = nullptr;
        if (ax_CalculateUV3DGeometryFromUV(adTole, pzEdgeUvCurve, pzSurf, &pzImage) != 0 || pzImage == nullptr)
            AX_RAISE("ax_CalculateUV3DGeometryFromUV");
        const CurvePtr zImage(pzImage);
        int bOn = 0;
        double adParam[2] = {0, 0};
        if (gm_CheckOnNbs2(adTole, dTol, zImage.get(), pzCurve, &bOn, &adParam[0], &adParam[1]) != 0)
            AX_RAISE("gm_CheckOnNbs2");
        if (bOn == 0)
            return 0;
        // The projection takes a coincidence and an underflow tolerance, the
        // former not below the library's floor (a model may leave its UV
        // tolerances 0).
        const double dUvPnt = std::max(adUvTol[0], UV_PNT_FLOOR);
        const double adUvTol3[3] = {dUvPnt, std::clamp(adUvTol[1], 0.0, dUvPnt * dUvPnt), dUvPnt};
        double adParamUv[2] = {0, 0};
        for (int j = 0; j < 2; ++j) {
            double adUv[3] = {0, 0, 0};
            if (ax_gtptvc(adTole, 0, MapToUv(j == 0 ? vSample.front() : vSample.back()), pzEdgeUvCurve, adUv,
                          nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            adUv[2] = 0.0;
            if (ax_cvprp1(adUvTol3, dUvPnt, pzUvCurve, adUv, adParam[j], &adParamUv[j], nullptr, nullptr) != 0)
                AX_RAISE("ax_cvprp1");
        }
        *pbIsOnCurve = 1;
        for (int j = 0; j < 2; ++j) {
            adCurveParam[j] = adParam[j];
            adCurveParamUv[j] = adParamUv[j];
        }
        adEdgeParam[0] = e0;
        adEdgeParam[1] = e1;
        return 0;
    });
}
