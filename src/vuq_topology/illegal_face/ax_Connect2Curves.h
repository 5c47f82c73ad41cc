// Joining, at a vertex where exactly two edges meet and continue each
// other, the two edges into one edge whose curve runs over both. The new
// edge takes the next free edge id of the current body, the far vertices of
// the old edges, their properties and attribute relations, and one uv-curve
// per face in place of the two old ones; the old edges and the vertex go.
#ifndef AX_CONNECT2_CURVES_H
#define AX_CONNECT2_CURVES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Kinds of joining.
enum AxConnectKind : int {
    AX_CONNECT_KIND_CIRCLE = 0,      // two halves of one circle (circle-pair flag set)
    AX_CONNECT_KIND_TANGENT = 1,     // no closed result
    AX_CONNECT_KIND_TANGENT_ANY = 2, // closed result allowed
    AX_CONNECT_KIND_BOUNDARY = 3,    // boundary sense, no closed result
    AX_CONNECT_KIND_BOUNDARY_ANY = 4,
    AX_CONNECT_KIND_NONE = 9         // nothing is joined
};

// dAngleDeg <= 0: model tolerance 3. bCirclePair: join only the two halves
// of one circle without uv-curves; bShortEdge, bG2, bApproximate,
// bNoSeamCheck and bOneFaceUse go to ax_CheckEdgeConnectable2, with the
// face check unless bNoFaceCheck; bBuildUv joins the old 2D curves into the
// new uv-curves. *pbConnected (required) 1 when a new edge was made, which
// goes to *ppzNewEdge when given. 0 (also when nothing was to be joined);
// 1 null vertex or flag; 101, 102 "Invalid flag"; the failing step's code.
// A failure before the old edges are deleted takes the new edge away again
// and leaves the old edges in their loops.
int ax_Connect2Curves(AX_ELEMENT* pzVertex, double dAngleDeg, int iKind, int bCirclePair, int bShortEdge, int bG2,
                      int bApproximate, int bNoFaceCheck, int bNoSeamCheck, int bBuildUv, int bOneFaceUse,
                      int* pbConnected, AX_ELEMENT** ppzNewEdge);
// bPmiCheck: join only edges that carry the same product-manufacturing
// information relations.
int ax_Connect2Curves2(AX_ELEMENT* pzVertex, double dAngleDeg, int iKind, int bCirclePair, int bShortEdge, int bG2,
                       int bApproximate, int bNoFaceCheck, int bNoSeamCheck, int bBuildUv, int bOneFaceUse,
                       int bPmiCheck, int* pbConnected, AX_ELEMENT** ppzNewEdge);

// Called when a join has made its new edge (its curve only: properties,
// uv-curves and vertices follow); setting *pbReject deletes the new edge
// and leaves the old ones as they were, and the join returns the
// callback's result. A non-zero result without rejection is logged.
typedef int (*AX_CONNECT_TAN_CRV_CALLBACK)(AX_ELEMENT* apzOld[2], const int32_t aiSide[2], AX_ELEMENT* pzNew,
                                           void* pUserData, int* pbReject);
// Process-wide and unguarded: set by the thread that drives the repair.
// Null switches it off.
void ax_SetOnConnectTanCrvCBFunc(AX_CONNECT_TAN_CRV_CALLBACK pfCallback, void* pUserData);

// For a vertex of exactly two edges without uv-curves: joined without the
// face check. *pbModified (required) 1 when a new edge was made. 0 (also
// for a vertex of other than two uses); 99 for any failure, a vertex whose
// edges have uv-curves ("not isolated edges") included.
int ax_ConnectTangentIsolatedEdges(AX_ELEMENT* pzVertex, int iKind, int bApproximate, int* pbModified,
                                   AX_ELEMENT** ppzNewEdge);

// Angle -1, no circle pair, short edges, G2, approximation, face and seam
// checks, 2D curves unless switch 173 BREAK_CUSP_IN_UVC is set, one-face
// uses refused.
int ax_cntncv2(AX_ELEMENT* pzVertex, int iKind, int* pbConnected);
int ax_cntncv(AX_ELEMENT* pzVertex, int* pbConnected);
int ax_cntncv3(AX_ELEMENT* pzVertex, int iKind, int bApproximate, int* pbConnected);

#endif
