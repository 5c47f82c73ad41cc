// The steps the records of the duplicate checks share: the body both
// elements lie in, the pair and the group records without values, the
// overlap records with their two reals or two length-and-range texts, and
// the getters of members. Each takes the row of its check id from the
// record table.
#ifndef ST_DUPLICATE_RECORDS_H
#define ST_DUPLICATE_RECORDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The body both elements lie in. 0; iLookup the look-up failed or the
// bodies differ; iNone "No Common Body".
int st_DuplicateCommonBody(const char* acName, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int iLookup, int iNone,
                           AX_ELEMENT** ppzBody);

// A pair record (149, 150, 172, 178): element 1, then element 2.
int st_SetDuplicatePair(int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT** ppzAttr);

// A group record (179 to 182) of a pair found identical: the groups the two
// elements belong to merged into one new record (a's group, then b's),
// complete before the old records are deleted.
int st_SetDuplicateGroup(int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT** ppzAttr);

// The count (required) and, when papzElement is given, a new array of the
// related elements of a record of the check in attachment order.
int st_GetDuplicateMembers(int32_t iCheck, AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papzElement);

// The overlap records of faces and surfaces (207, 212): two different
// elements and one text of two reals.
int st_SetDuplicateOverlap(int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, double d1, double d2,
                           AX_ELEMENT** ppzAttr);
int st_GetDuplicateOverlap(int32_t iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzA, AX_ELEMENT** ppzB, double* pd1,
                           double* pd2);

#endif
