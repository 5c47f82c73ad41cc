// Sliver loops: two thin sides meeting at two cusp vertices, within a
// tolerance x of each other, so that one side can be stitched onto the
// other. Mode 0 measures edges' curves; 1 and 2 UV curves' 3D images (2
// falls back to the edge curve without one); 3 UV curves' 2D curves.
// A loop is given as n elements in loop order with direction flags (1: the
// element runs with the loop); vertex i ends element i. A non-positive x
// means the larger of model tolerances 5 and 6.
#ifndef AX_IS_SLIVER_EDGE_LOOP_H
#define AX_IS_SLIVER_EDGE_LOOP_H

#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

// The two cusp vertices: 0 found, -1 negligible loop, -2 no junction angle
// could be measured (not a sliver), 1 fewer
// than two elements, 2/3 missing elements of the mode, 20/21 no usable long
// element. The candidate outputs are optional (both or neither).
int ax_CheckCuspVertex(int iMode, double x, int n, AX_ELEMENT** apzEdge, AX_ELEMENT** apzUvc, const int* aiDir,
                       int aiPair[2], int* pnCand, int (**ppaiCand)[2]);
// A face whose only loop has no edge: *pbLegal 1 only for a closed sphere
// or torus face of create status 3.
int ax_CheckNoEdgeFace(AX_ELEMENT* pzFace, int* pbLegal);
// A loop of one closed element: degenerated when it collapses (pair count -1).
int ax_CheckRemovableOneEdge(int iMode, const double adTol[3], double x, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc,
                             int* pbDegen, int* pnPair, TempEdgeData** ppzPair);
int ax_CheckRemovableEdgesOf1Loop(int iMode, const double adTol[3], double x, int n, AX_ELEMENT** apzEdge,
                                  const int* aiDir, AX_ELEMENT** apzUvc, int* pbDegen, int* pnPair,
                                  TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest);
int ax_CheckRemovableEdgesOf2Loops(int iMode, const double adTol[3], double x, int n1, int n2, AX_ELEMENT** apzEdge1,
                                   AX_ELEMENT** apzEdge2, const int* aiDir1, const int* aiDir2, AX_ELEMENT** apzUvc1,
                                   AX_ELEMENT** apzUvc2, int* pbDegen, int* pnPair, TempEdgeData** ppz1,
                                   TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest);
// Edge mode with only the flag; 1 on failure.
int ax_IsSliverEdgeLoop(const double adTol[3], double x, int n, AX_ELEMENT** apzEdge, const int* aiDir,
                        int* pbSliver);
int ax_LoopIsRemovable(double x, AX_ELEMENT* pzLoop, int* pbRemovable);

#endif
