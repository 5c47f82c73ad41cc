// Division of S-faces at the T-vertices of their boundary, so that a step
// between neighbouring planes runs on through an S-face that cannot be one
// plane.
#ifndef ST_DIVIDESFACEATVERTEX2AVOIDESTEPALLINBODY_H
#define ST_DIVIDESFACEATVERTEX2AVOIDESTEPALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Up to five passes, until one adds no face; then the S-brep and the plane
// data are rebuilt. The approximated body is scratch space for trial
// planes. Vertices at which a face was cut go into the set. 0; 99 (logged).
int st_DivideSFaceAtVertex2AvoideStepAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                               const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                               const ST_FILLET_RELATION_MAP* pmFillet,
                                               std::set<int32_t>* psDividedVertex);
// One pass; nMaxFace is the largest face id before the divisions.
int st_DivideSFaceAtVertex2AvoideStepAllInBodyOnce(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                   const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                   const ST_FILLET_RELATION_MAP* pmFillet, int32_t nMaxFace,
                                                   std::set<int32_t>* psDividedVertex);

// Inserts the ids of the S-face's faces and of their vertices, and stores
// each face's id as its identification. 0; 99 (logged).
int st_StoreTargetFaceAndVtxId(AX_ELEMENT* pzSFace, std::set<int32_t>* psTargetFace,
                               std::set<int32_t>* psTargetVertex);

// Seen along the axis (0 x, 1 y, 2 z), some iso-parameter curve of a face
// folds back (its chord is under 0.3 of its extent in an in-plane
// coordinate). False after an error (logged).
bool st_IsSFaceCurvingIn2D(AX_ELEMENT* pzSFace, int eAxis);
bool st_IsFaceCurvingIn2D(AX_ELEMENT* pzFace, int eAxis);
// Two boundary edges of the face, one running along each in-plane
// coordinate, cross (their positions spread at least dTolerance). False
// after an error (logged).
bool st_IsPlanarFaceWithSelfIntLoop(AX_ELEMENT* pzFace, int eAxis, double dTolerance);

#endif
