/*
 * Classifies, reverses and normalises NURBS curves, measures control polygons and reads a
 * surface's analytic form. The curve functions first pass their record through Valid. sfCvDegn and
 * nwPolygonLength read points through Weight, which yields weighted coordinates, so they divide by
 * the weight before taking distances. sfRevsCv and sfNormCv duplicate the record with Copy,
 * overwrite its knots or points, and hand it out once it is complete.
 */
#include "nurbs/sf/sf_boundary.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Stored values of control point i as (x w, y w, z w, w); its weight.
double Weight(const NW_CURVE* pz, int32_t i, double adH[4])
{
    nwGetXYZW(pz, i, adH);
    return adH[3];
}

// A record of the same shape with the knots and stored points copied.
NW_CURVE* Copy(const NW_CURVE* pz)
{
    // Null stands for any failure and no error is recorded here; the callers push their own code.
    NW_CURVE* pzNew = nullptr;
    if (nwAlcNbs2(pz->mord, pz->ncpnt, pz->dim, pz->ratflg, &pzNew) != 0 || pzNew == nullptr)
        return nullptr;
    int32_t nComp = 0;
    nwCalCmpCtp(pz->dim, pz->ratflg, &nComp);
    std::memcpy(pzNew->knot, pz->knot, sizeof(double) * (static_cast<size_t>(pz->mord) + pz->ncpnt));
    std::memcpy(pzNew->cpnt, pz->cpnt, sizeof(double) * static_cast<size_t>(nComp) * pz->ncpnt);
    return pzNew;
}

bool Valid(const NW_CURVE* pz)
{
    // Pointers and counts alone are tested; weights and knot values are left to the caller.
    return pz != nullptr && pz->knot != nullptr && pz->cpnt != nullptr && pz->mord >= 1 && pz->ncpnt >= 1;
}

} // namespace

extern "C" {

int sfCvDegn(const NW_CURVE* pzCrv, double dTol, int* piFlag)
{
    static const char* const acName = "sfCvDegn";
    int iScratch = 0;
    // A null piFlag is allowed: the flag then goes to a local, and the return code still reports
    // bad weights.
    int& iFlag = piFlag != nullptr ? *piFlag : iScratch;
    iFlag = 0;
    if (!Valid(pzCrv))
        return Fail(acName, 1, "No input NURBS curve   ??");
    const double u = zbGetUflTol(), t2 = dTol * dTol;
    double h[4];
    // The magnitude decides, so a negative weight large enough to divide by passes.
    if (std::fabs(Weight(pzCrv, 0, h)) < u)
        return Fail(acName, 21, "too small or negativ weight.");
    const double p0[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
    double lo[3] = {p0[0], p0[1], p0[2]}, hi[3] = {p0[0], p0[1], p0[2]};
    int iFound = 0;
    for (int32_t i = 1; i < pzCrv->ncpnt; ++i) {
        if (std::fabs(Weight(pzCrv, i, h)) < u) {
            iFlag = 0;
            return Fail(acName, 22, "too small or negativ weight.");
        }
        double d2 = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double p = h[c] / h[3];
            d2 += (p - p0[c]) * (p - p0[c]);
            lo[c] = std::min(lo[c], p);
            hi[c] = std::max(hi[c], p);
        }
        // The loop goes on after a hit, since the box and the weight check need the remaining
        // points.
        if (iFound == 0 && d2 < t2)
            iFound = 1;
    }
    double dDiag2 = 0.0;
    for (int c = 0; c < 3; ++c)
        dDiag2 += (hi[c] - lo[c]) * (hi[c] - lo[c]);
    // With two or more points a collapsed curve also meets the test for 1, so 2 takes precedence.
    // Points (1,1,1) and (1,1,1 + 1e-8) with dTol 1e-6 give 1e-16 < 1e-12, hence 2.
    iFlag = dDiag2 < t2 ? 2 : iFound;
    return 0;
}

int sfRevsCv(const NW_CURVE* pzCrv, NW_CURVE** ppzOut)
{
    static const char* const acName = "sfRevsCv";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!Valid(pzCrv) || ppzOut == nullptr)
        return Fail(acName, 1, "No input NURBS curve   ??");
    NW_CURVE* pzNew = Copy(pzCrv);
    if (pzNew == nullptr)
        return Fail(acName, 2, "err in nwAlcNbs2().");
    const int32_t nKnot = pzCrv->mord + pzCrv->ncpnt;
    // Negating alone would leave the knots decreasing; reading them from the end restores the
    // order. {2,2,2,3,6,6,6} becomes {-6,-6,-6,-3,-2,-2,-2}.
    for (int32_t k = 0; k < nKnot; ++k)
        pzNew->knot[k] = -pzCrv->knot[nKnot - 1 - k];
    int32_t nComp = 0;
    nwCalCmpCtp(pzCrv->dim, pzCrv->ratflg, &nComp);
    const size_t nC = static_cast<size_t>(nComp);
    for (int32_t i = 0; i < pzCrv->ncpnt; ++i)
        std::memcpy(pzNew->cpnt + nC * i, pzCrv->cpnt + nC * (pzCrv->ncpnt - 1 - i), sizeof(double) * nC);
    *ppzOut = pzNew;
    return 0;
}

int sfNormCv(const NW_CURVE* pzCrv, NW_CURVE** ppzOut)
{
    static const char* const acName = "sfNormCv";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!Valid(pzCrv) || ppzOut == nullptr)
        return Fail(acName, 1, "No input NURBS curve ??");
    const int32_t nKnot = pzCrv->mord + pzCrv->ncpnt;
    const double u0 = pzCrv->knot[0], d = pzCrv->knot[nKnot - 1] - u0;
    // Written as a negated >= so that a NaN range fails too; the separate test for 0 covers a
    // tolerance of 0.
    if (!(std::fabs(d) >= zbGetUflTol()) || d == 0.0)
        return Fail(acName, 2, "devided 0 !!!.");
    NW_CURVE* pzNew = Copy(pzCrv);
    if (pzNew == nullptr)
        return Fail(acName, 3, "err in nwAlcNbs2().");
    // Dividing by d, rather than multiplying by its inverse, makes the last knot exactly 1. The
    // points stay, as the mapping is affine.
    for (int32_t k = 0; k < nKnot; ++k)
        pzNew->knot[k] = (pzCrv->knot[k] - u0) / d;
    *ppzOut = pzNew;
    return 0;
}

int nwPolygonLength(const NW_CURVE* pzCrv, double* pdLength)
{
    if (pdLength == nullptr)
        return 0;
    *pdLength = 0.0;
    if (!Valid(pzCrv))
        return 0;
    double h[4], prev[3] = {0, 0, 0}, s = 0.0;
    for (int32_t i = 0; i < pzCrv->ncpnt; ++i) {
        // Precondition: no weight is 0, since each point is divided by its own.
        const double w = Weight(pzCrv, i, h);
        const double p[3] = {h[0] / w, h[1] / w, h[2] / w};
        if (i > 0)
            s += std::sqrt((p[0] - prev[0]) * (p[0] - prev[0]) + (p[1] - prev[1]) * (p[1] - prev[1]) +
                           (p[2] - prev[2]) * (p[2] - prev[2]));
        std::copy(p, p + 3, prev);
    }
    *pdLength = s;
    return 0;
}

int nfGetGeo(const NF_SURFACE* pzSrf, int32_t* piType, int* piExist, void** ppForm)
{
    static const char* const acName = "nfGetGeo";
    if (pzSrf == nullptr)
        return Fail(acName, 1, "illegal inputs ( surf )");
    if (piType == nullptr)
        return Fail(acName, 2, "illegal inputs ( type )");
    if (piExist == nullptr)
        return Fail(acName, 3, "illegal inputs ( b_exist )");
    *piType = pzSrf->type;
    *piExist = pzSrf->sfgeom != nullptr ? 1 : 0;
    if (pzSrf->sfgeom != nullptr && ppForm != nullptr) {
        // Type and flag are already set if the copy fails, while *ppForm is written after success
        // alone. The caller frees the copy with nfFreGeo.
        void* pCopy = nullptr;
        if (nfCpyGeo(pzSrf->type, pzSrf->sfgeom, &pCopy) != 0 || pCopy == nullptr)
            return Fail(acName, 4, "unknown error");
        *ppForm = pCopy;
    }
    return 0;
}

} // extern "C"
