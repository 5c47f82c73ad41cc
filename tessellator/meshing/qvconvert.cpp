/*
 * Copies kernel NURBS curves and surfaces into evaluation records whose arrays come from the
 * caller's pool. Both conversions take the same path: check the sizes, let the kernel repair a
 * copy, read from that copy if it changed, reserve the arrays, then fill points and knots. The
 * record is emptied first, and failures leave as thrown error codes rather than return values.
 * Weights are settled last, since one weight other than 1 anywhere makes the whole geometry
 * rational.
 */
#include "tessellator/meshing/qvconvert.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_validate_knot.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvtessellator.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace QvTess {

namespace {

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

// Turns a nonzero kernel return code into QV_ERR_KERNEL; the kernel's own code is not kept.
void Check(int iRc)
{
    if (iRc != 0) {
        throw QV_ERR_KERNEL;
    }
}

ZB_TOL CalculationTolerances()
{
    double adTol[3] = {0.0, 0.0, 0.0};
    Check(ax_GetTol(adTol));
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Control point count and order as the kernel states them, refused before
// they size anything: at least one point, an order the degree field holds
// and a knot count that stays in int32.
void CheckSizes(int n, int k)
{
    // The order is bounded before the last test, so the subtraction cannot overflow, and n + k
    // then fits. With k = 3 the largest n accepted is 2147483644.
    if (n < 1 || k < 1 || k - 1 > std::numeric_limits<int16_t>::max() ||
        n > std::numeric_limits<int32_t>::max() - k) {
        throw QV_ERR_KERNEL;
    }
}

void CheckSurfaceSizes(const NF_SURFACE* pzSurface, int* pnu, int* pnv, int* pku, int* pkv)
{
    Check(ac_GetNbfNumCpt(pzSurface, 0, pnu));
    Check(ac_GetNbfNumCpt(pzSurface, 1, pnv));
    Check(ac_GetNbfOrder(pzSurface, 0, pku));
    Check(ac_GetNbfOrder(pzSurface, 1, pkv));
    CheckSizes(*pnu, *pku);
    CheckSizes(*pnv, *pkv);
    // The product is taken in 64 bits because two valid counts can exceed int32 together: 65536 by
    // 32768 is 2147483648, one too many.
    if (static_cast<int64_t>(*pnu) * *pnv > std::numeric_limits<int32_t>::max()) {
        throw QV_ERR_KERNEL;
    }
}

// Kernel knots may step back by rounding; the stored vector never does.
template <typename Read>
void CopyKnots(int32_t nKnots, double* adKnot, Read read)
{
    for (int32_t i = 0; i < nKnots; ++i) {
        double d = 0.0;
        Check(read(i, &d));
        // Compares with the stored predecessor, not the one read, so a raised knot also lifts
        // later ones: 0.5, 0.4999999, 0.49999995 becomes 0.5 three times.
        adKnot[i] = i > 0 && d < adKnot[i - 1] ? adKnot[i - 1] : d;
    }
}

}  // namespace

int32_t ConvertNlibCurve(const NW_CURVE* pzCurve, EvCurve* pzOut, EvBlockPool* pzPool)
{
    if (pzCurve == nullptr || pzOut == nullptr || pzPool == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    U_CUREMK(pzOut);
    // The record's own sizes are checked before anything walks its arrays.
    int n = 0, k = 0, iRational = 0, iDim = 0;
    Check(ac_GetNbcNumCpt(pzCurve, &n));
    Check(ac_GetNbcOrder(pzCurve, &k));
    CheckSizes(n, k);
    const ZB_TOL zTol = CalculationTolerances();
    int32_t iChanged = 0;
    NW_CURVE* pzRepaired = nullptr;
    const int iJoin = nwMakeC0Con(&zTol, pzCurve, &iChanged, &pzRepaired);
    // Its codes 12 and 13 are its working arrays not allocated.
    if (iJoin == 12 || iJoin == 13) {
        throw QV_ERR_MEMORY;
    }
    Check(iJoin);
    // Owns the repaired copy on every way out, including the throws below; pzRead may point into
    // it, so it has to live until the knots are copied.
    const std::unique_ptr<NW_CURVE, CurveFree> zCopy(pzRepaired);
    const NW_CURVE* pzRead = iChanged != 0 && pzRepaired != nullptr ? pzRepaired : pzCurve;

    // The repair can drop points and knots, so the sizes are read and checked again from the
    // record actually used.
    Check(ac_GetNbcNumCpt(pzRead, &n));
    Check(ac_GetNbcOrder(pzRead, &k));
    Check(ac_GetNbcRational(pzRead, &iRational));
    Check(ac_GetNbcDimension(pzRead, &iDim));
    CheckSizes(n, k);

    // Takes highest indices and the degree, not counts: 3 points of order 3 give 2, 2 and 5.
    if (U_CURSTO(pzOut, n - 1, static_cast<int16_t>(k - 1), n + k - 1, pzPool) != 0) {
        U_CUREMK(pzOut);
        throw QV_ERR_EV_RECORD;
    }
    EvWeightedPoint* azPnt = pzOut->pzPolygon->pzPoint;
    bool bAllUnit = true;
    for (int i = 0; i < n; ++i) {
        double ad[4] = {0.0, 0.0, 0.0, 1.0};
        Check(ac_GetNbcCptHom(pzRead, i, ad));
        // Points are stored in homogeneous form, the coordinates already multiplied by the weight.
        azPnt[i] = EvWeightedPoint{ad[0], ad[1], ad[2], ad[3]};
        bAllUnit = bAllUnit && ad[3] == 1.0;
    }
    // A weight other than 1 is geometry whatever the flag says.
    const bool bRational = iRational == 1 || !bAllUnit;
    // Needs a second pass, because bAllUnit is final only after the last point has been read.
    for (int i = 0; i < n; ++i) {
        if (iDim == 2) {
            azPnt[i].z = kEvNoZ;
        }
        if (!bRational) {
            azPnt[i].w = kEvNoWeight;
        }
    }
    CopyKnots(n + k, pzOut->pzKnot->adKnot,
              [pzRead](int32_t i, double* pd) { return ac_GetNbcKnot(pzRead, i, pd); });
    return 1;
}

bool ConvertNlibSurface(const NF_SURFACE* pzSurface, EvSurface* pzOut, EvBlockPool* pzPool)
{
    if (pzSurface == nullptr || pzOut == nullptr || pzPool == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    U_SUREMK(pzOut);
    int nu = 0, nv = 0, ku = 0, kv = 0, iRatU = 0, iRatV = 0;
    CheckSurfaceSizes(pzSurface, &nu, &nv, &ku, &kv);
    const ZB_TOL zTol = CalculationTolerances();
    int32_t iChanged = 0;
    NF_SURFACE* pzValid = nullptr;
    Check(st_ValidateKnot(&zTol, pzSurface, &iChanged, &pzValid));
    const std::unique_ptr<NF_SURFACE, SurfaceFree> zCopy(pzValid);
    const NF_SURFACE* pzRead = iChanged != 0 && pzValid != nullptr ? pzValid : pzSurface;

    // As for curves, the repaired surface may have other sizes than the ones checked above.
    CheckSurfaceSizes(pzRead, &nu, &nv, &ku, &kv);
    Check(ac_GetNbfRational(pzRead, 0, &iRatU));
    Check(ac_GetNbfRational(pzRead, 1, &iRatV));

    if (U_SURSTO(pzOut, nu - 1, nv - 1, static_cast<int16_t>(ku - 1), static_cast<int16_t>(kv - 1), nu + ku - 1,
                 nv + kv - 1, pzPool) != 0) {
        U_SUREMK(pzOut);
        throw QV_ERR_EV_RECORD;
    }
    EvWeightedPoint** ppzRow = pzOut->pzNet->ppzRow;
    bool bAllUnit = true;
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            double ad[4] = {0.0, 0.0, 0.0, 1.0};
            Check(ac_GetNbfCntrolPoint(pzRead, i, j, ad));
            ppzRow[i][j] = EvWeightedPoint{ad[0], ad[1], ad[2], ad[3]};
            bAllUnit = bAllUnit && ad[3] == 1.0;
        }
    }
    CopyKnots(nu + ku, pzOut->pzKnotU->adKnot,
              [pzRead](int32_t i, double* pd) { return ac_GetNbfKnot(pzRead, 0, i, pd); });
    CopyKnots(nv + kv, pzOut->pzKnotV->adKnot,
              [pzRead](int32_t i, double* pd) { return ac_GetNbfKnot(pzRead, 1, i, pd); });
    // The weights go only if neither direction is flagged rational and each one is exactly 1; a
    // flag in u alone keeps them for the whole net.
    if (iRatU != 1 && iRatV != 1 && bAllUnit) {
        for (int i = 0; i < nu; ++i) {
            for (int j = 0; j < nv; ++j) {
                ppzRow[i][j].w = kEvNoWeight;
            }
        }
    }
    return true;
}

}  // namespace QvTess
