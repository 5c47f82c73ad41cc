// Connectors of fillet intersection curves: body attributes (type 30011)
// that hold a meeting point ("$Coordinates"), the vertex standing there
// ("$Vertex") and the connector relations of the curve ends that meet
// there ("$Relation"). Connectors and relations are attribute objects;
// bodies and vertices legacy handles. Every function returns 0 on success
// and 99 when an exception arrives (logged under its name).
#ifndef SP_HANDLE_FILLET_INT_CRV_CONNECTOR_H
#define SP_HANDLE_FILLET_INT_CRV_CONNECTOR_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmAttribute;
}

// A connector at the point under the body, with the vertex when given; a
// vertex that has a connector already gives that one, unchanged. The
// connector is handed out only when it is complete.
int sp_CreateFilletIntCrvConnector(AX_ELEMENT* pzBody, const double adCod[3], AX_ELEMENT* pzVertex,
                                   mox::KxmAttribute** ppzCon);
// Links the vertex to a connector without one; a vertex with a connector
// of its own has that connector merged into this one.
// 1 the connector unreadable; 11 the vertex's connector look-up; 12 merge.
int sp_AttachVertex2FilletIntCrvConnector(mox::KxmAttribute* pzCon, AX_ELEMENT* pzVertex);
// Deletes a connector without relations and nulls *ppzCon; -1 (nothing
// changed) while relations remain.
int sp_DeleteFilletIntCrvConnector(mox::KxmAttribute** ppzCon);
// All connectors of the body in the owner's order; the array (optional)
// is the caller's to ax_free.
int sp_GetAllFilletIntCrvConnectorInBody(AX_ELEMENT* pzBody, int* piNumIntCrvCon, mox::KxmAttribute*** papzCon);
// The vertex's connector, null when it has none. 11 the vertex has no
// format-3 element; 12 the related-attribute look-up failed.
int sp_GetFilletIntCrvConnectorFromVertex(AX_ELEMENT* pzVertex, mox::KxmAttribute** ppzConnector);
// Each output optional: the point, the vertex (null unless exactly one),
// the number of relations and their array (ax_free; read only with the
// number). 11 "$Coordinates" absent; 12 the vertex's handle unavailable;
// 13 allocation.
int sp_GetFilletIntCrvConnectorInfo(mox::KxmAttribute* pzCon, double adCod[3], AX_ELEMENT** ppzVertex, int* pnRel,
                                    mox::KxmAttribute*** papzRel);
// The curve of each relation, in relation order (a curve with both ends
// here twice); the array (optional) is the caller's to ax_free.
// 11 the connector unreadable; 12 allocation; 13 a relation unreadable.
int sp_GetFilletIntCrvsFromConnector(mox::KxmAttribute* pzCon, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv);
// Moves the vertex and every relation of *ppzConDelete to pzCon, deletes
// it and nulls the pointer; pzCon keeps its point. Two different vertices
// are merged into one, which pzCon then holds.
// 11 the absorbed connector unreadable; 12 the kept one; 13 vertex merge.
int sp_MergeFilletIntCrvConnectors(mox::KxmAttribute* pzCon, mox::KxmAttribute** ppzConDelete);
// Replaces the point.
int sp_UpdateFilletIntCrvConnectorCod(mox::KxmAttribute* pzCon, const double adCod[3]);

#endif
