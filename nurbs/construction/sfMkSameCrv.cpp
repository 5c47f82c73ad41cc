/*
 * Gives two curves one order and matching interior knots by working on copies. The lower order is
 * raised first, because raising changes the knots; then A's missing knots go into B, and B's into
 * A. The second merge sees a B that already holds A's knots, so it adds just what A lacks. The
 * copies sit in local holders until the last step has succeeded, and only then reach the caller.
 */
#include "nurbs/construction/sfMkSameCrv.h"

#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("sfMkSameCrv", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

struct Hold {
    NW_CURVE* pz = nullptr;
    ~Hold()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

// Inserts every interior knot run of pzFrom into *ppzTo as often as it is
// missing there. false when an insertion fails.
bool Merge(const ZB_TOL& zTol, const NW_CURVE* pzFrom, NW_CURVE** ppzTo)
{
    const double eps = zTol.undflw;
    const double* T = pzFrom->knot;
    const int32_t k = pzFrom->mord, n = pzFrom->ncpnt;
    int32_t i = k;
    while (i < n) {
        const double c = T[i];
        int32_t m = 0;
        // Each knot is compared with the run's first, c, not with its neighbour, so small gaps
        // cannot chain into one long run.
        while (i < n && std::fabs(T[i] - c) <= eps) {
            ++m;
            ++i;
        }
        const NW_CURVE* pzTo = *ppzTo;
        int32_t nHave = 0;
        for (int32_t j = pzTo->mord; j < pzTo->ncpnt; ++j)
            nHave += std::fabs(pzTo->knot[j] - c) <= eps ? 1 : 0;
        // With 0.5 twice in pzFrom and once in *ppzTo, m = 2 and nHave = 1, so one insertion
        // follows; a surplus in *ppzTo gives none.
        for (int32_t r = nHave; r < m; ++r) {
            int32_t iIndex = 0;
            if (nwInsNt(&zTol, c, &iIndex, ppzTo) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int sfMkSameCrv(const ZB_TOL* pzTol, const NW_CURVE* pzA, const NW_CURVE* pzB, NW_CURVE** ppzA,
                           NW_CURVE** ppzB)
{
    if (ppzA == nullptr || ppzB == nullptr || pzTol == nullptr)
        return Push(1, "NULL pointer");
    Hold a, b;
    if (pzA == nullptr || nwCpyNbs(pzA, &a.pz) != 0 || a.pz == nullptr)
        return Push(11, "Error in nwCpyNbs()");
    if (pzB == nullptr || nwCpyNbs(pzB, &b.pz) != 0 || b.pz == nullptr)
        return Push(12, "Error in nwCpyNbs()");
    if (a.pz->mord > b.pz->mord && nwDupNbs(pzTol, a.pz->mord, &b.pz) != 0)
        return Push(13, "Error in nwDupNbs()");
    if (b.pz->mord > a.pz->mord && nwDupNbs(pzTol, b.pz->mord, &a.pz) != 0)
        return Push(14, "Error in nwDupNbs()");
    if (!Merge(*pzTol, a.pz, &b.pz))
        return Push(21, "Error in nwInsNt()");
    if (!Merge(*pzTol, b.pz, &a.pz))
        return Push(22, "Error in nwInsNt()");
    *ppzA = a.pz;
    *ppzB = b.pz;
    // Clearing the holders passes ownership to the caller; otherwise their destructors would free
    // the returned curves.
    a.pz = b.pz = nullptr;
    return 0;
}
