// UV gap healing edge by edge: an edge whose UV curves, seen in 3D through
// their UV-3D curves, lie farther apart than the gap tolerance is healed
// against its faces. The gap tolerance is model tolerance 11, or the fit
// tolerance where that is no larger than the underflow tolerance.
#ifndef AX_HEAL_UV_GAP_ALL_H
#define AX_HEAL_UV_GAP_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_HealUvGapAll();
// Every edge of the body (a snapshot, error mode 0): 0; 1 the walk failed.
int ax_HealUvGapInBody(AX_ELEMENT* pzBody);
// An edge that the UV-3D bad-edge test finds sound, or whose UV curves come
// within the tolerance once measured (the measure computes the UV curves of
// faces whose surfaces meet along the edge again), is left to that. 0; 1,
// 2 the tolerances; 10 the forbid-change mark cannot be read; 11 the
// bad-edge test or the measure; 32 the healing; -100 an edge marked
// forbid-change (left alone); 99 an exception.
int ax_HealUvGapInEdge(AX_ELEMENT* pzEdge);

#endif
