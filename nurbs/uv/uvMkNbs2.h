// The parameter curve of a whole passing-point table, part by part: the
// table is cut at its pole parts, each part gets the curve of the builder
// made for its kind, and the part curves are joined end to end.
#ifndef UV_MK_NBS2_H
#define UV_MK_NBS2_H

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Parts of one curve at most.
#define UV_CRV_MAXSEG 50

enum : int {
    UV_MKNBS2_RC_INPUT = 1,
    UV_MKNBS2_RC_COUNT = 2,
    UV_MKNBS2_RC_SE = 11,      // whole table from a start to an end pole
    UV_MKNBS2_RC_SS = 12,      // whole table from a start pole
    UV_MKNBS2_RC_EE = 21,      // whole table to an end pole
    UV_MKNBS2_RC_OO = 22,      // whole table without poles
    UV_MKNBS2_RC_CONCAT = 23,
    UV_MKNBS2_RC_INDEX = 91,   // a part boundary search passed the last point
    UV_MKNBS2_RC_MAXSEG = 92
};
// With middle pole parts the code of a failed part is the base of the
// table's kind (start and end pole 3, start only 7, end only 13, neither
// 17) plus 0 for the first part, 1 for a middle pole part, 2 for an
// ordinary part between them and 3 for the final part.

// Reads the thread's nbsflg once for all ordinary parts. *ppzCurve is
// nulled on entry; the caller frees the curve.
int uvMkNbs2(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve);

} // extern "C"

#endif
