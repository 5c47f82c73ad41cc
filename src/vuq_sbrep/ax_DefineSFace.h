// The region of B-rep faces that one SFace stands for: grown from a seed
// face across edges that are smooth enough, with its boundary as loops of
// uv-curves. Also the small tests shared by the growth and the creation of
// S-elements: whether a face belongs to a fillet or chamfer, and whether an
// edge is marked to stay an SEdge of its own.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name). The growth reads the B-rep only (at debug level 4 or
// more it colours the curves of the edges it judged with the reason).
// Arrays handed out are ax_calloc blocks freed with ax_free; after a 99
// arrays already handed out are still the caller's.
#ifndef AX_DEFINE_SFACE_H
#define AX_DEFINE_SFACE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// The bits of ax_CheckFaceRelatedToChamferOrFillet.
enum : int {
    AX_FACE_RELATED_CHAMFER_FACE = 1,
    AX_FACE_RELATED_FILLET_FACE = 2,
    AX_FACE_RELATED_CHAMFER_CORNER = 4,
    AX_FACE_RELATED_FILLET_CORNER_SVERTEX = 8
};

// The reason of the boundary test for an edge, the colour it gets at
// debug level 4 or more.
enum : int {
    AX_SFACE_EDGE_NOT_JUDGED = 0,
    AX_SFACE_EDGE_NOT_TANGENT = 1,
    AX_SFACE_EDGE_G2 = 3,
    AX_SFACE_EDGE_NOT_G2 = 4,
    AX_SFACE_EDGE_ONE_FILLET = 5,
    AX_SFACE_EDGE_CORNER_MISMATCH = 6,
    AX_SFACE_EDGE_SIMILAR_FILLETS = 7,
    AX_SFACE_EDGE_DIFFERENT_FILLETS = 8,
    AX_SFACE_EDGE_FORCED_SEDGE = 9,
    AX_SFACE_EDGE_OPPOSITE_FILLETS = 11
};

// Grows the region from the seed face used with eSense (1 or -1) in the
// shell (null: no shell test). A seed face the shell does not use gives 0
// and leaves every output as it was. Loops come in growth order, each
// from its first entry, with the direction flag of each uv-curve as the
// region sees it; the loop arrays are handed out only when the loop count
// and the sizes are asked for. Faces in ascending element id.
int ax_DefineSFaceRegion(AX_ELEMENT* pzSeedFace, int eSense, AX_ELEMENT* pzShell, int* pnLoop, int** panLoopSize,
                         AX_ELEMENT**** papapzUvc, int*** papaeDir, int* pnFace, AX_ELEMENT*** papzFace);
// The bits above; the first fillet or chamfer face bits end the test.
int ax_CheckFaceRelatedToChamferOrFillet(AX_ELEMENT* pzFace, int* piFaceType);
// 1 for a fillet face or a fillet corner that stands for an SVertex.
int ax_IsFilletRelatedFace(AX_ELEMENT* pzFace, int* pbIsRelated);
// 1 when the edge carries "$EdgeAsForcedSEdge" = 1.
int ax_IsEdgeAsSEdge(AX_ELEMENT* pzEdge, int* pbIsSEdge);
// Sets the mark; an edge without object is left alone.
int ax_MarkEdgeAsSEdge(AX_ELEMENT* pzEdge);

#endif
