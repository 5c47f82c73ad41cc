// Faces of the approximated body: the trimmed axis plane of an S-face, the
// edges along its STEdges, shared with the neighbouring planes, and the
// ends of STEdges that have no original edges of their own.
#ifndef KSP_AC_PLANES_EDGES_H
#define KSP_AC_PLANES_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// An edge of a loop's chain with the direction the loop runs it (+1, -1).
using KSP_AC_DIRECTED_EDGE = std::pair<AX_ELEMENT*, int>;

// The range of an S-face limited by neighbouring planes of opposite sense,
// per in-plane direction index (0 U, 1 V of the plane's frame).
struct KSP_AC_LIMITED_RANGE {
    bool abValid[2] = {false, false};
    double aadRange[2][2] = {{0, 0}, {0, 0}};
};

// ---- Trimmed plane of an S-face ----
// Builds (or finds) the face of the S-face's plane in the body. pmIgnored
// holds ids of S-faces towards which no edge is made; pvFreeEdgeId (may be
// null) receives ids of copies of original free edges; ppzFace (may be
// null) the face. 0; -1 no plane data or an invalid face (removed); -2 no
// S-loop; 99 (logged).
int st_MakeTrimmedPlane4SFace(AX_ELEMENT* pzSFace, _AX_BODY* pzBody, double dMargin, int32_t nDigit,
                              bool bNoEdgeId, const ST_SFACE_EXCLUSION_MAP* pmIgnored,
                              std::vector<int32_t>* pvFreeEdgeId, AX_ELEMENT** ppzFace);
// Closes a chain (directions may be flipped) by merging or connecting the
// ends of consecutive edges; *papzNewEdge from ax_calloc. -1 empty chain.
int st_CreateCompleteLoop(_AX_BODY* pzBody, std::vector<KSP_AC_DIRECTED_EDGE>& vChain, int* pnNewEdge,
                          AX_ELEMENT*** papzNewEdge);
// Start and end vertex of an edge in its direction; either output may be
// null.
int st_GetVertexFromEdgeAndDir(const KSP_AC_DIRECTED_EDGE& zEdge, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzLast);
// Directions of A and B such that A runs into B.
int st_JudgeDirectionByVtxCod(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, int aeDir[2]);
int st_GetLimitedBndBoxByNeighborSTEdge(int eAxis, int nSTEdge, AX_ELEMENT* const* apzSTEdge,
                                        KSP_AC_LIMITED_RANGE* pzRange);
bool st_IsDegenerateSFaceBetweenWall(AX_ELEMENT* pzSFace);
int st_StoreOrgVolId(AX_ELEMENT* pzSFace, AX_ELEMENT* pzFace);

// ---- Edge of an STEdge ----
// The edge along the STEdge (made or reused), its direction (0 for none),
// the previous vertex (in/out) and the start vertex; pvExtra receives the
// copies made for a free boundary. 0 (with or without an edge); negative:
// skip the STEdge quietly; 99 (logged).
int st_CreateEdge4STEdge(_AX_BODY* pzBody, AX_ELEMENT* pzSTEdge, const double adPnt[3], int eAxis, int nDigit,
                         bool bNoEdgeId, bool bNoFace, const ST_SFACE_EXCLUSION_MAP* pmIgnored,
                         const KSP_AC_LIMITED_RANGE& zRange, AX_ELEMENT** ppzNewEdge, int* peNewDir,
                         AX_ELEMENT** ppzPrevVtx, AX_ELEMENT** ppzStartVertex,
                         std::vector<KSP_AC_DIRECTED_EDGE>* pvExtra, std::vector<int32_t>* pvFreeEdgeId);
// A new edge from the corners of the planes; apzEndVtx gets its (start,
// end). 0 (also without an edge); -1 no step edge or face; 99.
int st_CreateNewEdge4STEdge(_AX_BODY* pzBody, AX_ELEMENT* pzSTEdge, const double adPnt[3], int eAxis, int nDigit,
                            AX_ELEMENT* const apzOrgVtx[2], AX_ELEMENT* pzPrevVtx, AX_ELEMENT* pzNeighborSTEdge,
                            AX_ELEMENT* pzNeighborSFace, bool bNoEdgeId, const KSP_AC_LIMITED_RANGE& zRange,
                            AX_ELEMENT** ppzNewEdge, AX_ELEMENT* apzEndVtx[2],
                            std::vector<KSP_AC_DIRECTED_EDGE>* pvExtra, std::vector<int32_t>* pvFreeEdgeId);
// The corner of the planes of axis a through P, of axis b through Q and a
// third one beyond the previous (e -1) or next (e +1) STEdge. -1 when none.
int st_GetPreciseVertexCodFromPlanes(const double adP[3], int eAxisA, AX_ELEMENT* pzSTEdge, const double adQ[3],
                                     int eAxisB, int eEnd, double adR[3]);
bool st_IsReversedVertexPairs(AX_ELEMENT* const apzA[2], AX_ELEMENT* const apzB[2]);
// Decided by the farthest pair: true when it is (P0, Q0) or (P1, Q1).
bool st_IsReversedOrderOf2Points(const double aadP[2][3], const double aadQ[2][3]);
// Flattens the edge onto x[a] = P[a]. -1 when the curve degenerates.
int st_ReplaceGeometryByProjectedNbs(AX_ELEMENT* pzEdge, int eAxis, const double adPnt[3]);

// ---- Ends of an STEdge from the original boundary ----
// The two end vertices along the S-loop. 0 ordered; -1 in chain order (no
// neighbour gave a direction); 99.
int st_GetTerminalVertexFromUvcSharedWithNeighborSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzPrevVtx,
                                                        AX_ELEMENT* apzOrgVtx[2]);
// The single chain of edges its S-face's faces share with the neighbour's
// own faces; nothing handed out without one. *papzEdge from ax_calloc.
int st_GetSTEdgeAllEdgesSharedWithNeighborSFace(AX_ELEMENT* pzSTEdge, int* pnEdge, AX_ELEMENT*** papzEdge);
// The S-face's faces, or for one without, the faces of its fillet S-edges.
int st_CollectFaceInFilletSEdge(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>& vFace);
int st_GetEdgeArrayTerminalVertex(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* apzTermVtx[2],
                                  double aadTermCod[2][3]);
int st_GetSTEdgeTerminalVertices(AX_ELEMENT* pzSTEdge, AX_ELEMENT* apzTermVtx[2], double aadTermCod[2][3]);
bool st_IsDummySTEdge(AX_ELEMENT* pzSTEdge);
// Smallest |A_i - B_j|; ties keep the earlier pair.
double st_GetClosestPair(const double aadCod0[2][3], const double aadCod1[2][3], int aiClosestPair[2]);

// ---- Reference coordinates at fillet S-edges ----
// Sets of elements in element-id order.
using KSP_AC_ELEMENT_SET = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;
// The STEdge's S-face and its neighbour both have no B-rep face.
bool st_IsSEdgeBetweenOverlappingFillet(AX_ELEMENT* pzSTEdge);
// The reference coordinates at the vertex where the borders of the two
// degenerate S-faces meet. -1 without such a vertex.
int st_CalcRefCod4SEdgeBetweenOverlappingFillet(AX_ELEMENT* pzSTEdge, const double aadOrg[2][3],
                                                 double aadRef[2][3]);
// The border between the (at most two) fillets around a degenerate S-face:
// per fillet group its STEdges and fillet faces (required), neighbour
// STEdges and S-faces (optional); the border chain's curves (count, edges,
// directions from ax_calloc, only with the count) and end vertices. 0 one
// chain; -1 otherwise or for a third fillet; 99.
int st_GetNeighborSFaceOfDegenerateSFace(AX_ELEMENT* pzSFace, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeDir,
                                         AX_ELEMENT* apzTermVtx[2], KSP_AC_ELEMENT_SET aspzCurrSTEdge[2],
                                         KSP_AC_ELEMENT_SET aspzNeighborSTEdge[2],
                                         KSP_AC_ELEMENT_SET aspzNeighborSFace[2],
                                         KSP_AC_ELEMENT_SET aspzFilletFace[2]);
// Where the STEdge's ends really lie (aadOrg may be null). 0; -1, -2, -3
// when the original coordinates are to be used; 99.
int st_CalcOrgVtxCodFromRef(AX_ELEMENT* pzSTEdge, const double aadOrg[2][3], double aadRef[2][3]);

#endif
