// The degenerate SFace between two fillet SEdges that touch along their
// sides (overlapped fillets): one SLoop along a chain of fillet SEdges on
// one side, across a degenerate SEdge, back along the chain on the other
// side and across a second degenerate SEdge to its start.
#ifndef AX_CREATE_SFACE_ON_OVERLAPPED_FILLETS_H
#define AX_CREATE_SFACE_ON_OVERLAPPED_FILLETS_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// Results of ax_CreateSFaceOnOverlappedFilletSEdges.
enum : int {
    AX_OVERLAP_RC_BRIDGE0_OPEN = -1, // the end of the first bridge cannot be closed
    AX_OVERLAP_RC_BRIDGE1_OPEN = -2, // the end of the second bridge cannot be closed
    AX_OVERLAP_RC_REGION_FAILED = 10
};

// From the two seeds the chains grow outward at both ends through touching
// fillet SEdges and degenerate SEdges until each end closes; missing
// bridges are inserted and the SFace (degenerate SGeometry) with its SLoop
// is made and handed out (ppzSFace may be null). 0 also when the seeds do
// not make a region: then nothing is made and *ppzSFace is not written.
// Degenerate SEdges inserted before a later refusal stay. 99 a check or a
// called function failed.
int ax_CreateSFaceOnOverlappedFilletSEdges(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1,
                                           AX_ELEMENT** ppzSFace);

#endif
