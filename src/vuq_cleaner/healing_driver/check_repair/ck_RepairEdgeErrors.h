// Repairs of the check errors found on edges, curves and vertices, each
// handed one check-error attribute by ax_ScanErrorInBody. A repair never
// deletes its attribute: the caller deletes a check's attributes after the
// scan. Each returns -1 for the record of another check (nothing changed,
// nothing pushed), 0 when it ran, else the code of the failing site (pushed
// under the repair's name with the callee): 11 the record's type, 21 the
// record, 22 the check's threshold, then the codes below.
#ifndef CK_REPAIR_EDGE_ERRORS_H
#define CK_REPAIR_EDGE_ERRORS_H

#include "hdr/ax_ElementRecord.h"

// Check 100: the short edge removed (ax_DeleteOneShortEdge, vertices
// refitted) with model tolerance 5 at the threshold for the call. 31 the
// tolerance or the removal; 99 an exception (tolerances put back).
int ck_RepairCurveShort(AX_ELEMENT* pzAttr);
// Check 103: every UV curve of the over-used edge unstitched in turn. 31
// the UV curves; 32 the first unstitching that fails.
int ck_RepairEdgeManyFaces(AX_ELEMENT* pzAttr);
// Check 104: the face of the record's loop loses its temporary degenerate
// edges (a failure is logged) and gets its direction flags made
// consistent. 31 the face; 32 the direction flags.
int ck_RepairEdgeBadDir(AX_ELEMENT* pzAttr);
// Check 105: the edge healed onto its faces; when it then carries a gap
// mark, the gap is closed by extending the surfaces, and the edge counts
// as modified. 31 tolerances; 32 the healing; 41 the gap recovery gave
// anything but 0 (the edge is not counted as modified); 33 the count.
int ck_RepairEdgeSurfaceGap(AX_ELEMENT* pzAttr);
// Check 106: as check 105, but a gap recovery that fails is logged and the
// edge still counts as modified.
int ck_RepairUVCurveGap(AX_ELEMENT* pzAttr);
// Check 107: at the record's vertex the faces lose their temporary
// degenerate edges, the vertex is recomputed from its edges, and every edge
// there has its curve's ends fitted to its vertices under switches 19
// HEAL_EDGE_ON_FACE, 234 AVOID_LOOP_SELFINT_CREATION and 196
// USE_UV3D_IN_HEALING (a failing edge is logged; an edge gone meanwhile is
// passed over). 23 the faces; 24 a face's clean-up; 31 tolerances; 32 the
// vertex; 33 the edges.
int ck_RepairEdgeTerminalGap(AX_ELEMENT* pzAttr);
// Check 114: the edge broken at its cusp parameters; with two or more
// pieces each piece's curve is approximated (failures logged). 31 the
// breaking; 32 tolerances.
int ck_RepairCurveCusp(AX_ELEMENT* pzAttr);
// Check 136: the edge's curve smoothed or broken where it bends more
// sharply than the threshold, the model's minimum curve radius set to the
// threshold for the call. 31 the repair.
int ck_RepairCurveMinCurvatureRadius(AX_ELEMENT* pzAttr);

#endif
