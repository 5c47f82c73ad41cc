// Check and trim of a face's base surface: whether the surface under a
// face must be cut down to the face (by the trim mode, or for the analytic
// types by the type flags), and the trim itself, after the face's very
// short edges are gone. The face is passed by the address of the caller's
// handle: the short-edge removal may consume it, and the handle is then
// cleared.
#ifndef AX_CHECKANDTRIMBASESURFOFFACE_H
#define AX_CHECKANDTRIMBASESURFOFFACE_H

#include "hdr/ax_ElementRecord.h"

// Trim modes.
enum : int {
    AX_TRIM_BASE_NEVER = 0,
    AX_TRIM_BASE_IF_CLOSED = 1,
    AX_TRIM_BASE_ALWAYS = 2,
    AX_TRIM_BASE_IF_CLOSED_NO_MARGIN = 3,
};

// Type flags: bit 0 lets the surface type decide for the analytic types,
// through one bit each.
enum : int {
    AX_TRIM_BASE_BY_TYPE = 1 << 0,
    AX_TRIM_BASE_SPHERE = 1 << 1,
    AX_TRIM_BASE_CYLINDER = 1 << 2,
    AX_TRIM_BASE_CONE = 1 << 3,
    AX_TRIM_BASE_TORUS = 1 << 4,
    AX_TRIM_BASE_REVOLUTION = 1 << 5,
};

struct AX_TRIM_BASE_SURF_OPTION {
    double tolerance;  // handed to the trim; -1 the model's default
    int trimMode;      // AX_TRIM_BASE_*; any other value always trims
    int typeFlags;
};

// With tolerance ax_GetModelTolCoincOrg, trim mode switch 12 TRIM_SURFACE
// modulo 10 and type flags switch 280 CONTROL_REVSRF_TRIM.
int ax_CheckAndTrimBaseSurfOfFace(AX_ELEMENT** ppzFace);
// 0; 2 no face address; 11 the decision failed; 23 the trim failed.
int ax_CheckAndTrimBaseSurf(AX_ELEMENT** ppzFace, const AX_TRIM_BASE_SURF_OPTION* pzOption);

// *piTrim 1 when the face must be trimmed, *piMargin 0 when without
// margin. 0; 1 null outputs or the closedness test; 11, 12, 13 the trimmed
// surface, its geometry, its type.
int st_CheckFaceShouldBeTrimmed(AX_ELEMENT* pzFace, int iTrimMode, int iTypeFlags, int* piTrim, int* piMargin);

// *piClosed 1 when the face's base surface is closed or periodic in u or
// v. 0; 1 no face; 2 no output; 5 tolerances; 11 trimmed surface; 12
// surface geometry; 21 closedness test.
int ax_CheckFaceBaseSurfIsClosed(AX_ELEMENT* pzFace, int* piClosed);

// Removes the face's very short edges and trims its base surface (margin
// flag 0: the trim status is reset first and the surface trimmed without
// margin; 1 with margin). 0, also when the face disappeared (*ppzFace
// null then); 1 no face address; 2 "invalid margin flag"; 5 face id or
// body (the face's body is current meanwhile); 11
// short-edge removal; 15 trim status; 16 trimming; 21 tolerances. The
// boundary flags are decided again afterwards; failures there are only
// logged.
int st_TrimOneFace(AX_ELEMENT** ppzFace, double dTolerance, int iMargin);
// Tolerance -1, margin flag 1.
int ax_TrimOneFace(AX_ELEMENT** ppzFace);
// As ax_TrimOneFace when iFlag is non-zero; otherwise nothing (0).
int ax_TrimOneFace2(AX_ELEMENT** ppzFace, int iFlag);

#endif
