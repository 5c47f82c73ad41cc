// The trim-info attribute of an extending face: one attribute of type
// AX_ATTR_EXTEND_FACE_TRIM_INFO in the face's body that relates the face's
// surface-surface intersection edges (SSI edges) and its trimming edges, so
// that the model knows them while faces are intersected and re-trimmed. The
// attribute is attached to nothing; ax_GetElmRelatedAttribute of an edge
// finds it through the relations.
//
// All functions log under their own name and return 99 when anything
// fails (what was inserted before the failure stays); 0 otherwise.
#ifndef AX_HANDLE_EXTEND_FACE_TRIM_INFO_ATTR_H
#define AX_HANDLE_EXTEND_FACE_TRIM_INFO_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

enum : int { AX_ATTR_EXTEND_FACE_TRIM_INFO = 1000051 };

// Keys of the attribute's element lists, and the edge-group property that
// the grouping of SSI edges stores (one distance per sample point).
extern const char* const AX_KEY_SSI_EDGE;
extern const char* const AX_KEY_TRIMMING_EDGE_FORWARD;
extern const char* const AX_KEY_TRIMMING_EDGE_AGAINST;
extern const char* const AX_KEY_EXTEND_DISTANCE_ARRAY;

// A new, empty attribute in the element's body, id one above the body's
// largest; *ppzAttr is null unless it succeeds (null pointer: "ppzAttr").
int ax_CreateExtendFaceTrimInfoAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);

// Fills what is asked for, replacing earlier contents: the trimming edges,
// all forward ones (direction 1) first, then all against ones (-1), each
// in stored order; the SSI edges in stored order.
int ax_GetExtendFaceTrimInfoData(AX_ELEMENT* pzAttr, std::vector<vuq::KtpDirectedEdge>* pvzTrimEdge,
                                 std::vector<AX_ELEMENT*>* pvpzSSIEdge);

// Appends the edges to the SSI edges, in order.
int ax_AddExtendFaceTrimInfoSSIEdges(AX_ELEMENT* pzAttr, const std::vector<AX_ELEMENT*>& vpzEdge);

// Removes all SSI edges.
int ax_ClearExtendFaceTrimInfoSSIEdges(AX_ELEMENT* pzAttr);

// Replaces the trimming edges: direction 1 is stored as forward, any other
// direction as against.
int ax_SetExtendFaceTrimInfoTrimEdges(AX_ELEMENT* pzAttr, const std::vector<vuq::KtpDirectedEdge>& vzEdge);

// Whether any trim-info attribute relates the edge (in any of its lists);
// false when the lookup fails.
bool ax_IsEdgeUsedAsTrimEdgeInExtendFace(AX_ELEMENT* pzEdge);

#endif
