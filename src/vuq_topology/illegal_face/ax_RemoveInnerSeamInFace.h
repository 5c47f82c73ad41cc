// Bridges and inner seams of faces. A bridge is an edge that one loop uses
// twice, once each way. When the two uses lie at the same place in the
// face's UV space (not on the two opposite boundaries of a closed
// surface) the bridge is an inner seam: a slit that cuts into the face
// without separating anything, or a cut joining a hole to the outer
// boundary. Removing them rebuilds the face without the seam uses and
// divides it by the loops that are left.
#ifndef AX_REMOVE_INNER_SEAM_IN_FACE_H
#define AX_REMOVE_INNER_SEAM_IN_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

// Bridge collection modes: every edge with exactly two uv-curves in the
// loop, or only those whose every uv-curve is in the loop (used by this
// loop alone). Any other mode collects nothing.
enum : int { AX_BRIDGE_ANY = 0, AX_BRIDGE_LOOP_ONLY = 1 };

// Removes the inner seams of the first loop that has some, then divides the
// face by its loops and deletes the bridge edges no uv-curve uses any more.
// A face of create status 3, one that closes round its surface, one whose
// outer loop is nothing but bridges and one without inner seams are left
// alone (result 0, *pbRemoved 0). When the face is replaced by several
// pieces, or by one other face, the old face is deleted and *ppzFace
// cleared; otherwise *ppzFace is the face that stands (the seam removal
// rebuilds it). *pnFace and *pppzFace (optional; ax_calloc, the caller's
// to free) are the faces of the division. 0; 1 "NULL pointer"; 11 create
// status; 12 closed test; 13 spike removal; 14, 35 loops; 15, 16
// allocation; 17, 19, 36 bridge collection; 18 the outer loop's edges; 21
// tolerances; 22 trimmed surface; 23 degenerate curves; 24 uv-curve test;
// 25, 26 uv-curves; 27 surface; 28 position test; 31 id table; 32 an id; 34
// seam removal; 41 create status; 42 division; 44 deleting the old face;
// 51 an edge's uv-curves; 52 deleting an edge. What was changed before a
// failure stays changed.
int ax_RemoveBridgeInFace(AX_ELEMENT** ppzFace, int iMode, int* pbRemoved, int* pnFace, AX_ELEMENT*** pppzFace);
// ax_RemoveBridgeInFace with the bridges that only the loop uses.
int ax_RemoveInnerSeamInFace(AX_ELEMENT** ppzFace, int* pbRemoved, int* pnFace, AX_ELEMENT*** pppzFace);

// The inner seams of the loop: its bridges (by the collection mode)
// chained into connected sequences, each sequence appended to *pvzSeam
// when its two uses lie at the same place in the face's UV space. The face
// gets its uv-curves first when one lacks geometry. The tolerances are not
// read. 0; 1 the uv-curves cannot be computed (logged and cleared); 99 a
// null argument or any other failure (logged under the function's name).
int ax_CheckInnerSeamInLoop(const double adTol[3], AX_ELEMENT* pzLoop, int iMode,
                            std::vector<vuq::KtpEdgeSequence>* pvzSeam);

// ---- Steps, declared for their tests ----

// The seam edges of the loop kept by the mode, in seam order; *papzEdge
// (optional) an ax_calloc array, null when none. 0; 1 null count; 11 the
// seam edges; 12 an edge's uv-curves; 13 a uv-curve's loop; 14 allocation.
int st_CollectBridge(AX_ELEMENT* pzLoop, int iMode, int* pnEdge, AX_ELEMENT*** papzEdge);
// *pbSame 1 when every edge has a second uv-curve in the loop whose 2D
// ends both lie within a tenth of the surface's smaller parameter range of
// the first one's ends; 0 at the first edge that has not. With no edge the
// flag is left as it is. 0; 1 null argument; 2 parameter range; 3 an
// edge's uv-curves; 4 a uv-curve's loop; 5 the 2D ends (precise 2D
// geometry required).
int st_CheckSeamHasSameUvPosition(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, NF_SURFACE* pzSurface,
                                  int* pbSame);
// *pbAll 1 when every uv-curve of every loop of the face has a geometry
// status other than 0. 0; 1 null argument; 2 the loops; 3 a loop's
// uv-curves; 4 a status (the flag is 1 on failure).
int st_CheckUVCurve(AX_ELEMENT* pzFace, int* pbAll);

#endif
