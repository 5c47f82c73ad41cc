// Bolt and EPin holes: round holes already recorded by the circular hole
// recognition become bolt holes (open on one side: one boundary loop) or
// EPin holes (open on both sides, the axis along the opening direction).
// EPin holes that are pieces of one stepped hole are merged, embedded faces
// are added to the features, and EPin holes with a rim that has no convex
// edge are dropped.
//
// Results: 0, or 99 when an exception reached the function (one record
// pushed under its name), unless a function says otherwise.
#ifndef QF_BOLT_EPIN_HOLE_H
#define QF_BOLT_EPIN_HOLE_H

#include "vuq_simplify/hole_removal/qf_CheckOption.h"
#include "vuq_simplify/hole_removal/qf_EmbeddedShapes.h"

#include "hdr/ax_ElementRecord.h"

#include <utility>
#include <vector>

// Attributes in handle order, each once.
using st_AttrHandleSet = std::set<AX_ELEMENT*>;
// (uv-curve on the neighbour's side, neighbour face).
using st_UvcFacePairs = std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;

// Creates the bolt and EPin holes of the body from its round holes, then
// merges co-axial EPin pieces, adds embedded faces to EPin holes, drops
// unsuitable EPin holes and adds embedded faces to cooling and bolt holes.
// Round holes on faces of a cooling hole, or whose faces already carry the
// kind, are left alone. Failures of single holes and steps are recorded.
int st_CheckCircularHoleFeaturesInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody);
// Merges every group of co-axial EPin holes joined by shoulder faces.
int st_CombineCoAxialHoleFeatures(AX_ELEMENT* pzBody);
// Adds to the merge set the EPin hole and every EPin hole co-axial with it
// (axis ends within model tolerance 0) reached across a shoulder face,
// whose edges bend opposite ways; the shoulders go to the connecting faces.
int st_CollectConnectedEPinHole2Merge(AX_ELEMENT* pzAttr, st_AttrHandleSet* psetMerge,
                                      st_FaceHandleSet* psetConnecting);
// Appends one pair per shared, non-free edge to a face outside the set.
int st_GetUncheckedNeighborAroundFace(AX_ELEMENT* pzFace, const st_FaceHandleSet& setChecked,
                                      st_UvcFacePairs* pvNeighbour);
// One EPin hole on the faces of the set and the connecting faces, with the
// smallest and largest diameter and an axis spanning every piece; the old
// attributes go once the new one is in place.
int st_MergeEpinHoleAttr(const st_AttrHandleSet& setMerge, const st_FaceHandleSet& setConnecting);
// Deletes the EPin holes of the body that fail the rim test.
int st_ExcludeInvalidEPinHoleAllInBody(AX_ELEMENT* pzBody);
// Whether every boundary loop of the faces has a convex edge; false also on
// an exception.
bool st_IsFacesSuitable4EPinHole(int nFace, AX_ELEMENT* const* apzFace);

#endif
