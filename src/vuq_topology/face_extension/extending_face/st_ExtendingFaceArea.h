// The area enclosed by an extending face's reference edges (extended to
// the trim vertices) and a trimming candidate, which decides between the
// two halves of a closed intersection sequence.
#ifndef ST_EXTENDING_FACE_AREA_H
#define ST_EXTENDING_FACE_AREA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

namespace vuq {

class KtpIntTryPos;

// Closes the extended reference sequence with the candidate (oriented to
// fit) into a loop of a temporary face on the face's trimmed surface and
// gives its signed area in the parameter plane (ax_cllpar). 0; 99 after a
// logged failure. The temporary face is deleted on every path.
int st_CalcExtendingArea(const KtpEdgeSequence& zRefEdgeSeq, KtpEdgeSequence zXEdgeSeq,
                         KtpIntTryPos* const apzTryPos[2], AX_ELEMENT* const apzTrimVtx[2], AX_ELEMENT* pzFace,
                         double* pdArea);
// The reference sequence led to the trim vertices: by the try positions'
// intersection edges (state 3) or along the face's loop (state 4), at most
// as many steps as the face has edges plus the sequence. Throws after
// logging.
KtpEdgeSequence st_AddSideEdgeToExtendingEdgeSeq(const KtpEdgeSequence& zRefEdgeSeq, KtpIntTryPos* const apzTryPos[2],
                                                 AX_ELEMENT* const apzTrimVtx[2], AX_ELEMENT* pzFace);
// The directed edge of the face's loop before (bBackward) or after the
// given one, in its sense of travel. Throws after logging.
KtpDirectedEdge st_GetNeighborDirectedEdgeInFace(const KtpDirectedEdge& zEdge, AX_ELEMENT* pzFace, bool bBackward);

} // namespace vuq

#endif
