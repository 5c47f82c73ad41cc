/*
 * Cuts faces with too many holes along parameter lines placed between the holes. For each face the
 * holes are separated from the outer loop, their UV centres sorted in the direction of the larger
 * spread, and several cuts chosen at once. If cutting there leaves the face whole, a second
 * attempt goes through hole centres. The resulting pieces are found again by id and put through
 * the same test, so a cut that leaves too many holes in a piece is refined at the next level. The
 * body must be current before the walk, and the limit must be at least 1.
 */
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyInnerLoopsAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"

#include <algorithm>

namespace {

const char* const NAME = "st_DivideFaceWithManyInnerLoops";
const char* const DECIDE = "st_DecideParamToDivide";
const char* const CENTRE = "st_GetLoopCenterUv";
const char* const BODY = "ax_DivideFaceWithManyInnerLoopsInBody";

// Cuts closer than this in parameter to the previous one are moved on.
const double ST_MIN_CUT_GAP = 0.01;
// Each cut leaves fewer holes per piece; the limit keeps a face whose cut
// never separates its holes off the stack.
const int ST_MAX_DEPTH = 1000;

// The ids of the non-null pieces; the array is freed.
std::vector<int32_t> st_TakeIds(int nFace, AX_ELEMENT**& apzFace)
{
    std::vector<int32_t> v;
    for (int i = 0; i < nFace; ++i) {
        int32_t iId = 0;
        // Null entries and pieces whose id cannot be read are left out, so the result may be
        // shorter than nFace.
        if (apzFace[i] != nullptr && ax_getidx(apzFace[i], &iId) == 0)
            v.push_back(iId);
    }
    ax_free(reinterpret_cast<void**>(&apzFace));
    return v;
}

int st_Break(AX_ELEMENT* pzFace, int bTrim, int iDir, const std::vector<double>& v, std::vector<int32_t>* pvId)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int n = static_cast<int>(v.size());
    // All cuts go in one call and in one direction; the other direction gets count 0 and a null
    // array.
    const int iRc = ax_BreakFaceAtMultipleParamsAtATime(pzFace, bTrim, iDir == 0 ? n : 0, iDir == 0 ? v.data() : nullptr,
                                                        iDir == 0 ? 0 : n, iDir == 0 ? nullptr : v.data(), &nFace,
                                                        &apzFace);
    // A failure is logged but does not end the function: the ids of the pieces that did come back
    // are still handed out, and the caller judges by their number as well as by the code.
    if (iRc != 0)
        ax_ErrorClear(NAME, iRc, "ax_BreakFaceAtMultipleParamsAtATime", __FILE__, __LINE__);
    *pvId = st_TakeIds(nFace, apzFace);
    return iRc;
}

int st_Divide(_AX_BODY* pzBody, AX_ELEMENT* pzFace, int nMax, int bTrim, int iDepth)
{
    if (iDepth > ST_MAX_DEPTH)
        return st_StepFail(NAME, AX_RC_INTERNAL, 1, "Too many division");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;

    // With one outer loop a face has at most its loop count less one
    // holes: a face within the limit is not classified (which may store
    // loop types and turn loops).
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    const int iLoops = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop);
    ax_free(reinterpret_cast<void**>(&apzLoop));
    if (iLoops != 0)
        return st_StepFail(NAME, AX_RC_INTERNAL, iLoops, "ax_GetFaceAllLoop");
    // With a limit of 3, a face of four loops has at most three holes and ends here.
    if (nLoop - 1 <= nMax)
        return 0;

    int nOuter = 0, nInner = 0;
    AX_ELEMENT** apzOuter = nullptr;
    AX_ELEMENT** apzInner = nullptr;
    if (const int iRc = ax_ClassifyLoopsInFace(pzFace, &nOuter, &nInner, &apzOuter, &apzInner))
        return st_StepFail(NAME, AX_RC_INTERNAL, iRc, "ax_ClassifyLoopsInFace");
    // The holes are copied so that both arrays can be freed at once, before the many returns
    // below. A null array gives an empty vector.
    std::vector<AX_ELEMENT*> vInner(apzInner, apzInner + (apzInner != nullptr ? nInner : 0));
    ax_free(reinterpret_cast<void**>(&apzOuter));
    ax_free(reinterpret_cast<void**>(&apzInner));
    if (nOuter != 1)
        return st_StepFail(NAME, AX_RC_INTERNAL, 1, "nOuterLoop == 1");
    // The loop count was only an upper bound; this is the test on the real number of holes.
    if (nInner <= nMax)
        return 0;
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(NAME, AX_RC_INTERNAL, iRc, "ax_stfcpu");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, AX_RC_INTERNAL, iRc, "ax_GetTol");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = ax_CalculateUVMinMaxOfFace(adTol, pzFace, &u0, &u1, &v0, &v1))
        return st_StepFail(NAME, AX_RC_INTERNAL, iRc, "ax_CalculateUVMinMaxOfFace");
    // The order is u, then v, because st_DecideParamToDivide indexes this array with the direction
    // it chose.
    const double adMin[2] = {u0, v0};
    int iDir = 1;
    std::vector<double> vCut, vHole;
    if (st_DecideParamToDivide(nInner, vInner.data(), nMax, adMin, &iDir, &vCut, &vHole) != 0)
        return st_StepFail(NAME, AX_RC_INTERNAL, 2, DECIDE);
    // No gap was wide enough for a cut, so the face is left as it is and this is not an error.
    if (vCut.empty())
        return 0;

    std::vector<int32_t> vId;
    const int iFirst = st_Break(pzFace, bTrim, iDir, vCut, &vId);
    // A negative code together with two or more pieces counts as a successful cut and goes
    // straight to the recursion.
    if (iFirst > 0 || vId.size() <= 1) {
        // The face is cut through the hole centres instead, when the first
        // attempt left it whole.
        AX_ELEMENT* pzAgain = nullptr;
        int32_t iFaceId = 0;
        // The face counts as whole only if its id still leads to the same element in the body. If
        // it does not, the ids from the first attempt are kept and their pieces examined below.
        const bool bWhole = ax_getidx(pzFace, &iFaceId) == 0 &&
                            ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iFaceId, &pzAgain) == 0 &&
                            pzAgain == pzFace;
        if (bWhole) {
            // The second attempt replaces the ids of the first, and its code is ignored: one piece
            // or none means that the face cannot be cut this way and is given up quietly.
            st_Break(pzFace, bTrim, iDir, vHole, &vId);
            if (vId.size() <= 1)
                return 0;
        }
    }
    for (int32_t iId : vId) {
        AX_ELEMENT* pzPiece = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzPiece) != 0 ||
            pzPiece == nullptr)
            continue;
        const int iRc = st_Divide(pzBody, pzPiece, nMax, bTrim, iDepth + 1);
        // A failing piece is logged and its siblings are still treated, so trouble in one piece
        // does not reach the caller's return code.
        if (iRc != 0 && iRc != AX_RC_FORBID_CHANGE)
            ax_ErrorClear(NAME, iRc, NAME, __FILE__, __LINE__);
    }
    return 0;
}

}  // namespace

int st_GetLoopCenterUv(AX_ELEMENT* pzLoop, double adUv[2])
{
    if (pzLoop == nullptr)
        return st_StepFail(CENTRE, AX_RC_INTERNAL, 1, "pzLoop != 0");
    if (adUv == nullptr)
        return st_StepFail(CENTRE, AX_RC_INTERNAL, 1, "adUv != 0");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(CENTRE, AX_RC_INTERNAL, iRc, "ax_GetTol");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = ax_cluvmm2(adTol, pzLoop, 0.0, AX_UVMM_MODE_NO_MARGIN, &u0, &u1, &v0, &v1))
        return st_StepFail(CENTRE, AX_RC_INTERNAL, iRc, "ax_cluvmm2");
    // This is the middle of the box and not a centroid: u from 0.2 to 0.6 and v from 0.1 to 0.3
    // give (0.4, 0.2), whatever the shape of the loop.
    adUv[0] = (u0 + u1) / 2;
    adUv[1] = (v0 + v1) / 2;
    return 0;
}

int st_DecideParamToDivide(int nInner, AX_ELEMENT** apzInner, int nMax, const double adMin[2], int* piDir,
                           std::vector<double>* pvdCut, std::vector<double>* pvdHole)
{
    if (piDir == nullptr || pvdCut == nullptr || pvdHole == nullptr || adMin == nullptr ||
        (nInner > 0 && apzInner == nullptr))
        return st_StepFail(DECIDE, AX_RC_INTERNAL, 1, "NULL pointer");
    // A limit of 0 would start the index b below at -1, in front of the array, and never advance
    // it.
    if (nMax < 1)
        return st_StepFail(DECIDE, AX_RC_INTERNAL, 1, "nMaxInnerLoop > 0");
    pvdCut->clear();
    pvdHole->clear();
    std::vector<double> vU, vV;
    for (int i = 0; i < nInner; ++i) {
        double adUv[2] = {0, 0};
        if (st_GetLoopCenterUv(apzInner[i], adUv) != 0)
            return st_StepFail(DECIDE, AX_RC_INTERNAL, 2, CENTRE);
        vU.push_back(adUv[0]);
        vV.push_back(adUv[1]);
    }
    *piDir = 1;
    // Without holes the direction stays 1 and both lists stay empty; front and back below need at
    // least one element.
    if (nInner == 0)
        return 0;
    // The two lists are sorted independently, which loses the pairing of u and v. That does no
    // harm, as only one of them is used for the cuts.
    std::sort(vU.begin(), vU.end());
    std::sort(vV.begin(), vV.end());
    *piDir = vU.back() - vU.front() <= vV.back() - vV.front() ? 1 : 0;
    const std::vector<double>& a = *piDir == 0 ? vU : vV;
    double p = adMin[*piDir];
    // Index b is the last hole before a cut. Centres 0.1, 0.2, 0.3, 0.4, 0.5 with nMax 2 and a
    // minimum of 0 give b = 1 and b = 3, hence cuts at 0.25 and 0.45, hole centres 0.2 and 0.4,
    // and groups of two, two and one.
    for (int b = nMax - 1; b < nInner - 1; b += nMax) {
        double m = (a[b + 1] + a[b]) / 2;
        // Holes with nearly equal centres have no usable gap between them, so the cut slides on
        // and the group grows beyond nMax; the recursion tests that piece again. The bound on b
        // keeps a[b + 1] inside the array.
        while (m - p < ST_MIN_CUT_GAP && b + 2 < nInner) {
            ++b;
            m = (a[b + 1] + a[b]) / 2;
        }
        // The last gap is still too close to the previous cut, so the cuts found so far are final.
        if (m - p < ST_MIN_CUT_GAP)
            break;
        pvdCut->push_back(m);
        pvdHole->push_back(a[b]);
        p = m;
    }
    return 0;
}

int st_DivideFaceWithManyInnerLoops(AX_ELEMENT* pzFace, int64_t lData)
{
    const int32_t* ai = st_UnpackStepData(lData);
    if (pzFace == nullptr)
        return st_StepFail(NAME, AX_RC_INTERNAL, 1, "pzFace != 0");
    // Unlike the edge limits of the many-edges step, a limit below 1 has no default here and is
    // refused for each face.
    if (ai == nullptr || ai[0] < 1)
        return st_StepFail(NAME, AX_RC_INTERNAL, 1, "nMaxInnerLoop > 0");
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_GetElementBody(pzFace, &pzBody); iRc != 0 || pzBody == nullptr)
        return st_StepFail(NAME, AX_RC_INTERNAL, iRc, "ax_GetElementBody");
    return st_Divide(pzBody, pzFace, ai[0], ai[1], 0);
}

int ax_DivideFaceWithManyInnerLoopsInBody(AX_ELEMENT* pzBody, int nMaxInnerLoop, int bTrim)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    // The step reads these by position: ai[0] is the limit, ai[1] the trim flag.
    const int32_t aiData[2] = {nMaxInnerLoop, bTrim};
    return st_WalkDone(BODY, "ax_DoForAllWithDataByTableCheckPB",
                       ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideFaceWithManyInnerLoops,
                                                         AX_WALK_GO_ON, st_PackStepData(aiData), AX_STEP_PROGRESS_FROM,
                                                         AX_STEP_PROGRESS_TO));
}

int ax_DivideFaceWithManyInnerLoopsAll(int nMaxInnerLoop, int bTrim)
{
    return st_ForEachLoadedBodyWith<ax_DivideFaceWithManyInnerLoopsInBody>(nMaxInnerLoop, bTrim);
}
