#include "vuq_uv/ax_cllpar.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"

#include <array>
#include <vector>

namespace {
const int SAMPLES_PER_SPAN = 8;
}

int ax_cllpar(int iMode, AX_ELEMENT* pzLoop, double* pdValue)
{
    static const char* const NAME = "ax_cllpar";
    if (pzLoop == nullptr || pdValue == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iMode != AX_CLLPAR_SIGNED_AREA)
        return AX_NOT_AVAILABLE(NAME);
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) != 0)
        return ax_Fail(NAME, 2, "ax_GetLoopAllUVc");
    std::vector<std::array<double, 2>> vPoint;
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    int iRc = 0;
    for (int i = 0; i < nUvc && iRc == 0; ++i) {
        int iStatus = 0, iDir = 1;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pz2D) != 0 || pz2D == nullptr) {
            iRc = ax_Fail(NAME, 3, "ax_GetUvc2DCurveGeometryPtr");
            break;
        }
        ax_GetUvcDirectionFlag(apzUvc[i], &iDir);
        std::vector<std::array<double, 2>> vCurve;
        for (int k = pz2D->mord - 1; k < pz2D->ncpnt && iRc == 0; ++k) {
            const double k0 = pz2D->knot[k], k1 = pz2D->knot[k + 1];
            if (k1 <= k0)
                continue;
            for (int j = 0; j < SAMPLES_PER_SPAN; ++j) {
                double p[3] = {0, 0, 0}, d[3];
                if (ap_GtPtVc(&zTol, 0, k0 + (k1 - k0) * j / SAMPLES_PER_SPAN, pz2D, p, d, nullptr) != 0) {
                    iRc = ax_Fail(NAME, 4, "ap_GtPtVc");
                    break;
                }
                vCurve.push_back({p[0], p[1]});
            }
        }
        double p[3] = {0, 0, 0}, d[3], tEnd = 0;
        ac_GetNbcEndParam(pz2D, &tEnd);
        if (iRc == 0 && ap_GtPtVc(&zTol, 0, tEnd, pz2D, p, d, nullptr) != 0)
            iRc = ax_Fail(NAME, 4, "ap_GtPtVc");
        vCurve.push_back({p[0], p[1]});
        if (iDir < 0)
            vPoint.insert(vPoint.end(), vCurve.rbegin(), vCurve.rend());
        else
            vPoint.insert(vPoint.end(), vCurve.begin(), vCurve.end());
    }
    ax_free(reinterpret_cast<void**>(&apzUvc));
    if (iRc != 0)
        return iRc;
    double dArea = 0.0;
    for (size_t i = 0; i < vPoint.size(); ++i) {
        const auto& a = vPoint[i];
        const auto& b = vPoint[(i + 1) % vPoint.size()];
        dArea += a[0] * b[1] - b[0] * a[1];
    }
    *pdValue = dArea;
    return 0;
}
