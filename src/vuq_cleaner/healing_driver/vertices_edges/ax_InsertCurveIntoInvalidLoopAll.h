// Closing the gaps that loops show at their vertices: two loop edges that
// should meet at a vertex but whose curve ends stand apart. Every vertex of
// a body is repaired (an edge inserted, the vertex split or the edges
// healed), vertices that a repair touched are repaired again until the
// topology settles, and the new edges that continue each other
// tangentially are joined.
#ifndef AX_INSERT_CURVE_INTO_INVALID_LOOP_ALL_H
#define AX_INSERT_CURVE_INTO_INVALID_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The gap tolerance is the larger of model tolerances 0 and 5, raised by
// 5 % when tolerance 5 is below 1.05 times tolerance 0; the model's
// tolerance for inserting curves replaces it when larger, the gap tolerance
// then serving as the second tolerance (else none, -1). Under switch 61
// INSERT_CV_BAD_LOOP = 2 a repair without insertion runs first; then the
// repair with insertion, then the tangent joining of the new edges. The body
// becomes the current body. 0; 1 null body; 11, 12 model tolerances 0 and
// 5; 13 the largest edge id; 21, 22 the first and second repair; 23 the
// joining.
int ax_InsertCurveIntoInvalidLoopInBody(AX_ELEMENT* pzBody);
// The body form on every loaded body of the current model, a failing body
// logged. The walk's code.
int ax_InsertCurveIntoInvalidLoopAll();

// The repair of every vertex of the body with the gap tolerance dTol and
// the second tolerance dSecond (-1: none); bInsert is handed to the repair
// of each vertex. Vertices marked forbid-change are left alone in the first
// pass. When a repair changed the topology, the vertices it names are
// repaired again (a bounded pass, check 109's records of the body counted
// and removed first); with bInsert, the vertices where no gap was handled
// get a last repair without insertion. The body becomes the current body.
// 0 (also when the bound ends the revisit pass); 1 the largest edge id
// (null body included); 11 the first pass; 21 check 109; 22, 23 counting and
// removing its records; 24 a vertex of the revisit pass failed or is marked
// forbid-change; 99 exception.
int ax_RepairEdgeGapAroundVertexInBody(AX_ELEMENT* pzBody, double dTol, double dSecond, int bInsert);

// Of an edge with an id above lMaxOldEdgeId (edges older are left alone):
// joining at its start vertex, else at its end vertex, with the one edge
// that continues it tangentially. The angle tolerance is model tolerance 3,
// tripled under switch 6 FIT_VERTEX but at most 10 degrees; the kind of
// joining is switch 23 CONNECT_TAN_CRV when set, else 1 under switch 20
// DIVIDE_CLOSED_CURVE = 2 or 3, else 2. A walker's visitor (the id is the
// user data). 0; 11 the edge's id; 21 its vertices; 22 model tolerance 3;
// 23 the joining.
int st_ConnectTanCrv(AX_ELEMENT* pzEdge, int64_t lMaxOldEdgeId);

// The two rules above, alone. The gap tolerance and the second tolerance
// of a model: 0; 11, 12 model tolerance 0 or 5.
int st_GetInsertCurveGapTolerances(_AX_MODEL* pzModel, double* pdTol, double* pdSecond);
// The angle tolerance and kind of the joining: 0; 1 model tolerance 3.
int st_GetConnectTanCrvOptions(double* pdAngle, int* piMode);

// hl_RepairOneEdge (no closeness test) on every edge of the current body's
// model ring (ax_cntedg); failing edges are logged. 0; 1 the edges cannot
// be collected ("ax_cntedg Error").
int ax_RepairAllEdges(const double adTol[3]);

#endif
