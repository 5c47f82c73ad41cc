// Recalculation of fillet intersection curves with a given angle between
// fillets: every curve, connector and adjacent surface that hangs together
// with the named ones is deleted, and the curves of the fillets they
// belonged to are computed again while the angle-between-fillets setting
// holds the given value (restored on every way out). The three fillet
// parameters pass through unchanged. 0 on success, 99 on a failure (logged
// with the failed step's name).
#ifndef SP_CHANGE_ANGLE_OF_FILLET_ADJACENT_SURFACE_H
#define SP_CHANGE_ANGLE_OF_FILLET_ADJACENT_SURFACE_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

// The one or two curves of the adjacent surface.
int sp_ChangeAngleOfFilletAdjacentSurface(double dDistTol, double dTol2, double dAngleTol, double dAngle,
                                          mox::KxmAttribute* pzAdjSrf);
// The simple curves of every face of the fillet.
int sp_ChangeAngleOfFilletAdjacentSurfaceInFillet(double dDistTol, double dTol2, double dAngleTol, double dAngle,
                                                  AX_ELEMENT* pzFillet);
int sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets(double dDistTol, double dTol2,
                                                                     double dAngleTol, double dAngle, int nIntCrv,
                                                                     mox::KxmAttribute* const* apzIntCrv);
// Deletes the closure of the curves (at most 20 growing passes: curves of
// the same fillet faces, of shared adjacent surfaces and around fillet
// corners at end edges), their adjacent surfaces and connectors, and the
// branch curves left alone at those connectors; the fillets of the curves
// come back. 0; 99.
int st_RemoveRelatedFilletIntCrvAttr(const std::vector<mox::KxmAttribute*>& vpzIntCrv,
                                     std::vector<AX_ELEMENT*>* pvpzFillet);

#endif
