// Samples of a 2D curve at knot-based spacing, clamped into the parameter
// range of its surface, with the sides the curve went past and how far.
// Sides: 1 u-min, 2 u-max, 3 v-min, 4 v-max.
#ifndef AX_GET_SAMPLES_ON_UV_H
#define AX_GET_SAMPLES_ON_UV_H

#include "nurbs/zb/zb_types.h"

// adTol: fine, parameter, distance tolerance. *ppdSamples gets count x 3
// doubles (u, v and the curve's third coordinate), *ppdParams (when not
// null) their parameters, both from ax_calloc for the caller to ax_free;
// *pbOutOfRange (optional) 1 when a sample was clamped. 0; 11 sampling.
int ax_GetSamplesOnUV(const double adTol[3], NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int* pnCount,
                      double** ppdSamples, double** ppdParams, int* pbOutOfRange);

// aiFlag[4] 1 for each side passed, adExcess[4] the largest distance past
// it. 0; 1 "NULL input"; 11 sampling.
int ax_IsOutOfRangeSurfParam(const double adTol[3], NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int aiFlag[4],
                             double adExcess[4]);

#endif
