/*
 * Divides the trimmed surfaces of a body that have too many control points, or that another
 * predicate marks, until the pieces pass or no cut helps. ax_DivideHeavySurfaceInBody picks the
 * predicate and walks the surfaces with one shared StHeavySurfaceRecord; st_DivideTSur guards
 * st_DivideTSurBody, which breaks a surface without faces directly and otherwise trims and cuts
 * face by face, then calls st_DivideTSur on the surfaces that result. The control-point predicates
 * choose one direction in st_CheckToDivide and answer one cut at the middle of the range. Elements
 * are kept as ids between cuts, because a cut can replace them.
 */
#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceInBody.h"

#include "gr_geometry/extension_vertex/gm_GetNumCptOfBezierSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/volume_cut/face_set/ax_BreakIsolateTSur.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_uv/ax_trmsrf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

const char* const CHECK_NUM = "st_CheckToDivideHeavyTSurCheckingNumCpt";
const char* const CHECK = "st_CheckToDivide";
const char* const NUM_CPT = "st_GetNbfNumCpt";
const char* const NEAR_POLE = "st_IsDividedIsoCurveNearPole";
const char* const TSUR = "st_DivideTSur";
const char* const BODY = "ax_DivideHeavySurfaceInBody";
const char* const PREDICATE = "g_pfTsurDividePredicator";

// Step types of the heavy-surface rows.
enum : int { ST_TYPE_WORDS = 2, ST_TYPE_TRIM_ONLY = 3 };
// Order 4 is a cubic. It is used both for the Bezier count and as the smallest span in the test of
// whether the limit can be met, and the two must agree.
const int ST_BEZIER_MIN_ORDER = 4;

// One parameter in a new ax_calloc block.
bool st_OneValue(double d, double** ppd)
{
    // The block comes from ax_calloc because the caller takes it over, as st_DivideTSurBody does
    // with its KutAxBlock. On failure *ppd is left as it was.
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(double), &pv) != 0 || pv == nullptr)
        return false;
    *static_cast<double*>(pv) = d;
    *ppd = static_cast<double*>(pv);
    return true;
}

// The flag reads as two bits: 1 is a pole at the start of the direction, 2 at the end, 3 at both.
bool st_HasPoleAtStart(int iFlag) { return iFlag == 1 || iFlag == 3; }
bool st_HasPoleAtEnd(int iFlag) { return iFlag == 2 || iFlag == 3; }

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Whether cutting direction iDir at the middle of its range gives pieces of
// fewer control points than the whole, in both the plain and the Bezier
// count: a piece holds the control points of one span and more for every
// knot inside it, so a knot must lie inside the range on each side of the
// cut (one at the cut serves both). Knots within dTol of an end of the range
// are the end's.
int st_CutLowersCount(const NF_SURFACE* pzSurface, int iDir, double dTol, bool* pbLowers)
{
    *pbLowers = false;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return iRc;
    const double a = iDir == 0 ? u0 : v0, b = iDir == 0 ? u1 : v1, m = (a + b) * 0.5;
    const double* adKnot = iDir == 0 ? pzSurface->uknot : pzSurface->vknot;
    // A NURBS direction has as many knots as control points plus its order: 7 control points of
    // order 4 give 11 knots.
    const int nKnot = iDir == 0 ? pzSurface->ucpnt + pzSurface->uord : pzSurface->vcpnt + pzSurface->vord;
    bool bBelow = false, bAbove = false;
    for (int i = 0; adKnot != nullptr && i < nKnot; ++i) {
        const double k = adKnot[i];
        // Skips the knots at the ends, which are usually repeated there and would otherwise count
        // as knots inside the range.
        if (k <= a + dTol || k >= b - dTol)
            continue;
        // For a range of 0 to 1 the cut is at 0.5. Knots at 0.25 and 0.75 set one flag each, and a
        // single knot at 0.5 sets both. A lone knot at 0.25 sets only bBelow: the upper piece
        // gains, but the lower one keeps that knot and is as heavy as the whole.
        bBelow = bBelow || k <= m + dTol;
        bAbove = bAbove || k >= m - dTol;
    }
    *pbLowers = bBelow && bAbove;
    return 0;
}

// A predicate's answer that cannot be used as it stands: negative counts,
// or a count without its array.
bool st_BadAnswer(int nU, const double* adU, int nV, const double* adV)
{
    return nU < 0 || nV < 0 || (nU > 0 && adU == nullptr) || (nV > 0 && adV == nullptr);
}

int st_CallPredicate(AX_TSUR_DIVIDE_PREDICATE pf, AX_ELEMENT* pz, int* pbDivide, int* pnU, double** ppdU, int* pnV,
                     double** ppdV)
{
    // The predicate may format numbers for the user.
    const KxuTempRollbackLocale zLocale;
    // The locale object is destroyed only after the predicate has returned, so it covers the
    // entire call.
    return pf(pz, pbDivide, pnU, ppdU, pnV, ppdV);
}

// The caller supplies the two step codes, so that a failure before the cut (25, 26) can be told
// from one after it (33, 34).
int st_FaceSurfaceCounts(AX_ELEMENT* pzFace, int iSurfaceCode, int iCountCode, int* pnU, int* pnV)
{
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(TSUR, iSurfaceCode, iRc, "ax_GetFaceSurfGeometryPtr");
    if (const int iRc = st_GetNbfNumCpt(pzSurface, pnU, pnV))
        return st_StepFail(TSUR, iCountCode, iRc, NUM_CPT);
    return 0;
}

// Collects the face ids, asks the predicate about the whole surface, and cuts either the surface
// itself, when it has no faces, or each face after trimming it. The surfaces that come out are
// gathered in sNext and divided in turn. Answers 0 when done or not heavy, -1 when nothing new
// came out, 51 when a piece failed, and other positive codes for the step that failed.
int st_DivideTSurBody(AX_ELEMENT* pzTSur, StHeavySurfaceRecord* pzRecord)
{
    if (pzTSur == nullptr || pzRecord == nullptr)
        return st_StepFail(TSUR, 5, 0, "NULL pointer");
    if (pzRecord->iDepth >= ST_MAX_DIVISION_DEPTH)
        return st_StepFail(TSUR, 1, 0, "Too many division");
    ++pzRecord->iDepth;
    if (pzRecord->pfPredicate == nullptr)
        return st_StepFail(TSUR, 2, 0, "g_pfFaceDividePredicator is not set");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(TSUR, 3, iRc, "ax_GetTol");
    _AX_BODY* pzBody = nullptr;
    // Fetched before any cut, since every later search by id runs in this body and pzTSur may no
    // longer be valid by then.
    if (const int iRc = ax_GetElementBody(pzTSur, &pzBody); iRc != 0 || pzBody == nullptr)
        return st_StepFail(TSUR, 4, iRc, "ax_GetElementBody");
    int32_t iTSurId = 0;
    // Kept to recognise the input among the pieces of ax_BreakIsolateTSur below.
    if (const int iRc = ax_getidx(pzTSur, &iTSurId))
        return st_StepFail(TSUR, 4, iRc, "ax_getidx");
    // The faces are kept by id: trimming or cutting one may rebuild another.
    std::vector<int32_t> vFaceId;
    {
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()))
            return st_StepFail(TSUR, 4, iRc, "ax_GetTSurAllFace");
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (const int iRc = ax_getidx(zFace[static_cast<size_t>(i)], &iId))
                return st_StepFail(TSUR, 4, iRc, "ax_getidx");
            vFaceId.push_back(iId);
        }
    }

    int bDivide = 0, nU = 0, nV = 0;
    KutAxBlock<double> zU, zV;
    if (const int iRc = st_CallPredicate(pzRecord->pfPredicate, pzTSur, &bDivide, &nU, zU.Out(), &nV, zV.Out()))
        return st_StepFail(TSUR, 11, iRc, PREDICATE);
    // A surface that is not heavy leaves here untouched: its faces are not even trimmed, in the
    // trim-only mode too.
    if (!bDivide)
        return 0;
    if (st_BadAnswer(nU, zU.Get(), nV, zV.Get()))
        return st_StepFail(TSUR, 11, 0, PREDICATE);

    // The trimmed surfaces to test next, visited in ascending id order.
    std::set<int32_t> sNext;
    if (!pzRecord->bTrimOnly && vFaceId.empty()) {
        // n cuts make n + 1 strips, so nU = 2 and nV = 1 need 3 * 2 = 6 slots. The slots start as
        // null, and those still null after the break are passed over.
        std::vector<AX_ELEMENT*> vPiece(static_cast<size_t>(nU + 1) * static_cast<size_t>(nV + 1), nullptr);
        if (const int iRc = ax_BreakIsolateTSur(pzTSur, nU, zU.Get(), nV, zV.Get(), vPiece.data()))
            return st_StepFail(TSUR, 12, iRc, "ax_BreakIsolateTSur");
        for (AX_ELEMENT* pz : vPiece) {
            int32_t iId = 0;
            // A piece that is the input itself was not divided.
            if (pz != nullptr && ax_getidx(pz, &iId) == 0 && iId != iTSurId)
                sNext.insert(iId);
        }
    }
    // These parameters belong to the surface as it was before trimming. Each face below asks for
    // its own, so they are released here.
    zU.Reset();
    zV.Reset();

    for (int32_t iFaceId : vFaceId) {
        AX_ELEMENT* pzFace = nullptr;
        // A face that is no longer found under its id is skipped without an error, as work on an
        // earlier face may have replaced it.
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iFaceId, &pzFace) != 0 ||
            pzFace == nullptr)
            continue;
        if (pzRecord->bTrimFaces) {
            // Trimming comes before the second question to the predicate, because it can shrink
            // the surface enough to need no cut.
            if (const int iRc = ax_trmsrf(pzFace))
                return st_StepFail(TSUR, 21, iRc, "ax_trmsrf");
        }
        if (pzRecord->bTrimOnly)
            continue;
        AX_ELEMENT* pzFaceTSur = nullptr;
        // The surface is read from the face again, as the trimming may have given it a different
        // one from pzTSur.
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzFaceTSur); iRc != 0 || pzFaceTSur == nullptr)
            return st_StepFail(TSUR, 22, iRc, "ax_GetFaceTSur");
        int bFace = 0, nFaceU = 0, nFaceV = 0;
        KutAxBlock<double> zFaceU, zFaceV;
        if (const int iRc = st_CallPredicate(pzRecord->pfPredicate, pzFaceTSur, &bFace, &nFaceU, zFaceU.Out(), &nFaceV,
                                             zFaceV.Out()))
            return st_StepFail(TSUR, 23, iRc, PREDICATE);
        // The verdict counts for this face alone; the loop goes on to the others.
        if (!bFace)
            continue;
        if (st_BadAnswer(nFaceU, zFaceU.Get(), nFaceV, zFaceV.Get()))
            return st_StepFail(TSUR, 23, 0, PREDICATE);
        int nOldU = 0, nOldV = 0;
        // The counts before the cut are the measure for the single-piece case below.
        if (const int iRc = st_FaceSurfaceCounts(pzFace, 25, 26, &nOldU, &nOldV))
            return iRc;
        int nNew = 0;
        KutAxBlock<AX_ELEMENT*> zNew;
        if (const int iRc = ax_BreakFace2(pzFace, nFaceU, zFaceU.Get(), nFaceV, zFaceV.Get(), &nNew, zNew.Out()))
            return st_StepFail(TSUR, 27, iRc, "ax_BreakFace2");
        // A count without an array is taken as no pieces, which keeps the indexing below off a
        // null block.
        if (zNew.Get() == nullptr)
            nNew = 0;
        // One piece can still be progress, when the cut replaced the surface by a smaller one. The
        // two tests below sort out the cases without progress, which would otherwise come back to
        // be cut again until the depth limit.
        if (nNew == 1 && zNew[0] != nullptr) {
            int32_t iNewId = 0;
            if (const int iRc = ax_getidx(zNew[0], &iNewId))
                return st_StepFail(TSUR, 31, iRc, "ax_getidx");
            // The same id means that the face came back undivided.
            if (iNewId == iFaceId) {
                ax_ErrorClear(TSUR, 32, "Fail to divide", __FILE__, __LINE__);
                continue;
            }
            int nNewU = 0, nNewV = 0;
            if (const int iRc = st_FaceSurfaceCounts(zNew[0], 33, 34, &nNewU, &nNewV))
                return iRc;
            // A new face whose surface has the old counts gained nothing: 40 by 10 before and
            // after is left, while 20 by 10 after goes on. Both directions must match for it to be
            // given up.
            if (nNewU == nOldU && nNewV == nOldV) {
                ax_ErrorClear(TSUR, 35, "Fail to trim surface on divided face", __FILE__, __LINE__);
                continue;
            }
        }
        for (int i = 0; i < nNew; ++i) {
            AX_ELEMENT* pzNew = zNew[static_cast<size_t>(i)];
            if (pzNew == nullptr)
                continue;
            AX_ELEMENT* pzNewTSur = nullptr;
            if (const int iRc = ax_GetFaceTSur(pzNew, &pzNewTSur); iRc != 0 || pzNewTSur == nullptr)
                return st_StepFail(TSUR, 41, iRc, "ax_GetFaceTSur");
            int32_t iId = 0;
            if (const int iRc = ax_getidx(pzNewTSur, &iId))
                return st_StepFail(TSUR, 42, iRc, "ax_getidx");
            // Faces are cut but surfaces are tested, so the id of the surface is stored. The set
            // keeps it once even if several pieces share it.
            sNext.insert(iId);
        }
    }

    // Trim-only work collects no pieces, so it must leave before the empty set is taken as a
    // failed division.
    if (pzRecord->bTrimOnly)
        return 0;
    // The negative code sets "nothing to go on with" apart from the positive step failures, which
    // the loop below relies on when it judges a piece.
    if (sNext.empty())
        return st_StepFail(TSUR, -1, -1, "Fail to divide");
    int iRet = 0;
    for (int32_t iId : sNext) {
        AX_ELEMENT* pzPiece = nullptr;
        // Looked up only now, one by one: dividing an earlier piece may have changed or removed a
        // later one.
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_TSUR), iId, &pzPiece) != 0 ||
            pzPiece == nullptr)
            continue;
        // The depth counts nesting, not surfaces. If it is 1 here, each piece starts from 1 and
        // raises it to 2, however deep the piece before it went.
        const int iDepth = pzRecord->iDepth;
        const int iRc = st_DivideTSur(pzPiece, pzRecord);
        pzRecord->iDepth = iDepth;
        // -1: the piece could not be divided further, which is no failure.
        if (iRc > 0) {
            ax_ErrorClear(TSUR, 51, TSUR, __FILE__, __LINE__);
            // The failure is remembered and the remaining pieces are still divided.
            iRet = 51;
        }
    }
    return iRet;
}

// The list callback: every trimmed surface starts at depth 0.
int st_DivideTSurOfList(AX_ELEMENT* pzTSur, int64_t lData)
{
    StHeavySurfaceRecord* pzRecord = reinterpret_cast<StHeavySurfaceRecord*>(static_cast<intptr_t>(lData));
    if (pzRecord == nullptr)
        return st_StepFail(TSUR, 5, 0, "NULL pointer");
    // Needed because the record is shared by the whole walk; st_DivideTSurBody raises the depth
    // and does not lower it on return.
    pzRecord->iDepth = 0;
    return st_DivideTSur(pzTSur, pzRecord);
}

}  // namespace

int st_GetNbfNumCpt(const NF_SURFACE* pzSurface, int* pnU, int* pnV)
{
    if (pzSurface == nullptr || pnU == nullptr || pnV == nullptr)
        return st_StepFail(NUM_CPT, 1, 0, "NULL pointer");
    // Direction 0 is u and direction 1 is v, here and in the iDir values used throughout.
    if (const int iRc = ac_GetNbfNumCpt(pzSurface, 0, pnU))
        return st_StepFail(NUM_CPT, 11, iRc, "ac_GetNbfNumCpt");
    if (const int iRc = ac_GetNbfNumCpt(pzSurface, 1, pnV))
        return st_StepFail(NUM_CPT, 12, iRc, "ac_GetNbfNumCpt");
    return 0;
}

// Evaluates the curve along which the surface would be cut and tests whether one of its ends lies
// within the tolerance of a pole point. With iDir 0 that curve runs at the middle u from v0 to v1.
// For u from 0 to 4, v from 0 to 1 and a pole at the start, the points at (2, 0) and (2, 1) are
// compared with the one at (0, 0).
int st_IsDividedIsoCurveNearPole(const NF_SURFACE* pzSurface, int iDir, int* pbNearPole)
{
    if (pzSurface == nullptr || pbNearPole == nullptr)
        return st_StepFail(NEAR_POLE, 1, 0, "NULL pointer");
    *pbNearPole = 0;
    int iUPole = 0, iVPole = 0;
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 0, &iUPole))
        return st_StepFail(NEAR_POLE, 11, iRc, "ac_GetNbfPoleFlag");
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 1, &iVPole))
        return st_StepFail(NEAR_POLE, 12, iRc, "ac_GetNbfPoleFlag");
    const int iPole = iDir == 0 ? iUPole : iVPole;
    // The question arises only if the cut direction has a pole and the other has none; in any
    // other case the answer stays 0.
    if (iPole == 0 || (iDir == 0 ? iVPole : iUPole) != 0)
        return 0;
    double dTol0 = 0;
    if (ax_GetTolByIndex(0, &dTol0) != 0) {
        erPush(NEAR_POLE, 13, "ax_GetTolByIndex");
        return 13;
    }
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0) {
        erPush(NEAR_POLE, 14, "gm_GetSurfParamRange");
        return 14;
    }
    const double um = (u0 + u1) * 0.5, vm = (v0 + v1) * 0.5;
    // The ends of the dividing iso-curve, then the pole points.
    const double aadParam[4][2] = {{iDir == 0 ? um : u0, iDir == 0 ? v0 : vm},
                                   {iDir == 0 ? um : u1, iDir == 0 ? v1 : vm},
                                   {u0, v0},
                                   {iDir == 0 ? u1 : u0, iDir == 0 ? v0 : v1}};
    const bool abWanted[4] = {true, true, st_HasPoleAtStart(iPole), st_HasPoleAtEnd(iPole)};
    // The step code names the point that failed: 15 to 18 for a cut in u, 21 to 24 for a cut in v.
    const int iFirstCode = iDir == 0 ? 15 : 21;
    double aadPoint[4][3] = {};
    for (int i = 0; i < 4; ++i) {
        // Points for absent poles stay at zero and are left out of the comparison below by the
        // same flags.
        if (!abWanted[i])
            continue;
        if (nfSfVect(pzSurface, aadParam[i][0], aadParam[i][1], 0, aadPoint[i], nullptr, nullptr) != 0) {
            erPush(NEAR_POLE, static_cast<uint32_t>(iFirstCode + i), "nfSfVect");
            return iFirstCode + i;
        }
    }
    for (int iEnd = 0; iEnd < 2; ++iEnd)
        for (int iPoint = 2; iPoint < 4; ++iPoint)
            if (abWanted[iPoint] && st_Distance(aadPoint[iEnd], aadPoint[iPoint]) < dTol0)
                *pbNearPole = 1;
    return 0;
}

// Decides whether a surface exceeds nLimit control points and in which direction to cut it. The
// direction starts from the counts, may be turned by the aspect and then by a nearby pole, and is
// finally held against the knots, so the later tests outweigh the earlier ones. *piDir is 0 for a
// cut at a u parameter, 1 for v, and -1 when no cut is wanted.
int st_CheckToDivide(const double adTol[3], AX_ELEMENT* pzTSur, int nLimit, int bBezier, int* pbDivide, int* piDir)
{
    // Tested on its own so that the outputs can be reset before the remaining checks; a failure
    // then still leaves "do not divide" behind.
    if (pbDivide == nullptr)
        return st_StepFail(CHECK, 10, 0, "NULL pointer");
    *pbDivide = 0;
    if (piDir != nullptr)
        *piDir = -1;
    if (adTol == nullptr)
        return st_StepFail(CHECK, 10, 0, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(CHECK, 11, iRc, "ax_GetTSurGeometryPtr");
    int nU = 0, nV = 0;
    if (bBezier) {
        int32_t iU = 0, iV = 0;
        if (const int iRc = gm_GetNumCptOfBezierSurface(adTol[1], pzSurface, ST_BEZIER_MIN_ORDER, &iU, &iV))
            return st_StepFail(CHECK, 12, iRc, "gm_GetNumCptOfBezierSurface");
        nU = iU;
        nV = iV;
    } else if (const int iRc = st_GetNbfNumCpt(pzSurface, &nU, &nV)) {
        return st_StepFail(CHECK, 13, iRc, NUM_CPT);
    }
    // The product is formed in 64 bits, as 50000 by 50000 is 2500000000 and would overflow an int.
    // A surface exactly at the limit is not heavy.
    if (static_cast<int64_t>(nU) * nV <= nLimit)
        return 0;
    // A piece keeps at least one span, of as many control points as the
    // order (four at least in the Bezier count): below that no division
    // meets the limit, and the surface is left whole.
    const int nOneSpanU = bBezier ? std::max(pzSurface->uord, ST_BEZIER_MIN_ORDER) : pzSurface->uord;
    const int nOneSpanV = bBezier ? std::max(pzSurface->vord, ST_BEZIER_MIN_ORDER) : pzSurface->vord;
    // With order 3 both ways the smallest piece has 3 * 3 = 9 control points in the plain count
    // and 4 * 4 = 16 in the Bezier count, so a limit of 12 can be met in the first only.
    if (static_cast<int64_t>(nOneSpanU) * nOneSpanV > nLimit) {
        ax_Warn(CHECK, 31, "the control-point limit cannot be met");
        return 0;
    }
    // The direction with more control points is cut, and v when they are equal: 10 by 30 gives 1,
    // 30 by 10 gives 0.
    int iDir = nU <= nV ? 1 : 0;
    int iAspect = 0;
    if (const int iRc = ax_CheckAspectOfSurface(pzSurface, &iAspect, nullptr, nullptr, nullptr, nullptr))
        return st_StepFail(CHECK, 21, iRc, "ax_CheckAspectOfSurface");
    // The aspect overrides the counts: 2 calls for a cut in v and 1 for a cut in u. Any other
    // value keeps the choice.
    if (iAspect == 2 && iDir == 0)
        iDir = 1;
    else if (iAspect == 1 && iDir == 1)
        iDir = 0;
    int bNearPole = 0;
    if (const int iRc = st_IsDividedIsoCurveNearPole(pzSurface, iDir, &bNearPole))
        return st_StepFail(CHECK, 22, iRc, NEAR_POLE);
    // The new direction needs no pole test of its own: bNearPole is set only when that direction
    // has no pole flag.
    if (bNearPole)
        iDir = 1 - iDir;
    // A cut that leaves a piece as heavy as the whole would be made again
    // and again: the other direction then, or none.
    bool bLowers = false;
    if (const int iRc = st_CutLowersCount(pzSurface, iDir, adTol[1], &bLowers))
        return st_StepFail(CHECK, 23, iRc, "gm_GetSurfParamRange");
    if (!bLowers) {
        // The other direction is accepted here even if the aspect or the pole test had turned it
        // down, because a cut that lowers no count would be repeated without end.
        if (const int iRc = st_CutLowersCount(pzSurface, 1 - iDir, adTol[1], &bLowers))
            return st_StepFail(CHECK, 23, iRc, "gm_GetSurfParamRange");
        if (!bLowers) {
            ax_Warn(CHECK, 32, "no division lowers the control points");
            // Left whole with success, so that the caller does not take a surface that cannot be
            // lightened for an error.
            return 0;
        }
        iDir = 1 - iDir;
    }
    *pbDivide = 1;
    if (piDir != nullptr)
        *piDir = iDir;
    return 0;
}

// Shared body of the two control-point predicates. It answers at most one cut, in one direction; a
// surface that needs more is halved again when st_DivideTSurBody asks about its pieces.
int st_CheckToDivideHeavyTSurCheckingNumCpt(AX_ELEMENT* pzTSur, int bBezier, int* pbDivide, int* pnU, double** ppdU,
                                            int* pnV, double** ppdV)
{
    const int32_t nLimit = ax_GetMaxNumSrfCpt(ax_GetModel());
    int iDir = -1;
    if (pbDivide == nullptr || pnU == nullptr || pnV == nullptr)
        return st_StepFail(CHECK_NUM, 10, 0, "NULL output");
    *pbDivide = *pnU = *pnV = 0;
    if (ppdU != nullptr)
        *ppdU = nullptr;
    if (ppdV != nullptr)
        *ppdV = nullptr;
    // A limit of zero or less turns the check off, and no surface is then heavy.
    if (nLimit <= 0)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(CHECK_NUM, 11, iRc, "ax_GetTol");
    if (const int iRc = st_CheckToDivide(adTol, pzTSur, nLimit, bBezier, pbDivide, &iDir))
        return st_StepFail(CHECK_NUM, 11, iRc, CHECK);
    if (!*pbDivide)
        return 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // A caller that wants only the verdict and the counts passes no arrays, and the parameter
    // range is then not read.
    if (ppdU != nullptr || ppdV != nullptr) {
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(CHECK_NUM, 21, iRc, "ax_GetTSurGeometryPtr");
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
            return st_StepFail(CHECK_NUM, 22, iRc, "gm_GetSurfParamRange");
    }
    // The middle of the range, wherever the range starts.
    if (iDir == 0) {
        *pnU = 1;
        // A range of 2 to 6 is cut at 4; half of its width alone would give 2, which is the edge
        // of the surface. The v count stays 0 and its array null.
        if (ppdU != nullptr && !st_OneValue((u0 + u1) * 0.5, ppdU))
            return st_StepFail(CHECK_NUM, 31, 0, "ax_calloc");
    } else {
        *pnV = 1;
        if (ppdV != nullptr && !st_OneValue((v0 + v1) * 0.5, ppdV))
            return st_StepFail(CHECK_NUM, 32, 0, "ax_calloc");
    }
    return 0;
}

int st_CheckToDivideHeavyTSurUsingNumOfCpt(AX_ELEMENT* pzTSur, int* pbDivide, int* pnU, double** ppdU, int* pnV,
                                           double** ppdV)
{
    // The two wrappers only fix bBezier, which gives them the signature that the record's
    // predicate pointer needs.
    return st_CheckToDivideHeavyTSurCheckingNumCpt(pzTSur, 0, pbDivide, pnU, ppdU, pnV, ppdV);
}

int st_CheckToDivideHeavyTSurUsingNumOfBezierCpt(AX_ELEMENT* pzTSur, int* pbDivide, int* pnU, double** ppdU,
                                                 int* pnV, double** ppdV)
{
    return st_CheckToDivideHeavyTSurCheckingNumCpt(pzTSur, 1, pbDivide, pnU, ppdU, pnV, ppdV);
}

int st_DivideTSur(AX_ELEMENT* pzTSur, StHeavySurfaceRecord* pzRecord)
{
    // The recursion enters here as well, so an exception in one piece becomes that piece's return
    // code and its siblings are still worked on.
    return KXU_GUARD_RC(TSUR, static_cast<int>(AX_RC_INTERNAL), [&] { return st_DivideTSurBody(pzTSur, pzRecord); });
}

int ax_DivideHeavySurfaceInBody(AX_ELEMENT* pzBody, int iType, int bBezier)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    // Stays in force until this function returns, so it covers the whole walk.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    // Faces are trimmed in every mode; ST_TYPE_TRIM_ONLY also stops the work after that. The
    // predicate starts as null and is set just below.
    StHeavySurfaceRecord zRecord{1, iType == ST_TYPE_TRIM_ONLY ? 1 : 0, nullptr, 0};
    // ST_TYPE_WORDS takes the ready-made predicate and ignores bBezier. Every other type,
    // trim-only included, judges by control points, and bBezier selects how they are counted.
    if (iType == ST_TYPE_WORDS)
        zRecord.pfPredicate = ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR;
    else
        zRecord.pfPredicate =
            bBezier ? st_CheckToDivideHeavyTSurUsingNumOfBezierCpt : st_CheckToDivideHeavyTSurUsingNumOfCpt;
    // The record is passed by address as an integer and turned back into a pointer in
    // st_DivideTSurOfList, so it must stay alive until the walk ends.
    const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_DivideTSurOfList, AX_WALK_GO_ON,
                                                      static_cast<int64_t>(reinterpret_cast<intptr_t>(&zRecord)),
                                                      AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    return iRc == 0 ? 0 : st_StepFail(BODY, 10, iRc, "ax_DoForAllWithDataByTableCheckPB");
}

int ax_DivideHeavySurfaceAll(int iType, int bBezier)
{
    // The per-body function is a template argument here, which leaves the call arguments free to
    // carry iType and bBezier to every body.
    return st_ForEachLoadedBodyWith<ax_DivideHeavySurfaceInBody>(iType, bBezier);
}
