/*
 * Approximates a curve by a cubic through points lying on it, adding points until the check
 * accepts the cubic. A round interpolates the table's pass points, compares the cubic with the
 * work curve and inserts points where the check reports a miss. The work table carries the points,
 * their source parameters and the chord-length knots from round to round, and Add_Pnt keeps these
 * three in step. Room must be made before a point is added, and the end tangents must be rescaled
 * before the next cubic is built. With a point limit, the closest cubic met is the result.
 */
#include "gr_geometry/extension_vertex/gr_mcapnb36.h"

#include "gr_geometry/extension_vertex/gm_CheckNbcSpiral2.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mcchkapx.h"
#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "gr_geometry/extension_vertex/gr_mkapdis0.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const c_acFile = "src/gr_geometry/gr_mcapnb36";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Pass points of the work curve and the cubic's tables.
struct WorkTable {
    // nCap is the number of pass points there is room for, nCount the number in use. The knots
    // need 6 entries more than the points and the controls 2 points more.
    int nCap = 0, nCount = 0;
    std::vector<double> vPt, vParam, vKnot, vCpt, vHCpt;
};

// Grows the table by nStep points. Points, parameters and knots keep their contents; the controls
// are simply cleared, since st_BuildCubic writes them anew. nCap changes only after every array
// has grown.
int ReallocWorkTable(int nStep, WorkTable* pzT)
{
    const size_t c = static_cast<size_t>(pzT->nCap + nStep);
    try {
        pzT->vPt.resize(3 * c, 0.0);
        pzT->vParam.resize(c, 0.0);
        pzT->vKnot.resize(c + 6, 0.0);
        pzT->vCpt.assign(3 * (c + 2), 0.0);
        pzT->vHCpt.assign(4 * (c + 2), 0.0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    pzT->nCap = static_cast<int>(c);
    return 0;
}

// A pass point at u after position iIndex; the knots by chord length for
// the new count. 0; 1 the point; 2 a total chord below the underflow tolerance.
int Add_Pnt(const double adTol[3], NW_CURVE* pzCurve, int iIndex, double u, WorkTable* pzT)
{
    // The caller must have made sure that nCount is below nCap, since the new point takes one more
    // slot and nothing here grows the table.
    const int m = pzT->nCount;
    double adP[3];
    if (gr_gtptvc(adTol, 0, u, pzCurve, adP, nullptr, nullptr) != 0)
        return 1;
    // Moves the tail up from the back, so no entry is overwritten before it is copied. With three
    // points and iIndex 0, entry 2 goes to 3 and entry 1 to 2, which frees slot 1.
    for (int j = m; j > iIndex + 1; --j) {
        pzT->vParam[j] = pzT->vParam[j - 1];
        for (int k = 0; k < 3; ++k)
            pzT->vPt[3 * j + k] = pzT->vPt[3 * (j - 1) + k];
    }
    pzT->vParam[iIndex + 1] = u;
    for (int k = 0; k < 3; ++k)
        pzT->vPt[3 * (iIndex + 1) + k] = adP[k];
    const int n = m + 1;
    double dTotal = 0.0;
    for (int i = 1; i < n; ++i)
        dTotal += st_Dist(&pzT->vPt[3 * i], &pzT->vPt[3 * (i - 1)]);
    // The count goes up before the length is judged, so after code 2 the point is in the table but
    // the knots are still the old ones.
    pzT->nCount = n;
    if (dTotal < adTol[1])
        return 2;
    double dSum = 0.0;
    for (int i = 0; i < 4; ++i) {
        pzT->vKnot[i] = 0.0;
        pzT->vKnot[n + 2 + i] = 1.0;
    }
    // The whole row is recomputed, because a new point changes the total and with it every inner
    // knot. Chords of 1, 1 and 2 give the inner knots 0.25 and 0.5.
    for (int i = 1; i + 1 < n; ++i) {
        dSum += st_Dist(&pzT->vPt[3 * i], &pzT->vPt[3 * (i - 1)]);
        pzT->vKnot[3 + i] = dSum / dTotal;
    }
    return 0;
}

// Unit end tangents and their scaled forms for the present pass points.
struct EndTangents {
    // The unit directions stay fixed while points are added; adD0 and adD1 are those directions
    // times the first and last chord. They go stale as soon as a point is inserted next to an end.
    double adUnit0[3], adUnit1[3], adD0[3], adD1[3];
    void Rescale(const WorkTable& zT)
    {
        // Needs at least two pass points; with exactly two, both chords are the same one.
        const int m = zT.nCount;
        const double d0 = st_Dist(&zT.vPt[0], &zT.vPt[3]), d1 = st_Dist(&zT.vPt[3 * (m - 2)], &zT.vPt[3 * (m - 1)]);
        for (int k = 0; k < 3; ++k) {
            adD0[k] = adUnit0[k] * d0;
            adD1[k] = adUnit1[k] * d1;
        }
    }
};

// The cubic through the table's pass points. 0; 7 gr_mcCrNb00; 8 nwStNURB.
int st_BuildCubic(double dUnd, WorkTable* pzT, const EndTangents& zEnd, NW_CURVE** ppzCubic, int* piCallee)
{
    // The return value tells which step failed, and *piCallee keeps that step's own code so the
    // caller can combine the two.
    const int m = pzT->nCount;
    if ((*piCallee = gr_mcCrNb00(dUnd, m, pzT->vKnot.data(), pzT->vPt.data(), zEnd.adD0, zEnd.adD1,
                                 pzT->vCpt.data())) != 0)
        return 7;
    for (int i = 0; i < m + 2; ++i) {
        for (int k = 0; k < 3; ++k)
            pzT->vHCpt[4 * i + k] = pzT->vCpt[3 * i + k];
        pzT->vHCpt[4 * i + 3] = 1.0;
    }
    if ((*piCallee = nwStNURB(4, m + 2, pzT->vHCpt.data(), pzT->vKnot.data(), ppzCubic)) != 0)
        return 8;
    return 0;
}

// Owns the two lists a check allocates and frees them when the round's scope ends, early returns
// included. It is handed on by reference, as a copy would free the same lists a second time.
struct CheckLists {
    int* piIndex = nullptr;
    double* pdParam = nullptr;
    void Reset()
    {
        if (piIndex != nullptr)
            ts_free(reinterpret_cast<void**>(&piIndex));
        if (pdParam != nullptr)
            ts_free(reinterpret_cast<void**>(&pdParam));
    }
    ~CheckLists() { Reset(); }
};

// Pass points for the spans a check named: each listed span (its k-th at
// list index + k), else the single reported one. 0 or the Add_Pnt code
// (+ 100 for no room).
int st_AddChecked(const double adTol[3], NW_CURVE* pzCurve, int nStep, int nList, const CheckLists& zList,
                  int iSplit, double dSplit, WorkTable* pzT)
{
    const bool bList = nList > 0 && zList.piIndex != nullptr && zList.pdParam != nullptr;
    const int nAdd = bList ? nList : 1;
    for (int k = 0; k < nAdd; ++k) {
        if (pzT->nCount >= pzT->nCap && ReallocWorkTable(nStep, pzT) != 0)
            return 100;
        // Each insertion moves the later spans up by one, hence the + k. If spans 0 and 2 are
        // listed, the first point goes after position 0 and the second after 2 + 1 = 3. This
        // relies on the list being in ascending order.
        const int i = bList ? zList.piIndex[k] + k : iSplit;
        const double u = bList ? zList.pdParam[k] : dSplit;
        if (const int iRc = Add_Pnt(adTol, pzCurve, i, u, pzT))
            return iRc;
    }
    return 0;
}

// Initial pass points: Greville parameters of the creases of a spiral, or
// a coarse refinement under a thousand times the fitting tolerance.
int st_IncreaseInitialNumOfPassPnt(const double adTol[3], NW_CURVE* pzCurve, int nDistinct, const double* adDistinct,
                                   int nRoundLimit, int nStep, WorkTable* pzT, EndTangents* pzEnd, int* piListMode)
{
    const char* const acName = "st_IncreaseInitialNumOfPassPnt";
    int nCrease = 0, *piCrease = nullptr;
    if (gr_CheckLongNbcCreaseOfCtrlPntPoly(adTol, 1e6 * adTol[2], pzCurve, 0, &nCrease, &piCrease) != 0)
        return GR_FAIL_IN(c_acFile, acName, 11, "gr_CheckLongNbcCreaseOfCtrlPntPoly");
    // Copied so that the allocated list can be freed at once and the returns below have nothing to
    // release.
    std::vector<int> vCrease(piCrease, piCrease + (piCrease != nullptr ? nCrease : 0));
    ts_free(reinterpret_cast<void**>(&piCrease));
    // With fewer than two creases the table keeps just the two end points, which is a valid start
    // for the main loop.
    if (nCrease < 2)
        return 0;
    int iSpiral = 0;
    if (gm_CheckNbcSpiral2(adTol, pzCurve, 1, &iSpiral) != 0)
        return GR_FAIL_IN(c_acFile, acName, 12, "gr_CheckNbcSpiral2");
    if (iSpiral == 1) {
        *piListMode = 1;
        // List mode stays on for the caller, whose rounds then add a point for every listed span
        // and not just one.
        for (int iCpt : vCrease) {
            double g = 0.0;
            if (nwGetGreville(pzCurve, iCpt, &g) != 0)
                return GR_FAIL_IN(c_acFile, acName, 21, "nwGetGreville");
            const double* pdEnd = pzT->vParam.data() + pzT->nCount;
            // The parameters ascend, so the first one above g marks the place: with 0 and 1 in the
            // table, g = 0.4 gives j = 1 and goes in after position 0. Values before the first
            // parameter, or at or beyond the last, are skipped.
            const double* pdAbove = std::upper_bound(static_cast<const double*>(pzT->vParam.data()), pdEnd, g);
            if (pdAbove == pdEnd || pdAbove == pzT->vParam.data())
                continue;
            const int j = static_cast<int>(pdAbove - pzT->vParam.data());
            if (pzT->nCount >= pzT->nCap && ReallocWorkTable(nStep, pzT) != 0)
                return GR_FAIL_IN(c_acFile, acName, 22, "ReallocWorkTable");
            if (Add_Pnt(adTol, pzCurve, j - 1, g, pzT) != 0)
                return GR_FAIL_IN(c_acFile, acName, 23, "Add_Pnt");
        }
        // Once is enough here, since no cubic is built between the insertions.
        pzEnd->Rescale(*pzT);
        return 0;
    }
    const double adCoarse[3] = {adTol[0], adTol[1], 1000.0 * adTol[2]};
    // Running out of rounds is no error; the points gathered so far are still a usable start.
    for (int r = 0; r < nRoundLimit; ++r) {
        grh::CurveHolder zCubic;
        int iCallee = 0;
        if (const int iStep = st_BuildCubic(adTol[1], pzT, *pzEnd, &zCubic.p, &iCallee))
            return GR_FAIL_IN(c_acFile, acName, iStep == 7 ? 31 : 32, iStep == 7 ? "mcCrNb00" : "nwStNURB");
        CheckLists zList;
        int iSplit = -1, nList = 0;
        double dSplit = 0.0, dDist = 0.0;
        // The knots from index 3 on are the breaks of the cubic, one per pass point, so they pair
        // up with the parameters in vParam. List mode is always on here, whatever the main loop
        // uses later.
        const int iRc = mcChkApx2(adCoarse, nDistinct, adDistinct, pzCurve, pzT->nCount, pzT->vKnot.data() + 3,
                                  pzT->vParam.data(), zCubic.p, 1, &iSplit, &dSplit, &dDist, &nList,
                                  &zList.piIndex, &zList.pdParam);
        if (iRc > 0)
            return GR_FAIL_IN(c_acFile, acName, 33, "gr_mcChkApx2");
        // Only -1 asks for more points; any other code left at this stage means the coarse fit is
        // good enough.
        if (iRc != -1)
            break;
        const int iAdd = st_AddChecked(adTol, pzCurve, nStep, nList, zList, iSplit, dSplit, pzT);
        if (iAdd == 100)
            return GR_FAIL_IN(c_acFile, acName, 34, "ReallocWorkTable");
        if (iAdd != 0)
            return GR_FAIL_IN(c_acFile, acName, 35, "Add_Pnt");
        pzEnd->Rescale(*pzT);
    }
    return 0;
}

} // namespace

// The sign of nMaxPoints picks the mode: positive limits the points and returns the closest cubic,
// zero starts from the two ends, and negative first adds initial points. In the last two modes
// only a cubic that passes the check is returned.
int mcApNb36(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol, int nMaxPoints,
             NW_CURVE* pzCurve, NW_CURVE** ppzResult, double* pdMaxDist)
{
    const char* const acName = "mcApNb36";
    // With a pass-point limit the cubic handed out may miss the tolerance:
    // only its distance tells the caller, so the distance must be asked for.
    if (adTol == nullptr || pzCurve == nullptr || ppzResult == nullptr || (nMaxPoints > 0 && pdMaxDist == nullptr))
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    *ppzResult = nullptr;
    const double t = dTol > 0.0 ? dTol : adTol[2];
    const double dUnd = adTol[1];
    // The context can rule out approximation at so small a tolerance. The caller then gets a copy
    // of the input, together with the code -1 and with *pdMaxDist untouched.
    if (GrgGeometryRoutines::GetApproximateCrvLimit(pzCtx) > 0 &&
        GrgGeometryRoutines::GetUnderBoundTol4ApxCrv(pzCtx) > t) {
        if (const int iRc = nwCpyNbs(pzCurve, ppzResult)) {
            *ppzResult = nullptr;
            return GR_FAIL_IN(c_acFile, acName, iRc, "nwCpyNbs");
        }
        return -1;
    }
    // Work curve: the input without its short segments.
    grh::CurveHolder zWork;
    const int iRmv = mcRmvSeg(adTol, pzCurve, &zWork.p);
    if (iRmv > 0)
        ts_ErrorClear(acName, iRmv, "gr_mcRmvSeg", c_acFile, __LINE__);
    else if (iRmv < 0)
        erClear();
    // Failing to remove short segments does not stop the work; it goes on with a plain copy of the
    // input.
    if (iRmv != 0 || zWork.p == nullptr) {
        zWork.Reset();
        zWork.p = nullptr;
        if (const int iRc = nwCpyNbs(pzCurve, &zWork.p)) {
            zWork.p = nullptr;
            return gr_ComposeCode(iRc, 100, 12);
        }
    }
    NW_CURVE* pzW = zWork.p;
    int32_t iOrder = 0, nCpt = 0, nKnot = 0;
    if (const int iRc = nwGetInt(pzW, &iOrder, &nCpt, &nKnot))
        return gr_ComposeCode(iRc, 100, 3);
    std::vector<double> vKnot;
    try {
        vKnot.assign(static_cast<size_t>(nKnot), 0.0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (const int iRc = nwGetDbl(pzW, nullptr, vKnot.data()))
        return gr_ComposeCode(iRc, 100, 4);
    // The curve's range runs from knot order - 1 to the knot whose index is the number of control
    // points.
    const double ts = vKnot[static_cast<size_t>(iOrder) - 1], te = vKnot[static_cast<size_t>(nCpt)];
    // Distinct knots over the curve's range.
    int32_t nDistinct = nCpt - iOrder + 2;
    double* pdDistinct = nullptr;
    if (ts_calloc(static_cast<size_t>(nDistinct), sizeof(double), reinterpret_cast<void**>(&pdDistinct)) != 0)
        return 1;
    // Both ends are included, so order 4 with 9 control points copies knots 3 to 9, which are 7
    // values.
    std::copy(vKnot.begin() + iOrder - 1, vKnot.begin() + nCpt + 1, pdDistinct);
    if (const int iRc = gr_ReSetKnot(&nDistinct, &pdDistinct)) {
        ts_free(reinterpret_cast<void**>(&pdDistinct));
        return gr_ComposeCode(iRc, 100, 10);
    }
    std::vector<double> vDistinct(pdDistinct, pdDistinct + nDistinct);
    ts_free(reinterpret_cast<void**>(&pdDistinct));
    // Pins the last entry to the exact end of the range, whatever value the reduction kept for it.
    vDistinct.back() = te;
    int iRational = 0;
    // The answer only sets how many rounds are allowed, so a failed query is cleared and the curve
    // counted as not rational. With 7 distinct knots that allows 350 rounds, against 700 for a
    // rational curve.
    if (ac_GetNbcRational(pzW, &iRational) != 0) {
        erClear();
        iRational = 0;
    }
    const int nRoundLimit = (iRational == 1 ? 100 : 50) * nDistinct;
    WorkTable zT;
    // The capacity is at least 2, because the two end points are written straight into the table
    // below without a check for room.
    if (ReallocWorkTable(std::max(2, static_cast<int>(nCpt)), &zT) != 0)
        return 1;
    const int nStep = std::max(2, static_cast<int>(nCpt));
    EndTangents zEnd;
    double adD0[3], adD1[3];
    if (const int iRc = gr_gtptvc(adTol, 1, ts, pzW, &zT.vPt[0], adD0, nullptr))
        return gr_ComposeCode(iRc, 100, 6);
    if (const int iRc = gr_gtptvc(adTol, 1, te, pzW, &zT.vPt[3], adD1, nullptr))
        return gr_ComposeCode(iRc, 100, 6);
    zT.nCount = 2;
    zT.vParam[0] = ts;
    zT.vParam[1] = te;
    // The knots of a two-point table are those of a Bezier cubic; Add_Pnt is not used for the ends
    // and so has not set them.
    for (int i = 0; i < 4; ++i) {
        zT.vKnot[i] = 0.0;
        zT.vKnot[4 + i] = 1.0;
    }
    hxVecNrm(dUnd, adD0, zEnd.adUnit0);
    hxVecNrm(dUnd, adD1, zEnd.adUnit1);
    zEnd.Rescale(zT);
    const double L = st_Dist(&zT.vPt[0], &zT.vPt[3]);
    int iListMode = 0;
    if (nMaxPoints < 0) {
        if (const int iRc = st_IncreaseInitialNumOfPassPnt(adTol, pzW, nDistinct, vDistinct.data(), nRoundLimit,
                                                           nStep, &zT, &zEnd, &iListMode))
            return gr_ComposeCode(iRc, 100, 11);
    }
    if (zT.nCount == 2 && 3.0 * t > L) {
        // Ends too close for a chord to carry the cubic (a closed curve): the
        // middle of the range, whatever range the curve has.
        if (zT.nCount >= zT.nCap && ReallocWorkTable(nStep, &zT) != 0)
            return gr_ComposeCode(1, 100, 13);
        // Without this point, ends that coincide would give a zero chord, and with it zero end
        // tangents and a cubic shrunk to a point.
        if (const int iRc = Add_Pnt(adTol, pzW, 0, 0.5 * (ts + te), &zT))
            return gr_ComposeCode(iRc, 100, 9);
        zEnd.Rescale(zT);
    }
    // The check works with t in the fitting slot, so a positive dTol replaces the caller's fitting
    // tolerance there, while evaluation keeps adTol.
    const double adTolT[3] = {adTol[0], dUnd, t};
    grh::CurveHolder zCubic, zBest;
    double dBest = -1.0, dLast = -1.0;
    bool bOnCheck = false;
    // The loop has three normal ways out: the check accepts the cubic, the table outgrows
    // nMaxPoints, or the rounds run out. Only the first leaves a curve in zCubic.
    for (int nRound = 1;; ++nRound) {
        zCubic.Reset();
        zCubic.p = nullptr;
        int iCallee = 0;
        if (const int iStep = st_BuildCubic(dUnd, &zT, zEnd, &zCubic.p, &iCallee)) {
            zCubic.p = nullptr;
            return gr_ComposeCode(iCallee, 100, iStep);
        }
        CheckLists zList;
        int iSplit = -1, nList = 0;
        double dSplit = 0.0, dDist = 0.0;
        const int iRc = mcChkApx2(adTolT, nDistinct, vDistinct.data(), pzW, zT.nCount, zT.vKnot.data() + 3,
                                  zT.vParam.data(), zCubic.p, iListMode, &iSplit, &dSplit, &dDist, &nList,
                                  &zList.piIndex, &zList.pdParam);
        if (iRc > 0)
            return gr_ComposeCode(iRc, 100, 5);
        dLast = dDist;
        // A negative dBest means that no round has been measured yet, so the first cubic is always
        // taken.
        if (dBest < 0.0 || dDist < dBest) {
            dBest = dDist;
            if (nMaxPoints > 0) {
                zBest.Reset();
                zBest.p = nullptr;
                // A copy is needed because zCubic is emptied at the end of a missed round, while
                // the best one has to outlive it.
                if (const int iCp = nwCpyNbs(zCubic.p, &zBest.p)) {
                    zBest.p = nullptr;
                    return gr_ComposeCode(iCp, 100, 12);
                }
            }
        }
        if (iRc != -1) {
            bOnCheck = true;
            break;
        }
        // Outside list mode a list count of 0 makes st_AddChecked use iSplit and dSplit, so a
        // round adds a single point.
        const int iAdd = st_AddChecked(adTol, pzW, nStep, iListMode != 0 ? nList : 0, zList, iSplit, dSplit, &zT);
        if (iAdd == 100)
            return gr_ComposeCode(1, 100, 13);
        if (iAdd != 0)
            return gr_ComposeCode(iAdd, 100, 9);
        // The insertion may have split the first or last span, so the tangents are fitted to the
        // new chords before the next round.
        zEnd.Rescale(zT);
        zCubic.Reset();
        zCubic.p = nullptr;
        // Tested after the insertion: with a limit of 10 and one point added per round, the loop
        // ends when the table reaches 11, and the last cubic built had 10 points.
        if ((nMaxPoints > 0 && zT.nCount > nMaxPoints) || nRound >= nRoundLimit)
            break;
    }
    if (pdMaxDist != nullptr)
        *pdMaxDist = bOnCheck ? dLast : dBest;
    if (nMaxPoints > 0) {
        *ppzResult = zBest.Release();
        // This is 0 even when the tolerance was missed, so the caller has to compare *pdMaxDist
        // with it.
        return 0;
    }
    // The rounds ran out without an accepted cubic; *ppzResult is still null from the start.
    if (!bOnCheck)
        return 2;
    *ppzResult = zCubic.Release();
    return 0;
}

// A tolerance of -1 selects the fitting tolerance, and a limit of -1 asks for initial points
// without an upper bound. The distance may be null because no limit is set.
int mcApNb(const GrgGeometryRoutines* pzCtx, const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    return mcApNb36(pzCtx, adTol, -1.0, -1, pzCurve, ppzResult, nullptr);
}
