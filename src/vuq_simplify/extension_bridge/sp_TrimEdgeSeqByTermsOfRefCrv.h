// The stretches of a chain of free edges that lie between reference
// curves: each reference curve runs from a point on the chain to a point
// on the boundary of the target faces. Where the chain, followed in its
// own direction, heads into the target faces a stretch begins; where it
// heads out again it ends. The chain's edges are split at the stretch ends.
#ifndef SP_TRIM_EDGE_SEQ_BY_TERMS_OF_REF_CRV_H
#define SP_TRIM_EDGE_SEQ_BY_TERMS_OF_REF_CRV_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The outputs (all required) receive, in chain order, the number of
// stretches and for each its edge count, its edges (ax_calloc arrays) and
// its two reference curves turned to start on the chain (new curves,
// nwFreNbs); the three arrays have room for one entry per terminal used
// and are the caller's (ax_free). 0 when a stretch was found; -1 when none
// was (outputs untouched); 99 after a failure (recorded).
int sp_TrimEdgeSeqByTermsOfRefCrv(int nEdge, AX_ELEMENT* const* apzEdge, int nRefCurve, NW_CURVE* const* apzRefCurve,
                                  int nTargetFace, AX_ELEMENT* const* apzTargetFace, int* pnEdgeSeqMod,
                                  int** panEdgeMod, AX_ELEMENT**** paapzEdgeMod, NW_CURVE*** papzNbcRefStt,
                                  NW_CURVE*** papzNbcRefEnd);

#endif
