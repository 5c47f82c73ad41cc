/*
 * Sorts two surfaces into plane with plane, plane with cylinder, or any other pair, and hands back
 * their analytic forms. Each surface's own form is tried first and recognition within a tolerance
 * second. The pair owns the forms it receives and releases them on reuse or destruction.
 */
#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"

#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

namespace {

bool st_Served(int iType)
{
    return iType == NF_TYPE_PLANE || iType == NF_TYPE_CYLINDER;
}

// A copy of the surface's own form, or a recognised one; null with type -1
// when neither gives a plane or a cylinder.
void* st_FormOf(const double adTol[3], NF_SURFACE* pzSurf, int* piType)
{
    *piType = -1;
    // The error stack depth on entry; clearing back to it keeps a failed attempt from leaving
    // entries for the caller.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int iType = -1;
    void* pForm = nullptr;
    if (ac_GetNbfType(pzSurf, &iType) == 0 && st_Served(iType) && gm_AttachAnalyticSurface(adTol, pzSurf) == 0 &&
        ac_GetNbfAnalytic(pzSurf, &pForm) == 0 && pForm != nullptr) {
        // The pair later frees its form, so it gets a copy and not the pointer obtained from the
        // surface.
        void* pCopy = nullptr;
        if (nfCpyGeo(iType, pForm, &pCopy) == 0 && pCopy != nullptr) {
            *piType = iType;
            return pCopy;
        }
    }
    erClearTo(nKeep);
    // May still point at the surface's form after a failed copy, which must not pass for a
    // recognised one.
    pForm = nullptr;
    if (gm_ApNfAn(adTol, adTol[2], pzSurf, &iType, &pForm, nullptr, nullptr) != 0 || pForm == nullptr) {
        erClearTo(nKeep);
        return nullptr;
    }
    if (!st_Served(iType)) {
        nfFreGeo(&pForm);
        return nullptr;
    }
    *piType = iType;
    return pForm;
}

} // namespace

IntSsiAnalyticPair::~IntSsiAnalyticPair()
{
    for (void*& p : apForm)
        if (p != nullptr)
            nfFreGeo(&p);
}

int int_SsiAnalyticPair(const double adTol[3], NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1, IntSsiAnalyticPair* pzPair)
{
    if (adTol == nullptr || pzSurf0 == nullptr || pzSurf1 == nullptr || pzPair == nullptr)
        return ax_Fail("int_SsiAnalyticPair", 1, "NULL pointer");
    NF_SURFACE* apzSurf[2] = {pzSurf0, pzSurf1};
    for (int i = 0; i < 2; ++i) {
        if (pzPair->apForm[i] != nullptr)
            nfFreGeo(&pzPair->apForm[i]);
        pzPair->apForm[i] = st_FormOf(adTol, apzSurf[i], &pzPair->aiType[i]);
    }
    const int* t = pzPair->aiType;
    // An unserved surface is no error: the kind stays OTHER and the call returns 0.
    pzPair->iKind = INT_SSI_PAIR_OTHER;
    if (t[0] == NF_TYPE_PLANE && t[1] == NF_TYPE_PLANE) {
        pzPair->iKind = INT_SSI_PAIR_PLANE_PLANE;
    } else if ((t[0] == NF_TYPE_PLANE && t[1] == NF_TYPE_CYLINDER) ||
               (t[0] == NF_TYPE_CYLINDER && t[1] == NF_TYPE_PLANE)) {
        pzPair->iKind = INT_SSI_PAIR_PLANE_CYLINDER;
        // Set for this kind only; cylinder first and plane second gives 1, so the cylinder is at 1
        // - iPlane.
        pzPair->iPlane = t[0] == NF_TYPE_PLANE ? 0 : 1;
    }
    return 0;
}
