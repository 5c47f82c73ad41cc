// The tests by which the computation of one fillet face accepts or rejects
// its curves: negligible curves, junk trunks and the bend of a curve where
// it continues a trunk at a connector.
#ifndef ST_IS_IGNORABLE_INTERSECTION_CURVE_H
#define ST_IS_IGNORABLE_INTERSECTION_CURVE_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

namespace mox {
class KxmAttribute;
}

// Negligible when the traced curves together are shorter than a fifth of
// the shorter side (the 3D lengths of all uv curves of the side's pairs,
// each pair a first and a last uv curve). 0; 99 (logged).
int st_IsIgnorableIntersectionCurve(const double adTol[3], const int anPair[2], AX_ELEMENT* const* const aapzPair[2],
                                    int nGeom, const SP_INTERSECTION_GEOMETRY* azGeom, unsigned char* pbIgnorable);

// Junk when the curve is no longer than a fifth of each side of the
// fillet face. 0; 99 (logged).
int st_IsJunkTrunkIntCrv(const double adTol[3], AX_ELEMENT* pzFilletFace, NW_CURVE* pzCurve, unsigned char* pbJunk);

// The larger angle (radians) between the chord from the trunk's end at the
// connector to the curve's start and both the trunk's continuation there
// and the curve's start direction; -1 when neither can be measured. The
// trunk is the first simple curve at the connector (ppzTrunk may be
// null). 0; -1 no trunk at the connector; 99 (logged).
int st_CheckAngularDifferenceBetweenTrunk(const double adTol[3], mox::KxmAttribute* pzCon, NW_CURVE* pzCurve,
                                          double* pdMaxAngle, mox::KxmAttribute** ppzTrunk);

#endif
