// Builders of the parameter curve of one part of a passing-point table,
// named after the part kinds of their first and last point: a start pole
// part (SS), an end pole part (EE), a whole curve from a start to an end
// pole (SE), an ordinary run between pole parts (OO) and a middle pole part
// (MM). The part is the index range [ibgn, iend] of the table, which is
// read only. *ppzCurve is nulled on entry; the caller frees the curve.
#ifndef UV_MK_CV_OO_H
#define UV_MK_CV_OO_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Codes of uvMkCvSS, uvMkCvEE and uvMkCvSE.
enum : int {
    UV_MKCVPOLE_RC_INPUT = 1,
    UV_MKCVPOLE_RC_RANGE = 2,
    UV_MKCVPOLE_RC_KIND = 3,  // a point between of another kind
    UV_MKCVPOLE_RC_ALLOC = 4,
    UV_MKCVPOLE_RC_INTERP = 5,
    UV_MKCVPOLE_RC_FIRST = 11,
    UV_MKCVPOLE_RC_LAST = 12
};

enum : int {
    UV_MKCVOO_RC_INPUT = 1,
    UV_MKCVOO_RC_EMPTY = 2,  // ibgn not below iend
    UV_MKCVOO_RC_RANGE = 3,
    UV_MKCVOO_RC_KIND = 4,
    UV_MKCVOO_RC_ALLOC = 6,
    UV_MKCVOO_RC_VECTORS = 7,
    UV_MKCVOO_RC_FIRST = 11,
    UV_MKCVOO_RC_LAST = 12,
    UV_MKCVOO_RC_BREAK = 21,
    UV_MKCVOO_RC_ALLOC_PIECES = 22,
    UV_MKCVOO_RC_CONCAT = 24,
    UV_MKCVOO_RC_INTERP = 25,
    UV_MKCVOO_RC_PIECE_VECTORS = 26
};

enum : int {
    UV_MKCVMM_RC_INPUT = 1,
    UV_MKCVMM_RC_RANGE = 2,
    UV_MKCVMM_RC_ENTRY = 3,
    UV_MKCVMM_RC_EXIT = 4,
    UV_MKCVMM_RC_SURFACE = 5,
    UV_MKCVMM_RC_KIND = 6,
    UV_MKCVMM_RC_SIDE = 7,
    UV_MKCVMM_RC_ALLOC = 8
};

int uvMkCvSS(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve);
int uvMkCvEE(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve);
int uvMkCvSE(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve);
// nbsflg: the thread's setting (1 end vectors from curve-parameter steps, 0
// from chords) for the runs interpolated with end vectors.
int uvMkCvOO(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, int32_t nbsflg, NW_CURVE** ppzCurve);
// A cubic over [0, 1] from the pole entry onto the pole boundary, along it
// and back to the pole exit.
int uvMkCvMM(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve);

} // extern "C"

#endif
