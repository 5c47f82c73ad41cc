// Moving the seam of a closed surface of rotation (cylinder, cone, sphere,
// torus, revolution, tabulated cylinder) so that the faces on it are not
// cut by it; options: (mode, kind 0 to 3, believe loop order).
//
// Modes: 1 centres the seam in the face's free gap, 2 moves it only when a
// face leaves the surface's angle range, 3 as 1 with a 10-degree step for a
// narrow gap, others keep the begin angle where the face begins. Kinds: 0
// analytic surfaces only, 1 and 2 also general closed surfaces (their
// approximation by analytic ones is not built: they are left as they are,
// logged), 3 surfaces of revolution only.
//
// Each face on the trimmed surface is measured about the axis (the span of
// its edge curves); a face that leaves the surface's angle range, or whose
// mode puts the seam elsewhere, goes onto a copy of the surface turned
// about its axis so that the seam sits at the chosen begin angle (a new
// trimmed surface of its own; its uv curves follow the turn exactly). A
// surface without analytic form is left alone. A tabulated cylinder's seam
// moves along the face's seam edge or into the free part of its directrix;
// a torus' seam round its tube where a loop passes it (to where a face
// going all the way round the tube begins).
#ifndef AX_ADJUST_SEAM_OF_REV_SRF3_H
#define AX_ADJUST_SEAM_OF_REV_SRF3_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/seam_pole/ax_ReplaceRotatedBaseSurface.h"

// 0; 1 tolerances or null arguments; 11 the trimmed surface's geometry or
// its faces; 12 the type code or classification; 21 its id; else a face's
// code: 11, 12 its statuses, 21 its surface, 22 tabulated cylinder, 23 the
// seam decision or replacement. *ppzTSur is set to null when the trimmed
// surface no longer exists afterwards (its faces moved to turned copies):
// read the face's again.
int ax_AdjustSeamOfRevSrf3(AX_ELEMENT** ppzTSur, const int aiOptions[3]);

// The seam decision for one face on pzSurface: *pbChanged 1 and *ppzNew a
// turned surface (it replaces and frees what *ppzNew held; the caller owns
// it) when the seam must move; *pzMap (optional) then maps the old
// parameters to the new. A torus closed round its tube also gets that seam
// moved where a loop of the face passes it (to where the face begins round
// the tube, in modes 1 and 3 into the middle of the part it leaves free
// when it leaves one). A sphere face without a seam edge that holds a pole
// gets its seam from the pole through its boundary point nearest it, when
// its loops' direction is believed (a source system known for it and a
// calling driver set). 0; 1 null arguments or tolerances; 12
// classification; 21 type; 22 and 44 the face's span; 24 the pole
// containment; 31 the turned surface; 43, 45, 46 the tube's new seam.
int ax_AdjustSeamToFace3(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, const int aiOptions[3], int* pbChanged,
                         NF_SURFACE** ppzNew, AX_UV_MAP* pzMap = nullptr);

// The options {iMode, kind 0, switch 113 BELIEVE_LOOP_ORDER} on the trimmed
// surface *ppzTSur, which is set to null when it no longer exists
// afterwards; the plain form with mode 0.
int ax_AdjustSeamOfRevSrf2(AX_ELEMENT** ppzTSur, int iMode);
int ax_AdjustSeamOfRevSrf(AX_ELEMENT** ppzTSur);

// ax_AdjustSeamToFace3 with {iMode, 0, switch 113}; the plain form mode 0.
int ax_AdjustSeamToFace2(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, int iMode, int* pbChanged, NF_SURFACE** ppzNew);
int ax_AdjustSeamToFace(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, int* pbChanged, NF_SURFACE** ppzNew);

// The axis frame of a closed surface of rotation as the seam adjustment
// classifies it, with the profile check: *pbMustCheck 1 when the surface
// is closed in its rotation direction (a surface of revolution only when
// its profile lies in one plane through the axis); the axis origin and the
// x and y directions turned to the begin angle of its range; *pbLemon 1
// for a torus whose tube crosses the axis. The outputs are written only on
// 0; -1 no analytic form can be attached; 1 null arguments; 2 tolerances;
// 11 type; 12 attachment; 13 rotation parameter; 14, 15 open/closed
// states; 21 the form's frame; 51 the torus data.
int ax_GetAxisOfClosedRevSrf(NF_SURFACE* pzSurface, int* pbMustCheck, double adOrigin[3], double adBeginX[3],
                             double adBeginY[3], int* pbLemon);

// A copy of the tabulated cylinder (rotation parameter 0 or 1: its ruling
// direction) with at least three patches along the ruling: a single patch
// there gets knots at a third and two thirds of its range, the copy typed
// 7 with its form attached again. The copy (freed by the caller) has the
// surface's parameters and shape. 0; 1 null arguments; 11 rotation
// parameter; 12 order and control points; 16 "Internal error" another
// rotation parameter; 21, 22 range and knot insertion; 31 copy or type;
// 32 the form.
int st_SetMultiplePatch(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzCopy);

#endif
