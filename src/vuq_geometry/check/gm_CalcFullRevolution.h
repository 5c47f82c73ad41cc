// The whole surface of rotation behind a part of one.
#ifndef GM_CALC_FULL_REVOLUTION_H
#define GM_CALC_FULL_REVOLUTION_H

#include "nurbs/zb/zb_types.h"

// For a cylinder, cone, sphere, torus or surface of revolution: its form
// gets the full angular ranges (every form bgnang 0 and endang 2 pi; a
// sphere also topang 0 and botang pi, a torus topang pi and botang -pi;
// radii, heights, profile and frame kept) and *ppzFull receives a new
// surface (nfFreNbf) of that full form: the surface's profile, the
// parameter line at the start of its rotation direction, turned once
// round the axis from the frame's x direction in the sense the surface
// runs, normalised, with the input's rotation parameter, normal direction,
// type, and the flags of the profile direction. A sphere whose profile
// does not run from pole to pole gets the whole meridian of its form, a
// torus whose profile does not go round the whole tube the whole tube
// circle (from the inner equator), each running the way the surface's
// profile runs; the profile direction then ends in poles (sphere) or
// closes (torus).
//
// 0; -1 not a surface of rotation (nothing changed); 1 null output
// ("NULL pointer ( ppzNbfFull )") or surface; 3 tolerances; 11 type; 12
// form attachment; 21 form read; 22 the full form; 31 form replaced; 32
// the full surface. The input gets its full form only with result 0.
int gm_CalcFullRevolution(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzFull);

#endif
