// Cooling holes: channels of straight round bores, grown on the S-brep of
// a body from tube segments (S-faces of co-axial hole-like cylinders of
// one diameter whose boundary winds round the axis at exactly two
// S-loops) and recorded as cooling-hole attributes. The quick hole
// feature check runs these first of its recognisers.
//
// Results: 0, or 99 when an exception reached the function (one record
// pushed under its name), unless a function says otherwise.
#ifndef QF_COOLING_HOLE_H
#define QF_COOLING_HOLE_H

#include "vuq_simplify/hole_removal/qf_CheckOption.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <set>
#include <vector>

// How a segment's axis lies against the opening direction.
enum : int {
    QF_COOLING_DIR_UNKNOWN = -1, // the angle could not be measured
    QF_COOLING_DIR_OTHER = 0,
    QF_COOLING_DIR_PERPENDICULAR = 1,
    QF_COOLING_DIR_PARALLEL = 2,
};

// Attributes kept in handle order: only membership matters to the callers.
using st_AttrSet = std::set<AX_ELEMENT*>;

// Every cooling hole of the body: each S-face examined once, then the
// cooling holes that touch each other combined into one. A failure on one
// S-face or hole is recorded and the next one taken.
int st_CheckAllCoolingHoleFeatureInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody);
// Grows the hole that starts at the S-face and records it when it opens at
// two or more boundary loops and holds a segment perpendicular to the
// opening direction. EPin-hole attributes on its faces go.
int st_CheckCoolingHoleFromSFace(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzSFace,
                                 st_ElementIdSet* psetChecked);
// The segment's direction flag (1 or 2; -1 when the angle could not be
// measured) when the S-face is a tube segment with two winding loops, whose
// neighbours are then appended to the frontier; 0 when it is none (also a
// null S-face or one examined before); -1 when an exception reached it.
// Round holes that hold a whole neighbour set go to the connecting holes.
int st_IsFacesOfCoolingHoleCandidate(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzSFace,
                                     const double adOpeningDir[3], std::vector<AX_ELEMENT*>* pvFrontier,
                                     st_ElementIdSet* psetChecked, st_AttrSet* psetConnectingHole);
// Whether the faces are hole-like cylinders of one largest diameter about
// one axis (within dTol), each no wider than the cooling-hole limit; the
// axis point and vector of the first face. False also on an exception.
bool st_IsCoAxialCylindricalFaces(const QF_CHECK_OPTION* pzCheckOpt, int nFace, AX_ELEMENT* const* apzFace,
                                  double adAxisPoint[3], double adAxisVector[3]);
// 2 parallel (either sense), 1 perpendicular, 0 otherwise, strictly within
// the tolerance in degrees; -1 when the angle could not be measured.
int st_GetDirectionFlagFromOpeningDir(double dAngleTolDeg, const double adAxis[3], const double adOpeningDir[3]);
// The one round-hole attribute that holds every face of every S-face of the
// set, or null (also for an empty set, a null S-face or a failed read).
AX_ELEMENT* st_GetConnectingHole(const st_ElementIdSet& setSFace);
// The cooling holes reached from the attribute through touching faces, in
// at most nRound rounds, the attribute included; nothing added when it has
// no faces.
int st_CollectAllConnectedCoolingHole(AX_ELEMENT* pzCoolingHole, int nRound, st_AttrSet* psetAttr);
// One cooling-hole attribute on the faces of all; the old ones deleted
// once the new one is in place.
int st_CombineConnectedCoolingHoleIntoOne(const st_AttrSet& setAttr);

// The total angle (radians, signed by the running direction) that the
// points turn about the axis line (P, A); 0 for fewer than two points.
// 1 when a point lies on the axis or the axis has no direction.
int st_CalcWindingAngleAboutAxis(double dTol, const std::vector<std::array<double, 3>>& vPoint,
                                 const double adAxisPoint[3], const double adAxisVector[3], double* pdTotal);
// A loop winds round the axis when its total turn exceeds 3 pi / 2.
inline constexpr double QF_COOLING_WINDING_LIMIT = 4.71238898038469;

#endif
