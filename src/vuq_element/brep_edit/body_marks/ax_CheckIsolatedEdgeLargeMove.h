// Isolated edges (edges without faces) must not move further than the
// model's special tolerance for quitting the move of isolated edges when
// approximation, knot removal or degree reduction give them a new curve.
// The check measures the move against the old curve and writes one
// information line (level 1) naming the running top-level function and the
// edge's persistent id:
//   0 "LogForBDF,QuitMovingIsolatedEdge,<function>,<id>,x,y,z"
//   1 "LogForBDF,MovedIsolatedEdge,<function>,<id>,distance,x,y,z"
//   2 "LogForBDF,FailedToAvoidShortSegIsolatedEdge,<function>,<id>,x,y,z"
// with (x, y, z) the new curve's point at the middle of its range.
#ifndef AX_CHECK_ISOLATED_EDGE_LARGE_MOVE_H
#define AX_CHECK_ISOLATED_EDGE_LARGE_MOVE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <string>

enum : int {
    AX_ISOEDGE_LOG_QUIT = 0,
    AX_ISOEDGE_LOG_MOVED = 1,
    AX_ISOEDGE_LOG_SHORT_SEGMENT = 2,
};

// *pbMoved 1 when the isolated, non-degenerate edge moved at least the
// allowed distance from pzOldCurve (or no old curve is given, or the
// distance could not be measured), and the line was written. An edge with
// a face is never logged. 0; 1 null output ("null pointer"); 2 faces of the
// edge (also a null, wrong-kind or deleted edge); 3 edge geometry; 4
// tolerances; 6 parameter range; 7 curve point; 8 top function name; 9
// persistent id; 11 "invalid log type" (above 2); 99 exception.
int ax_CheckIsolatedEdgeLargeMove(AX_ELEMENT* pzEdge, NW_CURVE* pzOldCurve, int iLogType, int* pbMoved);
// For an isolated edge 0.9 times the allowed move (which must be above 0:
// "*pdStrictFitTol > 0.0", 99); -1 for an edge with faces. 0; 99 for null
// arguments ("pzEdge != 0", "pdStrictFitTol != 0").
int ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(AX_ELEMENT* pzEdge, double* pdStrictFitTol);
// The value of the element's first user attribute "QRV_PERSISTENT_ID",
// else its identification (empty without one). 0; 99 for null arguments
// ("pzElm != 0", "pstrPersistentId != 0") or a failed identification.
int ax_GetPersistentIdForBDFLog(AX_ELEMENT* pzElm, std::string* pstrPersistentId);

#endif
