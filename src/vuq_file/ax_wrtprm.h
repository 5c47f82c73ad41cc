// Primitive records of the 800 group: the choice of the kind writer by the
// primitive's type, the transformation block that ends every kind's body,
// the dummy record, and the body readers whose records carry only numbers.
//
// The kinds built on a primitive's own data (planes, cuboids, spheres,
// cylinders, cones, tori, prisms, pyramids, pipes, vases, the associated
// element, shell and ditto kinds) need the primitive data accessors, which
// the kernel does not offer yet: their writers are not available, and
// ax_wrtprm refuses such a primitive instead of writing part of a record.
// The readers that create topology (prism, pyramid, pipe, vase, ditto)
// wait for the builders they call.
#ifndef AX_WRTPRM_H
#define AX_WRTPRM_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// Primitive types of the records.
enum AX_PRIMITIVE_KIND : int32_t {
    AX_PRM_PLANE = 2,
    AX_PRM_CUBOID = 3,
    AX_PRM_SPHERE = 4,
    AX_PRM_CYLINDER = 5,
    AX_PRM_CONE = 6,
    AX_PRM_TORUS = 7,
    AX_PRM_PRISM = 8,
    AX_PRM_PYRAMID = 9,
    AX_PRM_PIPE = 10,
    AX_PRM_VASE = 11,
    AX_PRM_ACV = 12,
    AX_PRM_ASF = 13,
    AX_PRM_APF = 14,
    AX_PRM_OFFSET = 15,
    AX_PRM_PROJECTION = 16,
    AX_PRM_CLOSING = 17,
    AX_PRM_MACRO = 18,
    AX_PRM_DITTO = 19,
    AX_PRM_DUMMY = 99,
};

// Face types of the face-list kinds and the element kinds they stand for.
enum : int32_t {
    AX_PRM_FACE_TYPE_TSUR = 1,
    AX_PRM_FACE_TYPE_FACE = 2,
};

// One primitive by its type. 0; 1 the type is not available; 30 a type
// outside the table ("Illegal type"), nothing written; 2 the kind writer
// failed or is not available.
int ax_wrtprm(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive);

// The 899 record: id line and kind line (code, colour). 0; 1 a bad
// primitive; 41 the write.
int ax_wrtdmy(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive);

// The transformation block: the 16 values as the primitive holds them
// (row by row), the translation (entries 3, 7 and 11) times dScale, three
// to a line and the 16th alone. 0; 41 the write.
int ax_wrttrns(FILE* pzFile, double dScale, const double adMatrix[16]);

// ---- Body readers ----
// Each reads from the line after the kind line; the transformation block
// ends every one of these bodies. 0; 1 a null output ("NULL Pointer"); 2 a
// line missing or without its numbers ("fgets"); 3 the transformation
// block; the codes of the kind below.

// The six lines of a transformation block into the 16 entries in file
// order. 0; 1 null output; 2 one of the first five lines missing or
// incomplete; 3 the last one.
int ax_redtrns(FILE* pzFile, double adMatrix[16]);

int ax_redpln(FILE* pzFile, double adPoint[3], double adVector1[3], double adVector2[3], double adMatrix[16]);
int ax_redcub(FILE* pzFile, double adVector1[3], double adVector2[3], double adVector3[3], double adLength[3],
              double* pdThickness, double adMatrix[16]);
// Sphere (outer and inner radius) and torus (spine and section radius).
int ax_redsph(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16]);
int ax_redtrs(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16]);
// Cylinder (height, outer, inner radius) and cone (height, bottom, top).
int ax_redcyl(FILE* pzFile, double adValue[3], double adMatrix[16]);
int ax_redcon(FILE* pzFile, double adValue[3], double adMatrix[16]);
// Associated element and macro: one index.
int ax_redacv(FILE* pzFile, int32_t* piIndex, double adMatrix[16]);
int ax_redmcr(FILE* pzFile, int32_t* piIndex, double adMatrix[16]);
// Face-list kinds: element kind 4 (face type 1) or 6 (face type 2), the
// count and the ids (an ax_calloc block the caller frees with ax_free;
// null for none). 99 "Invalid Type" for another face type; 4 the
// allocation; 5 a count the rest of the file cannot hold.
int ax_redasf(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adMatrix[16]);
int ax_redofs(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adOffset[2],
              double adMatrix[16]);
int ax_redprj(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adVector[3],
              double adPlane[9], double adMatrix[16]);

#endif
