// Turning a traced and trimmed curve of one feature face into what is
// stored: the base curve of an intersection-curve attribute, the attribute
// with its connectors, or an edge with vertices.
#ifndef ST_CREATE_INT_CRV_ATTR_H
#define ST_CREATE_INT_CRV_ATTR_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

namespace mox {
class KxmAttribute;
}

// The traced curve lengthened backwards along the two side surfaces (an
// open curve), or a copy of it (a closed or periodic one), and the
// parameters of the trimmed curve's ends on it. The caller frees the curve
// (nwFreNbs). 0; 1 null argument; 99 a failed step (logged by name).
int st_CalculateBaseIntCrv(const double adTol[3], const SP_INTERSECTION_GEOMETRY* pzGeom, NW_CURVE** ppzBaseCrv,
                           double* pdStartParam, double* pdEndParam);

// A simple intersection curve of the fillet face on [t0, t1] of the base
// curve (copied in), tied to the start connector and to a new end
// connector, or to the start connector again when the stretch is shorter
// than model tolerance 0 (*pbDegenerate then 1). A failure leaves neither
// the curve nor a new connector behind. 0; 1 null argument; 11 ax_gtptvc;
// 12 ax_GetTolByIndex; 13 gm_IsShortCurve; 14 ax_GetElementBody; 15
// sp_CreateFilletIntCrvConnector; 22 sp_CreateFilletIntCrv; 23, 24
// sp_CreateFilletIntCrvConnectorRel.
int st_CreateIntCrvAttr(const double adTol[3], AX_ELEMENT* pzFilletFace, const NW_CURVE* pzBaseCrv,
                        double dStartParam, double dEndParam, int* pbDegenerate, mox::KxmAttribute* pzStartCon,
                        mox::KxmAttribute** ppzEndCon, mox::KxmAttribute** ppzIntCrv);

// An edge of the current body on a copy of the curve from the start
// vertex to a new vertex at its end, or back to the start vertex when the
// curve is shorter than model tolerance 0 (*pbDegenerate then 1). A
// failure leaves no new vertex, curve or edge. 0; 1 null argument; 11
// gm_GetNbcTerminals; 12 ax_mxvxid2; 13 ax_addvtx; 14 ax_GetTolByIndex; 15
// gm_IsShortCurve; 21 ax_crecrv; 22 ax_mxegid2; 23 ax_creedg; 24
// ax_AttachVertexToEdge.
int st_CreateEdgeOnIntCrv(const double adTol[3], NW_CURVE* pzCurve, int* pbDegenerate, AX_ELEMENT* pzStartVertex,
                          AX_ELEMENT** ppzEndVertex, AX_ELEMENT** ppzEdge, int* piEdgeId);

#endif
