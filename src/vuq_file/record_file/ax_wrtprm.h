// Primitive records of the 800 group: the choice of the kind writer by the
// primitive's type, the kind writers, the transformation block that ends
// every kind's body but the ditto and dummy records, and the body readers.
//
// A kind writer makes its whole record before it writes it: a value that
// cannot be read leaves nothing of the record in the file.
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

// Degrees to radians, as the vase record's angles are read.
constexpr double AX_PRM_RADIAN_PER_DEGREE = 0.017453292519943295;

// One primitive by its type, types 2 to 18 with the length factor of the
// record writers (1 / the original unit under switch 43 RESERVE_ORG_UNIT).
// 0; 1 the type is not available; 30 a type outside the table ("Illegal
// type"), nothing written; 2 the kind writer failed (nothing written).
int ax_wrtprm(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive);

// Kind writers: (file, length factor s, record id, primitive). Lengths,
// points, vectors and the matrix's translation are written times s. 0, or
// the code of the failing step: 1 the colour (a bad primitive) and, by
// kind, the data record, each value, the matrix; 41 the write.
//   ax_wrtpln  802  2 record, 3 point, 4 and 5 vectors, 14 matrix
//   ax_wrtcub  803  2 record, 3 to 5 vectors, 6 to 8 lengths, 9 thickness,
//                   2 matrix
//   ax_wrtsph  804  2, 12 outer and 13 inner radius, 4 matrix
//   ax_wrtcyl  805  2, 3 height, 4 outer and 5 inner radius, 2 matrix
//   ax_wrtcon  806  2, 3 height, 4 a radius, 2 matrix
//   ax_wrttrs  807  2, 3 spine and 4 section radius, 23 matrix
//   ax_wrtprs  808  10 record, 12 the profile face's edges or surface (also
//                   without a face), 13 its control points, 11 vector, 15
//                   and 16 the planes, 17 to 22 their values, 23 matrix. The
//                   profile plane is the surface's first control point and
//                   the unit vectors to its neighbours along u and along v.
//   ax_wrtpmd  809  12 edges, 13 record, 14 apex, 8 the base face's surface,
//                   9 its plane form, 10 the plane's values, 15 matrix. A
//                   pyramid without base face writes no edges and a zero
//                   base plane.
//   ax_wrtpip  810  2, 3 radius, 11 the edge of a UV curve, 12 its id, 14
//   ax_wrtvas  811  2, 3 axis point, 4 axis vector, 5 and 6 angles (written
//                   in degrees), 14 edges, 15 matrix
//   ax_wrtacv  812  9 matrix; the associated element's id or -1
//   ax_wrtasf  813  2 record, 3 face type or the shell's faces, 11 matrix
//   ax_wrtapf  814  2, 3, 5 attribute uses, 6 "Unsuitable Attachment" (not
//                   exactly one), 7 the next use, 8 its element, 9 none, 11
//                   the shell's faces, 12 matrix
//   ax_wrtofs  815  2 record or faces, 12 and 13 offsets, 14 matrix
//   ax_wrtprj  816  2 record or faces, 5 vector or plane, 14 matrix
//   ax_wrtcls  817  2 record, 3 close type or faces, 12 matrix
//   ax_wrtmcr  818  2 record, 3 ditto, 4 its id, 5 matrix
// An associated element that is missing is logged and written as an empty
// face or edge list (the prism and pyramid then fail at their plane).
int ax_wrtpln(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtcub(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtsph(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtcyl(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtcon(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrttrs(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtprs(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtpmd(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtpip(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtvas(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtacv(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtasf(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtapf(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtofs(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtprj(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtcls(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);
int ax_wrtmcr(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive);

// The 819 record: the count of the ditto's histories and one line per
// history (sequence number from 1, type, the two operands: 0 for none, an
// element's id, or minus the position of one of this ditto's earlier
// histories); no transformation block. 0; 1 the colour; 2 the histories;
// 5 a type; 6 an operand; 7 an operand's id; 8 "Invalid history" (a history
// operand that is not an earlier history of the ditto); 41 the write.
int ax_wrtdit(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive);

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
// null for none). 99 "Invalid Type" for another face type, once the whole
// body is read; 4 the allocation; 5 a count the rest of the file cannot
// hold.
int ax_redasf(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adMatrix[16]);
int ax_redofs(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adOffset[2],
              double adMatrix[16]);
int ax_redprj(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adVector[3],
              double adPlane[9], double adMatrix[16]);

// Prism and pyramid bodies, read whole before anything is built; then the
// profile face in the current body: a trimmed surface on the bilinear patch
// of the record's plane (ids one above the body's largest), a face on it and
// its loops of UV curves on the record's edges (prism: one loop per entry,
// directions from the signs; pyramid: one loop, direction 0). The prism's
// start and end planes are handed out as their nine values (point and two
// vectors): the plane primitives they become are made by the prism's
// creator. 0; 1 null output; 2 a line; 3 the transformation block; 5 a
// count; 6 the trimmed surface; 7 the face; 8 a loop; 9 a UV curve (an edge
// id that is not in the body); 99. The face is handed out only when whole.
// A pyramid record of no base edges and a zero base plane is one written
// without base face: none is made, and null is handed out.
int ax_redpmd(FILE* pzFile, AX_ELEMENT** ppzFace, double adApex[3], double adMatrix[16]);
int ax_redprs(FILE* pzFile, AX_ELEMENT** ppzFace, double adVector[3], double adStartPlane[9], double adEndPlane[9],
              double adMatrix[16]);

// Pipe body: radius, the edge ids of its path, the transformation block;
// then the path loop in the current body: a loop without a face with one
// UV curve (no trimmed surface, direction 0) per edge and the directions
// that let them run head to tail (ax_SetReferenceLoopDir). The radius is
// handed out as read. 0; 1; 2; 3; 5; 8 the loop; 9 a UV curve (an edge id
// that is not in the body); 10 the directions. The loop is handed out only
// when whole.
int redpip(FILE* pzFile, AX_ELEMENT** ppzLoop, double* pdRadius, double adMatrix[16]);
// Vase body: axis point, axis vector, start and end angle (degrees in the
// file, handed out in radians), the edge ids of its profile, the
// transformation block; the profile loop as the pipe's, and the profile
// plane (ax_CreatePrmPlane: axis point, axis vector and the normalised part
// of the first edge's mid point (parameter 0.5) off the axis; no plane, and
// a null *ppzPlane, when no edge gives one). Codes as redpip's; 11 the
// plane.
int ax_redvas(FILE* pzFile, AX_ELEMENT** ppzLoop, _AX_PRM_PLANE** ppzPlane, double adAxisPoint[3],
              double adAxisVector[3], double* pdStartAngle, double* pdEndAngle, double adMatrix[16]);
// Ditto body: the count and one line per history (no transformation
// block). Every line is read first; then history i is made with index i + 1
// (ax_addhst; a positive operand is the primitive of that id, a negative
// one this ditto's history at minus that position, 0 none) and at the end
// every index is negated, which marks them as the ditto's. The list
// (ax_calloc, the caller frees it with ax_free; null for none) and its
// count. 0; 1; 2 a line or the allocation; 5 a count the file cannot hold;
// 3 ax_addhst or the index (histories made stay in the body); 4 an operand
// that names no primitive ("ax_SearchElementById") or no earlier history
// of the ditto ("ax_ckhsid"), nothing made.
int ax_reddit(FILE* pzFile, int32_t* pnHistory, AX_ELEMENT*** pppHistory);

#endif
