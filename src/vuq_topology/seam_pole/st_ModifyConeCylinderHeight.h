// Fitting the height range of a cylinder or cone to what the curves of its
// faces need (strict: exactly their range, a cone's kept through its apex
// at height 0; otherwise only widened where the faces leave it).
//
// Where the range has to change, the surface gets the exact NURBS form of
// the new cylinder or cone (its UV curves are dropped and made again by
// their next user). A tabulated cylinder always takes the heights its faces
// need along the sweep (plus the sweeping curve's own), widened by their
// span on both sides. Other surfaces and trimmed surfaces without faces are
// left alone (0).
#ifndef ST_MODIFYCONECYLINDERHEIGHT_H
#define ST_MODIFYCONECYLINDERHEIGHT_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null arguments; 2 the surface or its type; 3 the analytic form; 4
// the faces' curves (no control point found included); 5 the surface
// element or its flags; 6 the new form; 7 its NURBS surface; 8 the
// replacement.
int st_ModifyConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur, int iOption);
// Not strict.
int st_AdjustConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur);

// The smallest and largest height (projection on the axis from the origin)
// of the control points of the edge curves of the trimmed surface's faces.
// 0; -1 nothing measured; 1 the lists or curves cannot be read.
int st_GetMinMaxHeight(const double adTol[3], AX_ELEMENT* pzTSur, const double adOrigin[3], const double adAxis[3],
                       double* pdMin, double* pdMax);

#endif
