// Shaping faces around plane placing: the dividing edges of surfaces of
// revolution, dividing parameters snapped to nearby vertices, and a planar
// face moved along its axis.
#ifndef KSP_AC_DIVIDING_AND_POSITION_H
#define KSP_AC_DIVIDING_AND_POSITION_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Checks the surface types of the body's faces, divides its surfaces of
// revolution at fixed angles and merges them again at the other dividing
// edges. 0; 99 (logged).
int st_AdjustDividingEdgeOfRevolutionSurfAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Each of the nParam dividing parameters in direction eDir (0 u, else v) is
// snapped to the nearest vertex's parameter where the surface barely turns
// between the two; the parameters are left sorted. 0; 99 (logged).
int st_AdjustDividingParameter(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int eDir, int nParam,
                               double* adParam);

// Moves a planar face with main axis eAxis to adPosition[eAxis], then its
// edges and vertices onto it. 0; -1 another axis or not a plane; 99
// (logged).
int st_AdjustFacePlanePos(AX_ELEMENT* pzFace, int eAxis, const double adPosition[3]);

#endif
