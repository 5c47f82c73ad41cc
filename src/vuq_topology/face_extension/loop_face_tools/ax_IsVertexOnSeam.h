// Seam tests on surfaces closed in u or v (closed or periodic by
// gm_CheckNbfOpnCls): whether a vertex lies on a seam, from which side an
// edge reaches it (1 the low end of the parameter range, 2 the high end),
// and whether a chain of two edges passes from one side to the other
// there. adTol are the current model's calculation tolerances; their
// third value is the coincidence tolerance of the seam-point test.
#ifndef AX_IS_VERTEX_ON_SEAM_H
#define AX_IS_VERTEX_ON_SEAM_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

enum : int32_t {
    AX_SEAM_SIDE_NONE = 0,
    AX_SEAM_SIDE_LOW = 1,
    AX_SEAM_SIDE_HIGH = 2,
    AX_SEAM_SIDE_ALONG = 3, // the edge runs along the seam; side not judged
};

// False also when the test fails (logged).
bool ax_IsVertexOnSeam(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* pzVertex);

// The side of the seam at the edge's start (iTerminal 1) or end (any other
// value), iDirection 1 along the edge, -1 against it. An edge along a seam
// gets AX_SEAM_SIDE_ALONG unless bJudgeSide asks for its side by the way
// it is walked. 0; 99 (a null pfOnSeam "pfOnSeam != 0").
int ax_JudgeEdgeTerminalOnSeam(const double adTol[3], NF_SURFACE* pzSurface, int iTerminal, AX_ELEMENT* pzEdge,
                               int iDirection, bool bJudgeSide, int32_t* pfOnSeam);

// Whether zArrive ends where zLeave starts, on a seam of the surface, and
// the two reach it from different sides. False on every failure (logged).
bool ax_IsVertexConnectingOppositeSideOfSeam(NF_SURFACE* pzSurface, vuq::KtpDirectedEdge zArrive,
                                             vuq::KtpDirectedEdge zLeave, bool bJudgeSide);

#endif
