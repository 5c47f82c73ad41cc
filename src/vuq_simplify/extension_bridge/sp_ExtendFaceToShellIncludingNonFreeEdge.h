// Extension of faces to the shell along any set of edges, free or not:
// the edges are split into chains and each chain's faces are extended and
// trimmed to the shell faces as a local modification.
#ifndef SP_EXTEND_FACE_TO_SHELL_INCLUDING_NON_FREE_EDGE_H
#define SP_EXTEND_FACE_TO_SHELL_INCLUDING_NON_FREE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// apzFace0: per edge the face extended along it; apzFace1 the shell faces
// to reach. The five options go to the extend-and-trim modification. The
// out arrays (each optional, ax_calloc, the caller's) hold the current
// faces 0 and shell faces after the run; *pfNoIntersection (optional) is
// set only for a single chain. 0 when at least one chain was extended; 99
// otherwise ("failed to extend all"), on an interrupt or a bad argument.
int sp_ExtendFaceToShellIncludingNonFreeEdge2(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace0,
                                              int nFace1, AX_ELEMENT* const* apzFace1, double dExtendDistance,
                                              int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                                              int fOpenEndAtFreeEdge, int fExtendAllDirection, int fMerge,
                                              int* pnFace0Out, AX_ELEMENT*** papzFace0Out, int* pnFace1Out,
                                              AX_ELEMENT*** papzFace1Out, int* pfNoIntersection);

#endif
