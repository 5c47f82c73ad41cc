// Tests and treatments at a loop vertex for the UV gap closing: whether the
// boundary side jumps between the two UV curves that meet there, whether
// the gap is a pole, a degenerate jump, a seam-like boundary or a seam
// crossing, and what is done about it (seam flags cleared, a UV curve laid
// onto a seam line, a degenerate edge bridging the gap). Also the saving
// and restoring of a loop's boundary flags while its UV curves are
// computed again.
//
// prev is the UV curve before the vertex, uvc the one after it; mode is the
// closing mode, handed to the closedness, pole and boundary tests. All
// return 0 on success and a positive code per failure site.
#ifndef ST_LOOP_VERTEX_TESTS_H
#define ST_LOOP_VERTEX_TESTS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <vector>

namespace vuq_gap {

using Uv = std::array<double, 2>;

// The loop-start (iWhich 1) or loop-end (2) terminal of a UV curve: its 2D
// point and the point of its edge curve at the same end. -1 without 2D
// geometry.
int st_GetTerminalInfo(AX_ELEMENT* pUvc, int iWhich, Uv* pzUv, double adXyz[3]);

// *pbJump 1 when prev and uvc lie on opposite sides of one parameter, or
// the terminal of one lies more than half the range away from the side of
// the other. 13 when the terminals cannot be read.
int st_CheckBoundaryFlagJump(AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbJump);

// The stored flag against the one the edge curve gets now; an invalid flag
// is reset to -1 and the UV curve's 2D geometry removed.
int st_ValidateBoundaryFlag(const double adTol[3], int iMode, AX_ELEMENT* pUvc, int* pbValid);

// Both UV curves along one pole line with edge ends together (*pbOnPole),
// or, without a pole, a gap in UV whose 3D image is shorter than the
// distance tolerance (*pbDegenerateJump).
int st_IsRelatedToDegenWithGoodAccuracy(const double adTol[3], int iMode, AX_ELEMENT* pUvc, AX_ELEMENT* pPrev,
                                        int* pbOnPole, int* pbDegenerateJump);

// One curve on a side of a closed direction and the other's terminal
// within 1 % of the range of the opposite side.
int st_IsAdjacentToSeamlikeBoundary(const double adTol[3], int iMode, AX_ELEMENT* pUvc, AX_ELEMENT* pPrev,
                                    int* pbAdjacent);

// The flags that may mark a seam on the surface: 3, 4, 13, 14, 6 when
// closed in u, then 1, 2, 11, 12, 5 when closed in v.
int st_GetSeamBnd(int iMode, NF_SURFACE* pzSurface, std::vector<int>* pvFlag);
// Whether prev (may be null) or uvc carries one of them.
int st_IsRelatedToSeam(int iMode, AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbRelated);
// Side flags of the seam in uvc's loop become seam flags again (5 or 6)
// and those curves and their predecessors lose their 2D geometry.
int st_ClearSeamBndFlag(int iMode, AX_ELEMENT* pUvc);

// uvc starts on the other seam line than prev ends on while it ends on
// prev's; *piSide 1, 2 the u-min, u-max line, 3, 4 the v-min, v-max line.
int st_IsCrossingSeam(int iMode, AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbCrossing, int* piSide);
// The UV curve laid onto that line with the line's side flag. 1 "Illegal
// boundary flag" for another side.
int st_AdjustThisUvc(AX_ELEMENT* pUvc, int iSide);

// prev's loop-end vertex is uvc's loop-start vertex.
int st_IsUvcOfConsistentTopology(AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbConsistent);
// A degenerate edge before uvc whose UV curve runs straight from
// adUv[0] (prev's end) to adUv[1] (uvc's start), status 1.
int st_InsertDegenerateEdge(AX_ELEMENT* pUvc, const Uv adUv[2]);

// The boundary flags of the loop's UV curves in list order; 99 "Illegal
// Loop" for a loop without UV curves.
int st_GetSeamFlag(AX_ELEMENT* pLoop, std::vector<int>* pvFlag);
// Written back only when the loop still has as many UV curves.
int st_SetSeamFlag(AX_ELEMENT* pLoop, const std::vector<int>& vFlag);

} // namespace vuq_gap

#endif
