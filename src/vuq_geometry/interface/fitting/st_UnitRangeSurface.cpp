/*
 * Prepare decides whether a surface already lies on [0, 1]^2; if not, it stores the original range
 * and normalises a private copy, which the next Prepare or the destructor frees. ToRange maps a
 * (u, v) found on that copy back linearly. Whether the copy exists is the sole switch between the
 * two modes, so Prepare comes before the other calls.
 */
#include "vuq_geometry/interface/fitting/st_UnitRangeSurface.h"

#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

// Both knot vectors span [0, 1] within the zero tolerance, as the
// projection tests them.
bool st_IsUnitRange(const NF_SURFACE* pz)
{
    const double p = zbGetZeroTol();
    return std::fabs(pz->uknot[0]) <= p && std::fabs(pz->uknot[pz->ucpnt + pz->uord - 1] - 1.0) <= p &&
           std::fabs(pz->vknot[0]) <= p && std::fabs(pz->vknot[pz->vcpnt + pz->vord - 1] - 1.0) <= p;
}

double st_FromUnit(double s, double a, double b)
{
    // With a = 2 and b = 6, s = 0.25 gives 3, while s = 1.0001 gives 6.0004 and is cut to 6.
    return std::clamp(a + s * (b - a), std::min(a, b), std::max(a, b));
}

} // namespace

st_UnitRangeSurface::~st_UnitRangeSurface()
{
    if (m_pzUnit != nullptr)
        nfFreNbf(&m_pzUnit);
}

int st_UnitRangeSurface::Prepare(const double adTol[3], NF_SURFACE* pzSurface, int* piCallee,
                                 const char** pacCallee)
{
    if (m_pzUnit != nullptr)
        nfFreNbf(&m_pzUnit);
    m_pzSurface = pzSurface;
    *piCallee = 0;
    *pacCallee = nullptr;
    if (st_IsUnitRange(pzSurface))
        return 0;
    // The domain runs from knot uord - 1 to knot ucpnt, which are the outer knots only when the
    // end knots are fully repeated.
    m_adRange[0] = pzSurface->uknot[pzSurface->uord - 1];
    m_adRange[1] = pzSurface->uknot[pzSurface->ucpnt];
    m_adRange[2] = pzSurface->vknot[pzSurface->vord - 1];
    m_adRange[3] = pzSurface->vknot[pzSurface->vcpnt];
    NF_SURFACE* p = nullptr;
    if (nfCpyNbf(pzSurface, &p) != 0) {
        if (p != nullptr)
            nfFreNbf(&p);
        *pacCallee = "nfCpyNbf";
        return 1;
    }
    m_pzUnit = p;
    if (const int iRc = gr_NormalizeSurface(adTol, p)) {
        nfFreNbf(&m_pzUnit);
        *piCallee = iRc;
        *pacCallee = "gr_NormalizeSurface";
        return 1;
    }
    return 0;
}

void st_UnitRangeSurface::ToRange(double adUv[2]) const
{
    if (m_pzUnit == nullptr)
        return;
    adUv[0] = st_FromUnit(adUv[0], m_adRange[0], m_adRange[1]);
    adUv[1] = st_FromUnit(adUv[1], m_adRange[2], m_adRange[3]);
}
