// Private creators of the S-brep construction: they turn the faces, edges
// and vertices of a work shell into S-elements, one pass at a time (SFaces
// with their empty SLoops first, sharp SEdges per SLoop last).
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name); -1 where a function says so. A creator that fails takes
// away the S-elements it made itself; what earlier calls made stays.
#ifndef ST_SHELL_SBREP_CREATE_H
#define ST_SHELL_SBREP_CREATE_H

#include "vuq_sbrep/KsbInchostSLoopPtr.h"

#include <cstdint>
#include <list>
#include <vector>

// One record per SLoop under construction, in the order the SLoops were made.
using KsbInchostSLoopList = std::list<vuq::KsbInchostSLoopPtr>;

// What the face-use passes are handed as their list-visitor data (the
// address of this record as the int64 user datum).
struct KsbSbrepCreateData {
    AX_ELEMENT* pzBody = nullptr;
    KsbInchostSLoopList* plpzInchostSLoop = nullptr;
};

// The SFace of the region grown from the face use's face, with one SLoop
// and one appended record per boundary loop. A face already in an SFace,
// or related to a fillet, gives nothing; a region without faces leaves the
// SFace without SLoop and geometry.
int st_CreateSFaceFromTFace(AX_ELEMENT* pzTFace, int64_t lData);
// The SVertex of the face use's fillet corner (data: KsbSbrepCreateData,
// body only), merged with the fillet-corner SVertices of smoothly adjacent
// faces. Nothing for a corner that stands for no SVertex or already has one.
int st_CreateSVertexFromTFace(AX_ELEMENT* pzTFace, int64_t lData);
// An SVertex on the corner's face used with eFaceDir.
int st_CreateFilletCornerSVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzCorner, int eFaceDir, AX_ELEMENT** ppzSVertex);
// Joins the corner face's SVertex with the first SVertex of each connected
// face when all their common edges (degenerate ones aside, at least one
// left) are within the model's angle tolerance and curvature-continuous.
int st_MergeFilletCornerToNeighborFilletCornerSVertex(AX_ELEMENT* pzCorner);
// SFaces between the fillet SEdge of the face use's fillet face and the
// fillet SEdges along its two sides (data: body only). -1 when the face
// belongs to several SEdges; 1 when an SFace could not be made.
int st_CreateSFaceOnOverlappedFilletsFromTFace(AX_ELEMENT* pzTFace, int64_t lData);
// The fillet SEdge of the face use's fillet face with the SVertices at its
// two ends (data: body only); a face already in an SEdge gives nothing. A
// failed end is logged and the other end is still done.
int st_CreateSEdgeFromTFace(AX_ELEMENT* pzTFace, int64_t lData);
// A fillet SEdge on the fillet face of the attribute, used with eFaceDir;
// each side must be one G1 part.
int st_CreateFilletFaceSEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzFilletFace, int eFaceDir, AX_ELEMENT** ppzSEdge);
// The trimming lists (forward side, against side, start and end terminal)
// of a fillet face used against its shell: the sides swapped and each list
// reversed.
int st_GetFilletSEdgeTrimCurvesReversed(const std::vector<AX_ELEMENT*> avIn[4], std::vector<AX_ELEMENT*> avOut[4]);
// Finds or makes the SVertex at the end (1 or 2) of a fillet SEdge and sets
// it. 1 when two unsuitable edge SVertices stand there (the end stays unset).
int st_ConstructFilletSEdgeTerminalRelation(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzSVertex);
// A new SVertex on the edges of the end's terminal uv-curves, or on its
// first terminal vertex when they are all degenerate.
int st_CreateFilletSEdgeTerminalSVertex(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzSVertex);
// The edge curve's start parameter when bAtUvcStart equals (eSense == 1),
// else its end parameter. Raises on failure.
double st_GetEdgeTerminalParam(AX_ELEMENT* pzEdge, int eSense, bool bAtUvcStart);
// An SVertex on the B-rep vertex.
int st_CreateSVertexFromVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzVertex, AX_ELEMENT** ppzSVertex);
// The sharp SEdges along the record's boundary. -1 when a neighbour face
// belongs to no or several SFaces (at once), or when some uv-curve found no
// partner record (after the others were done).
int st_CreateSharpSEdgeOnSLoop(const vuq::KsbInchostSLoopPtr& zThis, const KsbInchostSLoopList& lpzInchostSLoop,
                               AX_ELEMENT* pzBody);
// One sharp SEdge grown from the edge over nSide (1 or 2) records, seeded
// with one uv-curve per record.
int st_CreateSharpSEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzEdge, int nSide, const vuq::KsbInchostSLoopPtr* azRecord,
                        AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzSEdge);
// An empty degenerate SEdge on the element's body.
int st_CreateDegenerateSEdge(AX_ELEMENT* pzElement, AX_ELEMENT** ppzSEdge);

#endif
