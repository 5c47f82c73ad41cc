// The isolated edges and vertices of every body of the current model moved
// into bodies of their own (ax_SeparateWireFrame with the mode).
#ifndef AX_SEPARATE_WIRE_FRAME_ALL_H
#define AX_SEPARATE_WIRE_FRAME_ALL_H

// The bodies as they were at the start, in list order; a failing body is
// logged and the next one taken. 0; 11 the bodies cannot be read.
int ax_SeparateWireFrameAll(int iMode);

#endif
