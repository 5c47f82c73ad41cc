/*
 * Finds places where two different loops of one face meet in 3D, judged on the 3D images of their
 * UV curves, and records each such pair of curves. Control runs from the body walk to a face, to
 * each pair of its loops, to each pair of UV curves; records are made only at that last level.
 * There the tests go from cheap to costly (degeneracy, common edge, duplicate curves,
 * intersection), and the first that settles the pair ends it. Found flags are merged on the way
 * up, while a failure stops the levels above it up to the face, each answering with its own code.
 */
#include "vuq_check/items/ck_CheckLoopsIntersectWithUv3d.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CrossingPairs.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

namespace {

// The UV geometry status of a UV curve that holds a 2D curve.
const int ST_UV_STATUS_READY = 1;
// Origins whose UV geometry the check may rely on.
enum : int { ST_ORIGIN_UV = 1, ST_ORIGIN_UV_AND_3D = 2 };

// The UV-3D curve of a UV curve, made when missing; null without UV
// geometry. Throws with the callee's name.
NW_CURVE* st_GetUv3d(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pzUv3d = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pzUv3d) != 0)
        throw KxuRuntimeError("ax_GetUvcUVGeomDataPtr", __FILE__, __LINE__);
    // Tested before the 3D image is asked for, because the image is built from the 2D curve. Null
    // is no exception here; st_CurveOf turns it into a failure of the pair.
    if (iStatus != ST_UV_STATUS_READY || pz2D == nullptr)
        return nullptr;
    // An image that exists already is reused; the prepare call runs only when the pointer came
    // back null.
    if (pzUv3d == nullptr && ax_PrepareAndGetUV3DPtr(pzUvc, &pzUv3d) != 0)
        throw KxuRuntimeError("ax_PrepareAndGetUV3DPtr", __FILE__, __LINE__);
    return pzUv3d;
}

// The curve that stands for the UV curve. Throws with the callee's name.
NW_CURVE* st_GetUvcGeomDataPtr(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge)
{
    // With the flag off, the UV-3D curve is used whatever the origin.
    if (ch_GetFlagCheckOnlyElemWithGeomOrigin() != 0) {
        int bExist = 0, iOrigin = -1;
        if (ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) != 0)
            throw KxuRuntimeError("ax_GetUvcGeometryOrigin", __FILE__, __LINE__);
        // A missing origin and an origin other than the two listed are treated alike: the edge's
        // own 3D curve is compared instead. With bExist 1 and iOrigin 2 the block is passed over
        // and the UV-3D curve is used; with bExist 0 the initial iOrigin of -1 does not matter.
        if (bExist == 0 || (iOrigin != ST_ORIGIN_UV && iOrigin != ST_ORIGIN_UV_AND_3D)) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0)
                throw KxuRuntimeError("ax_GetEdgeGeometryPtr", __FILE__, __LINE__);
            return pzCurve;
        }
    }
    return st_GetUv3d(pzUvc);
}

// The curve of one UV curve, a failure logged under acName as code iCode.
int st_CurveOf(const char* acName, int iCode, AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, NW_CURVE** ppzCurve)
{
    // st_GetUvcGeomDataPtr reports by throwing, while the functions above it report by return
    // code; the guard is the border between the two, so no KxuRuntimeError leaves this function.
    const int iRc = KXU_GUARD_RC(acName, 99, [&]() -> int {
        *ppzCurve = st_GetUvcGeomDataPtr(pzUvc, pzEdge);
        return 0;
    });
    // A null curve counts as a failure just like an exception, so the geometry calls that follow
    // in the pair test get two curves that are not null.
    if (iRc != 0 || *ppzCurve == nullptr)
        return ax_Fail(acName, iCode, "st_GetUvcGeomDataPtr");
    return 0;
}

// Has the shape the body walk calls for: one element and one 64-bit datum, which here holds the
// address of the tolerance and not its value.
int st_CheckLoopsIntersectWithUv3d(AX_ELEMENT* pzFace, int64_t lTol)
{
    static const char* const acName = "st_CheckLoopsIntersectWithUv3d";
    const auto* pdTol = reinterpret_cast<const double*>(lTol);
    if (pdTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The walk has no use for a found flag, since the findings live on as records, so null is
    // passed. The face's code goes on the error stack and the walk sees 11.
    if (const int iRc = ck_CheckLoopsIntersectWithUv3dInFace(pzFace, *pdTol, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_CheckLoopsIntersectWithUv3dInFace", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_Check2UvcIntersectWithUv3d(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dTol, int* pbFound)
{
    static const char* const acName = "ck_Check2UvcIntersectWithUv3d";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A curve against itself would pass the common-edge test below and be recorded, so this is
    // refused as a caller's error.
    if (pzUvc1 == pzUvc2)
        return ax_Fail(acName, 1, "2 uvc is same");
    *pbFound = 0;
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc1, &bDegen) != 0)
        return ax_Fail(acName, 2, "ax_CheckUvcDegen");
    // A degenerate UV curve ends the pair with success and nothing found, before its edge or curve
    // is asked for.
    if (bDegen)
        return 0;
    if (ax_CheckUvcDegen(pzUvc2, &bDegen) != 0)
        return ax_Fail(acName, 3, "ax_CheckUvcDegen");
    if (bDegen)
        return 0;
    AX_ELEMENT* pzEdge1 = nullptr;
    AX_ELEMENT* pzEdge2 = nullptr;
    if (ax_GetUvcEdge(pzUvc1, &pzEdge1) != 0 || pzEdge1 == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetUvcEdge(pzUvc2, &pzEdge2) != 0 || pzEdge2 == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    // Edges are compared by address. Standing before the curves are fetched, this test also
    // records a pair whose UV curves have no usable geometry; further down that pair would fail
    // with 22 or 23.
    if (pzEdge1 == pzEdge2) {
        if (ck_SetErrorLoopsIntersectWithUv3d(pzUvc1, pzUvc2, -1, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ck_SetErrorLoopsIntersectWithUv3d");
        *pbFound = 1;
        return 0;
    }
    NW_CURVE* pzCurve1 = nullptr;
    NW_CURVE* pzCurve2 = nullptr;
    if (st_CurveOf(acName, 22, pzUvc1, pzEdge1, &pzCurve1) != 0)
        return 22;
    if (st_CurveOf(acName, 23, pzUvc2, pzEdge2, &pzCurve2) != 0)
        return 23;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 31, "ax_GetTol");
    int bDuplicate = 0;
    // Has to come before the intersection: curves that lie on each other have no separate crossing
    // points to list, so they are recorded here with count -1 and never reach the crossing search.
    if (gm_CheckDuplicateNbs(adTol, dTol, pzCurve1, pzCurve2, &bDuplicate) != 0)
        return ax_Fail(acName, 32, "gm_CheckDuplicateNbs");
    if (bDuplicate != 0) {
        if (ck_SetErrorLoopsIntersect(pzUvc1, pzUvc2, -1, nullptr, nullptr) != 0)
            return ax_Fail(acName, 33, "ck_SetErrorLoopsIntersect");
        *pbFound = 1;
        return 0;
    }
    int32_t n = 0;
    StPairs zPairs;
    const ConnectionFlags zNoJoint{{0, 0, 0, 0}};
    if (gm_CheckIntersectionOf2Curves(dTol, pzCurve1, pzCurve2, zNoJoint, &n, &zPairs.p) != 0)
        return ax_Fail(acName, 33, "gm_CheckIntersectionOf2Curves");
    // No crossing is an ordinary result, so the found flag stays 0. The null test protects the two
    // reads of zPairs.p below.
    if (n < 1 || zPairs.p == nullptr)
        return 0;
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    // The crossing parameters come in pairs: p[0] belongs to the first curve and p[1] to the
    // second. Each is evaluated on its own curve, so the two points may differ slightly within the
    // tolerance. Only the first crossing gets points, though the record takes all n parameter
    // pairs.
    if (ax_gtptvc(adTol, 0, zPairs.p[0], pzCurve1, aadPoint[0], nullptr, nullptr) != 0)
        return ax_Fail(acName, 34, "ax_gtptvc");
    if (ax_gtptvc(adTol, 0, zPairs.p[1], pzCurve2, aadPoint[1], nullptr, nullptr) != 0)
        return ax_Fail(acName, 35, "ax_gtptvc");
    if (ck_SetErrorLoopsIntersectWithUv3d(pzUvc1, pzUvc2, n, zPairs.p, aadPoint, nullptr) != 0)
        return ax_Fail(acName, 36, "ck_SetErrorLoopsIntersectWithUv3d");
    *pbFound = 1;
    return 0;
}

int ck_Check2LoopsIntersectWithUv3d(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, double dTol, int* pbFound)
{
    static const char* const acName = "ck_Check2LoopsIntersectWithUv3d";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int n1 = 0, n2 = 0;
    KutAxBlock<AX_ELEMENT*> zUvc1, zUvc2;
    if (ax_GetLoopAllUVc(pzLoop1, &n1, zUvc1.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
    if (ax_GetLoopAllUVc(pzLoop2, &n2, zUvc2.Out()) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopAllUVc");
    // Loops of 4 and 3 UV curves give 12 tests. A hit does not end the search, so one pair of
    // loops can leave several records; a failing pair does end it.
    for (int i = 0; i < n1; ++i)
        for (int j = 0; j < n2; ++j) {
            int bHit = 0;
            if (ck_Check2UvcIntersectWithUv3d(zUvc1[static_cast<size_t>(i)], zUvc2[static_cast<size_t>(j)], dTol,
                                              &bHit) != 0)
                return ax_Fail(acName, 13, "ck_Check2UvcIntersectWithUv3d");
            if (bHit)
                *pbFound = 1;
        }
    return 0;
}

int ck_CheckLoopsIntersectWithUv3dInFace(AX_ELEMENT* pzFace, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckLoopsIntersectWithUv3dInFace";
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked");
    if (!iMust)
        return 0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    int bFound = 0;
    // Starting j at i + 1 takes each pair once and never a loop with itself: three loops give
    // (0,1), (0,2) and (1,2), and a face with a single loop gives none.
    for (int i = 0; i < nLoop; ++i)
        for (int j = i + 1; j < nLoop; ++j) {
            int bHit = 0;
            if (ck_Check2LoopsIntersectWithUv3d(zLoop[static_cast<size_t>(i)], zLoop[static_cast<size_t>(j)], dTol,
                                                &bHit) != 0)
                return ax_Fail(acName, 12, "ck_Check2LoopsIntersectWithUv3d");
            if (bHit)
                bFound = 1;
        }
    if (pbFound != nullptr)
        *pbFound = bFound;
    return 0;
}

int ck_CheckLoopsIntersectWithUv3dInBody(AX_ELEMENT* pzBody, double dTol)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckLoopsIntersectWithUv3dInBody", 1, "NULL pointer");
    // The address of the by-value parameter dTol travels through the walk as an integer. It is
    // valid only until this function returns, so the callbacks must all run inside this call.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckLoopsIntersectWithUv3d, 0,
                                 reinterpret_cast<int64_t>(&dTol), 0, 100);
}
