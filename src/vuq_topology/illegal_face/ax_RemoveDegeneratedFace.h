// Removal of faces that have collapsed within a tolerance x: degenerated
// faces (no real edge left, or one closed edge that shrinks to a point)
// and slivers (two long sides within x of each other). A face goes on its
// own, or goes and its two opposite sides are stitched together; then the
// edges wholly inside it are removed with their vertices merged, the
// geometry around the stitched edges is adjusted and the faces around the
// removed edges are tested again.
//
// The removal and the geometry adjustment call each other back. Nesting is
// bounded per thread: beyond 32 nested removals a face is not tested on
// the spot but queued, and the outermost removal tests the queued faces
// after its own work.
#ifndef AX_REMOVEDEGENERATEDFACE_H
#define AX_REMOVEDEGENERATEDFACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// x the larger of model tolerances 6 and 0; no repetition on modified
// faces. 0; 1 null removed flag; 11, 21 a model tolerance unreadable; 31
// the removal failed.
int ax_RemoveDegeneratedFace(AX_ELEMENT* pzFace, int* pbRemoved);
// With the tolerance x; when iDepth > 0 and the face was removed, repeats
// with iDepth - 1 on every face the removal modified. A face of create
// status 3 is left alone. 0; 1 null input; 51 create status; 61 the
// removal; 81 the modified faces; 91 a repetition failed.
int ax_RemoveDegeneratedFace2(double x, AX_ELEMENT* pzFace, int iDepth, int* pbRemoved);
int ax_RemoveSliverFace(double x, AX_ELEMENT* pzFace, int* pbRemoved);
// The removal proper. Optional outputs (an array only with its count): the
// edges the geometry adjustment reports as changed, and the ids of the
// faces that used a removed closed edge; ax_calloc, freed by the caller.
// 0; 1 null removed flag; 10 calculation tolerances; 20 the removal failed.
int ax_RemoveSliverFace2(double x, AX_ELEMENT* pzFace, int* pbRemoved, int* pnEdge, AX_ELEMENT*** pppzEdge,
                         int* pnFaceId, int32_t** ppiFaceId);

#endif
