// The merging of a three-sided fillet corner: the small faces where three
// fillets meet are to be replaced by one merged surface. Before the surface
// is built the corner's shape is classified: the closed chain of edges
// round the corner faces, the three fillets along it and the corner type
// their kinds and radii make.
#ifndef SP_CREATE_MERGED_SURFACE_FROM_3_SIDED_FILLET_CORNER_H
#define SP_CREATE_MERGED_SURFACE_FROM_3_SIDED_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <map>
#include <vector>

// A fillet bordering a corner: kind 2 when the fillet face's curvature
// across the fillet, taken with the face's orientation, is positive, else 1.
struct SpFilletEntry {
    AX_ELEMENT* pzFace;
    double dRadius;
    int32_t iKind;
};

// The caller's fillets by face, ordered by face id.
using SpFilletMap = std::map<AX_ELEMENT*, SpFilletEntry, KelCompareIdElementPtr>;

// What the classification finds out about a corner.
struct SpFilletCorner {
    std::vector<AX_ELEMENT*> vCornerFace;
    std::vector<AX_ELEMENT*> vBoundaryChain;
    std::vector<SpFilletEntry> vFillet;  // three, sorted
    int32_t iType = 0;
    int32_t iTwoFaceSubType = -1;
};

// The corner types 1 to 20; 255 is no supported corner.
enum : int { SP_CORNER_NOT_SUPPORTED = 255 };

// One NURBS surface spanning a fillet-corner patch bounded by three sides
// (each a run of edges in loop order): a three-sided fill of the side
// curves with its apex at the sharpest corner, oriented like the face
// across the third side, refitted to the patch faces in at most five
// rounds. On 0 the caller owns *ppzSurface (nfFreNbf); on any other result
// it stays null. 1 not three sides or a null output; 10 an edge curve;
// 20, 21 a corner; 30-33 a side curve; 40, 41 the apex sides; 50-55 the
// fill and its orientation; 56, 57, 103 its degenerate side; 60-63 a
// neighbour face; 100 a fitting mesh; -1 a grid node that no patch surface
// takes, or the gap stayed above ten times the fitting tolerance.
int sp_CreateMergedSurfaceFrom3SidedFilletCorner(double dFitTol, const std::vector<std::vector<AX_ELEMENT*>>& vvSide,
                                                 const std::vector<AX_ELEMENT*>& vPatchFace,
                                                 NF_SURFACE** ppzSurface);

// The file-local steps, open to the tests.
// The closed chain of the faces' boundary edges (edges of non-degenerate
// curve used by one of the faces), from the boundary edge of the smallest
// id along its direction, and for each face the number of other faces that
// share one of its non-degenerate edges. 0 closed chain; 1 no faces; 10 no
// boundary edge; 20, 30 element access failures; 40 the boundary is not
// one closed chain.
int st_GetBoundaryEdgeChainOfFaces(const std::vector<AX_ELEMENT*>& vFace, std::vector<AX_ELEMENT*>* pvChain,
                                   std::vector<int>* pvNeighbourCount);
// The corner's type from the three fillets met along its boundary chain
// (each face once, the corner faces left out). A corner of one face counts
// as one face when that face has exactly 4 neighbours; two faces when they
// pass st_CheckTwoFaceFilletCorner. Radii that differ by no more than the
// tolerance count as equal. On success the chain, the corner faces, the
// sorted entries and the type are stored (and the sub-type of two faces);
// otherwise the corner is left as it was. 0; 255 not a supported corner;
// 10 no closed boundary chain; 50 element access failure.
int st_ClassifyFilletCorner(SpFilletCorner* pzCorner, double dRadiusTol, const std::vector<AX_ELEMENT*>& vFace,
                            const SpFilletMap& zFillet);
// Two corner faces, one with 4 neighbours (A) and one with 3 (B): A must
// neighbour two of the fillets and B; B two fillets and not A (sub-type 0)
// or one fillet and A (sub-type 1), which is written. 0 accepted; -1
// refused or not two faces; 10 element access failure.
int st_CheckTwoFaceFilletCorner(SpFilletCorner* pzCorner, const std::vector<AX_ELEMENT*>& vFace,
                                const std::vector<SpFilletEntry>& vSorted);

#endif
