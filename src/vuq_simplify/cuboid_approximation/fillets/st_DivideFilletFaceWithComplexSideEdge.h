// Fillets whose sides consist of several edges are cut at the vertices
// between those edges, and the cuts are carried on to the fillets lying
// side by side with them.
#ifndef ST_DIVIDE_FILLET_FACE_WITH_COMPLEX_SIDE_EDGE_H
#define ST_DIVIDE_FILLET_FACE_WITH_COMPLEX_SIDE_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Rounds of cuts: each round cuts the fillets of the work list at their
// side vertices, then takes as the next list the side-by-side neighbours
// that are still fillets; a face is taken once. A count below 1 does
// nothing. 0; 99 (logged).
int st_DivideFilletFaceWithComplexSideEdge(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nAttr,
                                           AX_ELEMENT* const* apzAttr);
// Fills the entry with the axis parameters of the vertices shared by
// consecutive side curves; true when there is at least one.
bool st_IsFilletFaceWithComplexSideEdge(AX_ELEMENT* pzAttr, vuq::ST_DIV_DATA* pzEntry);
// Inserts into setFound the ids of the fillets across the side curves of
// the face with id nFaceId whose side runs along them and that are not in
// setDone. 0; -1 no face with that id; -2 no fillet-face attribute; 99.
int st_StoreOverlappingFilletAdjacent2Fillet(AX_ELEMENT* pzBody, int32_t nFaceId, const std::set<int32_t>& setDone,
                                             std::set<int32_t>* psetFound);
// The uv-curve is one of the attribute's side curves.
bool st_IsSideUvcOfFillet(AX_ELEMENT* pzUvc, AX_ELEMENT* pzAttr);

#endif
