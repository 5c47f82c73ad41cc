// Sliver checks over whole boundaries: an SFace, or a loop of edge groups,
// is a sliver when every sample point of its long boundary stretches lies
// within a width of another stretch running the opposite way.
//
// They read the model only, but mesh the boundary curves with the
// tessellator, which takes one call at a time: run one check at a time.
#ifndef AX_CHECK_SLIVER_SFACE_H
#define AX_CHECK_SLIVER_SFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <utility>
#include <vector>

using AX_STEDGE_PAIR = std::pair<AX_ELEMENT*, AX_ELEMENT*>;

// dTol: the caller's point tolerance; dWidth > 0. The region must lie on
// the side N x d of its boundary (N the face normal, d the boundary's
// direction). 0, *pbIsSliver written; 99 a width of 0, below 0 or NaN, a
// null argument or a failed step (logged), *pbIsSliver then meaningless.
int ax_IsSliverSFace(double dTol, double dWidth, AX_ELEMENT* pzSFace, bool* pbIsSliver);

// nGroup groups of edges: anEdge[g] edges in aapzEdge[g], each with the
// direction 1 or -1 in aaeEdgeDir[g]. A group is compared with the other
// groups only. 0, *pbIsSliver written; 99 a width of 0, below 0 or NaN, a
// bad count, array or direction (checked before anything is read) or a
// failed step (logged).
int ax_IsSliverLoopByEdgeGroups(double dWidth, int nGroup, const int* anEdge, AX_ELEMENT* const* const* aapzEdge,
                                const int* const* aaeEdgeDir, bool* pbIsSliver);

// The pairs of STEdges of the SFace whose boundary stretches face each
// other within dWidth, the one of smaller element id first, each pair once,
// appended to *pvSTEdgePair (never cleared). An SFace without faces pairs
// the STEdges of its fillet and chamfer SEdges instead. The first form
// tests segments as a rib root does, the second as a mid surface does.
// 0; 99 a null argument or a failed step (logged; pairs appended before
// stay).
int ax_CheckSliverSFace(double dWidth, AX_ELEMENT* pzSFace, std::vector<AX_STEDGE_PAIR>* pvSTEdgePair);
int ax_CheckSliverSFace4Midsurf(double dWidth, AX_ELEMENT* pzSFace, std::vector<AX_STEDGE_PAIR>* pvSTEdgePair);

// ---- Rib roots and facing STEdges ----

// One rib root: an STEdge of each SFace and the width the pair was
// searched with.
struct AX_RIB_ROOT_PAIR {
    AX_ELEMENT* pzSTEdgeA;
    AX_ELEMENT* pzSTEdgeB;
    double dWidth;
};

// The largest fillet radius of a fillet SEdge signed by its convexity code;
// 0 for any other SEdge, and 0 after a failure (logged).
double ax_GetSEdgeFilletRadiusWithConvexity(AX_ELEMENT* pzSEdge);

// The concave STEdges of A and B that run alongside each other within
// dWidth (> 0), widened for the angle and the fillets at the STEdges,
// strongest first; *pvzSTEdgePair is cleared first. A pair of polylines
// whose angle gives no width (sin 0) or a width of 0 or below is skipped.
// 0; 99 a width of 0, below 0 or NaN, a null output or a failed step.
int ax_CheckRibRootFromSFacePair(AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, double dWidth,
                                 std::vector<AX_RIB_ROOT_PAIR>* pvzSTEdgePair);
// The same over convex STEdges (the top of a rib); a pair may appear more
// than once.
int ax_CheckRibRootFromSFacePair(AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, double dWidth,
                                 std::vector<AX_STEDGE_PAIR>* pvzSTEdgePair);

// Whether the two STEdges of apzSTEdge face each other across a gap
// narrower than dWidth (> 0), allowing for the angles and fillets at them.
// 0, *pbIsPair written (false when an SEdge has no angle); 99 as above.
int ax_IsSTEdgePair(const double adTol[3], double dWidth, AX_ELEMENT* const apzSTEdge[2], bool* pbIsPair);

// ---- Near regions and sliver ranges ----

// The boundary UV curves of the SFace that run alongside pzUvc (run along
// its edge when bForward, against it otherwise) within dWidth (> 0), each
// with its STEdge, appended once per call (never cleared). 0; 99 a width of
// 0, below 0 or NaN, a null argument or a failed step.
int ax_CheckNearRegionInSFaceFromUvc(double dWidth, AX_ELEMENT* pzSFace, AX_ELEMENT* pzUvc, bool bForward,
                                     std::vector<AX_STEDGE_PAIR>* pvpzNearUvc);

// The parameter ranges (start, end) over which the two curves, run in the
// directions eDir1 and eDir2 (1 or -1), face each other within dWidth
// (> 0): one range per stretch on each curve; each non-null output is
// replaced. 0; 99 a width of 0, below 0 or NaN, a null curve, a bad
// direction or a failed step.
int ax_CheckSliverRangeBetweenCurves(const double adTol[3], double dWidth, NW_CURVE* pzCurve1, int eDir1,
                                     NW_CURVE* pzCurve2, int eDir2, std::vector<std::pair<double, double>>* pvRange1,
                                     std::vector<std::pair<double, double>>* pvRange2);

#endif
