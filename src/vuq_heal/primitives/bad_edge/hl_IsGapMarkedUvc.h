// Gap-marked uv-curves: those whose edge's 3D curve leaves the surface of
// the uv-curve's face, by the stored "$Gap" mark (measured first where
// there is none) or, with switch 196, by the edge's UV-3D test.
#ifndef HL_IS_GAP_MARKED_UVC_H
#define HL_IS_GAP_MARKED_UVC_H

#include "hdr/ax_ElementRecord.h"

// *pbMarked is set to 1 for a gap-marked uv-curve and never cleared.
// -1 gap-marked (a stop-at-first iteration stops here); 0 not; 1 null flag
// ("NULL pointer") or no tolerances; 21 the edge; 22 the bad-edge test; 11
// measuring the mark; 12 reading it.
int hl_IsGapMarkedUvc(AX_ELEMENT* pzUvc, int* pbMarked);

// -1 when some uv-curve of the face is gap-marked (*pbMarked 1); 0 none; a
// positive code when a test failed.
int hl_IsGapMarkedFace(AX_ELEMENT* pzFace, int* pbMarked);

// The gap-marked uv-curves of the face in loop order. *pnCount required;
// *ppzUvc (may be null) an array from ax_calloc (free with ax_free), null
// when there are none. A uv-curve whose test fails is logged and skipped.
// 0; 1 "NULL output"; 11 the loops could not be walked.
int hl_CollectGapMarkedUvcInFace(AX_ELEMENT* pzFace, int* pnCount, AX_ELEMENT*** ppzUvc);

#endif
