/*
 * Classifies a UV point against the polylines of one loop, and combines the loops of a face into a
 * yes or no for the whole face. The loop test finds the face and its tolerance, takes polylines
 * from the caller or builds them, and passes them to gm_xwLioChk. The face test runs it loop by
 * loop in one of three ways: reading a cache of polylines, filling that cache, or building and
 * dropping the polylines of each loop. The cached vector is flat, so the counts per loop, in the
 * same loop order, are needed to split it.
 */
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_geometry/check/curve/gm_xwLioChk.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

const char* const NAME_LOOP = "ax_CheckLoopIncludeUVPnt2";
const char* const NAME_FACE = "ax_CheckUvPntIsInFaceRoughly2";
enum : int { LOOP_OUTER = 0, LOOP_INNER = 1 };

// Owns the array of loop pointers only; the loops it points at are not freed here.
struct LoopArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~LoopArray()
    {
        void* p = ap;
        ax_free(&p);
    }
};

} // namespace

int ax_CheckLoopIncludeUVPnt2(const double* adUvTol, const double adPoint[2], AX_ELEMENT* pzLoop, int* piResult,
                              int* pnPolyline, NW_CURVE*** pppzPolyline)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME_LOOP, 1, "ax_GetLoopFace");
    double adTol[3] = {0, 0, 0};
    if (adUvTol != nullptr) {
        adTol[0] = adUvTol[0];
        adTol[1] = adUvTol[1];
    } else if (ax_GetUvTolForFace(pzFace, adTol) != 0) {
        return ax_Fail(NAME_LOOP, 2, "ax_GetUvTolForFace");
    }
    // The classifier is given three tolerances; the third repeats the one for u.
    adTol[2] = adTol[0];
    // A count of 0 or a null array means that the caller has no polylines yet, so they are built
    // even though both outputs were passed.
    const bool bGiven = pnPolyline != nullptr && pppzPolyline != nullptr && *pnPolyline != 0 &&
                        *pppzPolyline != nullptr;
    int n = 0;
    NW_CURVE** ap = nullptr;
    if (bGiven) {
        n = *pnPolyline;
        ap = *pppzPolyline;
    } else if (ax_CreatePolylineFromLoop(0, pzLoop, &n, &ap) != 0) {
        return ax_Fail(NAME_LOOP, 3, "ax_CreatePolylineFromLoop");
    }
    if (piResult == nullptr || gm_xwLioChk(adTol, adPoint, n, ap, piResult) != 0) {
        // Only polylines built in this call are freed on failure. Handed-in ones stay with the
        // caller, whose count and array are left as they were.
        if (!bGiven)
            ac_FreeNbcArray2(n, &ap);
        return ax_Fail(NAME_LOOP, 4, "gm_xwLioChk");
    }
    // With both outputs the caller takes over the built polylines, and handed-in ones are written
    // back unchanged. Without them nobody could free built ones later, so the else branch does.
    if (pnPolyline != nullptr && pppzPolyline != nullptr) {
        *pnPolyline = n;
        *pppzPolyline = ap;
    } else if (!bGiven) {
        ac_FreeNbcArray2(n, &ap);
    }
    return 0;
}

int ax_CheckLoopIncludeUVPnt2(const double adPoint[2], AX_ELEMENT* pzLoop, int* piResult, int* pnPolyline,
                              NW_CURVE*** pppzPolyline)
{
    return ax_CheckLoopIncludeUVPnt2(nullptr, adPoint, pzLoop, piResult, pnPolyline, pppzPolyline);
}

int ax_CheckLoopIncludeUVPnt(const double adPoint[2], AX_ELEMENT* pzLoop, int* piResult)
{
    return ax_CheckLoopIncludeUVPnt2(nullptr, adPoint, pzLoop, piResult, nullptr, nullptr);
}

int ax_CheckUvPntIsInFaceRoughly2(const double adTol[3], const double adPoint[2], AX_ELEMENT* pzFace, int* piResult,
                                  int* pnLoop, int** ppnPolylineCount, QVector* pzPolylines)
{
    if (adTol == nullptr || adPoint == nullptr || pzFace == nullptr || piResult == nullptr)
        return ax_Fail(NAME_FACE, 1, "NULL pointer");
    *piResult = 0;
    LoopArray zLoops;
    if (ax_GetFaceAllLoop(pzFace, &zLoops.n, &zLoops.ap) != 0)
        return ax_Fail(NAME_FACE, 3, "ax_GetFaceAllLoop");
    // The cache needs its three arguments together; with only some of them the call works as if
    // none were given.
    const bool bCache = pnLoop != nullptr && ppnPolylineCount != nullptr && pzPolylines != nullptr;
    const bool bUse = bCache && *pnLoop != 0 && *ppnPolylineCount != nullptr;
    const bool bFill = bCache && !bUse;
    int* pnCount = nullptr;
    // Holds the address of pnCount, so it sees the array allocated further down, and also the null
    // that marks it as handed over at the end.
    struct FreeCounts {
        int** pp;
        ~FreeCounts()
        {
            void* p = *pp;
            ax_free(&p);
        }
    } zFreeCounts{&pnCount};
    if (bUse) {
        if (*pnLoop != zLoops.n)
            return ax_Fail(NAME_FACE, 4, "input loop number is incorrect.");
        int nVector = 0;
        if (ax_PVectorSize(pzPolylines, &nVector) != 0)
            return ax_Fail(NAME_FACE, 5, "ax_PVectorSize");
        // The counts must add up to the vector size, or the slices taken below would mix loops:
        // counts 2 and 3 need exactly 5 polylines.
        long nSum = 0;
        for (int i = 0; i < zLoops.n; ++i)
            nSum += (*ppnPolylineCount)[i];
        if (nSum != nVector)
            return ax_Fail(NAME_FACE, 6, "input polyline number is incorrect.");
    } else {
        if (bFill && zLoops.n > 0) {
            void* p = nullptr;
            if (ax_calloc(static_cast<size_t>(zLoops.n), sizeof(int), &p) != 0 || p == nullptr)
                return ax_Fail(NAME_FACE, 7, "ax_calloc");
            pnCount = static_cast<int*>(p);
        }
        // The precise UV curves are set up before the loop tests build polylines; a call with a
        // filled cache skips this step.
        int bPrecise = 0;
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
            return ax_Fail(NAME_FACE, 8, "ax_CheckPreciseUVCurveIsSet");
        if (bPrecise != 1 && ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            return ax_Fail(NAME_FACE, 9, "ax_CreateUVCurveOnFace");
    }
    bool bOutside = false;
    int iNext = 0;  // the first cached polyline of the loop
    for (int i = 0; i < zLoops.n; ++i) {
        AX_ELEMENT* pzLoop = zLoops.ap[i];
        int iType = -1;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail(NAME_FACE, 11, "ax_GetLoopType");
        if (iType == -1)
            iType = i == 0 ? LOOP_OUTER : LOOP_INNER;
        int r = 0;
        if (bUse) {
            const int n = (*ppnPolylineCount)[i];
            std::vector<NW_CURVE*> v(static_cast<size_t>(n > 0 ? n : 0));
            for (int k = 0; k < n; ++k) {
                void* p = nullptr;
                if (ax_PVectorGet(pzPolylines, iNext + k, &p) != 0)
                    return ax_Fail(NAME_FACE, 22, "ax_PVectorGet");
                v[static_cast<size_t>(k)] = static_cast<NW_CURVE*>(p);
            }
            // With counts 2 and 3 the second loop starts at entry 2 and reads entries 2 to 4.
            iNext += n;
            int nGiven = n;
            // The local vector lends its storage to the loop test, which does not free what it was
            // handed; the curves stay in the cache.
            NW_CURVE** ap = v.data();
            if (ax_CheckLoopIncludeUVPnt2(adPoint, pzLoop, &r, &nGiven, &ap) != 0)
                return ax_Fail(NAME_FACE, 23, NAME_LOOP);
        } else if (bFill) {
            int n = 0;
            NW_CURVE** ap = nullptr;
            if (ax_CheckLoopIncludeUVPnt2(adPoint, pzLoop, &r, &n, &ap) != 0)
                return ax_Fail(NAME_FACE, 31, NAME_LOOP);
            pnCount[i] = n;
            for (int k = 0; k < n; ++k)
                if (ax_PVectorPushBack(pzPolylines, ap[k]) != 0) {
                    // Curves before k already sit in the vector, so just the rest is freed here,
                    // then the array; zFreeCounts releases the counts.
                    for (int j = k; j < n; ++j)
                        nwFreNbs(&ap[j]);
                    void* p = ap;
                    ax_free(&p);
                    return ax_Fail(NAME_FACE, 21, "ax_PVectorPushBack");
                }
            // The curves live on in the vector; only the array that carried them is released.
            void* p = ap;
            ax_free(&p);
        } else if (ax_CheckLoopIncludeUVPnt(adPoint, pzLoop, &r) != 0) {
            return ax_Fail(NAME_FACE, 12, NAME_LOOP);
        }
        // Result 0, on the polylines, matches neither case, so boundary points count as in the
        // face. A point within a hole gives r = -1 on an inner loop and is outside.
        if ((iType == LOOP_OUTER && r > 0) || (iType == LOOP_INNER && r < 0)) {
            bOutside = true;
            // While filling, the loop goes on after the answer is known, because the cache must
            // hold the polylines of each loop.
            if (!bFill)
                break;
        }
    }
    if (!bOutside)
        *piResult = 1;
    if (bFill) {
        *pnLoop = zLoops.n;
        *ppnPolylineCount = pnCount;
        // Disarms zFreeCounts: from here on the count array is the caller's.
        pnCount = nullptr;
    }
    return 0;
}

int ax_CheckUvPntIsInFaceRoughly(const double adTol[3], const double adPoint[2], AX_ELEMENT* pzFace, int* piResult)
{
    return ax_CheckUvPntIsInFaceRoughly2(adTol, adPoint, pzFace, piResult, nullptr, nullptr, nullptr);
}
