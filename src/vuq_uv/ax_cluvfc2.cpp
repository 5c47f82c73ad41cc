#include "vuq_uv/ax_cluvfc2.h"

#include "vuq_access/ax_ModelData.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"

#include <array>
#include <cmath>

namespace {

using Uv = std::array<double, 2>;

// The end point (bEnd) or start point of a clamped 2D curve.
bool st_EndOf(const NW_CURVE* pz2D, bool bEnd, Uv* pzUv)
{
    if (pz2D->ncpnt < 1)
        return false;
    double ad[4] = {0.0, 0.0, 0.0, 1.0};
    if (nwGetXYZW(pz2D, bEnd ? pz2D->ncpnt - 1 : 0, ad) != 0)
        return false;
    const double w = pz2D->ratflg != 0 ? ad[3] : 1.0;
    if (!(std::fabs(w) > 0.0))
        return false;
    *pzUv = {ad[0] / w, ad[1] / w};
    return true;
}

} // namespace

int ax_cluvfc2(AX_ELEMENT* pFace, int iUvOption)
{
    static const char* const acName = "ax_cluvfc2";
    (void)iUvOption;
    if (pFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dTol = 1e-5;
    ax_GetModelUVTolerance(ax_GetModel(), 0, &dTol);
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    bool bGap = false;
    for (AX_ELEMENT* pLoop : vLoop) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(acName, 2, "ax_GetAllElement");
        // Start and end of each UV curve in the loop's direction.
        std::vector<std::array<Uv, 2>> vEnds;
        for (AX_ELEMENT* pUvc : vUvc) {
            const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
            const NW_CURVE* pz2D = st_uv::Uv2DCurveOf(pzUvc);
            std::array<Uv, 2> zEnds;
            if (pz2D == nullptr || !st_EndOf(pz2D, false, &zEnds[0]) || !st_EndOf(pz2D, true, &zEnds[1]))
                return -1;
            if (pzUvc->GetDirectionForVuqInternalUse() < 0)
                std::swap(zEnds[0], zEnds[1]);
            vEnds.push_back(zEnds);
        }
        for (size_t i = 0; i < vEnds.size(); ++i) {
            const Uv& a = vEnds[i][1];
            const Uv& b = vEnds[(i + 1) % vEnds.size()][0];
            if (std::hypot(a[0] - b[0], a[1] - b[1]) > dTol)
                bGap = true;
        }
    }
    return bGap ? ax_Fail(acName, 3, "closing UV gaps is not available yet") : 0;
}
