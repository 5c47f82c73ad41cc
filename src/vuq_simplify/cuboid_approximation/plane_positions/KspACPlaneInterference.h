// Planes that face each other across thin material: a plane held at a
// fixed position pushes the planes above it so that they keep a small
// distance and the material thickness, and movable neighbours follow.
#ifndef KSP_AC_PLANE_INTERFERENCE_H
#define KSP_AC_PLANE_INTERFERENCE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <cstdint>
#include <map>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

namespace vuq {

// Items of one axis, sorted by position.
using ST_PLANE_ITEMS = std::vector<ST_PLANE_VALIDATION_DATA*>;
// Face id -> index of the S-face item holding the face, in index order.
using ST_FACE_ITEM_MAP = std::multimap<int32_t, uint64_t>;

// Deepest nesting of st_AdjustUpperPlanes: a longer chain of pushes (or a
// cycle through the close-item sets) stops there.
enum : int { ST_MAX_UPPER_PLANE_DEPTH = 16 };

// Item nIndex has moved from dOldPos to dNewPos on its axis: its close
// items at or above it that now lie closer than 5 x model tolerance 0
// (their thickness taken off when they face +1) are pushed to that
// distance, recursively. 0; -10 when the chain is deeper than
// ST_MAX_UPPER_PLANE_DEPTH (the items moved before stay moved); 99.
int st_AdjustUpperPlanes(ST_PLANE_ITEMS& vItem, const std::vector<double>& vThickness, uint64_t nIndex,
                         double dNewPos, double dOldPos, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nDepth);

// Items within model tolerance 1 of dOldPos that are connected to item
// nIndex's core S-face and lie on a movable S-edge take item nIndex's
// position on its axis. 0; 99.
int st_AdjustNeighborMovableSFace(ST_PLANE_ITEMS& vItem, uint64_t nIndex, double dOldPos,
                                  const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// The owned items of the three axes, deleted with it.
struct StPlaneItems {
    ST_PLANE_ITEMS av[3];
    StPlaneItems() = default;
    StPlaneItems(const StPlaneItems&) = delete;
    StPlaneItems& operator=(const StPlaneItems&) = delete;
    ~StPlaneItems();
};

// The steps that the plane placement and the face division share; each
// throws on a fatal failure and logs the others under acRun.
// The body's S-faces in the order of the trimmed-plane phase.
std::vector<AX_ELEMENT*> st_GetSortedSFaceOfBody(_AX_BODY* pzBody);
// The trimmed plane of each S-face in the approximated body, with its
// further plane data.
void st_MakeTrimmedPlanes4SFaces(const char* acRun, const std::vector<AX_ELEMENT*>& vSFace, _AX_BODY* pzApxBody,
                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// One item per S-face, appended to the vector of its axis; an S-face whose
// plane range, trimmed plane or original faces fail is left out.
void st_MakePlaneItems4SFaces(const char* acRun, const std::vector<AX_ELEMENT*>& vSFace, _AX_BODY* pzApxBody,
                              const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, ST_PLANE_ITEMS avItem[3]);

} // namespace vuq

#endif
