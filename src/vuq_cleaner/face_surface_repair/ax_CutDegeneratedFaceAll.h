// Faces cut at the degenerate points of their surfaces to avoid narrow
// patches: each face whose surface collapses to a pole it reaches is cut
// along an iso line near the pole and the piece holding the pole deleted.
#ifndef AX_CUT_DEGENERATED_FACE_ALL_H
#define AX_CUT_DEGENERATED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// The faces of the body, each failing face logged and passed over; faces
// that meet other degenerate faces at one point are cut closer to it.
// Forbid-change faces are left alone. 0; 99 (logged) when the body cannot
// be walked.
int ax_CutDegeneratedFaceInBody(AX_ELEMENT* pzBody);
// The uv curves of every loaded body made again, every loaded body cut,
// then every trimmed surface that keeps a pole extended past it. 0; 99
// (logged) when a stage fails as a whole.
int ax_CutDegeneratedFaceAll();

#endif
