// Single-loop faces whose edge curves zigzag (a self-intersecting curve
// whose control polygon turns sharply more than five times) over a surface
// whose boundary zigzags as badly, merged into the neighbouring face on
// whose surface all their edges lie.
#ifndef AX_REMOVE_TOO_BAD_SELF_INT_SURFACE_ALL_H
#define AX_REMOVE_TOO_BAD_SELF_INT_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every loaded body of the current model, error mode 0.
int ax_RemoveTooBadSelfIntSurfaceAll();
// The faces of the body, looked up again by id before each call, error
// mode 0, progress 0 to 100. 0; 1 no body or it cannot be made current;
// the walk's code.
int ax_RemoveTooBadSelfIntSurfaceInBody(AX_ELEMENT* pzBody);
// One face: 0 (also when left alone); -100 the face is marked
// forbid-change; else the failing site's code.
int st_RemoveTooBadSelfIntSurfaceForFace(AX_ELEMENT* pzFace);

// *pbTooBad 1 when the curve intersects itself (within the fit tolerance),
// has at least three control points and its control polygon turns by more
// than 135 degrees more than five times (a turn also counts between the leg
// before the previous one and the current one when none was counted at the
// previous point). 0; 1 null output; 11, 21, 22 to 24 the failing callee.
int st_IsTooBadCurve(const double adTol[3], NW_CURVE* pzCurve, int* pbTooBad);

#endif
