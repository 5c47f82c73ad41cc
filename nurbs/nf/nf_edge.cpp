#include "nurbs/nf/nf_edge.h"

#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"

namespace {

int Fail(int iCode, const char* acComment)
{
    return zb::Fail("nfEdgeCv", iCode, acComment);
}

// The boundary-curve slot iWhich names, on a surface or a work surface.
template <class S>
NW_CURVE** Slot(S* pz, int iWhich)
{
    switch (iWhich) {
    case 1:
        return &pz->u0bndcv;
    case 2:
        return &pz->u1bndcv;
    case 3:
        return &pz->v0bndcv;
    default:
        return &pz->v1bndcv;
    }
}

// The iso curve at the range end iWhich names: u ends run along v.
int BuildEdge(const NF_SURFACE* pz, int iWhich, NW_CURVE** ppzCurve)
{
    switch (iWhich) {
    case 1:
        return nfVisoCv(pz, pz->uknot[pz->uord - 1], ppzCurve);
    case 2:
        return nfVisoCv(pz, pz->uknot[pz->ucpnt], ppzCurve);
    case 3:
        return nfUisoCv(pz, pz->vknot[pz->vord - 1], ppzCurve);
    default:
        return nfUisoCv(pz, pz->vknot[pz->vcpnt], ppzCurve);
    }
}

} // namespace

extern "C" int nfEdgeCv(NF_SURFACE* pzSurface, int iWhich, int* piDegenerate)
{
    if (pzSurface == nullptr || iWhich < 1 || iWhich > 4)
        return Fail(1, "err in nfwEdgeCv()");
    if (*Slot(pzSurface, iWhich) == nullptr) {
        // Built in a work surface and handed over, as every analysis that
        // computes boundary curves does.
        NF_WORK_SURFACE zWork;
        nfwInitWorkSurf(pzSurface, &zWork);
        if (BuildEdge(pzSurface, iWhich, Slot(&zWork, iWhich)) != 0 || *Slot(&zWork, iWhich) == nullptr) {
            nfwFreeWorkSurf(&zWork);
            return Fail(1, "err in nfwEdgeCv()");
        }
        const int iRet = nfwTransferCache(&zWork, pzSurface);
        nfwFreeWorkSurf(&zWork);
        if (iRet != 0)
            return Fail(2, "err in nfwAtcInfo()");
    }
    if (piDegenerate != nullptr && nwCvDegn(*Slot(pzSurface, iWhich), piDegenerate) != 0)
        return Fail(1, "err in nfwEdgeCv()");
    return 0;
}
