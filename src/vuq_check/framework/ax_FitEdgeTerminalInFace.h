// Fitting the ends of the edge curves of one face to their vertices, loop
// by loop; the face extension calls it after resizing a face's plane.
#ifndef AX_FIT_EDGE_TERMINAL_IN_FACE_H
#define AX_FIT_EDGE_TERMINAL_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// Every loop of the face, over a snapshot of the loop list (the fitting may
// change the topology); a loop whose fitting fails is logged and the next
// is fitted. The walk's code: 0, or 99 interrupted or out of time.
int ax_FitEdgeTerminalInFace(AX_ELEMENT* pzFace);

#endif
