// The boundary loops of a set of planar faces, classified on their plane
// into the loops of positive area about the normal and the others.
#ifndef AX_CLASSIFY_FACES_ON_PLANE_INTO_EDGE_LOOPS_WITHOUT_NO_INT_EDGE_H
#define AX_CLASSIFY_FACES_ON_PLANE_INTO_EDGE_LOOPS_WITHOUT_NO_INT_EDGE_H

#include "hdr/ax_ElementRecord.h"

// All faces form one set; its boundary edges go to
// ax_ClassifyEdgesOnPlaneIntoEdgeLoops with dangling chains culled, and the
// six outputs are that function's. 0; 1 "NULL pointer" (either count
// output, faces missing or null, or the normal); 2 ax_CollectAllEdgeInFaces;
// 3 the boundary-edge selection; 11 ax_ClassifyEdgesOnPlaneIntoEdgeLoops;
// 99 an exception. A failure hands out nothing.
int ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge(int nFace, AX_ELEMENT** apzFace, const double adNormal[3],
                                                         int* pnPositive, int** ppnPositiveSize,
                                                         AX_ELEMENT**** ppapzPositive, int* pnOther,
                                                         int** ppnOtherSize, AX_ELEMENT**** ppapzOther);

#endif
