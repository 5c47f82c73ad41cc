// The boundary loops of a group of faces to be removed, sorted by how the
// gap they leave will be closed: loops filled each on their own, pairs of
// loops connected or filled together, and hole loops (inner loops of one
// removed face) closed by extending the faces around them. Loops whose
// edges are all free edges already need nothing. Every loop handed out is
// a temporary loop (no face, one UV curve per edge), the caller's to delete.
#ifndef ST_CLASSIFY_BOUNDARY_LOOPS_OF_FACES_H
#define ST_CLASSIFY_BOUNDARY_LOOPS_OF_FACES_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// iClassifyMode 1 fills every loop on its own, 2 fills the loops of a
// boundary too complex to pair; iFillMethod 0 fills outer loops with their
// inner loops, 1 uses free-edge filling, 2 also extends into hole loops
// (taken as 1 for more than two connected groups). Hole loops are appended
// to vpzExtend, never cleared. The loops to fill and the pairs (two
// consecutive entries each) are new ax_calloc arrays, null when empty; on
// a failure nothing is handed out and the loops made for them are deleted
// (those already in vpzExtend stay). 0; -1 too complex; 11 grouping; 12 a
// connected group; 13 odd pair entries; 21, 22 allocation; 99.
int st_ClassifyBoundaryLoopsOfFaces(int nFace, AX_ELEMENT** apzFace, int iClassifyMode, int iFillMethod,
                                    std::vector<AX_ELEMENT*>& vpzExtend, int* pnLoop, AX_ELEMENT*** papzLoop,
                                    int* pnPair, AX_ELEMENT*** papzPair);

// One connected group, appending to the three vectors. 0; -2 too complex
// (the group's own loops deleted); 11 boundary loops; 12 ignore test or
// temporary loop; 13 region count of one loop; 21 allocation; 22 region
// count of the group; 99.
int st_ClassifyBoundaryLoopsOfConnectedFaces(int nFace, AX_ELEMENT** apzFace, int iClassifyMode, int iFillMethod,
                                             std::vector<AX_ELEMENT*>& vpzExtend,
                                             std::vector<AX_ELEMENT*>& vpzFill, std::vector<AX_ELEMENT*>& vpzPair);

// Flags (abFlag, one per loop, set to 0 or 1) the loops that are inner
// loops of the one face of the group that the first such loop lies on,
// setting the face directions around their edges. 0, or 99 when a step
// failed (the flags set so far stay).
int st_DetectHoleLoops2BeExtended(int nFace, AX_ELEMENT** apzFace, int nLoop, const int* anLoopSize,
                                  AX_ELEMENT* const* const* aapzLoopEdge, int* abFlag);

// *pbIgnore 1 when no edge has more than one face. 0; 11 faces of an edge.
int st_IsLoop2BeIgnored(int nEdge, AX_ELEMENT* const* apzEdge, int* pbIgnore);

// Whether the faces form one groove whose neighbours are all its top
// faces. False after any failure.
bool st_IsGrooveWithBoundaryLoopPairToBeConnected(int nFace, AX_ELEMENT** apzFace);

// Settles the unset direction of the first use of each of the edge's two
// faces. 0 or 99.
int st_SetTFaceDirectionAroundEdge(AX_ELEMENT* pzEdge);

#endif
