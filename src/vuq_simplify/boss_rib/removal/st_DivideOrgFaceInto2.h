// An old face replaced by the pieces that remain when a strip between two
// connecting edges has been cut off it (the caller's new face): a new face
// on the same surface gets one loop per side (connecting edge i with sense
// -1 closing the uv-curves of pair i) and copies of the old face's further
// loops (apzLoop[1..], the loops it had before the cut), and is divided by
// its loops. The boss and rib attributes that named the old face are
// handed over to each piece (the cut-off face excluded), the old face is
// deleted, and in *psetFace the pieces take its place; the pieces are also
// appended to *pvPiece. 0; 99 (logged; what was made before the error
// stays).
#ifndef ST_DIVIDE_ORG_FACE_INTO_2_H
#define ST_DIVIDE_ORG_FACE_INTO_2_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <utility>
#include <vector>

int st_DivideOrgFaceInto2(int nLoop, AX_ELEMENT* const* apzLoop, st_ElementIdSet* psetFace, AX_ELEMENT* pzOldFace,
                          AX_ELEMENT* pzCutOffFace, const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair0,
                          const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair1, AX_ELEMENT* const apzConnectingEdge[2],
                          std::vector<AX_ELEMENT*>* pvPiece);

#endif
