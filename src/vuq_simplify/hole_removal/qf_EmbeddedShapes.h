// Embedded shapes of quick hole features: small faces enclosed by a
// feature's faces (a ring groove in a bore, a step inside a wire cut) that
// are reached across one boundary loop, touch only the feature and
// themselves, and lie inside the box of the feature faces along that loop
// enlarged by 1.2. They receive the feature's attribute as well.
//
// Results: 0, or 99 when an exception reached the function (one record
// pushed under its name), unless a function says otherwise.
#ifndef QF_EMBEDDED_SHAPES_H
#define QF_EMBEDDED_SHAPES_H

#include "hdr/ax_ElementRecord.h"

#include <set>

// Faces kept in handle order: the searches only ask membership.
using st_FaceHandleSet = std::set<AX_ELEMENT*>;

// The enlargement of the box around the feature faces along a loop.
inline constexpr double QF_EMBEDDED_BOX_FACTOR = 1.2;

// One per feature kind: the embedded faces of every attribute of the kind
// in the body get the attribute. A failed attribute or face is recorded
// and the next one taken.
int st_IncludeComplexShapeInsideEPinHoleAllInBody(AX_ELEMENT* pzBody);
int st_IncludeComplexShapeInsideCoolingHoleAllInBody(AX_ELEMENT* pzBody);
int st_IncludeComplexShapeInsideBoltHoleAllInBody(AX_ELEMENT* pzBody);
int st_IncludeComplexShapeInsideWireCutAllInBody(AX_ELEMENT* pzBody);

// Adds the embedded faces of every boundary loop of the group; a group
// with fewer than two loops encloses nothing. A loop whose search fails is
// recorded and skipped.
int st_CollectEmbeddedFacesInsideFaceGroup(int nFace, AX_ELEMENT* const* apzFace, st_FaceHandleSet* psetOut);
// Adds the faces reached across the loop's edges away from the group, or
// nothing when one of them leaves the box. A free edge on the loop fails.
int st_SearchEmbeddedFacesFromOneLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                                      const double adBox[6], st_FaceHandleSet* psetOut);
// The union of the faces' boxes scaled about its centre by the factor,
// each half extent at least a tenth of the largest (min x, y, z, max x,
// y, z).
int st_CalcRelaxedBoxOfFaces(const st_FaceHandleSet& setFace, double dFactor, double adBox[6]);
// Whether the inner box lies within the outer one (touching counts);
// false also on an exception.
bool st_IsBoxIncluded(const double adInner[6], const double adOuter[6]);

#endif
