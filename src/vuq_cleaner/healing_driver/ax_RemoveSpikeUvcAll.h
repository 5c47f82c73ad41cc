// Spike edges (mode 0) or spike UV curves of faces (mode 1) removed.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_SPIKE_UVC_ALL_H
#define AX_REMOVE_SPIKE_UVC_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveSpikeUvcInBody(AX_ELEMENT* pzBody, int iMode);
int ax_RemoveSpikeUvcAll(int iMode);

#endif
