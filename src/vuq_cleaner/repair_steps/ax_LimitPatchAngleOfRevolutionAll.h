// Surfaces of rotation (cylinder, cone, sphere, torus, revolution) get a
// NURBS net recomputed from their analytic form while the NURBS library's
// revolution and circle segment counts are set from switch MAX_PATCH_REV,
// so that no patch spans more than 360 / n degrees around the axis;
// optionally in the library's non-rational order-6 style.
#ifndef AX_LIMIT_PATCH_ANGLE_OF_REVOLUTION_ALL_H
#define AX_LIMIT_PATCH_ANGLE_OF_REVOLUTION_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

// The control-point style in which circles and revolutions come out
// non-rational of order 6.
enum : int { AX_REV_CPT_STYLE_NON_RATIONAL = 5 };

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_LimitPatchAngleOfRevolutionInModel(int iCount, int iStyle);
// Sets the library's counts (and, for style 5, the styles), walks the
// body's trimmed surfaces and restores every setting on every way out. 0;
// 1 null body; 11/13 a count cannot be read; 12/14 the library refuses the
// count (the circle count takes 2 to 99); 15 the walk failed; 99 exception.
int ax_LimitPatchAngleOfRevolutionAll(AX_ELEMENT* pzBody, int iCount, int iStyle);
// The walk over the body's trimmed surfaces (error mode 0).
int st_LimitPatchAngleOfRevolutionInBody(AX_ELEMENT* pzBody);
// Recomputes the net of a trimmed surface of rotation under the settings in
// force; other surfaces are left alone (0). 0; -100 forbid-change; 11 to 13
// surface element, geometry or type unreadable; 14 forbid-change mark
// unreadable; 21 tolerances; 22 no analytic form follows the net (the type
// drops to general, the net stays); 23 the need check or the keep-net drop;
// 24 the recomputation; 25/26 type or rotation parameter of the new net; 27
// knot removal; 31 to 35 pole flags and degenerate points; 41 the
// replacement; 42 the faces' UV calculation after it; 99 exception. In
// export mode the short-segment check may keep the net and drop the type.
int st_LimitPatchAngleOfRevolution(AX_ELEMENT* pzTSur);
// *pbNeeded 0 only when the style in force is 5 and the surface already is
// non-rational of order 6 around its axis (both directions for spheres and
// tori). 0; 1 null output; 11 to 14, 21, 22 a read failed.
int st_CheckSurface(const double adTol[3], NF_SURFACE* pzSurface, int* pbNeeded);

// Whether export mode checks for short segments, and the length under which
// a segment counts as short: QRV_AVOID_CREATING_SMALL_SEG_IN_EXPORT 0 never,
// 1 always, else only for destinations 117 and 179 with model tolerance 0
// of at least 0.019; the length is model tolerance 0 (0.01 unreadable),
// replaced by a positive QRV_TOL_FOR_AVOID_CREATING_SMALL_SEG_IN_EXPORT.
bool st_ChooseSmallSegCheck(double* pdLength);
// In export mode (calling process 5) a surface keeps its net when the new
// one would give some UV curve of its faces a segment shorter than dLength
// on the new surface that it does not have on the old one. The faces' UV
// curves are computed first. 0; 1 null input; 11 the walk over the faces.
int st_CheckSmallSegCreationForTSur(const double adTol[3], double dLength, AX_ELEMENT* pzTSur, NF_SURFACE* pzOld,
                                    NF_SURFACE* pzNew, int* pbCreated);
// One UV curve. 0; 11 null input or the 2D geometry; 12 "No UV curve"; 21
// the count on the old surface; 31 the edge's curve; 32 the UV curve on the
// new surface; 33 its count.
int st_CheckSmallSegCreationForUvc(const double adTol[3], double dLength, AX_ELEMENT* pzUvc, NF_SURFACE* pzOld,
                                   NF_SURFACE* pzNew, int* pbCreated);

// The healing step: runs while MAX_PATCH_REV is non-zero; first, when
// APPROXIMATE_RATIONAL_GENERAL_SURFACE is set, the rational revolution
// profiles are avoided, then the patch angles are limited with the values
// of MAX_PATCH_REV and REVSRF_CPT_STYLE. The code is that of the limit.
int Exec_LimitPatchAngleOfRevolutionAll(const HealStepTarget& zTarget);

#endif
