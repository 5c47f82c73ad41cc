// Rebuilding a surface's NURBS net from its analytic form with the current
// model's settings: model tolerance 0 as the distance tolerance, model
// tolerance 3 as the tolerance of attaching a missing form, and whether a
// healing step runs.
#ifndef GM_RECALC_NURBS_SURF_FROM_ANALYTIC_H
#define GM_RECALC_NURBS_SURF_FROM_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

// adTol: the caller's calculation tolerances. The routine's result
// (gr_RecalcNurbsSurfFromAnalytic: accepted only when the corners still
// meet; 255 rejected), or the failing tolerance accessor's code.
int gm_RecalcNurbsSurfFromAnalytic(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);
// gr_RecalcNurbsSurfFromAnalytic2: 0 with a new surface, a negative value
// when the form gives none, a positive code on failure.
int gm_RecalcNurbsSurfFromAnalytic2(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

#endif
