// Knot removal from a uv-curve within a tolerance meant on the surface:
// the curve is scaled by the lengths of the surface's first derivatives,
// so that lengths in the scaled plane approximate lengths on the surface,
// and its knots are re-spaced so that joints tangent in shape become
// tangent in the first derivative, which makes them removable.
#ifndef AX_REMOVE_KNOTS_FROM_UVC_H
#define AX_REMOVE_KNOTS_FROM_UVC_H

#include "nurbs/zb/zb_types.h"

// pzSurface null: adDu and adDv (3D vectors) give the derivative lengths.
// *pnRemoved and *ppzResult (the caller's curve) written only when a new
// curve is made; either may be null. 0, also when nothing could be
// removed; 3 tolerances, a null curve or its end points; 4, 5 the surface at the start, end;
// 11 neither a surface nor both vectors; 13 a derivative length below the
// small tolerance; 15, 16 copy, scale; 17 re-spacing; 21 knot removal; 31
// scaling back; 99 exception. The given curve is never changed.
int ax_RemoveKnotsFromUvc(const NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface, double dTol, const double* adDu,
                          const double* adDv, int* pnRemoved, NW_CURVE** ppzResult);

// The knots of a clamped curve re-spaced in place so that at every joint
// of Bezier segments (multiplicity order - 1) the first derivatives on both
// sides have the same length, inner knots of lower multiplicity keeping
// their span ratios; standardised to [0, 1]. *pbModified 0 and the curve
// untouched when an end is not clamped, an inner knot has full
// multiplicity, a joint leg is shorter than tol2 or turns by more than
// dAngle (radians). 0; 1 null argument; 11 counts; 21, 32 memory; 23 the
// knots; 31 distinct knots; 41 to 43 control points; 61 storing; 62
// standardising; 99 exception.
int st_ModifyNbcKnot(const double adTol[3], double dAngle, NW_CURVE* pzCurve, int* pbModified);

#endif
