// Faces on spiral pipes (swept along a helix) divided across the pipe into
// pieces of less than a full turn. Flags (switch 148 CHECK_SPIRAL): bit 1
// faces whose base surface is closed; bit 2 faces whose outer loop
// intersects itself.
#ifndef AX_DIVIDE_SPIRAL_SURFACE_ALL_H
#define AX_DIVIDE_SPIRAL_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// A face whose circle across the pipe spans no more than 0.9 pi is left.
// Closed along the pipe: divided at its quarters, else at its middle.
// 0 or the failing step's code (pushed).
int st_DivideSpiralSurface(AX_ELEMENT* pzFace, const int* piFlags);
// Every face of the body (failing faces logged); the walk's code.
int ax_DivideSpiralSurfaceInBody(AX_ELEMENT* pzBody, int iFlags);
int ax_DivideSpiralSurfaceAll(int iFlags);

#endif
