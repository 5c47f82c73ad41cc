// Loops that enclose nothing: a loop whose edges collapse (one short edge, or
// one edge there and back) and an untyped loop left without uv-curves are
// deleted from their face, which stays.
#ifndef AX_REMOVE_DEGENERATED_LOOP_ALL_H
#define AX_REMOVE_DEGENERATED_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

// Type 1 loops by ax_CheckDegeneratedLoop, type -1 loops without uv-curves;
// other types stay. 0; 11 the face's loops; 12 a loop's type; 13 the
// degeneracy test; 14 deleting a degenerate loop; 15 a loop's uv-curves; 16
// deleting an empty loop.
int ax_RemoveDegeneratedLoopInFace(AX_ELEMENT* pzFace);
// Every face of a snapshot (progress 0 to 100); a failing face is logged and
// the walk goes on. 1 null body, else the walk's code.
int ax_RemoveDegeneratedLoopInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_RemoveDegeneratedLoopAll();

#endif
