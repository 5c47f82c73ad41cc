/*
 * Makes one curve from a passing-point table by cutting it at the middle pole parts. uvMkNbs2
 * first counts the part kinds; without a pair of middle points a single builder takes the whole
 * table. Otherwise it walks along the table, alternating pole parts and ordinary parts, where each
 * part starts at the point on which the previous one ended. The part curves wait in a fixed array
 * of holders until uvConcat joins them, in table order.
 */
#include "nurbs/uv/uvMkNbs2.h"

#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uvMkCvOO.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/uv/uv_interp_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"

#include <new>
#include <vector>

namespace {

using zb::Fail;

// Offsets of the part codes within the base of a table's kind.
enum : int { PART_FIRST = 0, PART_MIDDLE = 1, PART_BETWEEN = 2, PART_FINAL = 3 };

// Gives the text for the builder that Build selects by the same code, except for the start-to-end
// builder, whose text the caller supplies itself.
const char* PartText(int iBuilder)
{
    switch (iBuilder) {
    case UV_PART_START: return "err in uvMkCvSS().";
    case UV_PART_MIDDLE: return "err in uvMkCvMM().";
    case UV_PART_END: return "err in uvMkCvEE().";
    default: return "err in uvMkCvOO().";
    }
}

} // namespace

// Needs at least four points. The result is written by the last step, the single builder or the
// join, so a part that fails earlier leaves *ppzCurve null.
extern "C" int uvMkNbs2(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvMkNbs2";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(kName, UV_MKNBS2_RC_INPUT, "No input passing points ??");
    const int32_t n = pzTable->npnt;
    if (n < 4)
        return Fail(kName, UV_MKNBS2_RC_COUNT, "no. of pass.pnts < 4.");
    const int32_t nbsflg = uvGetNbsFlg();
    bool bS = false, bE = false;
    int32_t nMiddle = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = uvPassPoint(pzTable, i)->partkind;
        bS = bS || k == UV_PART_START;
        bE = bE || k == UV_PART_END;
        nMiddle += k == UV_PART_MIDDLE ? 1 : 0;
    }
    // Middle points count in pairs, entry and exit, and the division drops an odd one: three
    // middle points make one pole part.
    const int32_t M = nMiddle / 2;

    // Builder (named by the part kind it starts from; ZERO for OO) of one part.
    const auto Build = [&](int iBuilder, int32_t ibgn, int32_t iend, NW_CURVE** ppz) {
        switch (iBuilder) {
        case UV_PART_START:
            // The start-to-end builder fits just when nothing cuts the table. With middle parts
            // the start and the end pole fall into different parts.
            return bE && M == 0 ? uvMkCvSE(pzTable, ibgn, iend, ppz) : uvMkCvSS(pzTable, ibgn, iend, ppz);
        case UV_PART_MIDDLE: return uvMkCvMM(pzTable, ibgn, iend, ppz);
        case UV_PART_END: return uvMkCvEE(pzTable, ibgn, iend, ppz);
        default: return uvMkCvOO(pzTable, ibgn, iend, nbsflg, ppz);
        }
    };

    if (M == 0) {
        const int iBuilder = bS ? UV_PART_START : (bE ? UV_PART_END : UV_PART_ZERO);
        const int iCode = bS ? (bE ? UV_MKNBS2_RC_SE : UV_MKNBS2_RC_SS) : (bE ? UV_MKNBS2_RC_EE : UV_MKNBS2_RC_OO);
        if (Build(iBuilder, 0, n - 1, ppzCurve) != 0)
            return Fail(kName, iCode, bS && bE ? "err in uvMkCvSE()." : PartText(iBuilder));
        return 0;
    }

    // Added to the part offset this gives the return code: a final part failing in a table with a
    // start pole only returns 7 + 3 = 10.
    const int iBase = bS ? (bE ? 3 : 7) : (bE ? 13 : 17);
    std::vector<uv::CurveHolder> vCurve;
    std::vector<NW_CURVE*> vpz;
    try {
        // Both arrays get their full size before the first part is built, so the push_back in Part
        // cannot reallocate or throw.
        vCurve = std::vector<uv::CurveHolder>(UV_CRV_MAXSEG);
        vpz.reserve(UV_CRV_MAXSEG);
    } catch (const std::bad_alloc&) {
        return Fail(kName, UV_MKNBS2_RC_CONCAT, "err in uvConcat().");
    }
    const auto Part = [&](int iBuilder, int iOffset, int32_t ibgn, int32_t iend) {
        if (vpz.size() >= UV_CRV_MAXSEG)
            return Fail(kName, UV_MKNBS2_RC_MAXSEG, "no. of segments > UV_CRV_MAXSEG.");
        // The holder owns the part curve; vpz keeps a plain pointer beside it because uvConcat
        // takes an array of those.
        uv::CurveHolder& z = vCurve[vpz.size()];
        if (Build(iBuilder, ibgn, iend, z.Out()) != 0)
            return Fail(kName, iBase + iOffset, PartText(iBuilder));
        vpz.push_back(z.Get());
        return 0;
    };
    // Next point from i + 1 on of the kind, or -1 past the last point.
    const auto Next = [&](int32_t i, int32_t iKind) {
        // The search begins behind point i, so a boundary is not found again as its own successor.
        for (int32_t j = i + 1; j < n; ++j)
            if (uvPassPoint(pzTable, j)->partkind == iKind)
                return j;
        return -1;
    };

    int32_t m = Next(0, UV_PART_MIDDLE);
    if (m < 0)
        return Fail(kName, UV_MKNBS2_RC_INDEX, "point index out of range ?");
    int iRc = Part(bS ? UV_PART_START : UV_PART_ZERO, PART_FIRST, 0, m);
    if (iRc != 0)
        return iRc;
    // Example with the kinds 0 0 M -2 M 0 0 0: the pole part starts at m = 2, the next ordinary
    // point is 5, so it closes at k = 4. The parts are 0 .. 2, 2 .. 4 and 4 .. 7.
    for (int32_t p = 0; p < M; ++p) {
        // The pole part closes at the point before the next ordinary point.
        const int32_t z = Next(m, UV_PART_ZERO);
        if (z < 0)
            return Fail(kName, UV_MKNBS2_RC_INDEX, "point index out of range ?");
        const int32_t k = z - 1;
        if ((iRc = Part(UV_PART_MIDDLE, PART_MIDDLE, m, k)) != 0)
            return iRc;
        // Between two pole parts an ordinary part runs from the exit k to the next entry m. After
        // the last pole part the rest of the table forms the final part, even if an unpaired
        // middle point lies in it.
        if (p + 1 < M) {
            m = Next(k, UV_PART_MIDDLE);
            if (m < 0)
                return Fail(kName, UV_MKNBS2_RC_INDEX, "point index out of range ?");
            if ((iRc = Part(UV_PART_ZERO, PART_BETWEEN, k, m)) != 0)
                return iRc;
        } else if ((iRc = Part(bE ? UV_PART_END : UV_PART_ZERO, PART_FINAL, k, n - 1)) != 0) {
            return iRc;
        }
    }
    if (uvConcat(static_cast<int32_t>(vpz.size()), vpz.data(), ppzCurve) != 0)
        return Fail(kName, UV_MKNBS2_RC_CONCAT, "err in uvConcat().");
    return 0;
}
