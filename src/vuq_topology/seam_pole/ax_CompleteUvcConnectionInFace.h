// Completing the topology of a face's loops after reading: the direction
// flag of every UV curve decided from the vertices it shares with its
// predecessor (or from the gaps between edge ends), and a vertex attached
// to every open edge end, shared with the neighbouring edge.
#ifndef AX_COMPLETE_UVC_CONNECTION_IN_FACE_H
#define AX_COMPLETE_UVC_CONNECTION_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// New vertices get ids above *piMaxVertexId (negative: above the current
// body's largest vertex id), which is raised. 0; 1 tolerances; 3 a loop
// failed (11 direction flags, 21 judgement, 22 vertices).
int ax_CompleteUvcConnectionInFace2(AX_ELEMENT* pzFace, int32_t* piMaxVertexId);
int ax_CompleteUvcConnectionInFace(AX_ELEMENT* pzFace);

// The direction flags of one loop's UV curves. Pairs that cannot be decided
// by shared vertices are decided by the gaps between edge-curve ends;
// failures of single pairs are logged and skipped. 0; 11 counting, 12
// first UV curve, 13 reading, 14 setting a flag, 31 the start UV curve.
int ax_CheckUvcDirectionSimple(AX_ELEMENT* pzLoop);

// Vertices at the open edge ends of a loop (ids above the body's largest).
// 0; 11 a UV curve failed.
int ax_AttachVerticesInLoop(AX_ELEMENT* pzLoop);

// Free edges (one UV curve each) that meet in a loop but whose curves miss
// each other at the joint: both ends are moved to where the curves meet,
// onto the other curve's end when one end lies off the surface, or to a
// common point of the gap; with bAllowSplit a gap across both curves splits
// the joint vertex instead when the split inserts a connecting edge. Loops
// of type 2 and joints with a seam or shared edge are left alone; ends
// already moved stay moved after a failure. 0; 11 removing the temporary
// degenerate edges; 12 a loop (1 null loop, 2 its type, 14 a joint).
int ax_RefineFreeEdgeInFace2(AX_ELEMENT* pzFace, int bAllowSplit);
// Without splitting.
int ax_RefineFreeEdgeInFace(AX_ELEMENT* pzFace);

#endif
