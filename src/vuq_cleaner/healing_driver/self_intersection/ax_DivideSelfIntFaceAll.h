// Division and cleaning of the self-intersecting faces of a body, or of a
// set of its faces, repeated on the faces the division itself makes until
// the body stops changing. Before the division, open edges that start and
// end at one vertex and are too short to be closed are removed; at level 3
// self-intersecting edge curves are repaired first; after each pass the
// vertices and edges that the pass changed are refined or healed.
#ifndef AX_DIVIDE_SELF_INT_FACE_ALL_H
#define AX_DIVIDE_SELF_INT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Division levels (switch 95 DIVIDE_SELFINT_FACE): 1 one level-1 check of
// every target face; 2 that, then repeated level-2 passes; 3 the curve
// repair, the level-1 check, repeated passes at level 2, then at level 3.
// Any other level only removes the invalid open edges.
enum : int { AX_DIVIDE_SELFINT_PASSES = 10, AX_DIVIDE_SELFINT_FIRST_PASSES = 3 };

// nFace < 0: every face of the body; otherwise the faces of the ids in
// aiFaceId (ids without a face are passed over). With bRefreshShellState
// the open/closed states of the body's shells are computed again when an
// edge was modified. The model tolerances, switch 95 and the vertex
// convergence flag are back as they were on every way out.
// 0; 1 null body or null id array; 99 when a model tolerance, the
// collection of target edges, the open-edge removal over the body, the
// level-1 pass, the curve repair or an interrupt failed. Failures of the
// repeated passes, of single removals and repairs and of the shell refresh
// are logged and do not change the result.
int ax_DivideSelfIntFaceInBodyWithFilter2(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace,
                                          const int32_t* aiFaceId, int bRefreshShellState);
int ax_DivideSelfIntFaceInBodyWithFilter(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace,
                                         const int32_t* aiFaceId);
// Every face of the body at the level of switch 95.
int ax_DivideSelfIntFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each made current in turn; a
// failing body is logged and the next one follows.
int ax_DivideSelfIntFaceAll();

#endif
