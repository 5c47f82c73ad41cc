// How far apart the 3D images of an edge's UV curves lie, the largest such
// gap of a face or a volume, and the gap of the two surfaces along an edge.
#ifndef AX_CHECK_EDGE_UVC_GAP_H
#define AX_CHECK_EDGE_UVC_GAP_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Pairs (j < k) of the edge's UV curves are measured after the faces whose
// UV curves are not precise have theirs computed. *pbExceeds (required) 1
// when a pair's gap exceeds dGapTol; *pdMaxGap the largest such gap (0 for
// none), apzPair its UV curves (null for none), both optional. iStopMode
// nonzero stops at the first pair above dGapTol. With bRecalc, a pair above
// dGapTol whose surfaces lie within it along the edge has its faces' UV
// curves computed again and the edge is measured once more. A degenerate
// edge or one with fewer than two UV curves gives 0 and writes only
// *pbExceeds. 0; 1 null output; 11, 15 the UV curves; 12 preparation; 13,
// 14 the degenerate test; 21 a measure; 31, 32 recalculation.
int ax_CheckEdgeUvcGap2(const double adTol[3], double dGapTol, int iStopMode, AX_ELEMENT* pzEdge, int bRecalc,
                        int* pbExceeds, double* pdMaxGap, AX_ELEMENT* apzPair[2]);
// Stop mode 0.
int ax_CheckEdgeUvcGap(const double adTol[3], double dGapTol, AX_ELEMENT* pzEdge, int bRecalc, int* pbExceeds,
                       double* pdMaxGap, AX_ELEMENT* apzPair[2]);

// iMode 1: the largest UV-curve gap above dGapTol (0 when none exceeds it,
// -1 for an edge that is not measured: degenerate, fewer than two UV
// curves). Other modes: the largest surface gap of the edge's UV curves. 0; 1 null output; 10 the UV-curve gap; 11 a
// surface gap.
int ax_CheckGapOfEdge(AX_ELEMENT* pzEdge, int iMode, double dGapTol, double* pdGap);

// *pdMaxGap (in/out) raised to the largest gap of the edges of the face's
// loops; never lowered. 0; 1 null output; 11 a walk; 12 an edge's gap.
int ax_CheckMaxGapBetweenFaceAndEdge(AX_ELEMENT* pzFace, int iMode, double* pdMaxGap);

// The largest UV-curve gap of the volume's edges (-1 without edges) and the
// id of its edge (optional). 0; 1 null output or tolerances; 2 the edges;
// 3 a measure.
int ax_GetMaxUvcGapInVol(AX_ELEMENT* pzVolume, double* pdMaxGap, uint32_t* piEdgeId);

// The largest distance between the two surfaces of one edge along its 3D
// curve (bExtend: measured again on extended surfaces when above dGapTol).
// pdParam and adRecord (u, v on each surface at the gap) are passed on from
// the measure, which starts from each UV curve's point at the edge's start
// vertex. 0; 1 null tolerance, gap or parameter; 4 "invalid UvCurves"
// (another edge); 11 a surface; 12 a start point; 13 the edge curve; 21 the
// measure.
int gm_CheckUvCurveGapForTwoUvc2(const double adTol[3], AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dGapTol,
                                 int bExtend, double* pdGap, double* pdParam, double adRecord[4]);
// bExtend 0.
int gm_CheckUvCurveGapForTwoUvc(const double adTol[3], AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dGapTol,
                                double* pdGap, double* pdParam, double adRecord[4]);

#endif
