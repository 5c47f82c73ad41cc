// Checks of a new chain of trimming edges before an extending face takes
// it as its boundary: the chains the directed edges form, whether a chain
// stays on the face's surface, its pieces between sharp corners, one curve
// joined along a piece, and whether the loop the chain would make with the
// rest of the old loop runs the wrong way round.
//
// The int functions return 0, or 99 after a failure logged under their own
// name, except where told. Curves handed out are the caller's (nwFreNbs).
#ifndef ST_TRIM_CHAIN_CHECK_H
#define ST_TRIM_CHAIN_CHECK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceTrimWalk.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "nurbs/zb/zb_types.h"

#include <set>
#include <vector>

namespace vuq {

// Loop types of st_GetLoopType.
enum : int {
    ST_LOOP_TYPE_UNKNOWN = -1,
    ST_LOOP_TYPE_OUTER = 0,
    ST_LOOP_TYPE_INNER = 1,
};

// Appends one sequence per chain of connected directed edges, each from its
// first to its last edge.
int st_AlignDirectedEdges(const std::vector<KtpDirectedEdge>& vzEdge, std::vector<KtpEdgeSequence>* pvzSeq);

// The first directed edge of the set (ordered by edge id) that ends at D's start (iSide 1) or
// starts at D's end (any other side); an empty directed edge when none.
// Throws after a record.
KtpDirectedEdge st_GetNeighborDirectedEdge(const KtpDirectedEdge& zD, int iSide, const st_DirectedEdgeSet& zSet);

// *pbLargeGap true when the chain leaves the face's surface by more than
// dTol (a null flag: "bLaregGap != 0").
int st_CheckGapFromBaseSurface(const double adTole[3], double dTol, AX_ELEMENT* pzFace, const KtpEdgeSequence& zSeq,
                               bool* pbLargeGap);

// Appends the pieces of the sequence between the vertices where two edges
// meet at an angle above dTolDeg.
int st_SeparateEdgeSequenceAtCusp(const double adTole[3], double dTolDeg, const KtpEdgeSequence& zSeq,
                                  std::vector<KtpEdgeSequence>* pvzPart);

// One curve joined from the edges' curves along the sequence's direction
// (an empty sequence: "nEdge > 0").
int st_CalcConnectedTrimNbc(const double adTole[3], const KtpEdgeSequence& zSeq, NW_CURVE** ppzCurve);

// *pbReversed true when the loop that the new directed edges make with the
// part of the old outer loop they do not replace runs the wrong way round;
// inner loops are never reversed. The n old edges are those to be replaced
// (a null flag: "pbReversed != 0").
int st_CheckTrimmedLoopIsReversed(const double adTole[3], double dTol, AX_ELEMENT* pzFace, int nOld,
                                  AX_ELEMENT* const* apzOld, const std::vector<KtpDirectedEdge>& vzNew,
                                  bool* pbReversed);

// 0 with the loop's type; 11, 12 or 13 when ax_GetLoopType, ax_GetFaceAllLoop
// or ax_GetFaceFirstOuterLoop fails (pushed under that name). No exceptions.
int st_GetLoopType(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, int* piType);

// The old loop's edges that the new chain replaces: the arcs of the loop
// between the ends of the chain that hold one of the n old edges, whole.
// Throws after a record.
void st_CollectEdgesToBeRemoved(int nUvc, AX_ELEMENT* const* apzUvc, int nOld, AX_ELEMENT* const* apzOld,
                                const std::vector<KtpDirectedEdge>& vzNew, st_ElementIdSet* pzRemoved);

// Crossings of a probe from the middle of curve g, to its right (iSide 1) or
// left (0), with the other curves of the new loop (2D curves in the
// surface's parameter plane). A crossing within dTol of the probe's start
// in space is not counted and makes the probe ambiguous (a null count:
// "pnIntersectionAll != 0").
int st_CheckIntersectionWithNewLoop(const double adTole[3], double dTol, int m, NW_CURVE* const* apzCurve,
                                    NF_SURFACE* pzSurface, int g, int iSide, bool* pbAmbiguous,
                                    int* pnIntersectionAll);

} // namespace vuq

#endif
