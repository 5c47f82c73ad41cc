// Removal of small patches from the surface of a trimmed surface: short
// segments and removable knots go, a surface whose continuity got worse is
// re-approximated, and analytic surfaces with narrow patches get their NURBS
// net recomputed from the analytic form.
#ifndef AX_REMOVE_SMALL_PATCH_H
#define AX_REMOVE_SMALL_PATCH_H

#include "hdr/ax_ElementRecord.h"

// adTol: fine, parameter, distance tolerance. iKeepContinuity non-zero: the
// new surface must keep the continuity marked on the faces' edges (2 allows
// a second replacement attempt). *pbChanged (optional) 1 when the geometry
// was replaced. Failures of the cleaning itself are logged and give 0
// without a change; 0; a positive code when the geometry cannot be read or
// replaced.
int ax_RemoveSmallPatch2(const double adTol[3], AX_ELEMENT* pzTSur, int iKeepContinuity, int* pbChanged);
// The keep-continuity mode from switch 160 KEEP_G1_CONTINUITY.
int ax_RemoveSmallPatch(const double adTol[3], AX_ELEMENT* pzTSur);

#endif
