// Sphere faces whose pole lies just beside a vertex of the face get their
// sphere turned so that the pole is on the vertex; the degenerate edges and
// spike UV curves the turn leaves are removed.
#ifndef AX_ADJUST_SPHERE_POLE_ALL_H
#define AX_ADJUST_SPHERE_POLE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_AdjustSpherePoleAll();
// Every face of the body over a snapshot (the spike removal may delete a
// face), progress 0 to 100, error mode 0. 0; 1 "NULL pointer"; else the
// walk's own code.
int ax_AdjustSpherePoleInBody(AX_ELEMENT* pzBody);
// The face of the record (*ppzFace; the spike removal may set it to null
// when it removes the face): the pole moved onto its vertex, and only when
// the surface was replaced, the face's degenerate edges and then its spike
// UV curves removed. 0 also for a null record or nothing to move; 1 the
// pole move; 2 the degenerate edges (the record carries their code); 3 the
// spikes; 99 an exception.
int ax_AdjustSpherePoleToVertexForFace(AX_ELEMENT** ppzFace);

#endif
