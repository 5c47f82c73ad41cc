// Filling of the fillet work edges that removed fillet and corner faces
// left: their loops get new faces through the free-edge filling, loops
// that stay open become sheet holes, edges the filling made useless go,
// and the body is healed.
#ifndef SP_FILLFILLETWORKEDGESINBODY3_H
#define SP_FILLFILLETWORKEDGESINBODY3_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// bStrict: every loop must be filled (ignore vertices are marked for the
// run, the first loop that stays open ends it with -2, no healing).
// iFillMode nonzero hands -1 to the filling, else 0. bAllFreeEdges fills
// every free edge, not only work edges. bCheckDirection goes to the
// healing. 0; -2; positive on failure: 41 / 43 the largest sheet-hole id,
// 1 the touching-loop clean, 2 the tolerances, 4 / 5 the free edges, 3 the
// work edges, 31 the face-use counts, 12 the handler or a strict filling
// that failed, 42 the sheet-hole groups, 32 / 13 the edge clean-ups, 14
// the healing, 44 the sheet holes' restoration.
int sp_FillFilletWorkEdgesInBody3(_AX_BODY* pzBody, double dTol, int bStrict, int iFillMode, int bAllFreeEdges,
                                  int bCheckDirection);
// The same with bAllFreeEdges 0 and bCheckDirection 1.
int sp_FillFilletWorkEdgesInBody2(_AX_BODY* pzBody, double dTol, int bStrict, int iFillMode);
// The same with iFillMode 0.
int sp_FillFilletWorkEdgesInBody(_AX_BODY* pzBody, double dTol, int bStrict);

// The edges of the body's work-edge marks with exactly one face use
// (bExactlyOne) or at most one, whose curve is not degenerate, each once, in
// mark order then edge order. The arrays (ax_calloc, the caller's) only
// when asked for. 0; 1 "NULL pointer" without a count; 11 the marks; 21 a
// mark's edges; 22 the uses; 31 the curve; 32 its degeneracy; 33 an id; 99
// an exception.
int sp_CollectAllFreeWorkEdges(AX_ELEMENT* pzBody, unsigned char bExactlyOne, int* pnEdge, AX_ELEMENT*** papzEdge,
                               int32_t** paiId);

// Deletes the edges among the ids (those still there) that the isolated-edge
// rule of the mode removes. 0; 12 the decision; 13 the deletion (both stop
// at once).
int st_CleanWorkEdges(AX_ELEMENT* pzBody, int iMode, const std::vector<int32_t>& viId);

#endif
