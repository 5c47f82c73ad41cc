// A face over the whole parameter rectangle of a trimmed surface: one loop
// of four sides (v = v0, u = u1, v = v1, u = u0, counter-clockwise in
// parameter space) made of the surface's boundary iso-curves, with vertices
// at the corners and straight UV lines. A pole side becomes a degenerate
// edge on one vertex; a closed direction shares one edge between its two
// sides (a cylinder's seam is used twice), so a cylinder gets two vertices
// and a torus one.
//
// The surface's open/closed flags are decided anew first; during a check
// run they are written back afterwards. Switch 11 DIVIDE_CLOSED_FACE is 1
// while a face of a closed surface is built and has its old value after
// every call. A face already made stays when a later step fails.
#ifndef AX_CREATE_FULL_BOUNDARY_FACE_H
#define AX_CREATE_FULL_BOUNDARY_FACE_H

#include "hdr/ax_ElementRecord.h"

// adTol: the calculation tolerances. An infinite plane never gets a face,
// a plane only with bAllowPlane: 0 and nothing made. bHideSurface: the
// surface is no longer displayed itself; bCopyAttributes: the trimmed
// surface's attribute relations go to the face. *ppzFace is written only
// when the face is made (callers initialise it). 0; 1 an invalid surface
// (both mid iso-curves shorter than the point tolerance, "invalid
// surface") or a null argument; else the failing step's code.
int ax_CreateFullBoundaryFace3(const double adTol[3], AX_ELEMENT* pzTSur, int bAllowPlane, int bCopyAttributes,
                               int bHideSurface, AX_ELEMENT** ppzFace);
// Planes allowed, the surface hidden.
int ax_CreateFullBoundaryFace2(const double adTol[3], AX_ELEMENT* pzTSur, int bCopyAttributes, AX_ELEMENT** ppzFace);
// The same, attributes copied.
int ax_CreateFullBoundaryFace(const double adTol[3], AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace);

#endif
