// Records handed between the steps that compute the intersection curves of
// one fillet, chamfer or bridge face: the recognised feature, one result
// per traced curve with its two sides, and the groups of side uv curves.
// Records hold element handles without owning the elements; the curves and
// surfaces they hold are theirs.
#ifndef SP_FILLET_FACE_INTERSECTION_RECORDS_H
#define SP_FILLET_FACE_INTERSECTION_RECORDS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

namespace mox {
class KxmAttribute;
}

// Feature kinds.
enum : int32_t {
    SP_FEATURE_KIND_FILLET = 501,
    SP_FEATURE_KIND_CHAMFER = 508,
    SP_FEATURE_KIND_BRIDGE = 1000086,
};

// Attribute types of the feature faces.
enum : int32_t {
    SP_ATTR_FILLET_FACE = 503,
    SP_ATTR_CHAMFER_FACE = 509,
    SP_ATTR_BRIDGE_FACE = 1000086,
};

// Surface kinds of one side of a traced curve.
enum : int32_t {
    SP_SIDE_SURFACE_OWN = 0,        // a copy of the neighbour face's surface
    SP_SIDE_SURFACE_ADJACENT = 1,   // an existing adjacent surface, or its replacement
    SP_SIDE_SURFACE_REFERENCE = 2,  // a reference surface computed for the side
};

struct SP_RECOGNIZED_FEATURE_INFO {
    int32_t iKind;
    AX_ELEMENT* pzFace;
    // The surface parameter that runs around the cross-section: 0 u, 1 v,
    // -1 not given.
    int32_t iCircularDir;
    double dRadius;  // -1 when not given
    double dAngle;   // radians, -1 when not given
};

struct SP_INTERSECTION_SIDE {
    int32_t iSurfaceKind;
    NF_SURFACE* pzSurface;  // owned
    AX_ELEMENT* pzStartVertex;
    AX_ELEMENT* pzEndVertex;
    AX_ELEMENT* pzNeighborUvc;
    mox::KxmAttribute* pzAdjSrf;  // may be null
    double adTraceStartParam[2];
};

struct SP_INTERSECTION_GEOMETRY {
    NW_CURVE* pzTrimmedCurve;  // owned
    int32_t bDegenerateStart;
    NW_CURVE* pzTracedCurve;  // owned
    AX_ELEMENT* pzIntersectionEdge;
    int32_t iIntersectionEdgeId;
    SP_INTERSECTION_SIDE azSide[2];
};

struct SP_RELATED_FACE_GROUP {
    int32_t nCount;
    int32_t nCapacity;
    AX_ELEMENT** apzUvc;          // ax_calloc
    AX_ELEMENT** apzNeighborUvc;  // ax_calloc; null entries for free edges
    AX_ELEMENT** apzNeighborFace; // ax_calloc; null entries for free edges
};

// Frees what the record owns and clears it to zeros; a null record or one
// already cleared is left as it is.
void sp_DestroyIntersectionGeometry(SP_INTERSECTION_GEOMETRY* pzGeom);
// Destroys each of the n records, then frees the array (ax_free) and nulls
// the pointer.
void sp_DestroyIntersectionGeometryArray(int nGeom, SP_INTERSECTION_GEOMETRY** papzGeom);

// A group with room for n uv curves (all three arrays), count 0. 0; 1 null
// output or a negative capacity; 2 allocation failed (the group is left
// cleared).
int sp_AllocRelatedFaceGroup(int32_t nCapacity, SP_RELATED_FACE_GROUP* pzGroup);
// Frees the three arrays and clears the group; null is nothing to do.
void sp_FreeRelatedFaceGroup(SP_RELATED_FACE_GROUP* pzGroup);
// Frees each of the n groups, then the array (ax_free), and nulls it.
void sp_FreeRelatedFaceGroupArray(int nGroup, SP_RELATED_FACE_GROUP** papzGroup);

#endif
