// Loop topology: the vertex-edge uses and vertices of a body's loops built
// again from its UV curves. Level 1 builds; 2 first deletes the start and
// end vertex-edge uses of every edge; 3 also first resets the direction
// flag of every UV curve to 0; other levels do nothing.
#ifndef AX_CRELTP_H
#define AX_CRELTP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 0; 1 ax_mxvxid2; 11 the face walk; 12 ax_GetTol; 13 the edge walk.
int ax_BuildLoopTopologyInBody(AX_ELEMENT* pzBody, int iLevel);
// One face, new vertices numbered above *plMaxVertexId. 0; 1 the face's
// id; 11 the connection of its UV curves.
int st_BuildLoopTopologyInFace(AX_ELEMENT* pzFace, int32_t* piMaxVertexId);
int ax_creltpInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_FixLoopTopologyAll(int iLevel);
int ax_creltp();
// The same under the model's tolerances for merging from dMergeTolerance
// (ax_SetMergeTolerance); the tolerances are put back on every path. The
// walk's result; 99 when the tolerances cannot be set or an error reached
// it (pushed).
int ax_FixLoopTopologyAll2(int iLevel, double dMergeTolerance);
int ax_creltp2(double dMergeTolerance);

#endif
