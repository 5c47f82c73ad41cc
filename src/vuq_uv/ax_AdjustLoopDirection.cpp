#include "vuq_uv/ax_AdjustLoopDirection.h"

#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "nurbs/zb/zb_construct.h"

#include <array>
#include <cmath>

bool st_SignedUvAreaOfLoop(AX_ELEMENT* pLoop, double* pdArea)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return false;
    // The control polygons in the loop's direction; for lines this is the
    // loop itself, for curves near enough to tell the sense.
    std::vector<std::array<double, 2>> vPoint;
    for (AX_ELEMENT* pUvc : vUvc) {
        const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
        const NW_CURVE* pz2D = st_uv::Uv2DCurveOf(pzUvc);
        if (pz2D == nullptr)
            return false;
        std::vector<std::array<double, 2>> vCurve;
        for (int32_t i = 0; i < pz2D->ncpnt; ++i) {
            double ad[4] = {0.0, 0.0, 0.0, 1.0};
            if (nwGetXYZW(pz2D, i, ad) != 0)
                return false;
            const double w = pz2D->ratflg != 0 ? ad[3] : 1.0;
            if (!(std::fabs(w) > 0.0))
                return false;
            vCurve.push_back({ad[0] / w, ad[1] / w});
        }
        if (pzUvc->GetDirectionForVuqInternalUse() < 0)
            vPoint.insert(vPoint.end(), vCurve.rbegin(), vCurve.rend());
        else
            vPoint.insert(vPoint.end(), vCurve.begin(), vCurve.end());
    }
    double dArea = 0.0;
    for (size_t i = 0; i < vPoint.size(); ++i) {
        const auto& a = vPoint[i];
        const auto& b = vPoint[(i + 1) % vPoint.size()];
        dArea += a[0] * b[1] - b[0] * a[1];
    }
    *pdArea = 0.5 * dArea;
    return true;
}

int ax_AdjustLoopDirection(AX_ELEMENT* pFace, int iMaintainFaceDir, void* pReserved)
{
    static const char* const acName = "ax_AdjustLoopDirection";
    (void)iMaintainFaceDir;
    (void)pReserved;
    if (pFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    for (AX_ELEMENT* pLoop : vLoop) {
        const mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop = st_uv::ObjectOf<mox::KxmBrepLoop>(pLoop);
        double dArea = 0.0;
        if (pzLoop.IsNull() || !st_SignedUvAreaOfLoop(pLoop, &dArea))
            continue;
        const bool bOuter = pzLoop->GetLoopTypeForVuqInternalUse() == 0;
        if (bOuter ? dArea < 0.0 : dArea > 0.0)
            return ax_Fail(acName, 3, "reversing loops is not available yet");
    }
    return 0;
}
