// The order in which faces are healed: by the kind of their surface.
#ifndef HL_SORT_FACES_BY_SURFACE_KIND_H
#define HL_SORT_FACES_BY_SURFACE_KIND_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Ordering keys: -1 infinite plane, 0 plane, 1 cylinder, cone, sphere, torus
// or revolution; other surfaces by the boundary class of the face's first
// loop: 2 a uv-curve on no side, 3 all on sides with several loops, 4 all
// on sides in a single loop, 5 a uv-curve whose side is unknown or both
// sides of a direction. Tentative boundary flags of the outer loop are
// confirmed first (st_CheckBndFlagsOfUvcs).
enum : int16_t {
    HL_FACE_KEY_INFINITE_PLANE = -1,
    HL_FACE_KEY_PLANE = 0,
    HL_FACE_KEY_ANALYTIC = 1,
    HL_FACE_KEY_OFF_SIDE = 2,
    HL_FACE_KEY_SIDES = 3,
    HL_FACE_KEY_FULL_BOUNDARY = 4,
    HL_FACE_KEY_UNKNOWN_SIDE = 5,
};

// asKey out (nFace entries). Faces, keys and apzCompanion (may be null) are
// sorted together by key, faces of one key staying in input order.
// 0, or the callee's code x 10 + the step: 2 confirming the outer loop's
// flags, 3 the trimmed surface, 4 its surface, 5 the form, 1 the loop class.
int hl_SortFacesBySurfaceKind2(int nFace, AX_ELEMENT** apzFace, int16_t* asKey, AX_ELEMENT** apzCompanion);
int hl_SortFacesBySurfaceKind(int nFace, AX_ELEMENT** apzFace, int16_t* asKey);

#endif
