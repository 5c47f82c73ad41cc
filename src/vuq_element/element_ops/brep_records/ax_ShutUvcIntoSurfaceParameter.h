// Moving the end points of a uv-curve that lie outside its surface's
// parameter range onto the range's boundary.
#ifndef AX_SHUT_UVC_INTO_SURFACE_PARAMETER_H
#define AX_SHUT_UVC_INTO_SURFACE_PARAMETER_H

#include "hdr/ax_ElementRecord.h"

// The first and last control points are set onto the nearer bound in each
// direction whose end point lies outside (weights kept); a periodic
// direction is left alone when bKeepPeriodic is non-zero, else it counts as
// closed. The 3D curve stays. 0 (also without uv geometry, trimmed surface
// or surface); else the failing callee's code, the uv geometry unchanged.
int ax_ShutUvcIntoSurfaceParameter(int bKeepPeriodic, AX_ELEMENT* pzUvc);

#endif
