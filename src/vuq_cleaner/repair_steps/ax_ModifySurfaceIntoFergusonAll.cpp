/*
 * Rewrites bicubic piecewise-Bezier surfaces so that the inner control points of each patch
 * complete parallelograms at its corners, and can first halve the spans where this would move the
 * surface too far. Both jobs go through st_CheckSurfaceForFerguson, which checks the form of the
 * geometry and lets st_ModifyNbfIntoFerguson either write a converted copy or flag bad spans;
 * st_DivideBadPatch then inserts knots in the flagged ones. The dividing pass repeats this for u
 * and v in turn until nothing is left to divide or its rounds are used up. Conversion measures no
 * deviation itself, so its accuracy depends on the dividing pass having run before it.
 */
#include "vuq_cleaner/repair_steps/ax_ModifySurfaceIntoFergusonAll.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A surface record owned here until it is handed on with Release.
class OwnedSurface {
public:
    OwnedSurface() = default;
    // Two holders of one record would both free it, so copying is ruled out.
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;
    ~OwnedSurface() { nfFreNbf(&m_pz); }
    NF_SURFACE* Get() const { return m_pz; }
    // Frees the held record before giving out the address, so a holder can be filled again without
    // a leak. A callee that still needs the current record must get InOut instead.
    NF_SURFACE** Out() { nfFreNbf(&m_pz); return &m_pz; }
    // For a callee that frees the given record and stores its successor.
    NF_SURFACE** InOut() { return &m_pz; }
    NF_SURFACE* Release()
    {
        NF_SURFACE* pz = m_pz;
        // Clearing the member keeps the destructor from freeing a record that now belongs to the
        // caller.
        m_pz = nullptr;
        return pz;
    }

private:
    NF_SURFACE* m_pz = nullptr;
};

// Each round halves a bad span at most once per direction, so five rounds cut an original span
// into at most 2^5 = 32 parts.
const int kRounds = 5;
// An inner point that moves farther than this, in model units, flags its patch even when the
// sampled surface distance stays within the limit.
const double kAlwaysFlag = 1.0;
// Fraction of the limit above which a coarse measurement is repeated on a finer grid. With a limit
// of 0.01, a coarse 0.005 is measured again and 0.003 is accepted as it is.
const double kFineBand = 0.4;

// Arrays of gm_GetNbfKnots2, freed on every way out.
struct KnotArrays {
    // Here n counts the distinct knots, ad holds their values and ai their multiplicities, so
    // there are n - 1 spans and span s runs from ad[s] to ad[s + 1].
    int n = 0;
    double* ad = nullptr;
    int* ai = nullptr;
    ~KnotArrays()
    {
        if (ad != nullptr)
            ax_free(reinterpret_cast<void**>(&ad));
        if (ai != nullptr)
            ax_free(reinterpret_cast<void**>(&ai));
    }
};

double Dist3(const double* a, const double* b)
{
    // Reads only the first three components, so points that carry a weight can be passed directly.
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

bool UnitWeight(double dTol, const double* p) { return std::fabs(p[3] - 1.0) <= dTol; }

// Piecewise-Bezier form of one direction of a bicubic surface: every inner
// distinct knot of multiplicity 3 and 3 k = n + 2.
bool BezierForm(const KnotArrays& z, int n)
{
    // Two spans have 3 distinct knots and need 7 points: 3 * 3 = 7 + 2. For order 4 there are n +
    // 4 knots in all, so with inner multiplicities of 3 this count also forces the two end
    // multiplicities to add up to 8.
    if (z.n < 2 || 3 * z.n != n + 2)
        return false;
    for (int k = 1; k + 1 < z.n; ++k)
        if (z.ai[k] != 3)
            return false;
    return true;
}

// A surface flagged rational whose weights are all one value w is the
// non-rational surface of its points divided by w: the division comes
// first, for clearing the flags alone would read w x as x. 0 with the
// copy in *ppzPlain; -1 for weights that differ (or none usable).
int PlainFormOfEqualWeights(double dTol, const NF_SURFACE* pzSurface, NF_SURFACE** ppzPlain)
{
    const int nU = pzSurface->ucpnt, nV = pzSurface->vcpnt;
    double w0 = 0.0;
    // The negated comparison also refuses a NaN weight, which a plain "less or equal" test would
    // let through to the division.
    if (ac_GetNbfWeight(pzSurface, 0, 0, &w0) != 0 || !(std::fabs(w0) > dTol))
        return -1;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double w = 0.0;
            // The tolerance is scaled by the first weight, so a net with weights near 1000 is
            // judged as strictly as one with weights near 1.
            if (ac_GetNbfWeight(pzSurface, i, j, &w) != 0 || std::fabs(w - w0) > dTol * std::fabs(w0))
                return -1;
        }
    OwnedSurface zCopy;
    if (nfCpyNbf(pzSurface, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return -1;
    ac_FreeNbfAdditionals(zCopy.Get());
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double p[4];
            if (ac_GetNbfCntrolPoint(zCopy.Get(), i, j, p) != 0)
                return -1;
            // Points are stored multiplied by their weight: (2, 4, 6, 2) becomes (1, 2, 3, 1), the
            // same place in space.
            for (double& d : p)
                d /= w0;
            // The weights agreed only within the tolerance, so the quotient may be slightly off 1;
            // the exact value is written instead.
            p[3] = 1.0;
            if (ac_SetNbfCntrolPoint(zCopy.Get(), i, j, p) != 0)
                return -1;
        }
    // The flags are cleared only after every point has been divided. Any failure before that
    // leaves just the private copy, which its holder frees.
    if (ac_SetNbfRationalFlag(zCopy.Get(), 0, 0) != 0 || ac_SetNbfRationalFlag(zCopy.Get(), 1, 0) != 0)
        return -1;
    *ppzPlain = zCopy.Release();
    return 0;
}

// A scratch bicubic Bezier patch over the unit square.
int ScratchPatch(NF_SURFACE** ppz)
{
    // Order 4 with four points in each direction; the parameters 0 to 1 match the sample grid of
    // st_CheckDistBetween2Nbf.
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    std::vector<double> vd(64, 0.0);
    // The points start at the origin and are overwritten by SetPatch before each measurement; only
    // the weights need a usable value now.
    for (int k = 0; k < 16; ++k)
        vd[4 * k + 3] = 1.0;
    const int iRc = nfStNURB(4, 4, 4, 4, vd.data(), adKnot, adKnot, ppz);
    if (iRc == 0 && *ppz != nullptr)
        (*ppz)->uratflg = (*ppz)->vratflg = 0;
    return iRc;
}

int SetPatch(NF_SURFACE* pz, const StFergusonPatch z)
{
    // Cached polynomial forms belong to the old points.
    ac_FreeNbfAdditionals(pz);
    // Rows run along u and columns along v, the same layout in which st_ExtractLocalCpt fills a
    // patch.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (const int iRc = ac_SetNbfCntrolPoint(pz, r, c, z[r][c]))
                return iRc;
    return 0;
}

int DivideBody(AX_ELEMENT* pzTSur) { return st_DividePatchForFerguson(pzTSur); }

int ConvertTSur(AX_ELEMENT* pzTSur)
{
    // The status matters only to the dividing rounds; the walk gets the return code alone.
    int iStatus = 0;
    return st_CheckSurfaceForFerguson(pzTSur, ST_FERGUSON_CONVERT, &iStatus);
}

}  // namespace

int st_ExtractLocalCpt(const NF_SURFACE* pzSurface, int i, int j, StFergusonPatch zPoints)
{
    static const char* const acName = "st_ExtractLocalCpt";
    if (pzSurface == nullptr || zPoints == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Neighbouring patches share a row of points: patch 0 reads rows 0 to 3 and patch 1 rows 3 to
    // 6. The indices are not checked against the net here, so i and j must be less than the span
    // counts.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (const int iRc = ac_GetNbfCntrolPoint(pzSurface, 3 * i + r, 3 * j + c, zPoints[r][c]))
                return st_StepFail(acName, 11, iRc, "ac_GetNbfCntrolPoint");
    return 0;
}

int st_CalcPointForParallelogram(double dWeightTol, const double adCorner[4], const double adUNeighbour[4],
                                 const double adVNeighbour[4], double adInner[4], double* pdDistance)
{
    static const char* const acName = "st_CalcPointForParallelogram";
    if (pdDistance == nullptr || adInner == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdDistance = 0.0;
    // Adding and subtracting the stored coordinates gives a point in space only while all three
    // weights are 1.
    if (!UnitWeight(dWeightTol, adCorner) || !UnitWeight(dWeightTol, adUNeighbour) ||
        !UnitWeight(dWeightTol, adVNeighbour))
        return ax_Fail(acName, -1, "invalid weight");
    double p[4];
    // Corner (0, 0, 0) with neighbours (1, 0, 0) and (0, 1, 0) gives the inner point (1, 1, 0). If
    // that point was at (1, 1, 0.5) before, the reported distance is 0.5.
    for (int k = 0; k < 3; ++k)
        p[k] = adUNeighbour[k] + adVNeighbour[k] - adCorner[k];
    p[3] = 1.0;
    *pdDistance = Dist3(p, adInner);
    // The old inner point is replaced only now because the distance above still needed it.
    std::copy(p, p + 4, adInner);
    return 0;
}

int st_ModifyLocalCptIntoFerguson(double dWeightTol, const StFergusonPatch zPoints, StFergusonPatch zModified,
                                  double* pdMove)
{
    static const char* const acName = "st_ModifyLocalCptIntoFerguson";
    if (pdMove == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdMove = 0.0;
    // All changes go to the copy, so the source patch stays available for measuring the deviation
    // afterwards.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // A weight other than 1 would be dropped: the patch is refused.
            if (!UnitWeight(dWeightTol, zPoints[r][c]))
                return ax_Fail(acName, -1, "invalid weight");
            std::copy(zPoints[r][c], zPoints[r][c] + 3, zModified[r][c]);
            zModified[r][c][3] = 1.0;
        }
    const int aiCorner[4][2] = {{0, 0}, {0, 3}, {3, 0}, {3, 3}};
    for (const auto& a : aiCorner) {
        const int r = a[0], c = a[1];
        // Picks the row and column one step inward from the corner. For corner (0, 3) this gives j
        // = 1 and k = 2: the neighbours are (1, 3) and (0, 2), and the inner point is (1, 2).
        const int j = r == 0 ? 1 : 2, k = c == 0 ? 1 : 2;
        const double* pCorner = zModified[r][c];
        // Keep the corner's tangent directions defined.
        for (double* pNeighbour : {zModified[j][c], zModified[r][k]}) {
            double d[3] = {pNeighbour[0] - pCorner[0], pNeighbour[1] - pCorner[1], pNeighbour[2] - pCorner[2]};
            double u[3];
            // A leg that is too short is stretched to the minimum length along its own direction.
            // When no unit vector can be formed, as for coinciding points, the neighbour stays
            // where it is.
            if (Dist3(pNeighbour, pCorner) < ST_FERGUSON_MIN_LEG && hxVecUnt(dWeightTol, d, u) == 0)
                for (int q = 0; q < 3; ++q)
                    pNeighbour[q] = pCorner[q] + ST_FERGUSON_MIN_LEG * u[q];
        }
        double dDist = 0.0;
        // Must follow the stretching, since the inner point is built from the final neighbours.
        // The reported move covers the inner points only, not the stretched legs.
        const int iRc = st_CalcPointForParallelogram(dWeightTol, zModified[r][c], zModified[j][c], zModified[r][k],
                                                     zModified[j][k], &dDist);
        // A negative code means the patch is unsuitable, not that something broke, and is passed
        // up without a further record so the caller can treat it as a skip.
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return st_StepFail(acName, 21, iRc, "st_CalcPointForParallelogram");
        *pdMove = std::max(*pdMove, dDist);
    }
    return 0;
}

int st_CheckDistBetween2Nbf(const double adTol[3], double dLimit, int iMode, int n, NF_SURFACE* pzSource,
                            NF_SURFACE* pzModified, double* pdDistance)
{
    static const char* const acName = "st_CheckDistBetween2Nbf";
    if (pdDistance == nullptr || pzSource == nullptr || pzModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdDistance = 0.0;
    // Both surfaces are evaluated many times below, so their polynomial forms are prepared once
    // before the loops. SetPatch drops these forms again when the points change.
    ac_PrepareNbfPolynomial(pzSource);
    ac_PrepareNbfPolynomial(pzModified);
    // Mode 0 always uses a grid of 10 and ignores n; the other modes use the grid the caller asks
    // for.
    const int N = iMode != 0 ? n : 10;
    // Only interior parameters are sampled: a grid of 3 gives 1/3 and 2/3, hence 4 points, and a
    // grid of 5 gives 16. The patch edges are not measured.
    for (int a = 1; a < N; ++a)
        for (int b = 1; b < N; ++b) {
            const double u = double(a) / N, v = double(b) / N;
            double p[3], foot[3], dDist = 0.0;
            if (const int iRc = ax_sfvect(adTol, 0, u, v, pzModified, p, nullptr, nullptr))
                return st_StepFail(acName, 11, iRc, "ax_sfvect");
            // Measures from the point on the modified patch to the source surface rather than to
            // the source point at the same u and v, so a mere shift of parameters does not count
            // as deviation.
            if (const int iRc = gm_SfPrp1(pzSource, p, u, v, foot, nullptr, nullptr, &dDist, nullptr))
                return st_StepFail(acName, 12, iRc, "gm_SfPrp1");
            *pdDistance = std::max(*pdDistance, dDist);
            // Stops at the first sample over the limit, so a result above the limit is not
            // necessarily the largest distance.
            if (*pdDistance > dLimit)
                return 0;
        }
    return 0;
}

int st_ModifyNbfIntoFerguson(const double adTol[3], double dLimit, int iMode, const NF_SURFACE* pzSurface,
                             NF_SURFACE** ppzResult, int* pbNeedDivide, int* aiBadU, int* aiBadV)
{
    static const char* const acName = "st_ModifyNbfIntoFerguson";
    if (pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The mode decides which outputs are required: the converted surface, or the flag with the two
    // span arrays. The arrays are not cleared here; the caller must pass them zeroed, with one
    // entry per span.
    if (iMode == ST_FERGUSON_CONVERT) {
        if (ppzResult == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzResult = nullptr;
    } else if (pbNeedDivide == nullptr || aiBadU == nullptr || aiBadV == nullptr) {
        return ax_Fail(acName, 1, "NULL pointer");
    } else {
        *pbNeedDivide = 0;
    }
    int bRatU = 0, bRatV = 0;
    if (const int iRc = ac_GetNbfRational(pzSurface, 0, &bRatU))
        return st_StepFail(acName, 11, iRc, "ac_GetNbfRational");
    if (const int iRc = ac_GetNbfRational(pzSurface, 1, &bRatV))
        return st_StepFail(acName, 12, iRc, "ac_GetNbfRational");
    // Returns of -1 from here on mean that the surface does not fit, while positive codes are
    // failures. st_CheckSurfaceForFerguson turns the former into a warning.
    if (bRatU || bRatV)
        return ax_Fail(acName, -1, "invalid ratiional flag");
    int32_t iOrdU = 0, iOrdV = 0, nU = 0, nV = 0;
    if (const int iRc = nfGetInt(pzSurface, &iOrdU, &iOrdV, &nU, &nV, nullptr, nullptr))
        return st_StepFail(acName, 21, iRc, "nfGetInt");
    if (iOrdU != 4 || iOrdV != 4)
        return ax_Fail(acName, -1, "invalid order");
    // Cubic Bezier spans that share their end points need 3 s + 1 points: 4, 7, 10 and so on.
    // Seven points give (7 - 1) / 3 = 2 spans.
    if (nU < 4 || nU % 3 != 1 || nV < 4 || nV % 3 != 1)
        return ax_Fail(acName, -1, "invalid num of control points");
    const int nSpanU = (nU - 1) / 3, nSpanV = (nV - 1) / 3;

    OwnedSurface zA, zB, zCopy;
    // The dividing modes only measure, so they need two scratch patches, one for the source points
    // and one for the modified ones. Conversion needs a full copy to write into.
    if (iMode != ST_FERGUSON_CONVERT) {
        if (const int iRc = ScratchPatch(zA.Out()))
            return st_StepFail(acName, 21, iRc, "nfStNURB");
        if (const int iRc = ScratchPatch(zB.Out()))
            return st_StepFail(acName, 22, iRc, "nfStNURB");
    } else {
        if (nfCpyNbf(pzSurface, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
            return st_StepFail(acName, 23, 0, "nfCpyNbf");
        if (const int iRc = ac_FreeNbfAdditionals(zCopy.Get()))
            return st_StepFail(acName, 24, iRc, "ac_FreeNbfAdditionals");
        // The copy would otherwise keep a type that its moved points may no longer fit.
        if (const int iRc = ac_SetNbfType(zCopy.Get(), NF_TYPE_GENERAL))
            return st_StepFail(acName, 25, iRc, "ac_SetNbfType");
    }
    StFergusonPatch zSource, zModified;
    for (int i = 0; i < nSpanU; ++i) {
        // One bad patch is enough to have the whole u span halved, so the rest of a flagged span
        // need not be measured. The check inside the inner loop does the same once a patch of this
        // span is flagged.
        if (iMode == ST_FERGUSON_DIVIDE_U && aiBadU[i])
            continue;
        for (int j = 0; j < nSpanV; ++j) {
            if (iMode == ST_FERGUSON_DIVIDE_U && aiBadU[i])
                break;
            // Dividing in v collects its flags by column, so a column already flagged in an
            // earlier u span is passed over.
            if (iMode == ST_FERGUSON_DIVIDE_V && aiBadV[j])
                continue;
            if (const int iRc = st_ExtractLocalCpt(pzSurface, i, j, zSource))
                return st_StepFail(acName, 31, iRc, "st_ExtractLocalCpt");
            double t = 0.0;
            const int iRc = st_ModifyLocalCptIntoFerguson(adTol[1], zSource, zModified, &t);
            if (iRc < 0)
                return -1;
            if (iRc > 0)
                return st_StepFail(acName, 32, iRc, "st_ModifyLocalCptIntoFerguson");
            if (iMode == ST_FERGUSON_CONVERT) {
                // Shared rows are written once by each neighbouring patch. Both write the same
                // values, because patches are read from the unchanged source and an edge point is
                // moved only by points on that same edge.
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        if (const int iSet =
                                ac_SetNbfCntrolPoint(zCopy.Get(), 3 * i + r, 3 * j + c, zModified[r][c]))
                            return st_StepFail(acName, 41, iSet, "ac_SetNbfCntrolPoint");
                continue;
            }
            // A cheap filter before the costly sampling. The inner Bernstein factors sum to at
            // most (3/4)^2 = 0.5625, so moving the inner points by t shifts the surface by no more
            // than 0.5625 t.
            if (t < dLimit)
                continue;
            if (const int iSet = SetPatch(zA.Get(), zSource))
                return st_StepFail(acName, 41, iSet, "ac_SetNbfCntrolPoint");
            if (const int iSet = SetPatch(zB.Get(), zModified))
                return st_StepFail(acName, 42, iSet, "ac_SetNbfCntrolPoint");
            double d = 0.0;
            if (const int iM = st_CheckDistBetween2Nbf(adTol, dLimit, iMode, 3, zA.Get(), zB.Get(), &d))
                return st_StepFail(acName, 43, iM, "st_CheckDistBetween2Nbf");
            // Four samples can miss the peak, so a result just under the limit is checked again
            // with sixteen. A value already over the limit needs no second look.
            if (d <= dLimit && d > kFineBand * dLimit) {
                double dFine = 0.0;
                if (const int iM = st_CheckDistBetween2Nbf(adTol, dLimit, iMode, 5, zA.Get(), zB.Get(), &dFine))
                    return st_StepFail(acName, 43, iM, "st_CheckDistBetween2Nbf");
                d = std::max(d, dFine);
            }
            if (d > dLimit || t > kAlwaysFlag) {
                *pbNeedDivide = 1;
                // Both directions are flagged, but the caller divides only the one that belongs to
                // its mode.
                aiBadU[i] = 1;
                aiBadV[j] = 1;
            }
        }
    }
    // The result is handed over only after every patch was written. On an earlier return the
    // caller's pointer stays null and the unfinished copy is freed.
    if (iMode == ST_FERGUSON_CONVERT) {
        *ppzResult = zCopy.Release();
    }
    return 0;
}

int st_CheckDistBetweenIsoCurves(const NF_SURFACE* pzSurface, int iDirection, double dValue0, double dValue1,
                                 int* pbNarrow)
{
    static const char* const acName = "st_CheckDistBetweenIsoCurves";
    if (pbNarrow == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNarrow = 0;
    const double b = ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 21, iRc, "ax_GetTol");
    // The bound is doubled because the span is about to be halved: one that is 2b wide would leave
    // pieces about b wide.
    return st_CheckDistBetweenIsoCurves(adTol, 2 * b, pzSurface, iDirection, dValue0, dValue1, pbNarrow);
}

int st_DivideBadPatch(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, int nSpanU, int nSpanV,
                      const double* adKnotU, const double* adKnotV, const int* aiBadU, const int* aiBadV,
                      NF_SURFACE** ppzResult)
{
    static const char* const acName = "st_DivideBadPatch";
    if (ppzResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzResult = nullptr;
    // The insertions work on a copy, so the caller's surface stays whole
    // whatever fails on the way.
    OwnedSurface zCopy;
    if (nfCpyNbf(pzSurface, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return st_StepFail(acName, 5, 0, "nfCpyNbf");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const bool bAvoidNarrow = st_RepairSwitch(AX_SW_AVOID_NARROW_PATCH) != 0;
    const int nSpan = iDirection == 0 ? nSpanU : nSpanV;
    const double* adKnot = iDirection == 0 ? adKnotU : adKnotV;
    const int* aiBad = iDirection == 0 ? aiBadU : aiBadV;
    int nInserted = 0;
    for (int s = 0; s < nSpan; ++s) {
        if (!aiBad[s])
            continue;
        // The knot values and the narrowness test refer to the original surface, so the span
        // numbers stay valid while knots are being inserted into the copy.
        const double k0 = adKnot[s], k1 = adKnot[s + 1];
        if (bAvoidNarrow) {
            int bNarrow = 0;
            if (const int iRc = st_CheckDistBetweenIsoCurves(pzSurface, iDirection, k0, k1, &bNarrow))
                return st_StepFail(acName, iDirection == 0 ? 11 : 21, iRc, "st_CheckDistBetweenIsoCurves");
            // A narrow span stays whole even though its patch is bad, since halving it would
            // create patches that are too small.
            if (bNarrow)
                continue;
        }
        int32_t iIndex = 0;
        // The span [0.25, 0.5] is split at 0.375. The insertion counts directions from 1, hence
        // the + 1.
        if (const int iRc = nfInsNt(&zTol, iDirection + 1, 0.5 * (k0 + k1), &iIndex, zCopy.InOut()))
            return st_StepFail(acName, iDirection == 0 ? 12 : 22, iRc, "nfInsNt");
        ++nInserted;
    }
    // Success with a null result means that every flagged span was too narrow; the caller then
    // leaves the surface alone and reports status 0.
    if (nInserted == 0)
        return 0;
    OwnedSurface zU, zUV;
    // The next round accepts only inner knots of multiplicity 3, so the net goes through this call
    // for u and then v, whichever direction was divided.
    if (const int iRc = nfMdfKnt(&zTol, 0, zCopy.Get(), zU.Out()))
        return st_StepFail(acName, 61, iRc, "nfMdfKnt");
    if (const int iRc = nfMdfKnt(&zTol, 1, zU.Get(), zUV.Out()))
        return st_StepFail(acName, 62, iRc, "nfMdfKnt");
    *ppzResult = zUV.Release();
    return 0;
}

int st_CheckSurfaceForFerguson(AX_ELEMENT* pzTSur, int iMode, int* piStatus)
{
    static const char* const acName = "st_CheckSurfaceForFerguson";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (piStatus == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piStatus = 0;
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 5, iRc, "ax_GetTol");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 6, "ax_GetTSurSurface");
        NF_SURFACE* pzGeom = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
            return ax_Fail(acName, 7, "ax_GetTSurGeometryPtr");
        // Checked before anything is computed or replaced, so a protected surface keeps its
        // geometry and its UV curves.
        int bForbid = 0;
        if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
            return st_StepFail(acName, 8, iRc, "ax_TSurIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);

        int bRatU = 0, bRatV = 0;
        if (const int iRc = ac_GetNbfRational(pzGeom, 0, &bRatU))
            return st_StepFail(acName, 11, iRc, "ac_GetNbfRational");
        if (const int iRc = ac_GetNbfRational(pzGeom, 1, &bRatV))
            return st_StepFail(acName, 12, iRc, "ac_GetNbfRational");
        OwnedSurface zPlain;
        // From here on all measuring uses pzWork, which is either the surface's own geometry or
        // the plain copy owned by zPlain; zPlain must therefore outlive every use of it.
        const NF_SURFACE* pzWork = pzGeom;
        if (bRatU || bRatV) {
            if (PlainFormOfEqualWeights(adTol[1], pzGeom, zPlain.Out()) != 0) {
                // A surface of the wrong kind is skipped with a warning and 0. Status 0 also tells
                // the dividing rounds that there is nothing more to do.
                ax_Warn(acName, 0, "invalid ratiional flag");
                return 0;
            }
            pzWork = zPlain.Get();
        }
        int32_t iOrdU = 0, iOrdV = 0, nU = 0, nV = 0;
        if (const int iRc = nfGetInt(pzWork, &iOrdU, &iOrdV, &nU, &nV, nullptr, nullptr))
            return st_StepFail(acName, 21, iRc, "nfGetInt");
        if (iOrdU != 4 || iOrdV != 4) {
            ax_Warn(acName, 0, "invalid surface order");
            return 0;
        }
        KnotArrays zKnotU, zKnotV;
        if (const int iRc = gm_GetNbfKnots2(adTol[1], pzWork, 0, &zKnotU.n, &zKnotU.ad, &zKnotU.ai))
            return st_StepFail(acName, 15, iRc, "gm_GetNbfKnots2");
        // Unlike the weight and order checks, an unsuitable knot form returns -1 without a
        // warning, and st_DividePatchForFerguson reports that as its failure 11.
        if (!BezierForm(zKnotU, nU))
            return -1;
        if (const int iRc = gm_GetNbfKnots2(adTol[1], pzWork, 1, &zKnotV.n, &zKnotV.ad, &zKnotV.ai))
            return st_StepFail(acName, 16, iRc, "gm_GetNbfKnots2");
        if (!BezierForm(zKnotV, nV))
            return -1;
        const int nSpanU = zKnotU.n - 1, nSpanV = zKnotV.n - 1;
        // The zeros matter: st_ModifyNbfIntoFerguson only ever sets flags, and it skips spans that
        // are flagged already.
        std::vector<int> viBadU(static_cast<size_t>(nSpanU), 0), viBadV(static_cast<size_t>(nSpanV), 0);

        const double dLimit = ax_GetLimitSurfMoveInFerguson(ax_GetModel());
        OwnedSurface zResult;
        int bNeedDivide = 0;
        const int iRc = st_ModifyNbfIntoFerguson(adTol, dLimit, iMode, pzWork, zResult.Out(), &bNeedDivide,
                                                 viBadU.data(), viBadV.data());
        if (iRc < 0) {
            ax_Warn(acName, iRc, "st_ModifyNbfIntoFerguson");
            return 0;
        }
        if (iRc > 0)
            return st_StepFail(acName, 32, iRc, "st_ModifyNbfIntoFerguson");
        if (iMode == ST_FERGUSON_CONVERT) {
            if (zResult.Get() == nullptr)
                return 0;
            // zResult still owns the record after this call and frees it when the function
            // returns.
            if (const int iSet = ax_ReplaceSurfaceGeometry(pzSurface, zResult.Get()))
                return st_StepFail(acName, 41, iSet, "ax_ReplaceSurfaceGeometry");
            *piStatus = 2;
            // The replacement removed the faces' UV curves.
            if (const int iUv = st_RecalcUvcOfTSurFaces(pzTSur))
                return st_StepFail(acName, 42, iUv, "st_RecalcUvcOfTSurFaces");
            return 0;
        }
        if (!bNeedDivide)
            return 0;
        OwnedSurface zDivided;
        if (const int iDiv = st_DivideBadPatch(adTol, pzWork, iMode == ST_FERGUSON_DIVIDE_U ? 0 : 1, nSpanU, nSpanV,
                                               zKnotU.ad, zKnotV.ad, viBadU.data(), viBadV.data(), zDivided.Out()))
            return st_StepFail(acName, 34, iDiv, "st_DivideBadPatch");
        if (zDivided.Get() == nullptr)
            return 0;
        // Inserting knots changes neither the shape nor the parametrization, so no UV curves are
        // recalculated here, in contrast to the conversion branch.
        if (const int iSet = ax_UpdateSurfGeometryWithOrgUv2(pzSurface, zDivided.Get(), 1))
            return st_StepFail(acName, 35, iSet, "ax_UpdateSurfGeometryWithOrgUv2");
        *piStatus = 1;
        return 0;
    });
}

int st_DividePatchForFerguson(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_DividePatchForFerguson";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int bForbid = 0;
        if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
            return st_StepFail(acName, 8, iRc, "ax_TSurIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        // A direction is finished once a pass over it divides nothing, and it is not looked at
        // again even if the other direction is divided later.
        bool abDone[2] = {false, false};
        for (int iRound = 0; iRound < kRounds; ++iRound)
            for (int d = 0; d < 2; ++d) {
                // u and v alternate within a round, so the v pass already sees the spans that the
                // u pass has just halved.
                if (abDone[d])
                    continue;
                int iStatus = 0;
                const int iRc = st_CheckSurfaceForFerguson(
                    pzTSur, d == 0 ? ST_FERGUSON_DIVIDE_U : ST_FERGUSON_DIVIDE_V, &iStatus);
                // An error ends all rounds, but divisions already stored on the surface remain.
                if (iRc != 0)
                    return st_StepFail(acName, 11, iRc, "st_CheckSurfaceForFerguson");
                abDone[d] = iStatus == 0;
            }
        return 0;
    });
}

int ax_ModifySurfaceIntoFergusonAll()
{
    return st_ForEachLoadedBody(ax_ModifySurfaceIntoFergusonInBody);
}

int ax_ModifySurfaceIntoFergusonInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ModifySurfaceIntoFergusonInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // A failure reported by the walk becomes code 11 for the body, with the walk's own code
        // recorded alongside.
        if (const int iRc = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, ConvertTSur, AX_WALK_GO_ON, 0, 100))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllByTablePB");
        return 0;
    });
}

int ax_ChangeSurfaceIntoFergusonAll()
{
    // The same conversion under the name the healing step uses; changes belong in the function
    // called here.
    return ax_ModifySurfaceIntoFergusonAll();
}

int ax_ChangeSurfaceIntoFergusonInBody(AX_ELEMENT* pzBody)
{
    return ax_ModifySurfaceIntoFergusonInBody(pzBody);
}

int ax_DividePatchForFergusonAll()
{
    return st_ForEachLoadedBody(ax_DividePatchForFergusonInBody);
}

int ax_DividePatchForFergusonInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_DividePatchForFergusonInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        if (const int iRc = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, DivideBody, AX_WALK_GO_ON, 0, 100))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllByTablePB");
        return 0;
    });
}

int Exec_DividePatchForFerguson(const HealStepTarget& zTarget)
{
    // Only the value 1 runs the step; any other non-zero value leaves it off.
    return st_RunHealStep(zTarget, st_RepairSwitch(AX_SW_CHANGE_SRF_INTO_FERGUSON) == 1,
                          "Divide surface patch to avoid bad conversion into Ferguson!!",
                          [] { return ax_DividePatchForFergusonAll(); },
                          [](AX_ELEMENT* pzBody) { return ax_DividePatchForFergusonInBody(pzBody); });
}

int Exec_ChangeSurfaceIntoFerguson(const HealStepTarget& zTarget)
{
    // Uses the same switch value as the dividing step, so the two are turned on and off together.
    return st_RunHealStep(zTarget, st_RepairSwitch(AX_SW_CHANGE_SRF_INTO_FERGUSON) == 1,
                          "Converting NURBS surface into FERGUSON type representation!!",
                          [] { return ax_ChangeSurfaceIntoFergusonAll(); },
                          [](AX_ELEMENT* pzBody) { return ax_ChangeSurfaceIntoFergusonInBody(pzBody); });
}
