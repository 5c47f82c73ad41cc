// Breaking a bridge face into pieces whose two sides begin and end at
// corresponding vertices, so that each piece can be closed on its own.
// Every inner vertex of one side is projected onto the other side and the
// edge hit there is split at the foot; the pairs of vertices so made are
// cleaned (wrap-around at the ends, pairs that cross) and the sides are
// cut at them in order.
#ifndef SP_BREAK_BRIDGE_FACE_H
#define SP_BREAK_BRIDGE_FACE_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KtpEdgeSequence;
}

// Breaks *ppzBridgeFace (dBreakTol: the break tolerance, model tolerance 5
// for the callers). With bCheckTangency, vertices where two edges of a
// side meet tangent within dAngleDeg are not projected and a piece may
// keep several edges per side (joined where they continue each other);
// without, every piece side has at most one edge. A piece one of whose
// sides is empty becomes no bridge: its edges are marked as fillet work
// edges (kind 1). The original bridge face is removed and *ppzBridgeFace
// cleared; the pieces go to *pnPiece and a new array in *papzPiece (the
// caller's, ax_free), each when given. 0, or 99 after a logged failure:
// then the original stays, pieces made so far stay in the body, and
// nothing is handed out.
int sp_BreakBridgeFace(const double adTol[3], double dBreakTol, int bCheckTangency, double dAngleDeg,
                       AX_ELEMENT** ppzBridgeFace, int* pnPiece, AX_ELEMENT*** papzPiece);
int sp_BreakBridgeFace2(const double adTol[3], double dBreakTol, int bCheckTangency, double dAngleDeg,
                        AX_ELEMENT** ppzBridgeFace, int* pnPiece, AX_ELEMENT*** papzPiece);

// The length of the first min(n, edge count) edges of the sequence.
// Throws after logging.
double st_GetEdgeSeqLength(const double adTol[3], const vuq::KtpEdgeSequence& zSequence, int n);

#endif
