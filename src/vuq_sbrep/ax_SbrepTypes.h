// The S-brep: a coarser boundary structure laid over one body, stored as
// attributes of that body. The kinds of S-element and their attribute
// types, the codes stored in their properties, the property keys, and the
// trim-curve record handed to callers.
#ifndef AX_SBREP_TYPES_H
#define AX_SBREP_TYPES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Attribute types of the seven S-element kinds, consecutive in this order.
enum : int {
    AX_SFACE = 1000016,
    AX_SLOOP = 1000017,
    AX_STEDGE = 1000018,
    AX_SEDGE = 1000019,
    AX_STVERTEX = 1000020,
    AX_SVERTEX = 1000021,
    AX_SGEOMETRY = 1000022,
    AX_SBREP_FIRST_KIND = AX_SFACE,
    AX_SBREP_LAST_KIND = AX_SGEOMETRY
};

// The owner of every S-element: a body.
enum : int { AX_BODY_TYPE = AX_TYPE_BODY };

// SGeometry "$Type".
enum : int {
    AX_SGEOM_TYPE_NONE = -1, // the answer of the holders' type readers without SGeometry
    AX_SGEOM_TYPE_VERTEX = 0,
    AX_SGEOM_TYPE_EDGE = 1,
    AX_SGEOM_TYPE_FACE = 2,
    AX_SGEOM_TYPE_3DCURVE = 3,
    AX_SGEOM_TYPE_DEGENERATED = 4
};

// SEdge "$Type"; a missing key reads as none.
enum : int {
    AX_SEDGE_TYPE_NONE = -1,
    AX_SEDGE_TYPE_SHARP = 0,
    AX_SEDGE_TYPE_FILLET = 1,
    AX_SEDGE_TYPE_CHAMFER = 2,
    AX_SEDGE_TYPE_DEGENERATE = 3
};

// SEdge "$Convexity"; a missing key reads as not decided.
enum : int {
    AX_SEDGE_CONVEXITY_UNKNOWN = -1,
    AX_SEDGE_CONVEXITY_SMOOTH = 0,
    AX_SEDGE_CONVEXITY_CONVEX = 1,
    AX_SEDGE_CONVEXITY_CONCAVE = 2,
    AX_SEDGE_CONVEXITY_MIXED = 3
};

// One end of an SEdge.
enum : int { AX_CON_UNKNOWN = -1, AX_CON_START = 1, AX_CON_END = 2 };

// Senses of STEdges, UV curves, edges, faces and curves held in S-elements.
enum : int { AX_SBREP_DIR_AGAINST = -1, AX_SBREP_DIR_ALONG = 1 };

inline bool ax_IsSbrepDirection(int eDir)
{
    return eDir == AX_SBREP_DIR_ALONG || eDir == AX_SBREP_DIR_AGAINST;
}
inline bool ax_IsSbrepKind(int eType)
{
    return eType >= AX_SBREP_FIRST_KIND && eType <= AX_SBREP_LAST_KIND;
}

// Property keys. Links to S-elements and B-rep elements are element
// references; "Brep" and "Dir" are the fields of an entry of an indexed
// list ("$Edge/$0/Brep", "$Edge/$0/Dir", the count under "$Edge/$n").
#define AX_SBREP_KEY_SLOOP "$SLoop"
#define AX_SBREP_KEY_SGEOMETRY "$SGeometry"
#define AX_SBREP_KEY_STEDGE "$STEdge"
#define AX_SBREP_KEY_SEDGE "$SEdge"
#define AX_SBREP_KEY_DIRECTION "$Direction"
#define AX_SBREP_KEY_UVCRV "$UVCrv"
#define AX_SBREP_KEY_TYPE "$Type"
#define AX_SBREP_KEY_CONVEXITY "$Convexity"
#define AX_SBREP_KEY_STVERTEX_START "$STVertex/Start"
#define AX_SBREP_KEY_STVERTEX_END "$STVertex/End"
#define AX_SBREP_KEY_SIDE_TRIM_CRV "$SideTrimCrv"
#define AX_SBREP_KEY_TERM_TRIM_CRV "$TermTrimCrv"
#define AX_SBREP_KEY_SVERTEX "$SVertex"
#define AX_SBREP_KEY_VERTEX "$Vertex"
#define AX_SBREP_KEY_EDGE "$Edge"
#define AX_SBREP_KEY_START_PARAM "$StartParam"
#define AX_SBREP_KEY_END_PARAM "$EndParam"
#define AX_SBREP_KEY_FACE_FORWARD "$Face/Forward"
#define AX_SBREP_KEY_FACE_AGAINST "$Face/Against"
#define AX_SBREP_KEY_3DCURVE "$3DCurve"
#define AX_SBREP_KEY_EDGE_AS_FORCED_SEDGE "$EdgeAsForcedSEdge"
#define AX_SBREP_FIELD_BREP "Brep"
#define AX_SBREP_FIELD_DIR "Dir"

// One entry of a trim-curve list of a fillet or chamfer SEdge. A curve
// handed out is a copy that the receiver frees with nwFreNbs.
struct AX_SBREP_TRIM_CURVE {
    AX_ELEMENT* pzUvc;  // a UV curve, or null
    NW_CURVE* pzCurve;  // a 3D curve, or null
};

#endif
