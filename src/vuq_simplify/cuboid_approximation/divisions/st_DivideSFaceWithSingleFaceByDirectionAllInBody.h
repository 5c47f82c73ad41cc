// The division by direction: every face of the original body whose normals
// point into more than one axis direction is broken along iso-parameters,
// first in one parametric direction, then each piece in the other.
#ifndef ST_DIVIDESFACEWITHSINGLEFACEBYDIRECTIONALLINBODY_H
#define ST_DIVIDESFACEWITHSINGLEFACEBYDIRECTIONALLINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// The step: the faces, longest boundary first (equal lengths by face id),
// each with the neighbours that its break gave new edges, depth first.
// 0, or 99 (logged).
int st_DivideSFaceWithSingleFaceByDirectionAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Divides the face of id iFaceId, then the neighbours in setTarget and not
// in setDone that got new edges from the break, and theirs, in the order a
// depth-first recursion would take. 0; -1 when there is no such face; 99.
int st_DivideSFaceWithSingleFaceByDirectionTop(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                               int32_t iFaceId, const std::set<int32_t>& setTarget,
                                               std::set<int32_t>* psetDone);
// Divides one face in two passes; *ppzFace becomes null when pieces
// replaced it. 0, or 99 (also for a null ppzFace).
int st_DivideSFaceWithSingleFaceByDirection(AX_ELEMENT** ppzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// An edge of the face's loops has an id above nMaxEdge; false on failure.
bool st_IsFaceWithNewEdge(AX_ELEMENT* pzFace, int32_t nMaxEdge);
// Marks every edge between two faces whose planes have different axes as a
// forced S-edge. 0, or 99.
int st_MarkEdgeBetweenFaceOfDifferentNormalAsSEdge(_AX_BODY* pzBody);

#endif
