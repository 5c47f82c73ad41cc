// Small helpers shared by the step removal files: kernel collectors taken
// over as vectors (a failure raises the collector's name), element ids, and
// look-ups by id. Private to step_removal.
#ifndef ST_STEP_REMOVAL_UTIL_H
#define ST_STEP_REMOVAL_UTIL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <set>
#include <vector>

namespace steprm {

using Faces = std::vector<AX_ELEMENT*>;

// The array of the faces for a kernel call; null for none.
inline AX_ELEMENT** Data(Faces& v)
{
    return v.empty() ? nullptr : v.data();
}
// A new ax_calloc array holding the faces, null for none; raises
// "ax_calloc".
AX_ELEMENT** NewArray(const Faces& v);

// The element id; raises "ax_getidx".
int32_t IdOf(AX_ELEMENT* pzElement);
// The element of the type with the id in the body, null when none; raises
// "ax_SearchElementByIdInBody" on a failed search.
AX_ELEMENT* FindById(_AX_BODY* pzBody, int iType, int32_t iId);
_AX_BODY* BodyOf(AX_ELEMENT* pzElement);

// Groups of faces connected through edges.
std::vector<Faces> ConnectedGroups(const Faces& vFace);
// The boundary loops of the faces taken as one group, each its edges.
std::vector<Faces> BoundaryLoops(const Faces& vFace);
// The edges that bound both groups, in id order.
Faces CommonEdges(const Faces& vGroup1, const Faces& vGroup2);
// The faces sharing an edge with one of the faces, the faces left out.
Faces ConnectedFaces(const Faces& vFace);
// The sum of the edges' curve lengths (edges whose length cannot be
// computed add nothing).
double EdgeLength(const Faces& vEdge);
// The general steps (groove attributes) related to the face.
Faces RelatedGeneralSteps(AX_ELEMENT* pzFace);
Faces RelatedGrooves(AX_ELEMENT* pzFace);

// A general step's walls and sides (expanded faces appended) and height.
struct GeneralStep {
    Faces vWall;
    Faces vSide[2];
    double dHeight = 0.0;
};
// Raises "sp_GetInfoGeneralStepAttr".
GeneralStep ReadGeneralStep(AX_ELEMENT* pzAttr);

struct Groove {
    Faces vWall;
    Faces vBottom;
    Faces vTop;
    double dHeight = 0.0;
};
// Raises "sp_GetInfoGrooveAttr".
Groove ReadGroove(AX_ELEMENT* pzAttr);

// The attributes of the type owned by the body; raises
// "ax_GetAllAttributeTypeOwner".
Faces AttributesOfType(_AX_BODY* pzBody, int iType);

bool Contains(const Faces& v, AX_ELEMENT* p);

// The faces of the features (general steps, grooves) and the faces
// around them.
Faces FeatureFacesAndNeighbours(const Faces& vAttr, int iType);
// How far a removal in the body may extend a face: the diagonal of the
// body's box. Raises "ax_GetBodyMinMaxBox".
double ReachInBody(_AX_BODY* pzBody);

} // namespace steprm

#endif
