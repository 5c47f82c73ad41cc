#include "nurbs/nw/nw_scale.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>

namespace {

// A homogeneous point (w x, w y, w z, w) scaled about the centre:
// X' = w Q + S (X - w Q), so the Cartesian point moves to Q + S (P - Q).
void st_ScaleHomogeneous(double adP[4], const double adCentre[3], const double adScale[3])
{
    for (int c = 0; c < 3; ++c)
        adP[c] = adScale[c] * adP[c] + adCentre[c] * (1.0 - adScale[c]) * adP[3];
}

} // namespace

extern "C" int nwSclNbs(const ZB_TOL* /*pzTol*/, NW_CURVE* pzCurve, const double adCentre[3],
                        const double adScale[3])
{
    if (pzCurve == nullptr || adCentre == nullptr || adScale == nullptr) {
        erPush("nwSclNbs", 1, "illegal inputs ( crvp==NULL )    ");
        return 1;
    }
    if (pzCurve->cpnt != nullptr) {
        for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
            double adP[4] = {0.0, 0.0, 0.0, 1.0};
            nwGetXYZW(pzCurve, i, adP);
            st_ScaleHomogeneous(adP, adCentre, adScale);
            nwStXYZW(pzCurve, i, adP);
        }
    }
    // De Boor area, polynomial form, boxes and analytic form describe the
    // old shape; unit factors leave the shape, and so its form, as it was
    // (callers keep the form of a copy scaled by 1).
    const bool bUnit = adScale[0] == 1.0 && adScale[1] == 1.0 && adScale[2] == 1.0;
    if (nwFreeCachedData2(pzCurve, bUnit ? 0 : 1) != 0) {
        erPush("nwSclNbs", 2, "nwFreeCachedData                 ");
        return 2;
    }
    return 0;
}

extern "C" int nfSclNbf(const ZB_TOL* /*pzTol*/, NF_SURFACE* pzSurface, const double adCentre[3],
                        const double adScale[3])
{
    if (pzSurface == nullptr || adCentre == nullptr || adScale == nullptr) {
        erPush("nfSclNbf", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    const size_t n = pzSurface->cpnt == nullptr || pzSurface->ucpnt <= 0 || pzSurface->vcpnt <= 0
                         ? 0
                         : static_cast<size_t>(pzSurface->ucpnt) * static_cast<size_t>(pzSurface->vcpnt);
    for (size_t k = 0; k < n; ++k) {
        double* p = pzSurface->cpnt + k * 4;
        double adP[4] = {p[0], p[1], p[2], p[3]};
        st_ScaleHomogeneous(adP, adCentre, adScale);
        for (int c = 0; c < 3; ++c)
            zbSetDoubleField(&pzSurface->chghdr, p + c, adP[c]);
    }
    // The box is dropped here as a stale one would mislead every search;
    // the other caches are the caller's to free.
    nfFreMMB(&pzSurface->mmbox);
    return 0;
}
