/*
 * Carries results computed during one operation back to a surface without overwriting what it
 * already knows. A record is initialised, filled by the operation, transferred, and finally freed.
 * The transfer moves curves rather than copying them, so the final free releases just those the
 * surface did not take.
 */
#include "nurbs/analysis/na_work_surface.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <initializer_list>

extern "C" {

void nfwInitWorkSurf(NF_SURFACE* pzSrf, NF_WORK_SURF* pzWork)
{
    if (pzWork == nullptr)
        return;
    *pzWork = NF_WORK_SURF{pzSrf, -1, -1, {nullptr, nullptr, nullptr, nullptr}};
}

void nfwFreeWorkSurf(NF_WORK_SURF* pzWork)
{
    if (pzWork == nullptr)
        return;
    for (NW_CURVE*& p : pzWork->bndcv)
        nwFreNbs(&p);
}

int nfwTransferCache(NF_WORK_SURF* pzWork, NF_SURFACE* pzSrf)
{
    if (pzWork == nullptr) {
        erPush("nfwTransferCache", 1, "pzWorkSurf == NULL");
        return 1;
    }
    if (pzSrf == nullptr) {
        erPush("nfwTransferCache", 2, "pzNbf == NULL");
        return 2;
    }
    // The work record may wrap another surface (a copy) whose flags are
    // already known: those win over what the work found.
    const NF_SURFACE* pzOwn = pzWork->srf;
    // When pzSrf is the wrapped surface itself, a flag it lacks is -1 here too, so the work value
    // is used.
    const int32_t iU = pzOwn != nullptr && pzOwn->upolflg != -1 ? pzOwn->upolflg : pzWork->upolflg;
    const int32_t iV = pzOwn != nullptr && pzOwn->vpolflg != -1 ? pzOwn->vpolflg : pzWork->vpolflg;
    // An unknown value is not written, so the change hook is not called for nothing.
    if (pzSrf->upolflg == -1 && iU != -1)
        zbSetIntField(&pzSrf->chghdr, &pzSrf->upolflg, iU);
    if (pzSrf->vpolflg == -1 && iV != -1)
        zbSetIntField(&pzSrf->chghdr, &pzSrf->vpolflg, iV);
    NW_CURVE** aapzFrom[4] = {&pzWork->bndcv[0], &pzWork->bndcv[1], &pzWork->bndcv[2], &pzWork->bndcv[3]};
    NW_CURVE** aapzTo[4] = {&pzSrf->u0bndcv, &pzSrf->u1bndcv, &pzSrf->v0bndcv, &pzSrf->v1bndcv};
    // Clearing the source slot leaves the curve with one owner; otherwise nfwFreeWorkSurf would
    // free a curve the surface still points to.
    for (int i = 0; i < 4; ++i) {
        if (*aapzTo[i] == nullptr && *aapzFrom[i] != nullptr) {
            *aapzTo[i] = *aapzFrom[i];
            *aapzFrom[i] = nullptr;
        }
    }
    return 0;
}

} // extern "C"
