// The edges that a set of faces, a loop, a shell or a volume uses, each once
// in the order in which it is first met (through the uv-curves of the loops
// in ring order), optionally with the number of its uses; the free edges
// among them (one use); the curves and the non-degenerate edges of a face.
// Arrays handed out come from ax_calloc; the caller frees them with ax_free.
#ifndef AX_COLLECT_ALL_EDGE_IN_FACES_H
#define AX_COLLECT_ALL_EDGE_IN_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every output may be null. 0; 99 when a read fails (named on the stack).
int ax_CollectAllEdgeInFacesWithCounter(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge,
                                        int** ppnUse);
int ax_CollectAllEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge);
int ax_CollectAllEdgeInFace(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** ppzEdge);

// The count is required, the array optional and handed out only when at
// least one edge was found. A uv-curve without edge adds nothing. 0; 99 for
// a missing count ("piNumEdge"; for the shell also a null shell, "pzShell
// && piNumEdge") or a failed walk.
int ax_CollectAllEdgeInLoop(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** ppzEdge);
int ax_CollectAllEdgeInShell(AX_ELEMENT* pzShell, int* pnEdge, AX_ELEMENT*** ppzEdge);
int ax_CollectAllEdgeInVolume(AX_ELEMENT* pzVolume, int* pnEdge, AX_ELEMENT*** ppzEdge);

// The edges used once by the faces, in order; with bSkipDegen those whose
// curve is degenerate are dropped first. 0; -1 with bNonManifold when an
// edge is used more than twice (the outputs are still given); 11 the
// collection; 21 an edge's curve; 22 its degenerate flag.
int ax_CollectAllFreeEdgeInFaces2(int nFace, AX_ELEMENT* const* apzFace, int bSkipDegen, int bNonManifold,
                                  int* pnEdge, AX_ELEMENT*** ppzEdge);
// ax_CollectAllFreeEdgeInFaces2 with bSkipDegen 0 and bNonManifold 1.
int ax_CollectAllFreeEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge);

// *pbExists 1 when an edge of the face's first outer loop has a single
// uv-curve (degenerate edges skipped with bSkipDegen). 0; 1 "NULL pointer";
// 11 no outer loop could be read; 12 the walk.
int ax_IsExistFreeEdgeInFace(AX_ELEMENT* pzFace, int bSkipDegen, int* pbExists);

// The curve records (not copies) of the edges of the face's non-degenerate
// uv-curves, loop by loop; a seam used twice is listed twice. The count is
// required. 0; 1 "NULL pointer"; 11 the walk.
int ax_CollectAllNbcInFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** ppzCurve);

// The edges of the face's first outer loop whose curve is not degenerate;
// count 0 and a null array for a face without outer loop. 0; 11 the outer
// loop; 12 the collection; 13 the allocation or an edge's curve; 14 its
// degenerate flag.
int ax_CollectNonDegenEdgeInOuterLoop(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** ppzEdge);

#endif
