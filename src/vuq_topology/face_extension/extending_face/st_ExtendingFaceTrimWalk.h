// Trimming edges of an extended face between its two trim vertices: a walk
// over the intersection edges, the piece of one sequence, and the
// alignment of edge geometry along a chain.
//
// Functions with an int result return 0, or 99 after a failure that they
// logged under their own name.
#ifndef ST_EXTENDING_FACE_TRIM_WALK_H
#define ST_EXTENDING_FACE_TRIM_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "nurbs/zb/zb_types.h"

#include <set>
#include <vector>

namespace vuq {

// Directed edges by edge id, then direction (-1 before 1).
struct st_CompareDirectedEdge {
    bool operator()(const KtpDirectedEdge& a, const KtpDirectedEdge& b) const
    {
        const int32_t ia = KelCompareIdElementPtr::IdOf(a.GetEdge());
        const int32_t ib = KelCompareIdElementPtr::IdOf(b.GetEdge());
        if (ia != ib)
            return ia < ib;
        return a.IsReversed() && !b.IsReversed();
    }
};
using st_DirectedEdgeSet = std::set<KtpDirectedEdge, st_CompareDirectedEdge>;

// Walks from trim vertex 0 (arriving over apzConnectingEdge[0]) to trim
// vertex 1 over the edges of the sequences, each edge at most once per
// direction, turning at branches to the side the trimming direction gives
// (past edges leaving within 2 degrees of the arrival when bAcuteCheck).
// Edges walked once form *pzTrimEdgeSeq; edges walked out and back are
// appended to *pvpzSeamEdge once each, in id order. A failed walk leaves
// both outputs as they were.
int st_ExtractRelatedTrimEdges(const std::vector<KtpEdgeSequence>& vzXEdgeSeq, NF_SURFACE* pzSurface, int iTrimDir,
                               AX_ELEMENT* const apzConnectingEdge[2], AX_ELEMENT* const apzTrimVtx[2],
                               bool bAcuteCheck, KtpEdgeSequence* pzTrimEdgeSeq,
                               std::vector<AX_ELEMENT*>* pvpzSeamEdge);
// The directed edge of the candidate set that continues the walk from the
// vertex after arriving over the incoming edge.
int st_GetNextTrimmingEdge(const double adTol[3], double dTol0, AX_ELEMENT* pzVertex, AX_ELEMENT* pzIncomingEdge,
                           const st_DirectedEdgeSet& sCandidate, NF_SURFACE* pzSurface, int iTrimDir,
                           bool bAcuteCheck, KtpDirectedEdge* pzNext);
// The two uses' edges leave their common vertex within 2 degrees of each
// other; false for one edge and after a failure.
bool st_IsAcuteConnection(const double adTol[3], AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2);
// Appends the piece of the sequence between the two vertices, run from
// vertex 0 to vertex 1; nothing when they are one.
int st_ExtractRelatedTrimEdgesFromOneSequence(const KtpEdgeSequence& zSeq, AX_ELEMENT* const apzTrimVtx[2],
                                              KtpEdgeSequence* pzOut);
// Reverses in the model every edge that the sequence runs against iDir and
// rebuilds the sequence with all directions iDir. Throws after logging.
void st_AlignEdgeGeometry(int iDir, KtpEdgeSequence* pzSeq);

} // namespace vuq

#endif
