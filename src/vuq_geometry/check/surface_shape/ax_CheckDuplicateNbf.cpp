/*
 * Decides whether two NURBS surfaces describe the same shape, even with different parameterisation
 * or orientation, or whether one lies on the other. Matching orders, knots and control points
 * settle the question early. Otherwise the duplicate check keeps those of eight symmetries that
 * bring the corners together, tries the likeliest first and projects samples of A onto B turned
 * that way; the lies-on check projects samples from the middle outward without any symmetry.
 * Samples are taken from the first surface only, so argument order matters, and the outermost
 * entry point chooses it by the orders.
 */
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"

#include "vuq_geometry/gm_Guard.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const char* const NAME_DUP = "ax_CheckDuplicateNbf";
const char* const NAME_DUP2 = "ax_CheckDuplicateNbf2";
const char* const NAME_SAME = "st_CheckSameNbf";
const char* const NAME_EXACT = "ax_AreCompletelySameNbf2";
const char* const NAME_PARAMS = "gm_GetNbfSampleParams";

// Slot in the reference surface of each corner of B, per symmetry.
const int s_aaiRow[8][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0},
                            {0, 2, 1, 3}, {1, 3, 0, 2}, {2, 0, 3, 1}, {3, 1, 2, 0}};

// Control point (i, j) in Cartesian coordinates.
void st_Cpt(const NF_SURFACE* pz, int i, int j, double p[3])
{
    // A point takes four doubles, and the u index runs fastest: with ucpnt = 5, point (1, 2) is
    // number 11 and starts at double 44. The coordinates are stored multiplied by the weight, so
    // they are divided by it; a zero weight counts as 1 to avoid dividing by zero.
    const double* c = pz->cpnt + 4 * (static_cast<size_t>(i) + static_cast<size_t>(j) * pz->ucpnt);
    const double w = c[3] != 0.0 ? c[3] : 1.0;
    for (int k = 0; k < 3; ++k)
        p[k] = c[k] / w;
}

// Owns a surface copy for one scope, so that every early return frees it; a null pointer means
// nothing was made.
struct SurfaceOwner {
    NF_SURFACE* p = nullptr;
    ~SurfaceOwner() { nfFreNbf(&p); }
};
// The same for an array of doubles that has to go back through ax_free.
struct ParamList {
    double* p = nullptr;
    ~ParamList() { ax_free(reinterpret_cast<void**>(&p)); }
};

// The points of the surface at 0.1 and 0.9 of each range, in corner order.
int st_GetNbfCorner2(NF_SURFACE* pz, double aad[4][3])
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail("st_GetNbfCorner2", 11, "ax_GetTol");
    double u0, u1, v0, v1;
    if (gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail("st_GetNbfCorner2", 12, "gm_GetSurfParamRange");
    // Over a range from 2 to 4 these are 2.2 and 3.8. Points inside the surface tell symmetries
    // apart where the corners cannot, for instance when several corners coincide.
    const double au[2] = {0.9 * u0 + 0.1 * u1, 0.1 * u0 + 0.9 * u1};
    const double av[2] = {0.9 * v0 + 0.1 * v1, 0.1 * v0 + 0.9 * v1};
    // Bit 0 of k chooses the u end and bit 1 the v end, the numbering that the symmetry table
    // relies on.
    for (int k = 0; k < 4; ++k)
        if (ax_sfvect(adTol, 0, au[k % 2], av[k / 2], pz, aad[k], nullptr, nullptr) != 0)
            return ax_Fail("st_GetNbfCorner2", 14, "ax_sfvect");
    return 0;
}

// Whether B's corners, laid into the slots of symmetry s, meet A's within
// dTol; when so, the distance sum of the inner corners ranks the symmetry.
int st_CheckCornerMovement(double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int s, int* pbOk, double* pdSum)
{
    *pbOk = 0;
    *pdSum = 0.0;
    double aadA[4][3], aadB[4][3];
    if (gm_GetNbfCorner(pzA, aadA) != 0)
        return ax_Fail("st_CheckCornerMovement", 11, "gm_GetNbfCorner");
    if (gm_GetNbfCorner(pzB, aadB) != 0)
        return ax_Fail("st_CheckCornerMovement", 12, "gm_GetNbfCorner");
    double dMax = 0.0;
    // Corner k of B is held against slot s_aaiRow[s][k] of A. For s = 1, u reversed, B's corner 0
    // belongs at A's corner 1; for s = 4, u and v exchanged, B's corner 1 belongs at A's corner 2.
    for (int k = 0; k < 4; ++k)
        dMax = std::max(dMax, hx::Dist(aadA[s_aaiRow[s][k]], aadB[k]));
    // The worst corner decides, and a distance equal to dTol already rejects. That is an ordinary
    // answer, not an error, so *pbOk simply stays 0.
    if (!(dMax < dTol))
        return 0;
    // The corner arrays are reused for the inner points from here on.
    if (st_GetNbfCorner2(pzA, aadA) != 0)
        return ax_Fail("st_CheckCornerMovement", 21, "st_GetNbfCorner2");
    if (st_GetNbfCorner2(pzB, aadB) != 0)
        return ax_Fail("st_CheckCornerMovement", 22, "st_GetNbfCorner2");
    for (int k = 0; k < 4; ++k)
        *pdSum += hx::Dist(aadA[s_aaiRow[s][k]], aadB[k]);
    *pbOk = 1;
    return 0;
}

// A new surface: B turned by symmetry s.
int st_GetReferenceNbf(NF_SURFACE* pzB, int s, NF_SURFACE** ppzRef)
{
    *ppzRef = nullptr;
    if (s < 0 || s > 7)
        return ax_Fail("st_GetReferenceNbf", 99, "Invalid flag");
    NF_SURFACE* pz = nullptr;
    // The turns work on a copy, so B keeps its own parameterisation.
    if (nfCpyNbf(pzB, &pz) != 0 || pz == nullptr)
        return ax_Fail("st_GetReferenceNbf", 11, "nfCpyNbf");
    std::vector<int> vTurn;
    // The exchange has to come before the reversals to agree with the symmetry table. For s = 5,
    // exchange and then reverse u sends B's corner 1 to slot 3, as the table says; the other order
    // would send it to slot 0, which is symmetry 6.
    if (s >= 4)
        vTurn.push_back(GM_TURN_EXCHANGE_UV);
    if (s % 4 == 1 || s % 4 == 3)
        vTurn.push_back(GM_TURN_REVERSE_U);
    if (s % 4 == 2 || s % 4 == 3)
        vTurn.push_back(GM_TURN_REVERSE_V);
    for (size_t i = 0; i < vTurn.size(); ++i) {
        NF_SURFACE* pzTurned = nullptr;
        // Each turn yields a new surface, and the one before it is freed on success and on failure
        // alike. The error code 14, 15 or 16 tells which turn in the list failed.
        if (gm_TurnNbf(vTurn[i], pz, &pzTurned) != 0) {
            nfFreNbf(&pz);
            return ax_Fail("st_GetReferenceNbf", 14 + static_cast<int>(i), "gm_TurnNbf");
        }
        nfFreNbf(&pz);
        pz = pzTurned;
    }
    *ppzRef = pz;
    return 0;
}

// Sample parameters of both directions: the order per span, four times
// that in a rational direction, denser next to poles.
int st_SamplePointsOnSurface(double dUnderflow, NF_SURFACE* pz, int32_t* pnU, ParamList* pU, int32_t* pnV,
                             ParamList* pV)
{
    try {
        // The factor is set per direction: order 4 gives 4 samples per span, or 16 if that
        // direction is rational.
        const int nU = pz->uord * (pz->uratflg == 1 ? 4 : 1), nV = pz->vord * (pz->vratflg == 1 ? 4 : 1);
        if (gm_SamplePointsOnSurface_opt(dUnderflow, pz, 1, nU, nV, pnU, &pU->p, pnV, &pV->p) != 0)
            return ax_Fail("st_SamplePointsOnSurface", 1, "gm_SamplePointsOnSurface_opt");
        return 0;
    } catch (const std::exception& e) {
        return ax_Fail("st_SamplePointsOnSurface", 99, e.what());
    } catch (...) {
        return ax_Fail("st_SamplePointsOnSurface", 99, "exception");
    }
}

// The projection from scratch works on the unit square only, while faces
// carry surfaces over any range (a change of parameterisation leaves them
// so): another surface is projected as a normalised copy, the foot's
// parameters taken back to its own range. The surfaces stay as they are.
int st_ProjectFromScratch(const double adTol[3], NF_SURFACE* pzR, const double p[3], double foot[3], double* pu,
                          double* pv, double* pd)
{
    int iStatus = 0;
    const double e = zbGetZeroTol();
    // A direction has as many knots as control points plus the order, so the last knot sits at nU
    // - 1 or nV - 1.
    const int nU = pzR->ucpnt + pzR->uord, nV = pzR->vcpnt + pzR->vord;
    const double u0 = pzR->uknot[0], u1 = pzR->uknot[nU - 1], v0 = pzR->vknot[0], v1 = pzR->vknot[nV - 1];
    // Only a positive return of nfSfPrp0 counts as failure here and below.
    if (std::fabs(u0) <= e && std::fabs(u1 - 1.0) <= e && std::fabs(v0) <= e && std::fabs(v1 - 1.0) <= e)
        return nfSfPrp0(pzR, p, foot, pu, pv, pd, &iStatus) > 0 ? ax_Fail("st_CheckPntOnNbf", 13, "nfSfPrp0") : 0;
    SurfaceOwner zUnit;
    if (nfCpyNbf(pzR, &zUnit.p) != 0 || gr_NormalizeSurface(adTol, zUnit.p) != 0)
        return ax_Fail("st_CheckPntOnNbf", 13, "gr_NormalizeSurface");
    // s and t refer to the unit square and are stretched back linearly: with u from 2 to 6, s =
    // 0.25 becomes u = 3.
    double s = 0.0, t = 0.0;
    if (nfSfPrp0(zUnit.p, p, foot, &s, &t, pd, &iStatus) > 0)
        return ax_Fail("st_CheckPntOnNbf", 13, "nfSfPrp0");
    *pu = u0 + s * (u1 - u0);
    *pv = v0 + t * (v1 - v0);
    return 0;
}

// Distance of A's point (u, v) to R by projection from (*pu, *pv), which
// become the foot's parameters; with bGlobal a distance not below
// dReproject is projected again from scratch.
int st_CheckPntOnNbf(const double adTol[3], NF_SURFACE* pzA, NF_SURFACE* pzR, double u, double v, bool bGlobal,
                     double dReproject, double* pu, double* pv, double* pdDist)
{
    double p[3], foot[3], du = *pu, dv = *pv, d = 0.0;
    int iStatus = 0;
    if (ax_sfvect(adTol, 0, u, v, pzA, p, nullptr, nullptr) != 0)
        return ax_Fail("st_CheckPntOnNbf", 11, "ax_sfvect");
    // This projection starts from the given parameters, so a poor start can end at a foot that is
    // not the nearest. The callers therefore pass in the foot of a neighbouring sample.
    if (gm_SfPrp1(pzR, p, *pu, *pv, foot, &du, &dv, &d, &iStatus) != 0)
        return ax_Fail("st_CheckPntOnNbf", 12, "gm_SfPrp1");
    // The negated comparison also lets a distance that is not a number through to the second
    // projection.
    if (bGlobal && dReproject > adTol[1] && !(d < dReproject)) {
        double gu = 0.0, gv = 0.0, gd = 0.0;
        if (st_ProjectFromScratch(adTol, pzR, p, foot, &gu, &gv, &gd) != 0)
            return 13;
        // The second foot replaces the first only when it is closer, so projecting again never
        // makes the result worse.
        if (gd < d)
            du = gu, dv = gv, d = gd;
    }
    *pu = du;
    *pv = dv;
    *pdDist = d;
    return 0;
}

// Every sample of A projects within dTol onto B turned by symmetry s.
int st_CheckSameNbfWithReverseFlag(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int s,
                                   int* pbSame)
{
    *pbSame = 0;
    SurfaceOwner zRef;
    NF_SURFACE* pzR = pzB;
    // Symmetry 0 needs no turning, so B is used directly and zRef stays empty; a turned copy
    // belongs to zRef and is freed on return.
    if (s != 0) {
        if (st_GetReferenceNbf(pzB, s, &zRef.p) != 0)
            return ax_Fail("st_CheckSameNbfWithReverseFlag", 12, "st_GetReferenceNbf");
        pzR = zRef.p;
    }
    int32_t nU = 0, nV = 0;
    ParamList zU, zV;
    if (st_SamplePointsOnSurface(adTol[1], pzA, &nU, &zU, &nV, &zV) != 0)
        return ax_Fail("st_CheckSameNbfWithReverseFlag", 13, "st_SamplePointsOnSurface");
    double u0, u1, v0, v1;
    if (gm_GetSurfParamRange(pzR, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail("st_CheckSameNbfWithReverseFlag", 15, "gm_GetSurfParamRange");
    // Once B is turned, its low corner should face A's low corner, so the first projection starts
    // there.
    double ru = u0, rv = v0;
    for (int32_t i = 0; i < nU; ++i) {
        double u = ru, v = rv;
        for (int32_t j = 0; j < nV; ++j) {
            double d = 0.0;
            if (st_CheckPntOnNbf(adTol, pzA, pzR, zU.p[i], zV.p[j], false, 0.0, &u, &v, &d) != 0)
                return ax_Fail("st_CheckSameNbfWithReverseFlag", 21, "st_CheckPntOnNbf");
            // One sample beyond dTol refutes this symmetry, and the remaining ones need not be
            // projected.
            if (d > dTol)
                return 0;
            // The next row starts from the foot of this row's first sample. Carrying on from the
            // last column would start it at the opposite side of the surface.
            if (j == 0)
                ru = u, rv = v;
        }
    }
    *pbSame = 1;
    return 0;
}

// Every sample of A lies within dTol of B, visited outward from the middle
// so that each projection starts next to its foot.
int st_CheckOnNbfFromNbfCenter(const double adTol[3], double dTol, double dReproject, NF_SURFACE* pzA,
                               NF_SURFACE* pzB, int* pbOn)
{
    *pbOn = 0;
    int32_t nU = 0, nV = 0;
    ParamList zU, zV;
    if (st_SamplePointsOnSurface(adTol[1], pzA, &nU, &zU, &nV, &zV) != 0)
        return ax_Fail("st_CheckOnNbfFromNbfCenter", 13, "st_SamplePointsOnSurface");
    double u0, u1, v0, v1;
    if (gm_GetSurfParamRange(pzB, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail("st_CheckOnNbfFromNbfCenter", 15, "gm_GetSurfParamRange");
    // With 5 samples each way the middle is 2: the blocks take rows 2 to 4 or 1 to 0, and columns
    // likewise, so the four together visit each of the 25 samples once.
    const int mu = nU / 2, mv = nV / 2;
    // Each block: first row, row step, first column, column step.
    const int aaiBlock[4][4] = {{mu, 1, mv, 1}, {mu, 1, mv - 1, -1}, {mu - 1, -1, mv, 1}, {mu - 1, -1, mv - 1, -1}};
    // A may cover just a part of B, so its corners say nothing about where to start; the middle of
    // B's range is a first guess only.
    double muU = 0.5 * (u0 + u1), muV = 0.5 * (v0 + v1);
    bool bFirst = true;
    for (const auto& b : aaiBlock) {
        double ru = muU, rv = muV;
        for (int i = b[0]; i >= 0 && i < nU; i += b[1]) {
            double u = ru, v = rv;
            for (int j = b[2]; j >= 0 && j < nV; j += b[3]) {
                double d = 0.0;
                // Only the very first sample may be projected from scratch, because later ones
                // start from the foot of a sample already found close.
                if (st_CheckPntOnNbf(adTol, pzA, pzB, zU.p[i], zV.p[j], bFirst, dReproject, &u, &v, &d) != 0)
                    return ax_Fail("st_CheckOnNbfFromNbfCenter", 21, "st_CheckPntOnNbf");
                bFirst = false;
                if (d > dTol)
                    return 0;
                // The first column of a row gives the start for the next row, and in the middle
                // row also the start for the blocks that follow.
                if (j == b[2]) {
                    ru = u, rv = v;
                    if (i == mu)
                        muU = u, muV = v;
                }
            }
        }
    }
    *pbOn = 1;
    return 0;
}

// bSame 1: A and B duplicate each other; 0: A lies on B.
int st_CheckSameNbf(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int bSame, int* pbResult,
                    int* piSymmetry)
{
    // The result pointer is tested first so that the answer is already 0 when one of the other
    // arguments turns out to be null.
    if (pbResult == nullptr)
        return ax_Fail(NAME_SAME, 1, "NULL pointer");
    *pbResult = 0;
    if (piSymmetry != nullptr)
        *piSymmetry = 0;
    if (adTol == nullptr || pzA == nullptr || pzB == nullptr)
        return ax_Fail(NAME_SAME, 1, "NULL pointer");
    // Comparing the stored numbers needs no sampling or projection, so it goes first; a negative
    // answer leaves the question open.
    int bIdentical = 0;
    if (ax_AreCompletelySameNbf(adTol, dTol, pzA, pzB, &bIdentical) != 0)
        return ax_Fail(NAME_SAME, 5, "ax_AreCompletelySameNbf");
    if (bIdentical) {
        *pbResult = 1;
        return 0;
    }
    // A failed preparation is only reported as a warning, and the check goes on.
    for (NF_SURFACE* pz : {pzA, pzB})
        if (ac_PrepareNbfPolynomial(pz) != 0)
            ax_Warn(NAME_SAME, 0, "ac_PrepareNbfPolynomial");
    if (!bSame) {
        int bOn = 0;
        // dTol serves twice, as the limit for lying on B and as the distance from which the first
        // sample is projected again.
        if (st_CheckOnNbfFromNbfCenter(adTol, dTol, dTol, pzA, pzB, &bOn) != 0)
            return ax_Fail(NAME_SAME, 21, "st_CheckOnNbfFromNbfCenter");
        *pbResult = bOn;
        return 0;
    }
    struct Entry {
        int s, bOk;
        double dSum;
    };
    std::vector<Entry> v;
    for (int s = 0; s < 8; ++s) {
        Entry z{s, 0, 0.0};
        if (st_CheckCornerMovement(dTol, pzA, pzB, s, &z.bOk, &z.dSum) != 0)
            return ax_Fail(NAME_SAME, 11, "st_CheckCornerMovement");
        v.push_back(z);
    }
    // Symmetries with matching corners come first, ordered by the distance sum of their inner
    // points. The sort is stable, so equal sums keep their numbering and the unturned case 0 is
    // tried before the others.
    std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
        return a.bOk != b.bOk ? a.bOk > b.bOk : (a.bOk && a.dSum < b.dSum);
    });
    for (const Entry& z : v) {
        // After sorting, the first entry without matching corners means that no later one has them
        // either.
        if (!z.bOk)
            break;
        int bDup = 0;
        // Matching corners alone do not prove equality, so a refuted symmetry just passes the turn
        // to the next candidate.
        if (st_CheckSameNbfWithReverseFlag(adTol, dTol, pzA, pzB, z.s, &bDup) != 0)
            return ax_Fail(NAME_SAME, 21, "st_CheckSameNbfWithReverseFlag");
        if (bDup) {
            *pbResult = 1;
            if (piSymmetry != nullptr)
                *piSymmetry = z.s;
            return 0;
        }
    }
    return 0;
}

} // namespace

int ax_CheckDuplicateNbf(NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate)
{
    return GM_GUARD(NAME_DUP, [&] {
        if (pbDuplicate == nullptr)
            return ax_Fail(NAME_DUP, 1, "NULL pointer");
        *pbDuplicate = 0;
        int aiA[2] = {0, 0}, aiB[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            // A null surface takes the same exit as an unreadable order: 11 or 13 for A in u or v,
            // and 12 or 14 for B.
            if (pzA == nullptr || ac_GetNbfOrder(pzA, k, &aiA[k]) != 0)
                return ax_Fail(NAME_DUP, 11 + 2 * k, "ac_GetNbcOrder");
            if (pzB == nullptr || ac_GetNbfOrder(pzB, k, &aiB[k]) != 0)
                return ax_Fail(NAME_DUP, 12 + 2 * k, "ac_GetNbcOrder");
        }
        // The first surface is the one sampled, and its orders set the sample density, so the
        // higher one goes first. With A (3, 3) and B (4, 3), B is sampled against A.
        const bool bBHigher = (aiB[0] > aiA[0] && aiB[1] >= aiA[1]) || (aiB[1] > aiA[1] && aiB[0] >= aiA[0]);
        // With orders (4, 2) and (2, 4) neither surface is the higher one in both directions.
        const bool bCross = (aiA[0] > aiB[0] && aiA[1] < aiB[1]) || (aiA[0] < aiB[0] && aiA[1] > aiB[1]);
        NF_SURFACE* pzFirst = bBHigher ? pzB : pzA;
        NF_SURFACE* pzSecond = bBHigher ? pzA : pzB;
        int bDup = 0;
        if (ax_CheckDuplicateNbf2(pzFirst, pzSecond, &bDup) != 0)
            return ax_Fail(NAME_DUP, 21, "ax_CheckDuplicateNbf2");
        // In the crossed case both directions have to agree. The second check runs only after a
        // positive first one and overwrites its answer.
        if (bCross && bDup && ax_CheckDuplicateNbf2(pzSecond, pzFirst, &bDup) != 0)
            return ax_Fail(NAME_DUP, 21, "ax_CheckDuplicateNbf2");
        *pbDuplicate = bDup;
        return 0;
    });
}

int ax_CheckDuplicateNbf2(NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate)
{
    return GM_GUARD(NAME_DUP2, [&] {
        if (pbDuplicate == nullptr)
            return ax_Fail(NAME_DUP2, 1, "NULL pointer");
        *pbDuplicate = 0;
        double adTol[3], d0 = 0.0, d6 = 0.0;
        _AX_MODEL* pzModel = ax_GetModel();
        if (ax_GetModelCalcTolerances(pzModel, adTol) != 0 || ax_GetModelTolerance(pzModel, 0, &d0) != 0 ||
            ax_GetModelTolerance(pzModel, 6, &d6) != 0)
            return ax_Fail(NAME_DUP2, 11, "ax_GetModelTolerance");
        // The larger of the two model tolerances is the allowed distance, while adTol carries the
        // calculation tolerances for the numerics.
        if (gm_CheckDuplicateNbf(adTol, std::max(d6, d0), pzA, pzB, pbDuplicate) != 0)
            return ax_Fail(NAME_DUP2, 11, "gm_CheckDuplicateNbf");
        return 0;
    });
}

int gm_CheckDuplicateNbf(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate)
{
    return gm_CheckDuplicateNbf2(adTol, dTol, pzA, pzB, pbDuplicate, nullptr);
}

int gm_CheckDuplicateNbf2(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate,
                          int* piSymmetry)
{
    return GM_GUARD("gm_CheckDuplicateNbf",
                    [&] { return st_CheckSameNbf(adTol, dTol, pzA, pzB, 1, pbDuplicate, piSymmetry); });
}

int gm_CheckOnNbf(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbOn)
{
    // This relation is one-sided: a small patch can lie on a larger surface without the reverse
    // being true.
    return GM_GUARD("gm_CheckOnNbf", [&] { return st_CheckSameNbf(adTol, dTol, pzA, pzB, 0, pbOn, nullptr); });
}

// Compares orders, counts, knots and Cartesian control points directly, optionally with u and v of
// B exchanged. A 0 in *pbSame does not prove different shapes, since the same shape can be written
// with other orders or knots.
int ax_AreCompletelySameNbf2(const double adTol[3], double dTol, const NF_SURFACE* pzA, const NF_SURFACE* pzB,
                             int bAllowTranspose, int* pbSame)
{
    if (pbSame == nullptr)
        return ax_Fail(NAME_EXACT, 1, "NULL pointer");
    *pbSame = 0;
    if (adTol == nullptr || pzA == nullptr || pzB == nullptr)
        return ax_Fail(NAME_EXACT, 1, "NULL pointer");
    int32_t a[6], b[6];
    if (nfGetInt(pzA, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) != 0)
        return ax_Fail(NAME_EXACT, 11, "nfGetInt");
    if (nfGetInt(pzB, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) != 0)
        return ax_Fail(NAME_EXACT, 12, "nfGetInt");
    // Entries 0, 2, 4 are u numbers, 1, 3, 5 v numbers.
    const bool bStraight = std::equal(a, a + 6, b);
    const bool bCrossed = a[0] == b[1] && a[1] == b[0] && a[2] == b[3] && a[3] == b[2] && a[4] == b[5] && a[5] == b[4];
    bool bTranspose = false;
    // When A has equal numbers in u and v, the counts cannot tell a straight match from an
    // exchanged one. The corners (n - 1, 0) and (0, n - 1) swap places under an exchange, while
    // (0, 0) and (n - 1, n - 1) stay put, so only the first two are looked at.
    if (bAllowTranspose && a[0] == a[1] && a[2] == a[3] && a[4] == a[5]) {
        if (!bStraight)
            return 0;
        const int n = a[2];
        double p[4][3], q[4][3];
        st_Cpt(pzA, n - 1, 0, p[0]);
        st_Cpt(pzA, 0, n - 1, p[1]);
        st_Cpt(pzB, n - 1, 0, q[0]);
        st_Cpt(pzB, 0, n - 1, q[1]);
        if (hx::Dist(p[0], q[0]) <= dTol && hx::Dist(p[1], q[1]) <= dTol)
            bTranspose = false;
        else if (hx::Dist(p[0], q[1]) <= dTol && hx::Dist(p[1], q[0]) <= dTol)
            bTranspose = true;
        else
            return 0;
    } else if (bStraight) {
        bTranspose = false;
    } else if (bCrossed && bAllowTranspose) {
        bTranspose = true;
    } else {
        return 0;
    }
    // Under an exchange, B's v knots face A's u knots and the other way round.
    const double* adBU = bTranspose ? pzB->vknot : pzB->uknot;
    const double* adBV = bTranspose ? pzB->uknot : pzB->vknot;
    // Knots are held to adTol[1] and points to dTol, so equal shapes over different parameter
    // ranges do not pass.
    for (int32_t i = 0; i < a[4]; ++i)
        if (std::fabs(pzA->uknot[i] - adBU[i]) > adTol[1])
            return 0;
    for (int32_t i = 0; i < a[5]; ++i)
        if (std::fabs(pzA->vknot[i] - adBV[i]) > adTol[1])
            return 0;
    for (int32_t j = 0; j < a[3]; ++j)
        for (int32_t i = 0; i < a[2]; ++i) {
            double p[3], q[3];
            st_Cpt(pzA, i, j, p);
            // Under an exchange, A's point (i, j) faces B's point (j, i).
            if (bTranspose)
                st_Cpt(pzB, j, i, q);
            else
                st_Cpt(pzB, i, j, q);
            if (hx::Dist(p, q) > dTol)
                return 0;
        }
    *pbSame = 1;
    return 0;
}

int ax_AreCompletelySameNbf(const double adTol[3], double dTol, const NF_SURFACE* pzA, const NF_SURFACE* pzB,
                            int* pbSame)
{
    return ax_AreCompletelySameNbf2(adTol, dTol, pzA, pzB, 1, pbSame);
}

// Divides each interval between neighbouring knots into as many equal steps as the order and
// returns all the parameters, last knot included. The array belongs to the caller, who frees it
// with ax_free.
int gm_GetNbfSampleParams(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnCount, double** ppdParams)
{
    if (ppdParams != nullptr)
        *ppdParams = nullptr;
    if (pnCount == nullptr || ppdParams == nullptr || pzSurface == nullptr || (iDir != 0 && iDir != 1))
        return ax_Fail(NAME_PARAMS, 1, "NULL pointer");
    *pnCount = 0;
    int k = 0;
    if (ac_GetNbfOrder(pzSurface, iDir, &k) != 0 || k < 1)
        return ax_Fail(NAME_PARAMS, 12, "ac_GetNbfOrder");
    int nKnot = 0;
    ParamList zKnot;
    if (gm_GetNbfKnots(dTol, pzSurface, iDir, &nKnot, &zKnot.p) != 0 || nKnot < 1)
        return ax_Fail(NAME_PARAMS, 13, "gm_GetNbfKnots");
    // Knots 0, 1, 3 with order 2 give (3 - 1) * 2 + 1 = 5 parameters: 0, 0.5, 1, 2, 3. A single
    // knot gives just itself.
    const int n = (nKnot - 1) * k + 1;
    double* pd = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(double), reinterpret_cast<void**>(&pd)) != 0 || pd == nullptr)
        return ax_Fail(NAME_PARAMS, 14, "ax_calloc");
    int m = 0;
    for (int a = 0; a + 1 < nKnot; ++a)
        for (int l = 0; l < k; ++l)
            pd[m++] = zKnot.p[a] + l * (zKnot.p[a + 1] - zKnot.p[a]) / k;
    // Each interval stops one step short of its end, which the next interval supplies as its
    // start; the last knot has no successor and is added here, filling the array exactly.
    pd[m++] = zKnot.p[nKnot - 1];
    *pnCount = m;
    *ppdParams = pd;
    return 0;
}
