/*
 * Maps a sequence of 3D points to foot points and (u, v) parameters on a NURBS surface, or on one
 * of its four sides. Each point is projected starting from the parameters of the one before, and
 * the feet collect in a pass table that shares one header of pole and seam data. When a later
 * point finds a clearly better foot, the earlier ones are projected again backwards from it. The
 * finished table goes through uvPtDetm, in two halves if the sequence starts and ends on the seam
 * but leaves it between, and the input points are then copied out. The surface and the last
 * parameters are kept as a reference, so a first call with iNext 0 must come before a continuing
 * call with iNext 1.
 */
#include "nurbs/uv/uvMkPar3.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvArctic.h"
#include "nurbs/uv/uvCkSeam.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/uv/uvPtDetm.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record_checks.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char* const kName = "uvMkPar3";
const char* const kFoot = "ap_CalcFootPointOnBoundary";
const char* const kRecover = "ap_RecoverResults";
// A two-point sequence on a surface with a pole is mapped through these
// inner points too, so the pole determination sees where it runs.
const double kExpand[2] = {0.35, 0.65};

// Returns the code it pushes, so a failing check can record its entry and leave in one statement.
// A failure inside a helper leaves the helper's entry first and then the caller's own.
int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Owns a pass table, so the many early error returns need no cleanup of their own.
struct TableHolder {
    UV_PASS_TABLE* p = nullptr;
    ~TableHolder() { uvFrePassTable(&p); }
};

bool OnSeam(const UV_PASS_POINT* pz)
{
    return pz->seamside != 0;
}

// Sub-table of points [i0, i1] of a table, with its header.
int SubTable(const UV_PASS_TABLE* pzFrom, int32_t i0, int32_t i1, UV_PASS_TABLE** ppzSub)
{
    // Both ends are included: points 3 to 5 make a table of 3, renumbered from 0. The count is
    // formed in 64 bits so that the subtraction and the added one cannot overflow. The header copy
    // brings the source's npnt along, which is why npnt is set again afterwards.
    if (uvAlcPassTable(static_cast<int64_t>(i1) - i0 + 1, ppzSub) != 0)
        return 1;
    **ppzSub = *pzFrom;
    (*ppzSub)->npnt = i1 - i0 + 1;
    for (int32_t k = i0; k <= i1; ++k)
        *uvPassPoint(*ppzSub, k - i0) = *uvPassPoint(pzFrom, k);
    return 0;
}

// Merges the pole codes of the two halves. A zero yields to the other code and equal codes stay.
// Two different codes within 11 to 13 give 13, and within 21 to 23 give 23, so 11 with 12 becomes
// 13. A u code with a v code, such as 11 with 21, returns 1 and leaves *piPole unset.
int CombinePole(int32_t pa, int32_t pb, int32_t* piPole)
{
    auto InU = [](int32_t p) { return p >= 11 && p <= 13; };
    auto InV = [](int32_t p) { return p >= 21 && p <= 23; };
    if (pa == 0)
        *piPole = pb;
    else if (pb == 0 || pb == pa)
        *piPole = pa;
    else if (InU(pa) && InU(pb))
        *piPole = 13;
    else if (InV(pa) && InV(pb))
        *piPole = 23;
    else
        return 1;
    return 0;
}

// Merges the seam codes of the two halves. Equal sides keep their code, and opposite sides in
// either order give the code for both: 11 with 12 makes 14, 21 with 22 makes 24. Everything else
// returns 1, including a zero, since each half has an end on the seam and is expected to report a
// side.
int CombineSeam(int32_t sa, int32_t sb, int32_t* piSeam)
{
    const auto Is = [&](int32_t a, int32_t b) { return (sa == a && sb == b) || (sa == b && sb == a); };
    if (sa == 11 && sb == 11)
        *piSeam = 11;
    else if (Is(11, 12))
        *piSeam = 14;
    else if (sa == 12 && sb == 12)
        *piSeam = 12;
    else if (sa == 21 && sb == 21)
        *piSeam = 21;
    else if (Is(21, 22))
        *piSeam = 24;
    else if (sa == 22 && sb == 22)
        *piSeam = 22;
    else
        return 1;
    return 0;
}

} // namespace

// Finds the foot of point i on side iBnd by projecting it onto that side's boundary curve. The
// curve parameter becomes the running coordinate and the other coordinate is fixed at the end of
// its range. Only v0 is used as the start for sides 1 and 2, and only u0 for 3 and 4. *pdThreshold
// is both input and output, carried from point to point by the caller.
extern "C" int ap_CalcFootPointOnBoundary(NF_SURFACE* pzSurface, int32_t iBnd, double u0, double v0, int32_t i,
                                          const double* adPoint, const UV_PASS_TABLE* pzTable, double* pdThreshold,
                                          double* pdU, double* pdV, double adFoot[3], double* pdGap)
{
    if (pzTable == nullptr || pdThreshold == nullptr)
        return Push(kFoot, 1, "NULL input for I/O data");
    if (pdU == nullptr || pdV == nullptr || adFoot == nullptr || pdGap == nullptr || adPoint == nullptr ||
        !nfIsSoundRecord(pzSurface) || iBnd < 1 || iBnd > 4 || i < 0)
        return Push(kFoot, 2, "NULL input for output pointer");
    // adPoint is the whole array, three doubles to a point, not the single point; i selects from
    // it.
    const double* adP = adPoint + 3 * static_cast<size_t>(i);
    const bool bAlongV = iBnd <= 2;  // a u boundary runs in v
    const double t0 = bAlongV ? v0 : u0;

    // A private copy: the surface's own boundary curve stays the surface's.
    na::CurveHolder zEdge;
    int iDegenerate = 0;
    if (nfEdgeCv(pzSurface, iBnd, zEdge.Out(), &iDegenerate) != 0 || zEdge.Get() == nullptr)
        return Push(kFoot, 11, "nfEdgeCv()");
    double dT = 0.0, dDist = 0.0, adF[3];
    int iEnd = 0;
    // The test concerns the direction in which the boundary runs: side 1 runs in v, so vseam tells
    // whether its curve closes on itself. On a closed curve the foot may lie beyond the seam from
    // t0, so the search there does not use t0 at all.
    const bool bSeamClosed = bAlongV ? pzTable->vseam == 1 : pzTable->useam == 1;
    if (bSeamClosed) {
        if (nwCvPrp0(zEdge.Get(), adP, adF, &dT, &dDist, &iEnd) != 0)
            return Push(kFoot, 12, "nwCvPrp0()");
    } else {
        // A positive code is an error. A negative one only means the result cannot be used, and
        // nwCvPrp0 then replaces it whatever the distances are.
        const int iRc = nwCvPrp1(zEdge.Get(), adP, t0, adF, &dT, &dDist, &iEnd);
        if (iRc > 0)
            return Push(kFoot, 13, "nwCvPrp1()");
        // A foot farther away than the threshold is checked with a second search, which wins only
        // if strictly closer. The threshold then rises to the distance accepted: from 1e-4 with a
        // foot at 3e-4 it becomes 3e-4, so a next point at 2e-4 is not searched twice.
        if (iRc < 0 || dDist > *pdThreshold) {
            double dT2 = 0.0, dDist2 = 0.0, adF2[3];
            if (nwCvPrp0(zEdge.Get(), adP, adF2, &dT2, &dDist2, &iEnd) != 0)
                return Push(kFoot, 14, "nwCvPrp0()");
            if (iRc < 0 || dDist2 < dDist) {
                dT = dT2, dDist = dDist2;
                std::memcpy(adF, adF2, sizeof(adF));
            }
        }
        *pdThreshold = std::max(*pdThreshold, dDist);
    }
    // The range of a NURBS direction runs from knot[order - 1] to knot[number of control points].
    // With order 2, two control points and knots 2, 2, 4, 4 these are knot[1] = 2 and knot[2] = 4.
    switch (iBnd) {
    case 1: *pdU = pzSurface->uknot[pzSurface->uord - 1], *pdV = dT; break;
    case 2: *pdU = pzSurface->uknot[pzSurface->ucpnt], *pdV = dT; break;
    case 3: *pdU = dT, *pdV = pzSurface->vknot[pzSurface->vord - 1]; break;
    default: *pdU = dT, *pdV = pzSurface->vknot[pzSurface->vcpnt]; break;
    }
    std::memcpy(adFoot, adF, sizeof(adF));
    *pdGap = dDist;
    return 0;
}

// Projects the points from index a back to 0 again, each starting from the improved foot of its
// successor, beginning with (u, v). *pdMaxGap receives the largest gap among the replaced points,
// or stays -1 if none was replaced; both cases return 0.
extern "C" int ap_RecoverResults(UV_PASS_TABLE* pzTable, const double* adPoint, int32_t a, double u, double v,
                                 double* pdMaxGap)
{
    if (pdMaxGap == nullptr || pzTable == nullptr || adPoint == nullptr)
        return Push(kRecover, 1, "NULL input");
    *pdMaxGap = -1.0;
    // Limits the start to points already entered in the table, as npnt grows by one with each
    // point stored.
    for (int32_t k = std::min(a, pzTable->npnt - 1); k >= 0; --k) {
        UV_PASS_POINT* pz = uvPassPoint(pzTable, k);
        double adF[3], du = 0.0, dv = 0.0, dGap = 0.0;
        int iFlag = 0;
        if (nfSfPrp1(pzTable->srfp, adPoint + 3 * static_cast<size_t>(k), u, v, adF, &du, &dv, &dGap, &iFlag) != 0)
            return Push(kRecover, 11, "nfSfPrp1()");
        // The first point that does not get strictly closer ends the walk, and it and all points
        // before it keep their feet.
        if (dGap >= pz->gap)
            return 0;
        // The foot has moved, so its seam side must be found anew; the later split of the sequence
        // depends on it.
        int32_t iSide = 0;
        if (uvBySeam(du, dv, pzTable->useam, pzTable->vseam, pzTable->useamrange, pzTable->vseamrange, &iSide) != 0)
            return Push(kRecover, 18, "uvBySeam()");
        std::memcpy(pz->xyz, adF, sizeof(adF));
        pz->u = du, pz->v = dv, pz->gap = dGap, pz->seamside = iSide;
        *pdMaxGap = std::max(*pdMaxGap, dGap);
        u = du, v = dv;
    }
    return 0;
}

// Returns 0, or a code after an error-stack entry. adFoot and adUv each need room for three
// doubles per point, the third of adUv being 0. With iBnd 0 the points are projected onto the
// whole surface, with 1 to 4 onto that side.
extern "C" int uvMkPar3(int32_t iNext, NF_SURFACE* pzSurface, int32_t iBnd, int32_t nPoint, const double* adPoint,
                        double* adFoot, double* adUv, double* pdMaxGap, int32_t* piPole, int32_t* piSeam)
{
    if (static_cast<uint32_t>(iNext) > 1)
        return Push(kName, 1, "next flag not 0, 1.");
    if (!nfIsSoundRecord(pzSurface))
        return Push(kName, 2, "No input NURBS surface ??");
    // The unsigned cast turns negative values into large ones, so a single comparison rejects both
    // ends.
    if (static_cast<uint32_t>(iBnd) > 4)
        return Push(kName, 3, "boundary flag not 0 - 4.");
    if (nPoint <= 0)
        return Push(kName, 4, "no. of input points zero.");
    if (adPoint == nullptr || adFoot == nullptr || adUv == nullptr || pdMaxGap == nullptr || piPole == nullptr ||
        piSeam == nullptr)
        return Push(kName, 29, "illegal inputs ( NULL pointer ).");
    // The outputs are filled in only at the very end, so a failure after this step leaves them at
    // zero.
    std::fill(adFoot, adFoot + 3 * static_cast<size_t>(nPoint), 0.0);
    std::fill(adUv, adUv + 3 * static_cast<size_t>(nPoint), 0.0);
    *pdMaxGap = 0.0;
    *piPole = *piSeam = 0;

    double su = 0.0, sv = 0.0;
    if (iNext == 1) {
        // The stored parameters have a meaning only on the surface they were found on, so a
        // continuing call must pass the same one.
        if (uvIsRefSurfForNext(pzSurface) != 1)
            return Push(kName, 5, "surf. not same as previous.");
        su = uvGetRefForNext()->u;
        sv = uvGetRefForNext()->v;
    } else {
        uvSetRefSurfForNext(pzSurface);
        // Builds the boundary curves the surface keeps for the projections.
        for (int iEdge = 1; iEdge <= 4; ++iEdge) {
            int iDegenerate = 0;
            if (nfEdgeCv(pzSurface, iEdge, nullptr, &iDegenerate) != 0)
                return Push(kName, 6, "err in nf_edgecv().");
        }
    }

    UV_PASS_TABLE zHead{};
    zHead.srfp = pzSurface;
    if (uvArctic(pzSurface, zbGetPoleTol(), &zHead.upole, &zHead.vpole, zHead.urange, zHead.vrange) != 0)
        return Push(kName, 7, "err in uv_arctic().");
    if (uvCkSeam(pzSurface, zbGetSeamTol(), &zHead.useam, &zHead.vseam, zHead.useamrange, zHead.vseamrange) != 0)
        return Push(kName, 8, "err in uv_ckseam().");

    // The points to map: two on a surface with a pole gain two inner ones.
    const bool bExpand = nPoint == 2 && (zHead.upole != 0 || zHead.vpole != 0);
    std::vector<double> vdPoint;
    try {
        vdPoint.assign(adPoint, adPoint + 3 * static_cast<size_t>(nPoint));
        if (bExpand) {
            std::vector<double> v(12);
            for (int k = 0; k < 3; ++k) {
                v[k] = adPoint[k];
                // From x = 0 to x = 10 the inner points lie at 3.5 and 6.5 on the straight chord.
                // They need not lie on the surface, as they are projected like the others.
                v[3 + k] = adPoint[k] + kExpand[0] * (adPoint[3 + k] - adPoint[k]);
                v[6 + k] = adPoint[k] + kExpand[1] * (adPoint[3 + k] - adPoint[k]);
                v[9 + k] = adPoint[3 + k];
            }
            vdPoint.swap(v);
        }
    } catch (const std::bad_alloc&) {
        return Push(kName, 9, "err in calloc of pass0.");
    }
    const int32_t m = static_cast<int32_t>(vdPoint.size() / 3);
    const double* adP = vdPoint.data();

    TableHolder zTable;
    if (uvAlcPassTable(m, &zTable.p) != 0)
        return Push(kName, 9, "err in calloc of pass0.");
    *zTable.p = zHead;
    UV_PASS_TABLE* pzT = zTable.p;
    const double dFit = zbGetFitTol();
    // The threshold starts at ten times the fitting tolerance, 1e-4 for a tolerance of 1e-5, and
    // then follows the gaps actually met.
    double dThreshold = 10.0 * dFit;

    for (int32_t i = 0; i < m; ++i) {
        const double* P = adP + 3 * static_cast<size_t>(i);
        double adF[3] = {0, 0, 0}, u = su, v = sv, dGap = 0.0;
        double adStatF[3] = {0, 0, 0}, dStatU = 0.0, dStatV = 0.0, dStatGap = 0.0;
        // Only the very first point of a new sequence lacks a predecessor and needs a start value
        // from nfStatPt. A continuing call starts from the stored parameters instead.
        const bool bFresh = i == 0 && iNext == 0;
        int32_t iSide = 0;
        if (bFresh) {
            if (nfStatPt(pzSurface, P, adStatF, &dStatU, &dStatV, &dStatGap) != 0)
                return Push(kName, 10, "err in nf_statpt().");
            su = dStatU, sv = dStatV;
            if (uvByPole(su, sv, pzT->upole, pzT->vpole, pzT->urange, pzT->vrange, &iSide) != 0)
                return Push(kName, 11, "err in uv_bypole().");
            if (uvBySeam(su, sv, pzT->useam, pzT->vseam, pzT->useamrange, pzT->vseamrange, &iSide) != 0)
                return Push(kName, 12, "err in uv_byseam().");
        }
        if (iBnd == 0) {
            int iFlag = 0;
            if (nfSfPrp1(pzSurface, P, su, sv, adF, &u, &v, &dGap, &iFlag) > 0)
                return Push(kName, 16, "err in nf_sfprp1().");
            // With a threshold of 1e-4, a gap of 3e-4 starts the wider search. If nothing better
            // turns up, the threshold rises to 3e-4 below, so a curve lying steadily off the
            // surface does not repeat the search at each point.
            if (i > 0 && dGap > dThreshold) {
                // Far from the surface: perhaps the foot lies across the seam
                // or elsewhere; a better foot replaces it and the points
                // before are re-projected from there.
                bool bReplaced = false;
                int iChanged = 0;
                double adF2[3], u2 = 0.0, v2 = 0.0, dGap2 = 0.0;
                if (nfMdPrpClSf(pzSurface, P, u, v, dGap, &iChanged, adF2, &u2, &v2, &dGap2, &iFlag) != 0)
                    return Push(kName, 32, "unknown error.");
                if (iChanged != 0 && dGap2 < dGap) {
                    bReplaced = true;
                } else {
                    int iStatus = 0;
                    if (nfSfPrp0(pzSurface, P, adF2, &u2, &v2, &dGap2, &iStatus) > 0)
                        return Push(kName, 98, "unknown error.");
                    // The improvement must exceed the parameter tolerance, so that a practically
                    // equal foot elsewhere does not displace the one that continues the sequence.
                    bReplaced = dGap2 < dGap - zbGetPrmTol();
                }
                if (bReplaced) {
                    std::memcpy(adF, adF2, sizeof(adF));
                    u = u2, v = v2, dGap = dGap2;
                    double dRecovered = -1.0;
                    if (ap_RecoverResults(pzT, adP, i - 1, u, v, &dRecovered) != 0)
                        return Push(kName, 41, "unknown error.");
                    // Earlier points that improved show how close the sequence can run, so the
                    // threshold may drop again, though not below the fitting tolerance. With a
                    // threshold of 4e-4 and a largest recovered gap of 5e-5 it becomes 5e-5. The
                    // test for a positive value leaves out the -1 of a walk that replaced nothing.
                    if (dRecovered > 0.0 && dRecovered < dThreshold)
                        dThreshold = std::max(dRecovered, dFit);
                }
            }
            // The projection can end farther away than the start point it was given; the closer of
            // the two is kept.
            if (bFresh && dStatGap < dGap) {
                std::memcpy(adF, adStatF, sizeof(adF));
                u = dStatU, v = dStatV, dGap = dStatGap;
            }
            dThreshold = std::max(dThreshold, dGap);
        } else {
            if (ap_CalcFootPointOnBoundary(pzSurface, iBnd, su, sv, i, adP, pzT, &dThreshold, &u, &v, adF, &dGap) !=
                0)
                return Push(kName, 13, "err in nf_edgecv().");
        }
        int32_t iPoleSide = 0, iSeamSide = 0;
        if (uvByPole(u, v, pzT->upole, pzT->vpole, pzT->urange, pzT->vrange, &iPoleSide) != 0)
            return Push(kName, 17, "err in uv_bypole().");
        if (uvBySeam(u, v, pzT->useam, pzT->vseam, pzT->useamrange, pzT->vseamrange, &iSeamSide) != 0)
            return Push(kName, 18, "err in uv_byseam().");
        UV_PASS_POINT* pz = uvPassPoint(pzT, i);
        *pz = UV_PASS_POINT{};
        std::memcpy(pz->xyz, adF, sizeof(adF));
        pz->u = u, pz->v = v, pz->gap = dGap;
        pz->apxstate = UV_APX_FINE;
        pz->seamside = iSeamSide;
        // Counting the point only once it is complete keeps ap_RecoverResults within filled
        // entries.
        pzT->npnt = i + 1;
        // The foot just found is the start for the next point, which keeps neighbouring parameters
        // together.
        su = u, sv = v;
    }

    // A sequence that starts and ends on the seam but leaves it between is
    // determined in two halves, split at the first point off the seam.
    TableHolder zParts;
    int32_t iPole = 0, iSeam = 0;
    int32_t L = -1;
    // With six points of which 2 is the first off the seam, L is 2 and the halves are points 0 to
    // 2 and 3 to 5. L stays below m - 1, so the second half has at least one point.
    if (m > 4 && OnSeam(uvPassPoint(pzT, 0)) && OnSeam(uvPassPoint(pzT, m - 1)))
        for (int32_t k = 1; k < m - 1 && L < 0; ++k)
            if (!OnSeam(uvPassPoint(pzT, k)))
                L = k;
    if (L > 0) {
        TableHolder zA, zB, zPa, zPb;
        if (SubTable(pzT, 0, L, &zA.p) != 0)
            return Push(kName, 19, "err in calloc of pass11.");
        if (OnSeam(uvPassPoint(zA.p, zA.p->npnt - 1)))
            return Push(kName, 20, "can't decide side of seam.");
        if (SubTable(pzT, L + 1, m - 1, &zB.p) != 0)
            return Push(kName, 21, "err in calloc of pass22.");
        // The second half must start off the seam as well, because its first point has to show
        // from which side the seam is reached. A sequence that touches the seam again right after
        // L ends with code 22.
        if (OnSeam(uvPassPoint(zB.p, 0)))
            return Push(kName, 22, "can't decide side of seam.");
        int32_t pa = 0, sa = 0, pb = 0, sb = 0;
        if (uvPtDetm(zA.p, &zPa.p, &pa, &sa) != 0 || zPa.p == nullptr)
            return Push(kName, 24, "err in uv_ptdetm().");
        if (uvPtDetm(zB.p, &zPb.p, &pb, &sb) != 0 || zPb.p == nullptr)
            return Push(kName, 25, "err in uv_ptdetm().");
        if (CombinePole(pa, pb, &iPole) != 0)
            return Push(kName, 26, "unknown pole touch cond.");
        if (CombineSeam(sa, sb, &iSeam) != 0)
            return Push(kName, 27, "unknown seam touch cond.");
        const int32_t na = zPa.p->npnt, nb = zPb.p->npnt;
        if (uvAlcPassTable(static_cast<int64_t>(na) + nb, &zParts.p) != 0)
            return Push(kName, 28, "err in calloc of pass1.");
        *zParts.p = *zPa.p;
        zParts.p->npnt = na + nb;
        for (int32_t k = 0; k < na; ++k)
            *uvPassPoint(zParts.p, k) = *uvPassPoint(zPa.p, k);
        for (int32_t k = 0; k < nb; ++k)
            *uvPassPoint(zParts.p, na + k) = *uvPassPoint(zPb.p, k);
    } else {
        if (uvPtDetm(pzT, &zParts.p, &iPole, &iSeam) != 0 || zParts.p == nullptr)
            return Push(kName, 23, "err in uv_ptdetm().");
    }

    // The real points in order; of an expanded pair the first and the last.
    int32_t nOut = 0, nReal = 0;
    double dMax = -1.0;
    for (int32_t k = 0; k < zParts.p->npnt && nOut < nPoint; ++k) {
        const UV_PASS_POINT* pz = uvPassPoint(zParts.p, k);
        // Entries marked as entering or leaving a pole do not stand for input points, so they are
        // passed over before counting; otherwise the positions tested below would shift.
        if (pz->poleentry == UV_ENTRY_ENTER || pz->poleentry == UV_ENTRY_LEAVE)
            continue;
        const int32_t iReal = nReal++;
        // Of the four points of an expanded pair, 0 and 3 are the caller's own. The inner two are
        // dropped before their gaps could enter the maximum.
        if (bExpand && iReal != 0 && iReal != 3)
            continue;
        std::memcpy(adFoot + 3 * static_cast<size_t>(nOut), pz->xyz, 3 * sizeof(double));
        double* pdUv = adUv + 3 * static_cast<size_t>(nOut);
        pdUv[0] = pz->u, pdUv[1] = pz->v, pdUv[2] = 0.0;
        dMax = std::max(dMax, pz->gap);
        ++nOut;
    }
    *pdMaxGap = dMax;
    *piPole = iPole;
    *piSeam = iSeam;
    // Leaves the last parameters as the start for a following call with iNext 1. An earlier error
    // return does not get here and so does not store new ones.
    if (nOut > 0)
        uvSetRefUVForNext(adUv[3 * static_cast<size_t>(nOut - 1)], adUv[3 * static_cast<size_t>(nOut - 1) + 1]);
    return 0;
}
