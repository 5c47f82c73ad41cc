// Gaps at the connectors of fillet intersection curves: where a curve end
// lies apart from the point of the connector its relation names, the pair
// of curves at a two-curve connector is extended once more (else the
// connector moves to the end of the longer one), then every end still at
// least model tolerance 0 away is pulled onto its connector, put back onto
// the surfaces it must lie on, stored, and its estimated surfaces rebuilt.
// adTol is the calculation tolerances. 0 on success, 99 on a failure
// (logged under the function's name).
#ifndef ST_CLEAN_GAP_AT_CONNECTOR_ALL_IN_BODY_H
#define ST_CLEAN_GAP_AT_CONNECTOR_ALL_IN_BODY_H

#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

// The connectors of the curves of the list; iMode and the body are not
// read. A failed connector is logged and the others go on. 0; 99 when the
// connectors cannot be collected.
int st_CleanGapAtConnectorAllInBody(const double adTol[3], double dDistTol, int iMode, _AX_BODY* pzBody,
                                    std::vector<mox::KxmAttribute*>* pvpzIntCrv);
// Two simple curves at the connector with a gap above model tolerance 0
// are extended to each other; when they do not meet the connector moves to
// the end of the longer one.
int st_ExtendIntCrvAroundGapConnector(const double adTol[3], double dDistTol, mox::KxmAttribute* pzCon,
                                      std::vector<mox::KxmAttribute*>* pvpzIntCrv);
// The connector moves to the terminal point of the longest trunk (the
// first of equal lengths); trunks of zero length leave it.
int st_DetermineConnectorCodByRelatedTrunkLength(mox::KxmAttribute* pzCon,
                                                 const std::vector<SP_INTCRV_TERMINAL>& vzTrunk);
// Every relation of the connector gets its gap closed; a failed one is
// logged and the others go on.
int st_CleanGapAroundConnector(const double adTol[3], mox::KxmAttribute* pzCon);
// One curve end pulled onto the connector point when it lies at least
// model tolerance 0 away. When cleaning the pulled shape fails, the curve
// keeps its old geometry (99).
int sp_CleanGapOfConnectorRel(const double adTol[3], mox::KxmAttribute* pzRel, const double adConCod[3]);
// The relation's end (1 start, 2 end) and curve, the trimmed curve (the
// caller's, nwFreNbs) and, when asked, the distance of its terminal point
// from adConCod (0 without a point).
int st_EvaluateFilletIntCrvConnectorRel(const double adTol[3], mox::KxmAttribute* pzRel, const double* adConCod,
                                        int* piStartOrEnd, mox::KxmAttribute** ppzIntCrv, NW_CURVE** ppzTrimmed,
                                        double* pdGap);
// The new shape put back onto the curve's surfaces (*ppzCleaned the
// caller's). 0 cleaned; -1 it lies on its one adjacent surface; -2 both
// adjacent surfaces are estimated; -3 it lies on the face-type one of two;
// -4 the re-intersection declined; -5 a branch curve; 99.
int sp_CleanNewShapeOfFilletIntCrv(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE* pzNewShape,
                                   NW_CURVE** ppzCleaned);
// 0 projected; -1 the curve lies on the surface already; 11 the surface, 12
// the on-surface test, 13 the projection failed; 99.
int sp_ProjectNbcOntoFilletAdjacentSurface(const double adTol[3], NW_CURVE* pzCurve, mox::KxmAttribute* pzAdjSrf,
                                           NW_CURVE** ppzProjected);
// 0 re-intersected; -1 the curve lies on both already; -2 the
// re-intersection declined; 1 the surfaces, 12 the on-surface test, 13 the
// re-intersection failed; 99.
int sp_ReintersectNbcWithFilltAdjacentSurfaces(const double adTol[3], NW_CURVE* pzCurve,
                                               mox::KxmAttribute* const apzAdjSrf[2], NW_CURVE** ppzCurve);
// The curve's connector at the relation's end moves to the new shape's
// terminal point there; adConCod is not read.
int st_UpdateConnectorCodByNewShape(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE* pzNewShape,
                                    int iStartOrEnd, const double adConCod[3]);

#endif
