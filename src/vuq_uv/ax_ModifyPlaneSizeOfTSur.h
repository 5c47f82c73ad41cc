// Fitting the rectangle of a planar trimmed surface (a bilinear NURBS
// plane) to the edges of its faces, and carrying the faces' UV curves over
// to the new parametrisation.
#ifndef AX_MODIFY_PLANE_SIZE_OF_TSUR_H
#define AX_MODIFY_PLANE_SIZE_OF_TSUR_H

#include "hdr/ax_ElementRecord.h"

// With iPlanesOnly set, a surface whose type is neither plane (1) nor
// unbounded plane (8) is left alone; so is a surface that is not a
// bilinear patch, a trimmed surface without faces, and one whose faces have
// no edges. When the edges leave the rectangle (or iForce is set) the
// plane becomes their box widened by 10 % of its extent (at least 0.05) on
// each side, or with iMinimal the union of the old rectangle and the box;
// otherwise only an unbounded plane becomes a plane. Faces whose UV curves
// lay on the old rectangle's sides get fresh UV curves, the others' UV
// curves are mapped linearly, all with boundary flags -1. 0; 1 null
// argument ("NULL pointer"); otherwise the failing callee's code.
int ax_ModifyPlaneSizeOfTSur(const double adTol[3], AX_ELEMENT* pzTSur, int iPlanesOnly, int iForce, int iMinimal);
// Without the minimal flag.
int ax_ModifyPlaneSizeOfTSur(const double adTol[3], AX_ELEMENT* pzTSur, int iPlanesOnly, int iForce);
// Without the type check, force or minimal flag.
int ax_ModifyPlaneSize(const double adTol[3], AX_ELEMENT* pzTSur);

#endif
