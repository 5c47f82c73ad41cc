// Moving the two ends of an edge's 3D curve onto the points of its start
// and end vertices, the common edge-to-vertex fitting step of healing,
// simplification and the topology operations. The curve is refitted by
// kind; a curve that collapses merges the edge's vertices; in heal mode a
// bad edge is healed afterwards. Changes stay when a later step fails.
#ifndef AX_ADJUST_CURVE_TERMINAL_TO_VERTEX_H
#define AX_ADJUST_CURVE_TERMINAL_TO_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// bHeal: switch HEAL_EDGE_ON_FACE set; bHealMode3: that switch is 3;
// bAvoidSelfInt: switch AVOID_LOOP_SELFINT_CREATION; bUseUv3d: switch
// USE_UV3D_IN_HEALING. Topology callers pass 0 throughout.
// 0 (also when nothing needed to change); 1 the forbid-change query; 2
// model tolerance 0; 11 the adjustment; 21 the repeated bad-edge test; 22,
// 31 a vertex missing ("no vertex"); 32 hl_Heal1Edge; 33 the readjustment
// after healing; 99 an exception.
int ax_AdjustCurveTerminalToVertex(const double adTol[3], int bHeal, int bHealMode3, int bAvoidSelfInt, int bUseUv3d,
                                   AX_ELEMENT* pzEdge);

#endif
