// Closing the loops of a face removal and then, for each hole loop of the
// removed faces, extending the faces around the hole to the shell that the
// closing made, instead of capping the hole; cap faces the extension made
// unnecessary inside the hole go.
#ifndef ST_FILL_AND_EXTEND_LOOPS_H
#define ST_FILL_AND_EXTEND_LOOPS_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// The loops to fill (temporary loops; free-edge filling clears the entries
// it uses up) are closed with the search and filling modes; then each hole
// loop of vExtension (only its edges are read) has the faces along its
// edges extended to the new faces and the faces around the closed loops.
// 0; 99 when the closing, a collection, a direction reset or the cleaning
// failed (named on the stack). A failed extension of one hole loop is
// logged and the next one follows.
int st_FillAndExtendLoops(const double adTol[3], AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop,
                          const std::vector<AX_ELEMENT*>& vExtension, int iSearchMode, int iFillMode);
// The same, the pair closed by st_Connect2Loops (fill method 1), whose
// non-zero result is a failure here.
int st_Connect2LoopsAndExtend(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT* apzPair[2],
                              const std::vector<AX_ELEMENT*>& vExtension, int iSearchMode, int iFillMode);

// The faces with ids above iFaceIndex form groups with their neighbours
// across edges of two or more faces, except across edges newer than
// iEdgeIndex that carry the T-connection-edges attribute and have more
// than two faces (cut edges); a group bounded by cut edges only goes. 0;
// 99.
int st_CleanUnnecessaryCapFaceInHole(AX_ELEMENT* pzBody, int iEdgeIndex, int iFaceIndex);

#endif
