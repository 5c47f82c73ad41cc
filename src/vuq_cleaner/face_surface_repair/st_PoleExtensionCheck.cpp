/*
 * Prepares and judges candidate surfaces for the extension of a face's surface towards a pole. One
 * part refines a copy of a surface by passes, adding knots in the span beside the pole and giving
 * up when the point row there gets too short. The other decides whether a candidate may replace
 * the old surface: it must not intersect itself, must stay within a distance of the old one, and
 * may also have to keep continuity. The distance test can run on check points gathered beforehand
 * from the face, and that gathering and the test must be given the same direction flag.
 */
#include "vuq_cleaner/face_surface_repair/st_PoleExtensionCheck.h"

#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/sampling/ax_CalcRangeOfIsoCurveOnFace.h"

#include <cstdint>
#include <utility>

namespace {

// An array from ax_calloc, freed on every way out.
template <class T>
struct AxArray {
    // Filled through its address by the sampling and knot routines; null is the state before such
    // a call. Copying is deleted because two holders of one array would free it twice.
    T* p = nullptr;
    AxArray() = default;
    AxArray(const AxArray&) = delete;
    AxArray& operator=(const AxArray&) = delete;
    ~AxArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// Knots inserted per kind in passes 0, 1, 2, and where in the span [f, g]
// they go: f + r (g - f), the first entries of the list.
const int kKnotsOfPass[3] = {0, 1, 3};
// Fractions refer to the original span, not to the pieces left by earlier insertions. On the span
// [0, 2], pass 1 inserts at 1, and pass 2 at 1, 0.5 and 1.5.
const double kSpanFraction[] = {0.5, 0.25, 0.75, 0.87, 0.13, 0.62, 0.38};

}  // namespace

// Works on its own copy, so pzSurface stays unchanged, and hands the copy over only on full
// success. With return 0, *ppzNew is still null when *pbTooShort is 1, so a caller must look at
// that flag before using the surface. *pbInserted may already be 1 then, from a knot that passed
// before the short row was met.
int st_InsertKnot(const double adTol[3], const NF_SURFACE* pzSurface, int iPass, const int aiMode[2],
                  const int aiSide[2], const double adDist[2], int* pbInserted, int* pbTooShort,
                  NF_SURFACE** ppzNew)
{
    static const char* const NAME = "st_InsertKnot";
    // Outputs are cleared before the arguments are checked, so a refused call leaves no stale flag
    // or pointer in those that were given.
    if (pbInserted != nullptr)
        *pbInserted = 0;
    if (pbTooShort != nullptr)
        *pbTooShort = 0;
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    if (adTol == nullptr || pzSurface == nullptr || aiMode == nullptr || aiSide == nullptr || adDist == nullptr ||
        pbInserted == nullptr || pbTooShort == nullptr || ppzNew == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iPass < 0 || iPass > 2)
        return ax_Fail(NAME, 2, "invalid pass");

    grh::SurfaceHolder zCopy;
    if (nfCpyNbf(pzSurface, &zCopy.p) != 0)
        return ax_Fail(NAME, 11, "nfCpyNbf");
    // Pass 0 tries the surface unrefined: the caller gets a plain copy, with *pbInserted still 0.
    if (iPass == 0) {
        *ppzNew = zCopy.Release();
        return 0;
    }
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    // Both kinds refine the same copy, so the second reads its knots from a surface that may
    // already carry those of the first. With both modes 0 the result is an unrefined copy.
    for (int d = 0; d < 2; ++d) {
        if (aiMode[d] == 0)
            continue;
        // A kind's pole lies across the rows it extends: the first kind's
        // point rows run along u at a v boundary, so its knots go into v.
        const int iPoleDir = 1 - d;
        int nKnot = 0;
        AxArray<double> zKnot;
        if (gm_GetNbfKnots(adTol[1], zCopy.p, iPoleDir, &nKnot, &zKnot.p) != 0)
            return ax_Fail(NAME, 21, "gm_GetNbfKnots");
        const int iSide = aiSide[d];
        // A side other than 0 or 1, or a knot list without a span, skips this kind without an
        // error.
        if ((iSide != 0 && iSide != 1) || nKnot < 2 || zKnot.p == nullptr)
            continue;
        // Side 0 is the start of the pole direction and uses the first span; side 1 is its end and
        // uses the last. Both ends are read before the loop, which keeps the fractions tied to the
        // same span while knots are added.
        const bool bFirst = iSide == 0;
        const double f = bFirst ? zKnot.p[0] : zKnot.p[nKnot - 2];
        const double g = bFirst ? zKnot.p[1] : zKnot.p[nKnot - 1];
        for (int k = 0; k < kKnotsOfPass[iPass]; ++k) {
            int32_t iIndex = 0;
            // This call numbers the directions 1 and 2, while iPoleDir counts them 0 and 1. It
            // receives the address of the held pointer, so each insertion builds on the one
            // before.
            if (nfInsNt(&zTol, iPoleDir == 0 ? 1 : 2, f + kSpanFraction[k] * (g - f), &iIndex, &zCopy.p) != 0)
                return ax_Fail(NAME, bFirst ? 31 : 32, "nfInsNt");
            // The row measured is the one next to the boundary row: index 1 at the start, count
            // minus 2 at the end. The counts are read again after every insertion because a new
            // knot adds a row; with 5 rows the index is 3.
            int32_t iRow = 1;
            if (!bFirst) {
                int32_t nU = 0, nV = 0;
                if (nfGetInt(zCopy.p, nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0)
                    return ax_Fail(NAME, 12, "nfGetInt");
                iRow = (iPoleDir == 0 ? nU : nV) - 2;
            }
            grh::CurveHolder zRow;
            if (gr_GetNbfCptCrv(zCopy.p, 1 - d, iRow, &zRow.p) != 0)
                return ax_Fail(NAME, bFirst ? 31 : 41, "gm_GetNbfCptCrv");
            double dLength = 0.0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, zRow.p, &dLength) != 0)
                return ax_Fail(NAME, bFirst ? 32 : 42, "ax_CalculateCurveLengthByPassPoints");
            // Each further knot draws the neighbouring row closer to the pole, where rows shrink.
            // With adDist[d] = 0.05, a row of length 0.03 ends the whole attempt, the other kind
            // included; a length of exactly 0.05 passes.
            if (dLength < adDist[d]) {
                *pbTooShort = 1;
                return 0;
            }
            *pbInserted = 1;
        }
    }
    *ppzNew = zCopy.Release();
    return 0;
}

// Builds a grid of parameters restricted to the face: one row for each sample parameter in the iso
// direction, holding the positions along that row. Rows are appended and *pzPoints is not cleared,
// so an old content would remain in front.
int st_SetupDistanceCheckPoint(const double adTol[3], AX_ELEMENT* pzFace, int iDirFlag, StCheckPoints* pzPoints)
{
    static const char* const NAME = "st_SetupDistanceCheckPoint";
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (adTol == nullptr || pzPoints == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 10, "ax_GetFaceSurfGeometryPtr");
        int nU = 0, nV = 0;
        AxArray<double> zU, zV;
        if (gm_GetNbfSampleParams(adTol[1], pzSurface, 0, &nU, &zU.p) != 0)
            return ax_Fail(NAME, 13, "gm_GetNbfSampleParams");
        if (gm_GetNbfSampleParams(adTol[1], pzSurface, 1, &nV, &zV.p) != 0)
            return ax_Fail(NAME, 14, "gm_GetNbfSampleParams");
        // Flag 1 gives rows of constant v that run along u; another value gives rows of constant u
        // that run along v.
        const bool bIsoV = iDirFlag == 1;
        const double* adIso = bIsoV ? zV.p : zU.p;
        const double* adOther = bIsoV ? zU.p : zV.p;
        const int nIso = bIsoV ? nV : nU;
        const int nOther = bIsoV ? nU : nV;
        for (int i = 0; i < nIso; ++i) {
            int nRange = 0;
            AxArray<double> zRange;
            // A row whose range cannot be found costs only a warning and its own points; the
            // remaining rows still serve. A row without a range is dropped silently.
            if (ax_CalcRangeOfIsoCurveOnFace(adTol, pzFace, bIsoV ? 1 : 0, adIso[i], &nRange, &zRange.p) != 0) {
                ax_Warn(NAME, 11, "ax_CalcRangeOfIsoCurveOnFace");
                continue;
            }
            if (nRange <= 0 || zRange.p == nullptr)
                continue;
            StCheckPointRow zRow;
            zRow.dIso = adIso[i];
            // Only the outermost ends count, so gaps between ranges are sampled too. For the two
            // ranges [0.1, 0.3] and [0.6, 0.9], a is entry 0 = 0.1 and b is entry 3 = 0.9.
            const double a = zRange.p[0], b = zRange.p[2 * nRange - 1];
            zRow.vdOther.push_back(a);
            // Samples within adTol[1] of an end are left out, as they would nearly repeat the end
            // points stored separately. With a = 0.1 and b = 0.9, the samples 0, 0.5 and 1 give
            // the row 0.1, 0.5, 0.9.
            for (int j = 0; j < nOther; ++j)
                if (adOther[j] > a + adTol[1] && adOther[j] < b - adTol[1])
                    zRow.vdOther.push_back(adOther[j]);
            zRow.vdOther.push_back(b);
            pzPoints->push_back(std::move(zRow));
        }
        return 0;
    });
}

// Evaluates the old surface at (u, v) and projects that point onto the candidate, starting the
// search at (su, sv). The foot and the distance go back to the caller, which uses the foot as the
// next start.
int st_CheckPntOnNbf(const double adTol[3], NF_SURFACE* pzOld, const NF_SURFACE* pzCandidate, double u, double v,
                     double su, double sv, double* pu, double* pv, double* pdDist)
{
    static const char* const NAME = "st_CheckPntOnNbf";
    double adPoint[3] = {0, 0, 0};
    if (ax_sfvect(adTol, 0, u, v, pzOld, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "ax_sfvect");
    int iStatus = 0;
    if (gm_SfPrp1(pzCandidate, adPoint, su, sv, nullptr, pu, pv, pdDist, &iStatus) != 0)
        return ax_Fail(NAME, 12, "gm_SfPrp1");
    return 0;
}

// *pbOn becomes 1 only after every point has passed, so it is 0 after a failure as well. An empty
// point set passes.
int st_CheckOnNbfInArea(const double adTol[3], double x, NF_SURFACE* pzOld, const NF_SURFACE* pzCandidate,
                        int iDirFlag, const StCheckPoints& zPoints, int* pbOn)
{
    static const char* const NAME = "st_CheckOnNbfInArea";
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (pbOn == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbOn = 0;
        // Each projection starts from the foot of the point before it in its
        // row, a row's first from the previous row's first foot.
        bool bFirst = true;
        double dRowU = 0.0, dRowV = 0.0;
        for (const StCheckPointRow& zRow : zPoints) {
            double su = dRowU, sv = dRowV;
            for (size_t j = 0; j < zRow.vdOther.size(); ++j) {
                const double u = iDirFlag == 1 ? zRow.vdOther[j] : zRow.dIso;
                const double v = iDirFlag == 1 ? zRow.dIso : zRow.vdOther[j];
                // The first point of all has no earlier foot, so its own parameters on the old
                // surface serve as the start.
                if (bFirst) {
                    su = u;
                    sv = v;
                    bFirst = false;
                }
                double pu = su, pv = sv, d = 0.0;
                if (st_CheckPntOnNbf(adTol, pzOld, pzCandidate, u, v, su, sv, &pu, &pv, &d) != 0)
                    return ax_Fail(NAME, 21, "st_CheckPntOnNbf");
                // One point beyond x settles the answer, so the rest are not projected; a distance
                // equal to x still passes.
                if (d > x)
                    return 0;
                // The next row begins near where this one began, not where it ends, so its search
                // needs this foot rather than the last.
                if (j == 0) {
                    dRowU = pu;
                    dRowV = pv;
                }
                su = pu;
                sv = pv;
            }
        }
        *pbOn = 1;
        return 0;
    });
}

// Tells whether the continuity test must run for a candidate. Two known types that differ answer 0
// at once; if either is -1, or they agree, the orders and rational flags decide, direction by
// direction. Orders 3 by 2 against 4 by 2 give 1, while full agreement gives 0.
int st_NeedToCheckExtendedSurface(AX_ELEMENT* pzFace, NF_SURFACE* pzCandidate, int* pbNeed)
{
    static const char* const NAME = "st_NeedToCheckExtendedSurface";
    if (pbNeed == nullptr || pzCandidate == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbNeed = 1;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    int iType = -1, iCandidateType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if (ac_GetNbfType(pzCandidate, &iCandidateType) != 0)
        return ax_Fail(NAME, 13, "ac_GetNbfType");
    if (iType != -1 && iCandidateType != -1 && iType != iCandidateType)
        return 0;
    int32_t aiOrder[2] = {0, 0}, aiCandidateOrder[2] = {0, 0};
    if (nfGetInt(pzSurface, &aiOrder[0], &aiOrder[1], nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 21, "nfGetInt");
    if (nfGetInt(pzCandidate, &aiCandidateOrder[0], &aiCandidateOrder[1], nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 22, "nfGetInt");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 31, "ax_GetTol");
    int aiRational[2] = {0, 0}, aiCandidateRational[2] = {0, 0};
    if (gm_CheckNbfRational(adTol, pzSurface, &aiRational[0], &aiRational[1]) != 0)
        return ax_Fail(NAME, 32, "gm_CheckNbfRational");
    if (gm_CheckNbfRational(adTol, pzCandidate, &aiCandidateRational[0], &aiCandidateRational[1]) != 0)
        return ax_Fail(NAME, 33, "gm_CheckNbfRational");
    *pbNeed = aiOrder[0] != aiCandidateOrder[0] || aiOrder[1] != aiCandidateOrder[1] ||
                      aiRational[0] != aiCandidateRational[0] || aiRational[1] != aiCandidateRational[1]
                  ? 1
                  : 0;
    return 0;
}

// The tests run in a fixed order and the first refusal ends them with return 0 and the verdict in
// *piValid. That verdict starts as accepted and keeps this value when a test fails to run, so it
// may be read only after return 0.
int st_ValidateNewSurface(const double adTol[3], double x, AX_ELEMENT* pzFace, NF_SURFACE* pzOld,
                          int bUseCheckPoints, int iDirFlag, const StCheckPoints& zPoints, NF_SURFACE* pzCandidate,
                          int* piValid)
{
    static const char* const NAME = "st_ValidateNewSurface";
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (piValid == nullptr || adTol == nullptr || pzCandidate == nullptr) {
            ax_ErrorPush(NAME, 0, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        *piValid = ST_CANDIDATE_ACCEPTED;
        int bSelfInt = 0;
        if (gm_CheckSelfIntSurf2(adTol, x, pzCandidate, &bSelfInt, nullptr) != 0)
            return ax_Fail(NAME, 13, "gm_CheckSelfIntSurf");
        if (bSelfInt != 0) {
            *piValid = ST_CANDIDATE_REJECTED;
            return 0;
        }
        // Without a given old surface the face's current one is the base. The later type, order
        // and continuity checks go by the face itself even when pzOld was given.
        NF_SURFACE* pzBase = pzOld;
        if (pzBase == nullptr && (ax_GetFaceSurfGeometryPtr(pzFace, &pzBase) != 0 || pzBase == nullptr))
            return ax_Fail(NAME, 21, "ax_GetFaceSurfGeometryPtr");
        int bOn = 0;
        // Check points limit the comparison to the parameter ranges of the face, so a candidate
        // may depart from the base elsewhere.
        if (bUseCheckPoints != 0) {
            if (st_CheckOnNbfInArea(adTol, x, pzBase, pzCandidate, iDirFlag, zPoints, &bOn) != 0)
                return ax_Fail(NAME, 23, "st_CheckOnNbfInArea");
        } else if (gm_CheckOnNbf(adTol, x, pzBase, pzCandidate, &bOn) != 0) {
            return ax_Fail(NAME, 22, "gm_CheckOnNbf");
        }
        // Leaving the old surface has its own verdict, which lets a caller tell it from a
        // self-intersection or a loss of continuity.
        if (bOn == 0) {
            *piValid = ST_CANDIDATE_LEAVES_OLD;
            return 0;
        }
        int bNeed = 1;
        if (st_NeedToCheckExtendedSurface(pzFace, pzCandidate, &bNeed) != 0)
            return ax_Fail(NAME, 31, "st_NeedToCheckExtendedSurface");
        // Returns with the accepted verdict set at the start.
        if (bNeed == 0)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME, 32, "ax_GetFaceTSur");
        int bKeep = 0;
        if (ax_CheckNewNbfKeepContinuity(pzTSur, pzCandidate, &bKeep) != 0)
            return ax_Fail(NAME, 33, "ax_CheckNewNbfKeepContinuity");
        *piValid = bKeep != 0 ? ST_CANDIDATE_ACCEPTED : ST_CANDIDATE_REJECTED;
        return 0;
    });
}
