// Stitching free edges that coincide within tolerance into shared edges:
// short edges removed, close vertices merged, edges broken at the vertices
// that lie on them, coincident edges merged into one and, where that changed
// the topology, the geometry around the resulting edges adjusted.
//
// The plain family stitches once at the model's tolerances and works on the
// caller's array in place: an entry whose edge went as short or was merged
// away comes back null; null entries are skipped. The tolerance family repeats the stitching with a growing model
// coincidence tolerance and leaves the caller's array as it was.
//
// Outputs: *pnResult (optional) the number of edges that the stitching ends
// with and *pppzResult (optional, only together with pnResult) those edges,
// from ax_calloc (free with ax_free; null when there are none). Both read
// 0 and null from the start of the call, and stay so when every edge went
// as short or the call fails.
//
// Merge option: 1 merges each group of coincident edges into its prior one
// (circle before line before the rest), 0 decides pair by pair. Clean-up
// mode: 0 none (short edges deleted without refitting their neighbours); 1
// around the edges whose number of faces changed or that are new; 2 around
// all resulting edges. Sense mode: the mode of ax_CheckTFaceSenseInShell2
// for the shells of the bodies whose shells were merged.
//
// The model's merge-shell flag (ax_GetFlagToMergeShellInStitchEdges): 0
// merges only edges whose faces lie in one shell; 1 also merges edges of
// different shells and joins the shells (the one with fewer face uses into
// the other), then places the faces of the touched bodies that lost their
// shell and makes the senses of those bodies' shells consistent; any other
// value merges across shells and keeps the shells.
//
// Results: 0; 1 "NULL pointer" (a negative count or a null array with a
// positive count) or the calculation tolerances; otherwise the code of the
// failing step: 11 to 13 the set-up, 15 the first short-edge pass, 20 to 23
// and 31 the vertex merge, 32, 33 the edge breaking, 34 to 36 the second
// short-edge pass, 37 the bodies, 41 to 43 the edge merge and the shells,
// 51 to 53 the result, 61 to 63 the clean-up, 71 the result table; 99 an
// exception. What was changed before a failure stays.
#ifndef AX_STITCH_EDGES_H
#define AX_STITCH_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Merge option 0, clean-up mode 2.
int ax_StitchEdges(int nEdge, AX_ELEMENT** apzEdge, int* pnResult, AX_ELEMENT*** pppzResult);
// Clean-up mode 2, sense mode 0.
int ax_StitchEdges2(int nEdge, AX_ELEMENT** apzEdge, int iMergeOption, int* pnResult, AX_ELEMENT*** pppzResult);
int ax_StitchEdges3(int nEdge, AX_ELEMENT** apzEdge, int iMergeOption, int iCleanUpMode, int iSenseMode,
                    int* pnResult, AX_ELEMENT*** pppzResult);

// Stitching passes from model tolerance 0 upwards by a factor of 1.5 per
// pass until fewer than two edges remain or a pass at dTolerance has run (a
// dTolerance at or below model tolerance 0 gives one pass at dTolerance).
// Model tolerance 0 is the pass's tolerance and tolerances 5 and 6 follow
// it; all model tolerances read as before when the call returns. The clean-up
// flag selects clean-up mode 1 (non-zero) or 0. The outputs are those of the
// last pass (a count of 0 and no table when its edges all went as short),
// each written when asked for. 0; 1 "NULL pointer", or "Invalid tolerance"
// for a dTolerance that is not a positive finite number; 11 model tolerance
// 0; 21 to 23 setting model tolerances 0, 5 and 6; 31 a pass; 99.
int ax_StitchEdgesWithTol4(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge, int iMergeOption,
                           int iMergeShell, int bCleanUp, int* pnResult, AX_ELEMENT*** pppzResult);
// The model's merge-shell flag, clean-up.
int ax_StitchEdgesWithTol3(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge, int iMergeOption,
                           int* pnResult, AX_ELEMENT*** pppzResult);
// Merge option 0.
int ax_StitchEdgesWithTol2(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge, int* pnResult,
                           AX_ELEMENT*** pppzResult);
// Without results.
int ax_StitchEdgesWithTol(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge);

#endif
