// Profiles of surfaces of revolution that cross their axis.
#ifndef GM_CLEAN_REV_SURF_H
#define GM_CLEAN_REV_SURF_H

#include "nurbs/zb/zb_types.h"

// Whether the profile crosses the axis through adAxisPoint along the unit
// adAxisDir, the side of the axis being that of the control point farthest
// from it: near either end (the end lies beyond the axis) or in the middle
// (an inner control point beyond or on the axis, and the curve meets the
// axis farther than model tolerance 0 from both ends). *piCrosses 1 when it
// does, 0 on entry and otherwise. 0; 1 null argument; 11 side vector; 12
// profile check; 99 an exception.
int gm_CheckProfileCrossesAxis(const double adTol[3], const NW_CURVE* pzProfile, const double adAxisPoint[3],
                               const double adAxisDir[3], int* piCrosses);

// Cleans a surface of revolution or a cone whose profile crosses its axis
// or is covered twice by the turning. Face points (optional: nPoints points
// on the face, in 3D and as (u, v)) tell which side and stretch of the
// profile the face uses. *puiStatus: 0 no new surface; 1 a new surface from
// a profile cut at an axis crossing, or a cone whose net was recomputed; 2
// a new surface from a profile trimmed to the stretch the face uses.
// *ppzNew (nfFreNbf) is written on success only. The surface itself is
// changed only when the profile crosses the axis in its middle: its form is
// dropped and its type set to 0. Other types: 0 with status 0.
// 0; 1 null status or surface pointer; 3 type read; 11 form check; 12
// attaching the form; 13 form read; 14 revolution read; 15 cone read; 16
// cone profile; 18 rotation-parameter read; 19 "rotation dir is unknown";
// 20 side vector; 25 overlap trimming; 26 profile copy; 27 side vector of
// the trimmed profile; 30 profile check; 31, 32 dropping the form; 33 cone
// net; 41 knot normalisation; 42 short segments; 43 new revolution form;
// 44 copy; 45 form update; 46 surface; 50 profile ends; 51 new cone form;
// 52 copy; 53 form update; 54 surface; 55 removing an attached form; 99 an
// exception.
int gm_CleanRevSurfWithPoint(const double adTol[3], NF_SURFACE* pzSurface, int nPoints, const double* adPoints,
                             const double* adUv, unsigned* puiStatus, NF_SURFACE** ppzNew);
// The same without face points.
int gm_CleanRevSurf(const double adTol[3], NF_SURFACE* pzSurface, unsigned* puiStatus, NF_SURFACE** ppzNew);

#endif
