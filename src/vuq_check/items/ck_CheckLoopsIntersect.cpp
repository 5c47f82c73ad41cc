/*
 * Finds where different loops of a face cross or overlap in 3D, working on the curves of their
 * edges. The search narrows in steps: pairs of loops whose boxes lie apart are dropped, then pairs
 * of UV curves by their own boxes, and the remaining pairs get the exact curve test. The record
 * mode is handed down unchanged from the face to the curve pair, where the record is made, while
 * the found flag travels back up. Boxes only save work, so a missing box leads to a test and not
 * to a skip.
 */
#include "vuq_check/items/ck_CheckLoopsIntersect.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_check/items/st_CrossingPairs.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

// Minimum x, y, z then maximum x, y, z; empty while the minimum exceeds
// the maximum.
using StBox = std::array<double, 6>;

// The infinities are the neutral start for joining: the first real box replaces them, so adding an
// x range of 0 to 1 gives exactly 0 to 1.
StBox st_EmptyBox()
{
    const double d = std::numeric_limits<double>::infinity();
    return {d, d, d, -d, -d, -d};
}

// Looking at x is enough, because st_UpdateUvcMMB fills all three directions together.
bool st_IsEmpty(const StBox& a)
{
    return a[0] > a[3];
}

// Boxes that lie apart by more than dTol in some direction.
bool st_Apart(const StBox& a, const StBox& b, double dTol)
{
    // The comparison is strict, so boxes exactly dTol apart still count as near. With dTol 0.01, x
    // ranges 0 to 1 and 1.005 to 2 are kept for testing (1.005 is not above 1.01), while 0 to 1
    // and 1.02 to 2 are apart.
    for (int i = 0; i < 3; ++i)
        if (a[i] > b[i + 3] + dTol || b[i] > a[i + 3] + dTol)
            return true;
    return false;
}

// Adds the 3D box of the UV curve's edge curve; a degenerate UV curve adds
// nothing. Throws with the callee's name.
void st_UpdateUvcMMB(AX_ELEMENT* pzUvc, StBox* pzBox)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        throw KxuRuntimeError("ax_CheckUvcDegen", __FILE__, __LINE__);
    if (bDegen)
        return;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        throw KxuRuntimeError("ax_GetUvcEdge", __FILE__, __LINE__);
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        throw KxuRuntimeError("ax_GetEdgeGeometryPtr", __FILE__, __LINE__);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        throw KxuRuntimeError("ax_GetTol", __FILE__, __LINE__);
    double adMin[3], adMax[3];
    if (nwBoxNbs2_2(adTol[1], pzCurve, 3, adMin, adMax) != 0)
        throw KxuRuntimeError("nwBoxNbs2", __FILE__, __LINE__);
    // The caller's box is touched only from here on, after the last step that can throw, so a
    // failure cannot leave it half updated.
    StBox& a = *pzBox;
    for (int i = 0; i < 3; ++i) {
        a[i] = std::min(a[i], adMin[i]);
        a[i + 3] = std::max(a[i + 3], adMax[i]);
    }
}

// The box of one UV curve joined in; a failure is logged and the box keeps
// what it had.
void st_AddUvcBox(const char* acName, AX_ELEMENT* pzUvc, StBox* pzBox)
{
    KXU_GUARD_CLEAR(acName, "st_UpdateUvcMMB", [&] { st_UpdateUvcMMB(pzUvc, pzBox); });
}

int st_CheckLoopsIntersect(AX_ELEMENT* pzFace, int64_t lTol)
{
    static const char* const acName = "st_CheckLoopsIntersect";
    const auto* pdTol = reinterpret_cast<const double*>(lTol);
    if (pdTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Record mode 0 makes the body walk write loop-intersection records, not partly-small-face
    // ones.
    if (const int iRc = ck_CheckLoopsIntersectInFace(pzFace, *pdTol, 0, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_CheckLoopsIntersectInFace", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

// Tries the cheap answers first: a degenerate curve ends the test with nothing found, a shared
// edge is a hit without any geometry, then come the duplicate test and last the intersection.
// Codes other than 0 mean that the pair could not be judged or recorded.
int ck_Check2UvcIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dTol, int iRecordMode, int* pbFound)
{
    static const char* const acName = "ck_Check2UvcIntersect";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Both refusals come before *pbFound is cleared, so after code 1 the caller's value is
    // unchanged.
    if (pzUvc1 == pzUvc2)
        return ax_Fail(acName, 1, "2 uvc is same");
    *pbFound = 0;
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc1, &bDegen) != 0)
        return ax_Fail(acName, 2, "ax_CheckUvcDegen");
    if (bDegen)
        return 0;
    if (ax_CheckUvcDegen(pzUvc2, &bDegen) != 0)
        return ax_Fail(acName, 3, "ax_CheckUvcDegen");
    if (bDegen)
        return 0;
    AX_ELEMENT* pzEdge1 = nullptr;
    AX_ELEMENT* pzEdge2 = nullptr;
    if (ax_GetUvcEdge(pzUvc1, &pzEdge1) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetUvcEdge(pzUvc2, &pzEdge2) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    // Two UV curves on one edge share its 3D curve and so coincide along their whole length; there
    // are no separate crossing points to compute.
    bool bSame = pzEdge1 == pzEdge2;
    int32_t n = 0;
    StPairs zPairs;
    if (!bSame) {
        NW_CURVE* pzCurve1 = nullptr;
        NW_CURVE* pzCurve2 = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge1, &pzCurve1) != 0 || pzCurve1 == nullptr)
            return ax_Fail(acName, 22, "ax_GetEdgeGeometryPtr");
        if (ax_GetEdgeGeometryPtr(pzEdge2, &pzCurve2) != 0 || pzCurve2 == nullptr)
            return ax_Fail(acName, 23, "ax_GetEdgeGeometryPtr");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 31, "ax_GetTol");
        int bDuplicate = 0;
        // Different edges may still carry coinciding curves. They are sorted out before the
        // intersection test and then handled like a shared edge.
        if (gm_CheckDuplicateNbs(adTol, dTol, pzCurve1, pzCurve2, &bDuplicate) != 0)
            return ax_Fail(acName, 32, "gm_CheckDuplicateNbs");
        bSame = bDuplicate != 0;
        if (!bSame) {
            // All four flags are 0, so no joint between the two curves is declared to the
            // intersection test.
            const ConnectionFlags zNoJoint{{0, 0, 0, 0}};
            if (gm_CheckIntersectionOf2Curves(dTol, pzCurve1, pzCurve2, zNoJoint, &n, &zPairs.p) != 0)
                return ax_Fail(acName, 33, "gm_CheckIntersectionOf2Curves");
            if (n <= 0)
                return 0;
        }
    }
    // A count of -1 with no points marks an overlap. For crossings the count is above 0 here,
    // since the case of none has already returned; 2 crossings give nRecord 2 with their points.
    const int32_t nRecord = bSame ? -1 : n;
    const double* adPair = bSame ? nullptr : zPairs.p;
    // Mode 0 picks the loop-intersection record, any other value the partly-small-face record.
    const int iRecord = iRecordMode == 0 ? ck_SetErrorLoopsIntersect(pzUvc1, pzUvc2, nRecord, adPair, nullptr)
                                         : ck_SetErrorFacePartlySmall(pzUvc1, pzUvc2, nRecord, adPair, nullptr);
    // The hit is reported only once its record exists: a failed record returns 21 with *pbFound
    // still 0.
    if (iRecord != 0)
        return ax_Fail(acName, 21, iRecordMode == 0 ? "ck_SetErrorLoopsIntersect" : "ck_SetErrorFacePartlySmall");
    *pbFound = 1;
    return 0;
}

// Goes on after a hit, so that each crossing pair gets its own record. A pair that fails ends the
// test with 13; records made for earlier pairs stay.
int ck_Check2LoopsIntersect(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, double dTol, int iRecordMode, int* pbFound)
{
    static const char* const acName = "ck_Check2LoopsIntersect";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbFound == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbFound = 0;
        int n1 = 0, n2 = 0;
        KutAxBlock<AX_ELEMENT*> zUvc1, zUvc2;
        if (ax_GetLoopAllUVc(pzLoop1, &n1, zUvc1.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
        if (ax_GetLoopAllUVc(pzLoop2, &n2, zUvc2.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetLoopAllUVc");
        // One box per curve is computed before the pairs are formed: loops of 4 and 6 curves need
        // 10 boxes for 24 pairs.
        std::vector<StBox> vBox1(static_cast<size_t>(n1), st_EmptyBox());
        std::vector<StBox> vBox2(static_cast<size_t>(n2), st_EmptyBox());
        // A box that cannot be had stays empty, so that its pairs are tested.
        for (int i = 0; i < n1; ++i)
            st_AddUvcBox(acName, zUvc1[static_cast<size_t>(i)], &vBox1[static_cast<size_t>(i)]);
        for (int j = 0; j < n2; ++j)
            st_AddUvcBox(acName, zUvc2[static_cast<size_t>(j)], &vBox2[static_cast<size_t>(j)]);
        for (int i = 0; i < n1; ++i)
            for (int j = 0; j < n2; ++j) {
                const StBox& a = vBox1[static_cast<size_t>(i)];
                const StBox& b = vBox2[static_cast<size_t>(j)];
                // The empty tests must stay: the infinite minimum of an empty box would make
                // st_Apart true and skip the pair. A degenerate curve also has an empty box;
                // ck_Check2UvcIntersect then ends its pairs without a hit.
                if (!st_IsEmpty(a) && !st_IsEmpty(b) && st_Apart(a, b, dTol))
                    continue;
                int bHit = 0;
                if (ck_Check2UvcIntersect(zUvc1[static_cast<size_t>(i)], zUvc2[static_cast<size_t>(j)], dTol,
                                          iRecordMode, &bHit) != 0)
                    return ax_Fail(acName, 13, "ck_Check2UvcIntersect");
                if (bHit)
                    *pbFound = 1;
            }
        return 0;
    });
}

int ck_CheckLoopsIntersectInFace(AX_ELEMENT* pzFace, double dTol, int iRecordMode, int* pbFound)
{
    static const char* const acName = "ck_CheckLoopsIntersectInFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int iMust = 0;
        if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
            return ax_Fail(acName, 1, "ck_ElementMustBeChecked");
        if (!iMust)
            return 0;
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
        std::vector<StBox> vBox(static_cast<size_t>(nLoop), st_EmptyBox());
        for (int k = 0; k < nLoop; ++k) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            // A loop whose curves cannot be read keeps an empty box and is
            // tested against every other loop.
            if (ax_GetLoopAllUVc(zLoop[static_cast<size_t>(k)], &nUvc, zUvc.Out()) != 0) {
                // The curves are read again in ck_Check2LoopsIntersect; if that fails too, the
                // pass ends with 12.
                ax_Warn(acName, 0, "ax_GetLoopAllUVc");
                continue;
            }
            for (int i = 0; i < nUvc; ++i)
                st_AddUvcBox(acName, zUvc[static_cast<size_t>(i)], &vBox[static_cast<size_t>(k)]);
        }
        int bFound = 0;
        // Starting k at j + 1 takes each pair once and never a loop with itself: three loops give
        // (0,1), (0,2) and (1,2), a single loop gives none.
        for (int j = 0; j < nLoop; ++j)
            for (int k = j + 1; k < nLoop; ++k) {
                const StBox& a = vBox[static_cast<size_t>(j)];
                const StBox& b = vBox[static_cast<size_t>(k)];
                if (!st_IsEmpty(a) && !st_IsEmpty(b) && st_Apart(a, b, dTol))
                    continue;
                int bHit = 0;
                if (ck_Check2LoopsIntersect(zLoop[static_cast<size_t>(j)], zLoop[static_cast<size_t>(k)], dTol,
                                            iRecordMode, &bHit) != 0)
                    return ax_Fail(acName, 12, "ck_Check2LoopsIntersect");
                if (bHit)
                    bFound = 1;
            }
        // Written only after all pairs are through. A face that is not to be checked, or a
        // failure, leaves the caller's value as it was, so it needs a start value of its own.
        if (pbFound != nullptr)
            *pbFound = bFound;
        return 0;
    });
}

int ck_CheckLoopsIntersectInBody(AX_ELEMENT* pzBody, double dTol)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckLoopsIntersectInBody", 1, "NULL pointer");
    // The callback reads the tolerance through this address, which ends with the call.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckLoopsIntersect, 0, reinterpret_cast<int64_t>(&dTol),
                                 0, 100);
}
