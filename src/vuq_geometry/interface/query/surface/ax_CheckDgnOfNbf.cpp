/*
 * Forwards the pole test of a NURBS surface, for the whole surface or over a parameter rectangle,
 * to the gr_ routines and returns their codes unchanged. No argument is checked, logged or stored
 * here; ax_CheckDgnOfSurface adds that for surface elements.
 */
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfNbf.h"

#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"

int ax_CheckDgnOfNbf(const double adTol[3], int iDirection, const NF_SURFACE* pzSurface, int* piCode)
{
    return gr_CheckDgnOfNbf(adTol, iDirection, pzSurface, piCode);
}

int ax_CheckDgnOfNbf2(const double adTol[3], int iDirection, int bEvaluate, double u0, double u1, double v0, double v1,
                      const NF_SURFACE* pzSurface, double adLength[2], int* piCode)
{
    // Fixing the limit at -1.0 is the only difference from ax_CheckDgnOfNbf3.
    return gr_CheckDgnOfNbf3(adTol, -1.0, iDirection, bEvaluate, u0, u1, v0, v1, pzSurface, adLength, piCode);
}

int ax_CheckDgnOfNbf3(const double adTol[3], double dDegenLimit, int iDirection, int bEvaluate, double u0, double u1,
                      double v0, double v1, const NF_SURFACE* pzSurface, double adLength[2], int* piCode)
{
    return gr_CheckDgnOfNbf3(adTol, dDegenLimit, iDirection, bEvaluate, u0, u1, v0, v1, pzSurface, adLength, piCode);
}
