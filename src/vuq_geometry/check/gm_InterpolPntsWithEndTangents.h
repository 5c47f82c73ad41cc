// The cubic through a point row with given end tangents (see
// gr_InterpolPntsWithEndTangents for the tangent scale).
#ifndef GM_INTERPOL_PNTS_WITH_END_TANGENTS_H
#define GM_INTERPOL_PNTS_WITH_END_TANGENTS_H

#include "nurbs/zb/zb_types.h"

int gm_InterpolPntsWithEndTangents(const double adTol[3], int n, const double* adPoints,
                                   const double adStartTangent[3], const double adEndTangent[3],
                                   NW_CURVE** ppzCurve);

#endif
