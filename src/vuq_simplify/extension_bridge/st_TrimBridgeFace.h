// Cutting a bridge face back to the stretch where its two sides face each
// other: the ends of each side are projected onto the other side, the
// edges hit are split there, and each side keeps the part between the two
// closest projections that run the same way on both sides.
//
// A region is four vertex numbers of the sides (number i the start vertex
// of directed edge i, the edge count the end vertex): from and to on side
// 0, from and to on side 1.
#ifndef ST_TRIM_BRIDGE_FACE_H
#define ST_TRIM_BRIDGE_FACE_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KtpEdgeSequence;
}

// The overlap of the two sides, which are changed in place (edges split, a
// closed side rotated to start opposite the open one's start). 0 with the
// region; -1 when the sides do not overlap; 99 after a logged failure.
// Edges split before a failure stay split.
int sp_CalcOverlapRegionOfEdgeSequences(const double adTol[3], double dTol, vuq::KtpEdgeSequence azSide[2],
                                        int aiRegion[4]);
// Replaces the bridge face by one whose sides are trimmed to their overlap
// and points *ppzBridgeFace at it: 0; -1 when the sides do not overlap
// (the bridge stays, its edges perhaps split); 99 after a logged failure.
int st_TrimBridgeFace(const double adTol[3], double dTol, AX_ELEMENT** ppzBridgeFace);

#endif
