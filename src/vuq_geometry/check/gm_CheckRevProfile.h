// Whether the profile of a surface of revolution lies in one plane through
// its rotation axis, as a profile that turns about the axis must.
#ifndef GM_CHECK_REV_PROFILE_H
#define GM_CHECK_REV_PROFILE_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. *pbPlanar 1 when every control
// point of the profile lies within the fitting tolerance of the plane
// through the axis and the control point farthest from it, else 0. Only a
// surface of revolution is examined (its form attached when missing): for
// any other type 0 with the flag untouched. 0; 11 type; 12 analytic form;
// 13 revolution form; 14 form data (no profile or a zero axis); 21 plane of
// the profile (also "the profile completely lies on the axis?"); 22
// planarity test (a null flag).
int gm_CheckRevProfile(const double adTol[3], NF_SURFACE* pzSurface, int* pbPlanar);

#endif
