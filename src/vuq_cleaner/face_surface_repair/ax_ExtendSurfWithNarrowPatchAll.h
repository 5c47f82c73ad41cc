// The face functions of the narrow-patch steps: each removes narrow knot
// spans from the surface of one face, by trimming, culling, extending and
// moving knot lines or control points. They work on copies and replace the
// face's base surface only when the repair is accepted and differs from
// what the face has. Each returns 0 whether or not the face changed,
// AX_RC_FORBID_CHANGE for a forbid-change face, and 99 after a record
// under its own name for a failure it cannot live with (also a null face).
#ifndef AX_EXTEND_SURF_WITH_NARROW_PATCH_ALL_H
#define AX_EXTEND_SURF_WITH_NARROW_PATCH_ALL_H

#include "hdr/ax_ElementRecord.h"

// The entries of the four face passes: the model entries hand the body
// entry every loaded body, the body entries hand the face function every
// face of the body (error mode 0); each gives the walk's code.
int ax_TrimNarrowPatchAll();
int ax_TrimNarrowPatchInBody(AX_ELEMENT* pzBody);
int ax_CullNarrowPatchAll();
int ax_CullNarrowPatchInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithNarrowPatchAll();
int ax_ExtendSurfWithNarrowPatchInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithPartiallyNarrowPatchAll();
int ax_ExtendSurfWithPartiallyNarrowPatchInBody(AX_ELEMENT* pzBody);
// The culling and extension model entries under the names the
// pre-processing calls them by.
int ax_CullNarrowPatchInModel();
int ax_ExtendSurfWithNarrowPatchInModel();

// Spans narrow along a boundary iso-line: extension, tapering control-point
// moves, accepted when it adds no narrow patches.
int st_ExtendSurfWithPartiallyNarrowPatchInFace(AX_ELEMENT* pzFace);
// Spans narrow along every knot line: extension at the ends, knot-line
// moves, the added patches trimmed back, accepted when the face's edges
// still lie on the surface within model tolerance 0.
int st_ExtendSurfWithNarrowPatchInFace(AX_ELEMENT* pzFace);
// Narrow spans wholly outside the outer loop's parameter box trimmed off.
int st_TrimNarrowPatchInFace(AX_ELEMENT* pzFace);
// Boundaries 1 .. 4 in turn; the first failing boundary ends it with 99.
int st_CullNarrowPatchInFace(AX_ELEMENT* pzFace);
// A narrow first (1 u, 3 v) or last (2 u, 4 v) span cut off and the rest
// extended back to the loop box, accepted when it does not fold and fits
// the face's edges within 0.005 (four tries).
int st_CullNarrowPatchInFaceFor1Boundary(AX_ELEMENT* pzFace, int iBoundary);

#endif
