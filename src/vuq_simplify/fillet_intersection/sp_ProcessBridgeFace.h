// Rebuilding of the sharp edge that a bridge face stands for, from the
// intersection of the faces beside it (st_RebuildSharpEdgeByRecognizedFeature
// with intersection mode 0): the bridge face's isolated edges are removed
// and closed surfaces of the touched faces trimmed.
#ifndef SP_PROCESS_BRIDGE_FACE_H
#define SP_PROCESS_BRIDGE_FACE_H

#include "hdr/ax_ElementRecord.h"

// bNewFace keeps the faces beside the bridge and closes their cut-off
// parts as new faces. 0 rebuilt; 11 the intersection geometry could not be
// calculated; other codes of the rebuilding for other failures.
int sp_ProcessBridgeFace(const double adTol[3], double dTol, double dAngle, AX_ELEMENT* pzBridgeFace, int bNewFace);

#endif
