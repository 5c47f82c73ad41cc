// Whether the face lies between the end planes of the edge. Not built yet:
// it records AX_RC_NOT_AVAILABLE under its name and answers false.
#ifndef SP_IS_FACE_BETWEEN_TERMINAL_OF_EDGE_H
#define SP_IS_FACE_BETWEEN_TERMINAL_OF_EDGE_H

#include "hdr/ax_ElementRecord.h"

bool sp_IsFaceBetweenTerminalOfEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge);

#endif
