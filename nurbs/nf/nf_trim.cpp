/*
 * Allocates, refills and frees the record of a trimmed surface with its loop table and the edge
 * table of each loop. The record comes first, then a loop gets its edges by index, and one call
 * frees the whole tree from the edges up. The borrowed field is read at the moment of a free and
 * decides whether curves and surface go with the tables, so it has to be set before a loop holding
 * foreign curves is refilled.
 */
#include "nurbs/nf/nf_trim.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cstdlib>

namespace {

void st_FreeLoop(NF_TRIM_LOOP* pzLoop, bool fOwned)
{
    if (fOwned)
        for (int32_t i = 0; i < pzLoop->nedge && pzLoop->edges != nullptr; ++i) {
            nwFreNbs(&pzLoop->edges[i].uvcrv);
            nwFreNbs(&pzLoop->edges[i].crv3d);
        }
    // The table belongs to the record in either case; only the curves in it depend on fOwned.
    std::free(pzLoop->edges);
    pzLoop->edges = nullptr;
    pzLoop->nedge = 0;
}

} // namespace

extern "C" int nfAllocTrimSf(int32_t nLoop, NF_TRIM_SF** ppzTrimSf)
{
    static const char* const acName = "nfAllocTrimSf";
    if (ppzTrimSf == nullptr) {
        erPush(acName, 1, "ppzTrimSf == NULL");
        return 1;
    }
    NF_TRIM_SF* pz = static_cast<NF_TRIM_SF*>(std::calloc(1, sizeof(NF_TRIM_SF)));
    if (pz == nullptr) {
        erPush(acName, 2, "calloc");
        return 2;
    }
    if (nLoop > 0) {
        pz->loops = static_cast<NF_TRIM_LOOP*>(std::calloc(static_cast<size_t>(nLoop), sizeof(NF_TRIM_LOOP)));
        if (pz->loops == nullptr) {
            std::free(pz);
            erPush(acName, 3, "calloc");
            return 3;
        }
    }
    // A negative count is stored as it came. The index check and the free loop then treat it like
    // 0, since no index lies below it.
    pz->nloop = nLoop;
    *ppzTrimSf = pz;
    return 0;
}

extern "C" int nfAllocTrimSfLoop(NF_TRIM_SF* pzTrimSf, int32_t iLoop, int32_t nEdge)
{
    static const char* const acName = "nfAllocTrimSfLoop";
    if (pzTrimSf == nullptr) {
        erPush(acName, 1, "pzTrimSf == NULL");
        return 1;
    }
    if (iLoop < 0 || iLoop >= pzTrimSf->nloop || pzTrimSf->loops == nullptr) {
        erPush(acName, 2, "wrong loop index");
        return 2;
    }
    NF_TRIM_LOOP& zLoop = pzTrimSf->loops[iLoop];
    // Runs for nEdge of 0 or less too, so such a call empties the loop and returns 0.
    st_FreeLoop(&zLoop, pzTrimSf->borrowed == 0);
    if (nEdge <= 0)
        return 0;
    zLoop.edges = static_cast<NF_TRIM_EDGE*>(std::calloc(static_cast<size_t>(nEdge), sizeof(NF_TRIM_EDGE)));
    if (zLoop.edges == nullptr) {
        erPush(acName, 3, "calloc");
        return 3;
    }
    zLoop.nedge = nEdge;
    return 0;
}

extern "C" int nfFreeTrimSf(NF_TRIM_SF** ppzTrimSf)
{
    if (ppzTrimSf == nullptr) {
        erPush("nfFreeTrimSf", 1, "ppzTrimSf == NULL");
        return 1;
    }
    NF_TRIM_SF* pz = *ppzTrimSf;
    if (pz == nullptr)
        return 0;
    const bool fOwned = pz->borrowed == 0;
    for (int32_t i = 0; i < pz->nloop && pz->loops != nullptr; ++i)
        st_FreeLoop(&pz->loops[i], fOwned);
    std::free(pz->loops);
    if (fOwned)
        nfFreNbf(&pz->srf);
    std::free(pz);
    *ppzTrimSf = nullptr;
    return 0;
}

extern "C" void nfSetTrimSfRef(NF_TRIM_SF* pzTrimSf, int32_t iBorrowed)
{
    if (pzTrimSf != nullptr)
        pzTrimSf->borrowed = iBorrowed;
}
