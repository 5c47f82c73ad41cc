// Projection of a curve onto a surface from no start point.
#ifndef GM_PROJECT_CRV_ONTO_SRF_SIMPLE_H
#define GM_PROJECT_CRV_ONTO_SRF_SIMPLE_H

#include "nurbs/zb/zb_types.h"

// gm_ProjectCrvOntoSrf without start (u, v).
int gm_ProjectCrvOntoSrfSimple(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               NW_CURVE** ppzResult);

#endif
