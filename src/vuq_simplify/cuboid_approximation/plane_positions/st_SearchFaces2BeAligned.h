// The group of planar faces of one axis that touch each other across
// alignment edges or at alignment vertices, gathered breadth first from a
// seed face.
#ifndef ST_SEARCH_FACES_2_BE_ALIGNED_H
#define ST_SEARCH_FACES_2_BE_ALIGNED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include <vector>

// Nothing for a face already tried; every face of the group becomes tried;
// vGroup receives the group when it holds more than one face. 0; 99 after
// a failed read (logged; the partial group is the caller's to drop).
int st_SearchFaces2BeAligned(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vGroup, const ST_ELEMENT_ID_SET& setEdge,
                             const ST_ELEMENT_ID_SET& setVertex, ST_ELEMENT_ID_SET& setGrouped);

// Appends the other faces at the vertex with the face's axis that share no
// edge with it. 0; 99 (logged).
int st_CollectFace2AlignAroundVtx(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, std::vector<AX_ELEMENT*>& vFaceOut);

#endif
