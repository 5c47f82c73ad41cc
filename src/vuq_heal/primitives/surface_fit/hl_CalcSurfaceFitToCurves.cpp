/*
 * Passes straight on to hl_CalcSurfaceFitToCurves3; as no start gap is asked for, a planar start
 * that already fits is not answered with 0 and no surface.
 */
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves.h"

#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves3.h"

int hl_CalcSurfaceFitToCurves(const double adTol[3], double dFitTol, const NF_SURFACE* pzStart, int nCurve,
                              NW_CURVE* const* apzCurve, int iUnused, NF_SURFACE** ppzOut, double* pdNewGap)
{
    (void)iUnused;
    return hl_CalcSurfaceFitToCurves3(adTol, dFitTol, -1.0, pzStart, nCurve, apzCurve, 0, 0, ppzOut, nullptr,
                                      nullptr, pdNewGap, nullptr);
}
