// Mid-face cleaning along work-edge loops: each loop of work edges is
// simplified, marked as work edges throughout, made a temporary loop and
// handed to the crack cleaning.
#ifndef SP_CLEAN_MID_FACE_OF_WORK_EDGE_LOOP_IN_BODY_H
#define SP_CLEAN_MID_FACE_OF_WORK_EDGE_LOOP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Over the body's work edges with at most one face use: cracks with one
// new-mid-face neighbour, then with two; then the work edges left isolated
// go (a wire edge with a free-edge error mark stays). dAngle degrees. 0; 1
// tolerances; 11 / 13 the first / second collection, or the clean-up; 12 /
// 14 the first / second cleaning.
int sp_CleanMidFaceOfWorkEdgeLoopInBody(_AX_BODY* pzBody, double dTol, double dAngle);

// The edges (of the current body) classified into loops; each loop whose
// edges all still exist is simplified (iSimpMode), marked, and its cracks
// cleaned when it closes (iCrackMode). A loop whose cleaning failed loses
// its temporary loop all the same. 0; 11 classifying; 12 / 13 allocation or the
// work-edge test / mark; 14 an id; 21 the temporary loop; 23 its removal.
int st_CleanMidFacesRelatedToEdges(const double adTol[3], double dTol, double dAngle, int iSimpMode, int iCrackMode,
                                   int nEdge, AX_ELEMENT** apzEdge);

#endif
