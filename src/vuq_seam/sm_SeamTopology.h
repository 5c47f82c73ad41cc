// Small topology walks of seam creation: the loops of a face and the
// uv-curves of a loop as vectors, and the vertex a uv-curve starts or ends
// at in its loop. Private to this directory.
#ifndef SM_SEAM_TOPOLOGY_H
#define SM_SEAM_TOPOLOGY_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// 0, or 1 when the listing failed.
int sm_FaceLoops(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv);
// The non-degenerate uv-curves of a loop in loop order; 0 or 1.
int sm_LoopUvcs(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pv);
// Every uv-curve of a loop in loop order; 0 or 1.
int sm_LoopAllUvcs(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pv);
// Edge, direction flag (1 or -1) and the vertices at which the uv-curve
// begins and ends in its loop; 0, or 1 when a read failed.
int sm_UvcWalk(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, int* piDir, AX_ELEMENT** ppzBegin, AX_ELEMENT** ppzEnd);

#endif
