// Point-on-surface projection from a start value, as the geometry routines
// call it.
#ifndef GR_SF_PRP1_H
#define GR_SF_PRP1_H

#include "nurbs/analysis/na_surface_projection.h"

// The library projection of a copy of the point; its warning (a negative
// result) counts as success (0), any other result is returned unchanged.
int gr_SfPrp1(NF_SURFACE* pzSurface, const double adPoint[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff);
// The continuation record pzStart is handed on only when bUseStart is set.
int gr_SfPrp1_2(NF_SURFACE* pzSurface, const double adPoint[3], double u0, double v0, int bUseStart,
                const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff);

#endif
