// Check 178 "Embedded Solids": the closed outer shell of a volume that lies
// inside the outer shell of another volume of the same body. Ordered pairs
// (container, candidate) pass three box tests of rising cost, then every
// curve sample and mesh point of the candidate must lie inside or on the
// container, a two-way classification of mesh points must allow it, and
// the cavities of both volumes must not take the candidate out. Shells
// found as exact twins (181) are recorded as well. A record
// (ck_SetErrorShellsDuplicate) relates the candidate, then the container.
#ifndef CK_CHECK_SHELLS_DUPLICATE_H
#define CK_CHECK_SHELLS_DUPLICATE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// The closed first shell of every volume. 0; 11 the shells; 21, 22 the
// array or a shell's state; 31 the array check failed.
int ck_CheckShellsDuplicateInBody(AX_ELEMENT* pzBody, double dTol);
// 0; 99 the time limit passed; 2 the exact search; 3 the exact twins'
// records; 11 to 13 allocation; 21, 22 a vertex or control-point box; 31,
// 51 a box test; 40 the records of a pair; 41, 42 a mesh box or the pair
// test.
int ck_CheckShellsDuplicateInShellArray(int nShell, AX_ELEMENT* const* apzShell, double dTol);
// Whether the candidate shell A lies inside the container B. *pbFound 1
// when it recorded. 0; 1 null flag; 11 to 91 the step that failed.
int ck_CheckShellsDuplicate(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, double dTol, int* pbFound);

// One line for a record of two shells: each shell's id and its volume's.
// 0; 1 null stream; 2 the record; 21 to 23 a volume or an id.
int ck_WriteLogShellsDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
