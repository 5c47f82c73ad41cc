// The first S-brep of the approximation's input body, built with the
// fillet-aware builder after the fillet preparation, and its steps.
#ifndef ST_CREATEINITIALSBREP_H
#define ST_CREATEINITIALSBREP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Fillets recognised, fillet faces recorded (their ids also as their
// identification), fillet faces optimised, self-intersecting faces divided,
// forced S-edges between faces of different surface types, the S-brep
// built, dividing edges between fillet faces whose side neighbours change,
// fillet attributes recreated and the S-brep built again. Failures of the
// fillet recognition, the face id, the recording, the optimisation, either
// build, the dividing edges and the recreation end it with 99; the other
// steps are logged. 0, or 99.
int st_CreateInitialSBrep(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Every fillet face of the body: its id into *psFilletId, stored as its
// identification, and the mark of a divided fillet. 0, or 99 when a read
// failed.
int st_GetOriginalFilletIdAndStoreAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                            std::set<int32_t>* psFilletId);

// Every fillet face's id stored as its identification. 0, or 99.
int st_StoreFilletFaceId(_AX_BODY* pzBody);

// Marks edges as forced S-edges: with a non-empty set, those whose id (or
// stored original id) is in it; every other edge of exactly two faces of
// different surface types, neither a fillet face. 0, or 99 when a read
// failed.
int st_MarkStoredBoundaryAsForcedBoundary(_AX_BODY* pzBody, const std::set<int32_t>& sEdgeId);

// st_SetFilletDividingEdge4ParallelFillet for every fillet of the body,
// failures logged. 0, or 99 when the fillets cannot be listed.
int st_SetFilletDividingEdge4ParallelFilletAllInBody(_AX_BODY* pzBody);

// Along one fillet attribute: the common edges of two neighbouring fillet
// faces become forced S-edges where a side loses its neighbour S-face, a
// cylinder piece meets another surface type, or the side neighbours
// change. 0, or 99.
int st_SetFilletDividingEdge4ParallelFillet(AX_ELEMENT* pzFilletAttr);

// The first S-face found across each side of a fillet face (null when the
// side has none, a free edge). 0, or 99.
int st_GetSideNeighborSFaceOfFillet(AX_ELEMENT* pzFilletFaceAttr, AX_ELEMENT** ppzSFace0, AX_ELEMENT** ppzSFace1);

#endif
