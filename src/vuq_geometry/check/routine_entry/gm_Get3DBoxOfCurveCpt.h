// The min-max box of a curve's control points.
#ifndef GM_GET_3D_BOX_OF_CURVE_CPT_H
#define GM_GET_3D_BOX_OF_CURVE_CPT_H

#include "nurbs/zb/zb_types.h"

// adBox: minimum corner then maximum corner, widened by dMargin on every
// side; dEps bounds the weights of a rational curve away from zero.
int gm_Get3DBoxOfCurveCpt(double dEps, double dMargin, const NW_CURVE* pzCurve, double adBox[6]);

#endif
