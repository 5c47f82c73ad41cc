// The region of a sharp SEdge: the chain of B-rep edges along which the
// SLoops that hold a seed edge run together (two SLoops on either side of
// it), or the run of free edges on one SLoop. The walk is topological: it
// reads no geometry.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name). After a failure the count and an array already handed
// out may have been written; the caller frees what it received.
#ifndef AX_DEFINE_SEDGE_H
#define AX_DEFINE_SEDGE_H

#include "vuq_sbrep/KsbInchostSLoopPtr.h"
#include "vuq_sbrep/ax_SbrepTypes.h"

// The chain through the seed edge, grown along the nRecord (0, 1 or 2)
// records past both ends of the seed for as long as every record continues
// on one common edge (on one record: on free edges only), in the running
// sense of the seed: each edge once, the seed with direction 1 and every
// other edge 1 when it runs the same way, -1 when against. apzSeedUvc[i] is
// the seed's uv-curve in record i. With pnEdge the count is written and,
// when asked for, the edges and directions in ax_calloc arrays freed with
// ax_free; without pnEdge nothing is handed out.
int ax_DefineSharpSEdgeRegion(AX_ELEMENT* pzSeedEdge, int nRecord, const vuq::KsbInchostSLoopPtr* azRecord,
                              AX_ELEMENT* const* apzSeedUvc, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir);

#endif
