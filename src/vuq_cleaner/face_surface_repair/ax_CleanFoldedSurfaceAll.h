// Surfaces folded inside a narrow knot span broken at the span's two knot
// lines, so that the folded strip becomes a piece of its own. A narrow span
// is folded when, along one side of the surface, the normal turns over
// (by more than 150 degrees) on two of the three steps between the iso
// lines at the knots before, at and after the span.
#ifndef AX_CLEAN_FOLDED_SURFACE_ALL_H
#define AX_CLEAN_FOLDED_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_CleanFoldedSurfaceAll();
// The trimmed surfaces of the body, error mode 0: a failing one is logged
// and the walk goes on. 0; 1 no body or it cannot be made current; the
// walk's code.
int ax_CleanFoldedSurfaceInBody(AX_ELEMENT* pzBody);

#endif
