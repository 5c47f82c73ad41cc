// Hemming of a sheet body: a long narrow face at the free border joined to
// a sliver face that bends back at right angles, both removed before the
// sheet-metal approximation.
#ifndef ST_REMOVE_HEMMING_IN_SHEET_BODY_ALL_H
#define ST_REMOVE_HEMMING_IN_SHEET_BODY_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;
struct TempEdgeData;

// Detects every hemming and removes its faces. 0; 99.
int st_RemoveHemmingInSheetBodyAll(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// The ids of the hemming faces and of their partner sliver faces, over the
// faces that own a free edge; a failing candidate is logged and skipped.
// 0; 99.
int st_DetectHemmingInSheetBodyAll(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                   std::set<int32_t>* psetHemming, std::set<int32_t>* psetPartner);

// Tests one candidate face. 0 whether or not it is a hemming face; 99.
int st_DetectHemmingRelatedFaces(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                 std::set<int32_t>* psetHemming, std::set<int32_t>* psetPartner);

// Whether the edge heads a record of either side array; *piSideId the side
// it was found in (-1 when none).
bool st_IsSideEdgeOfSliverFace(AX_ELEMENT* pzEdge, int nSide, const TempEdgeData* apzSide0,
                               const TempEdgeData* apzSide1, int* piSideId);

// Whether the two faces at the edge meet at a right angle within the angle
// tolerance; *piConvexity the edge's convexity code.
bool st_IsRightAngledEdge(AX_ELEMENT* pzEdge, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int* piConvexity);

// Deletes the faces of the ids that still exist, hemming faces first. 0.
int st_RemoveDetectedHemmingFacesInBodyAll(_AX_BODY* pzBody, const std::set<int32_t>& setHemming,
                                           const std::set<int32_t>& setPartner);

#endif
