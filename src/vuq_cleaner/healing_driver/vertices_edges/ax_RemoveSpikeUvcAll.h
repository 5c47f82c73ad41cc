// Spike edges (mode 0) or spike UV curves of faces (mode 1) removed; other
// modes do nothing.
#ifndef AX_REMOVE_SPIKE_UVC_ALL_H
#define AX_REMOVE_SPIKE_UVC_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every edge (mode 0) or face (mode 1) of the body over a snapshot; a
// failing element is logged and passed over. The walk's code, 0 for other
// modes.
int ax_RemoveSpikeUvcInBody(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model.
int ax_RemoveSpikeUvcAll(int iMode);
// ax_RemoveSpikeUvcAll(0).
int ax_RemoveSpikeEdgeAll();

#endif
