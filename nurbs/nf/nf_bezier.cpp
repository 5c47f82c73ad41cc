#include "nurbs/nf/nf_bezier.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <cstdint>

extern "C" int nfIsBezierSrf1Dir(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int iDirection, int* pbBezier)
{
    static const char* const acName = "nfIsBezierSrf1Dir";
    if (pbBezier == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    *pbBezier = 1;
    int32_t iUOrder = 0, iVOrder = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (const int rc = nfGetInt(pzSrf, &iUOrder, &iVOrder, &nU, &nV, &nUKnot, &nVKnot)) {
        erPush(acName, static_cast<uint32_t>(rc), "nfGetInt");
        return rc;
    }
    const int32_t iOrder = iDirection == 0 ? iUOrder : iVOrder;
    const int32_t nKnot = iDirection == 0 ? nUKnot : nVKnot;
    for (int32_t i = 0; i < nKnot;) {
        double t = 0.0;
        if (const int rc = ac_GetNbfKnot(pzSrf, iDirection, i, &t)) {
            erPush(acName, static_cast<uint32_t>(rc), "ac_GetNbcKnot");
            return rc;
        }
        int32_t nMult = 0;
        if (const int rc = nfSchMnt(pzTol, iDirection, t, pzSrf, &nMult)) {
            erPush(acName, static_cast<uint32_t>(rc), "nwSchMnt");
            return rc;
        }
        if (nMult < iOrder - 1) {
            *pbBezier = 0;
            return 0;
        }
        // A multiplicity of 0 cannot happen for a stored knot; step anyway.
        i += nMult > 0 ? nMult : 1;
    }
    return 0;
}

extern "C" int nfIsBezierSrf(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* pbBezier)
{
    static const char* const acName = "nfIsBezierSrf";
    if (pbBezier == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    *pbBezier = 1;
    int iType = 0;
    if (const int rc = ac_GetNbfType(pzSrf, &iType)) {
        erPush(acName, static_cast<uint32_t>(rc), "ac_GetNbfType");
        return rc;
    }
    if (iType != 0 && iType != -1) {
        *pbBezier = 0;
        return 0;
    }
    for (int iDir = 0; iDir < 2 && *pbBezier == 1; ++iDir)
        if (const int rc = nfIsBezierSrf1Dir(pzTol, pzSrf, iDir, pbBezier)) {
            erPush(acName, static_cast<uint32_t>(rc), "gm_IsBezierSrf1Dir");
            return rc;
        }
    return 0;
}
