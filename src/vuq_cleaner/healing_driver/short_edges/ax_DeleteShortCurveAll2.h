// Short edges removed from a body, from every loaded body, or connected
// with extension in every loaded body. The body driver runs up to ten
// passes of the removals that switch 0 MERGE_SHORT_CURVE enables (bit 2
// connect, then faces merged around what is left under switch 16 bit 2;
// bit 8 connect with extension; bit 1 delete), repairs every vertex the
// removals moved and stops when no edge is short under the deleting
// criterion.
#ifndef AX_DELETE_SHORT_CURVE_ALL2_H
#define AX_DELETE_SHORT_CURVE_ALL2_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 0; -1 short edges left after ten passes; 1 null body; 11 boundary
// flags; 12 short-curve tolerance; 13 connect run; 14 face merging (not its
// time-out); 15 extended run; 16 delete run; 21, 22 tolerances; 23 vertex
// repair; 31 faces at a vertex; 32 face id; 33 face division; 41 the
// existence test; 99 an exception.
int ax_DeleteShortCurveInBody(AX_ELEMENT* pzBody, int bClean, int bUseCurveEnds, int bUseUv3d,
                              int bHealByExtension);
// Every loaded body of the current model. 0; -1 some body kept short
// edges (all bodies processed); 11 the traversal; 99 an exception.
int ax_DeleteShortCurveAll2(int bClean, int bUseCurveEnds, int bUseUv3d, int bHealByExtension);
// ax_DeleteShortCurveAll2 with switch 196 USE_UV3D_IN_HEALING, no healing.
int ax_DeleteShortCurveAll(int bClean, int bUseCurveEnds);
// One connect-with-extension run over every loaded body; the traversal's
// result, 99 an exception.
int ax_ConnectShortCurveExtendedAll(int bClean, int bUseCurveEnds, int bUseUv3d);

// Traversal callback of ax_DeleteShortCurveAll2, the record as user data:
// 11 for a failed body; short edges left clear allRemoved and give 0.
int st_DeleteShortCurveInBody(AX_ELEMENT* pzBody, int64_t lOption);
// Element-modify callback: the vertex's id into the std::set<int32_t>.
int st_VertexModifyCallBack(AX_ELEMENT* pzVertex, void* pIdSet);
// A general NURBS face, open both ways, divided at self-intersecting
// loops. 0 (also when the face is not one); 1 tolerances; 11 surface; 12
// type; 13 close flags; 14 the division.
int st_DivideFaceWithSelfIntLoop(AX_ELEMENT* pzFace);

#endif
