// Which parameter boundaries of a surface may move so that the surface
// grows across given UV curves of a face and nowhere else.
#ifndef SP_CHECK_BOUNDARY_4_EXTENSION_H
#define SP_CHECK_BOUNDARY_4_EXTENSION_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Surface sides in the order of the side arrays (index side - 1).
enum : int { SP_SIDE_U_MIN = 1, SP_SIDE_U_MAX = 2, SP_SIDE_V_MIN = 3, SP_SIDE_V_MAX = 4 };

// adTol the calculation tolerances; dCurveTol the distance of the iso and
// monotony tests. aiSide[4] gets 1 for every side that may be extended; the
// UV box of the curves on pzSurface goes to the doubles that are not null
// (the inverted parameter range without curves). 0; 1 null side flags
// ("NULL pointer"); 11 ax_GetUvcEdge; 12 ax_GetUvcLoop; 13 ax_GetLoopFace or
// no face; 21 gm_CheckNbfPole; 22 gm_GetSurfParamRange; 30
// ax_GetEdgeUvcCorresponding2Face; 31 a curve's evaluation; -1 (no record)
// when an edge's curve does not lie on pzSurface; 99 exception.
int sp_CheckBoundary4Extension(const double adTol[3], double dCurveTol, NF_SURFACE* pzSurface, int nUvc,
                               AX_ELEMENT* const* apzUvc, int aiSide[4], double* pdUMin, double* pdUMax,
                               double* pdVMin, double* pdVMax);

#endif
