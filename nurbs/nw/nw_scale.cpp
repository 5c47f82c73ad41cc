#include "nurbs/nw/nw_scale.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"

#include <cstddef>

namespace {

// A homogeneous point (w x, w y, w z, w) scaled about the centre.
void st_ScaleHomogeneous(double adP[4], const double adCentre[3], const double adScale[3])
{
    for (int c = 0; c < 3; ++c)
        adP[c] = adScale[c] * adP[c] + adCentre[c] * (1.0 - adScale[c]) * adP[3];
}

} // namespace

extern "C" int nwSclNbs(const ZB_TOL* pzTol, NW_CURVE* pzCurve, const double adCentre[3], const double adScale[3])
{
    if (pzTol == nullptr || pzCurve == nullptr || adCentre == nullptr || adScale == nullptr) {
        erPush("nwSclNbs", 1, "NULL Input");
        return 1;
    }
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double adP[4] = {0.0, 0.0, 0.0, 1.0};
        nwGetXYZW(pzCurve, i, adP);
        st_ScaleHomogeneous(adP, adCentre, adScale);
        nwStXYZW(pzCurve, i, adP);
    }
    nwFreMMB(&pzCurve->mmbox);
    return 0;
}

extern "C" int nfSclNbf(const ZB_TOL* pzTol, NF_SURFACE* pzSurface, const double adCentre[3], const double adScale[3])
{
    if (pzTol == nullptr || pzSurface == nullptr || adCentre == nullptr || adScale == nullptr) {
        erPush("nfSclNbf", 1, "NULL Input");
        return 1;
    }
    const size_t n = pzSurface->cpnt == nullptr || pzSurface->ucpnt <= 0 || pzSurface->vcpnt <= 0
                         ? 0
                         : static_cast<size_t>(pzSurface->ucpnt) * static_cast<size_t>(pzSurface->vcpnt);
    for (size_t k = 0; k < n; ++k)
        st_ScaleHomogeneous(pzSurface->cpnt + k * 4, adCentre, adScale);
    nfFreMMB(&pzSurface->mmbox);
    return 0;
}
