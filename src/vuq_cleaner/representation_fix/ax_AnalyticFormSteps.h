// Healing steps on analytic forms that are wrong, degenerate or unwanted:
// the form is dropped (type 0, the net kept) or dropped and the surface
// approximated again. Model forms walk every loaded body, body forms one
// body's elements in error mode 0: 0, 99 on interruption.
#ifndef AX_ANALYTIC_FORM_STEPS_H
#define AX_ANALYTIC_FORM_STEPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Bilinear plain nets raised to order 3 in u.
int ax_AvoidLinearNurbsAll();
int ax_AvoidLinearNurbsInBody(AX_ELEMENT* pzBody);
int st_CheckOneTSur(AX_ELEMENT* pzTSur);

// Kind mask: bit 0 planes, 1 cylinders, 2 cones, 3 spheres, above tori.
// 0; 1 the mask; 2 the walk.
int ax_ValidateAnalyticSurfaceAll(int iMask);
int ax_ValidateAnalyticSurfaceInBody(AX_ELEMENT* pzBody, int iMask);
int st_ValidateAnaliticSrf(AX_ELEMENT* pzTSur, int64_t lMask);

// Cones whose half angle is within the flat-cone tolerance of 90 degrees.
int ax_AvoidFlatConeAll();
int ax_AvoidFlatConeInBody(AX_ELEMENT* pzBody);
int st_AvoidFlatCone(AX_ELEMENT* pzTSur);

int ax_RemoveHelixTypeAll();
int ax_RemoveHelixTypeInBody(AX_ELEMENT* pzBody);
// 99 when a call fails (logged under its name).
int st_RemoveHelixTypeInFace(AX_ELEMENT* pzFace);

// Revolutions rebuilt from a non-rational profile where one can be made.
int ax_AvoidRationalRevProfileAll();
int ax_AvoidRationalRevProfileInBody(AX_ELEMENT* pzBody);
int st_AvoidRationalRevProfile(AX_ELEMENT* pzTSur);

// Circles and ellipses centred outside the range QRV_SIZE_RANGE (default
// 1000000; a value that is not one positive finite number keeps it, one
// above 1e15 is clamped to it) lose their type; surfaces get their analytic
// data recomputed.
double ax_GetAnalyticSizeRange();
int ax_AvoidAnalyticDataOutOfRange();
int ax_AvoidAnalyticDataOutOfRangeInBody(AX_ELEMENT* pzBody);
// lRange: a pointer to the range.
int st_AvoidAnalyticCurveOutOfRange(AX_ELEMENT* pzEdge, int64_t lRange);
int st_AvoidAnalyticSurfaceOutOfRange(AX_ELEMENT* pzTSur, int64_t lRange);

// Planes and tori next to an acute edge junction with a gap to the surface.
int ax_AvoidAnalyticSurfaceAll();
int ax_AvoidAnalyticSurfaceInBody(AX_ELEMENT* pzBody);
int st_AvoidAnalyticSurface(AX_ELEMENT* pzTSur);

#endif
