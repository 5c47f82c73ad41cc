/*
 * Cuts chamfer faces across their running direction where a side falls into more than one block of
 * edges or the surface has a crease, then checks the pieces as chamfer faces again. The body-wide
 * pass takes its faces from a list of chamfer ids or, without one, from the whole body. Ids, not
 * element handles, carry faces from one step to the next, because a cut makes handles invalid.
 * Neighbours and cut parameters must therefore be gathered before the cut, and chamfers are
 * checked and the id list rebuilt after the last one.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_BreakChamferFacesWithMultiG1PartInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_BreakG1BlockByConnectivityInLoop.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamfer.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferCorner.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The two ST_TOL values are indexes for ax_GetTolByIndex. ST_RC_INTERRUPTED is the progress call's
// answer that ends the body-wide pass, and it is handed to the caller unchanged.
enum : int { ST_TOL_DISTANCE = 0, ST_TOL_ANGLE = 3, ST_RC_INTERRUPTED = 99 };

// The pass number and limits that go unchanged into the chamfer face and corner checks. The
// pointers are borrowed from the caller of the body-wide pass, so the arrays must stay alive until
// it returns.
struct StParams {
    int iPass;
    const double* adWidth;
    const double* adAngle;
    const double* adLength;
};

// Copies a returned array into a vector and releases the original with ax_free, so later early
// returns need no cleanup. A null pointer or a count of zero gives an empty vector.
std::vector<double> st_TakeDoubles(int n, double* ad)
{
    std::vector<double> v;
    if (ad != nullptr && n > 0)
        v.assign(ad, ad + n);
    void* pv = ad;
    ax_free(&pv);
    return v;
}

// A value equal byte for byte to one held is not added again.
void st_PushNoOverlap(std::vector<double>* pv, double d)
{
    // The test is on bytes, without a tolerance: a second 0.5 is dropped, while 0.0 and -0.0 both
    // stay, as do two values that differ in the last bit.
    for (double e : *pv)
        if (std::memcmp(&e, &d, sizeof d) == 0)
            return;
    pv->push_back(d);
}

// Gives 0 for a null element or when the id cannot be read. st_FaceById refuses ids up to 0, so
// such a face later counts as not found instead of raising an error.
int st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    return pz != nullptr && ax_getidx(pz, &iId) == 0 ? static_cast<int>(iId) : 0;
}

// A missing face is an ordinary answer here, since a cut may have replaced it. The error stack is
// therefore cleared and null returned, which callers take as a reason to skip the id.
AX_ELEMENT* st_FaceById(AX_ELEMENT* pzBody, int iId)
{
    AX_ELEMENT* pz = nullptr;
    if (iId <= 0 || ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pz) != 0) {
        erClear();
        return nullptr;
    }
    return pz;
}

// The chamfer faces across the uv curves of the face's edges, once each.
int st_CollectNeighborChamferFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvFace)
{
    static const char* const acName = "st_CollectNeighborChamferFace";
    // The list starts empty and grows as the loops are walked, so after a failure it can hold part
    // of the neighbours; the caller uses it only on return code 0.
    pvFace->clear();
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0) {
        st_Take(nLoop, apzLoop);
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    }
    for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
            return ax_Fail(acName, 13, "ax_GetLoopFirstUvc");
        // The curves of a loop form a ring, so the walk ends when it is back at the first one. The
        // test stands at the bottom so that a loop of a single curve is still visited once.
        for (AX_ELEMENT* pzUvc = pzFirst;;) {
            AX_ELEMENT* pzEdge = nullptr;
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0) {
                st_Take(nUvc, apzUvc);
                return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
            }
            for (AX_ELEMENT* pzOther : st_Take(nUvc, apzUvc)) {
                AX_ELEMENT* pzAcross = nullptr;
                AX_ELEMENT* pzAttr = nullptr;
                if (ax_GetUvcFace(pzOther, &pzAcross) != 0)
                    return ax_Fail(acName, 12, "ax_GetUvcFace");
                // The edge's curves include the one the walk came from, whose face is pzFace
                // itself and is passed over. A neighbour that shares several edges with the face
                // is kept at its first meeting.
                if (pzAcross == nullptr || pzAcross == pzFace ||
                    std::find(pvFace->begin(), pvFace->end(), pzAcross) != pvFace->end())
                    continue;
                if (sp_GetRelatedChamferFaceAttr(pzAcross, &pzAttr) != 0)
                    return ax_Fail(acName, 13, "sp_GetRelatedChamferFaceAttr");
                // A face without a chamfer face attribute is left out, so the recheck after the
                // cut is limited to faces that were chamfer faces before it.
                if (pzAttr != nullptr)
                    pvFace->push_back(pzAcross);
            }
            if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0 || pzUvc == nullptr)
                return ax_Fail(acName, 13, "ax_GetUvcNextInLoop");
            if (pzUvc == pzFirst)
                break;
        }
    }
    return 0;
}

// The running values of the two vertices at every junction of the blocks.
int st_PushJunctions(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vBlock, int iRunning, int iCodeBase,
                     std::vector<double>* pvParam, const char* acName)
{
    // Blocks are stored as pairs of first and last curve, hence the division by 2. With 3 blocks
    // there are 6 entries and two junctions, between entries 1 and 2 and between entries 3 and 4.
    // Fewer than two blocks give no junction.
    const size_t nBlock = vBlock.size() / 2;
    for (size_t i = 0; i + 1 < nBlock; ++i) {
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLast = nullptr;
        if (ax_GetUvcInfoInLoop(vBlock[2 * i + 1], nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
            return ax_Fail(acName, iCodeBase + 1, "ax_GetUvcInfoInLoop");
        // The earlier block contributes the last vertex of its last curve, and the later block the
        // first vertex of its first curve. The two can differ when the blocks do not share a
        // vertex.
        apzVertex[0] = pzLast;
        if (ax_GetUvcInfoInLoop(vBlock[2 * (i + 1)], nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
            return ax_Fail(acName, iCodeBase + 2, "ax_GetUvcInfoInLoop");
        apzVertex[1] = pzFirst;
        double adUv[2][2];
        for (int k = 0; k < 2; ++k) {
            double dGap = 0.0;
            if (apzVertex[k] == nullptr || ax_GetVertexSurfGap2(apzVertex[k], pzFace, &dGap, adUv[k]) != 0)
                return ax_Fail(acName, iCodeBase + 3 + k, "ax_GetVertexSurfGap2");
        }
        // Both vertices give a cut parameter, taken from the running direction of their surface
        // position. If they have the same value, as for a shared vertex, the second push adds
        // nothing.
        st_PushNoOverlap(pvParam, adUv[0][iRunning]);
        st_PushNoOverlap(pvParam, adUv[1][iRunning]);
    }
    return 0;
}

// Cuts one chamfer face and rechecks the pieces and the chamfer faces around it. Returns 0 without
// touching the face when there is nothing to cut. After a cut, *ppzAttr is null and the ids of the
// pieces are appended to pviNewFace; pieces handled before a later failure stay in that list.
int st_BreakChamferFaceWithMultiG1Part(AX_ELEMENT* pzBody, AX_ELEMENT** ppzAttr, const StParams& zP,
                                       std::vector<int>* pviNewFace)
{
    static const char* const acName = "st_BreakChamferFaceWithMultiG1Part";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3], dAngleTol = 0.0, dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        if (ax_GetTolByIndex(ST_TOL_ANGLE, &dAngleTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(ST_TOL_DISTANCE, &dTol0) != 0)
            return ax_Fail(acName, 3, "ax_GetTolByIndex");
        AX_ELEMENT* pzFace = nullptr;
        int iDir = -1, an[2] = {0, 0};
        double adW[2], adA[4], adL[4];
        AX_ELEMENT** aapz[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        const int iInfo = sp_GetInfoChamferFaceAttr(*ppzAttr, &pzFace, &iDir, adW, adA, adL, &an[0], &aapz[0], &an[1],
                                                    &aapz[1], apzEnd);
        // The counts in an are numbers of pairs, so a side with an[s] = 3 has 6 elements. The
        // arrays are taken before the return code is tested, and with a count of 0 if the call
        // failed, since the counts mean nothing then.
        const std::vector<AX_ELEMENT*> avSide[2] = {st_Take(iInfo == 0 ? 2 * an[0] : 0, aapz[0]),
                                                    st_Take(iInfo == 0 ? 2 * an[1] : 0, aapz[1])};
        if (iInfo != 0 || pzFace == nullptr)
            return ax_Fail(acName, 11, "sp_GetInfoChamferFaceAttr");

        std::vector<AX_ELEMENT*> avBlock[2];
        for (int s = 0; s < 2; ++s) {
            int nBlock = 0;
            AX_ELEMENT** apzBlock = nullptr;
            const int iRc = sp_BreakG1BlockByConnectivityInLoop(adTol, dTol0, dAngleTol, an[s], avSide[s].data(), 0,
                                                                iDir, &nBlock, &apzBlock);
            // Blocks come back as pairs too, so the vector has two entries per block and a size
            // above 2 means that the side has at least two blocks.
            avBlock[s] = st_Take(iRc == 0 ? 2 * nBlock : 0, apzBlock);
            if (iRc != 0)
                return ax_Fail(acName, 12, "sp_BreakG1BlockByConnectivityInLoop");
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 40, "ax_GetFaceSurfGeometryPtr");
        int nU = 0, nV = 0;
        double* adU = nullptr;
        double* adUAngle = nullptr;
        double* adV = nullptr;
        double* adVAngle = nullptr;
        const int iCrease = ax_CheckSurfaceCrease(adTol, pzSurface, &nU, &adU, &adUAngle, &nV, &adV, &adVAngle,
                                                  nullptr);
        // The crease parameters are kept, while the two angle arrays are taken only to release
        // them. This comes before the return code is tested so that the failure path releases them
        // as well.
        const std::vector<double> vCreaseU = st_TakeDoubles(nU, adU), vCreaseV = st_TakeDoubles(nV, adV);
        st_TakeDoubles(nU, adUAngle);
        st_TakeDoubles(nV, adVAngle);
        if (iCrease != 0)
            return ax_Fail(acName, 41, "ax_CheckSurfaceCrease");

        // One side with two blocks is enough, even if the other side is a single block. Creases
        // count only when they lie in the running parameter: v for direction 0, u otherwise.
        const bool bBreak = avBlock[0].size() > 2 || avBlock[1].size() > 2 || (iDir == 0 && !vCreaseV.empty()) ||
                            (iDir != 0 && !vCreaseU.empty());
        if (!bBreak)
            return 0;
        // The direction is tested only now, so a face with another value but nothing to cut has
        // already returned 0. From here on the value selects an array index and the cutting
        // parameter, so it must be 0 or 1.
        if (iDir != 0 && iDir != 1)
            return ax_Fail(acName, 1, "Illegal value for eCircularParam");
        // The cut goes across the chamfer, so its parameter is the one that iDir does not name:
        // for iDir = 0 the v value, index 1 of a (u, v) pair.
        const int iRunning = iDir == 0 ? 1 : 0;

        // Neighbours are found through the edges of the uncut face and remembered by id, because
        // neither that face nor the neighbour handles can be relied on after ax_BreakFace3.
        std::vector<AX_ELEMENT*> vNeighbor;
        if (st_CollectNeighborChamferFace(pzFace, &vNeighbor) != 0)
            return ax_Fail(acName, 12, "st_CollectNeighborChamferFace");
        std::vector<int> viNeighbor;
        for (AX_ELEMENT* pz : vNeighbor)
            viNeighbor.push_back(st_IdOf(pz));

        // Example for iDir = 0: side 0 has two blocks meeting at a shared vertex with v = 2, side
        // 1 has one block, and the surface has a crease at v = 1. The vector becomes {2}, then {2,
        // 1}, and after sorting {1, 2}, so two cut values are passed on.
        std::vector<double> vParam;
        if (const int iRc = st_PushJunctions(pzFace, avBlock[0], iRunning, 20, &vParam, acName))
            return iRc;
        if (const int iRc = st_PushJunctions(pzFace, avBlock[1], iRunning, 30, &vParam, acName))
            return iRc;
        for (double d : iDir == 0 ? vCreaseV : vCreaseU)
            vParam.push_back(d);
        // Junctions of side 0, junctions of side 1 and creases were added one after another, so
        // the values have to be sorted to be in ascending order along the face.
        std::sort(vParam.begin(), vParam.end());
        if (vParam.empty())
            return 0;

        int nResult = 0;
        AX_ELEMENT** apzResult = nullptr;
        const int n = static_cast<int>(vParam.size());
        // Only the running parameter gets cut values; the other one is passed as count 0 with a
        // null array. For iDir = 0 that means no u values and n values of v.
        const int iRc = iDir == 0 ? ax_BreakFace3(pzFace, 0, nullptr, n, vParam.data(), 1, &nResult, &apzResult)
                                  : ax_BreakFace3(pzFace, n, vParam.data(), 0, nullptr, 1, &nResult, &apzResult);
        const std::vector<AX_ELEMENT*> vResult = st_Take(iRc == 0 ? nResult : 0, apzResult);
        if (iRc != 0)
            return ax_Fail(acName, 31, "ax_BreakFace3");
        // The attribute no longer describes one face.
        *ppzAttr = nullptr;

        for (AX_ELEMENT* pzNew : vResult) {
            if (pzNew == nullptr)
                continue;
            // A failed check is reported as a warning and treated like the answer no, so the piece
            // goes on to the corner branch and the remaining pieces are still handled.
            int iChamfer = 0;
            if (sp_CheckChamferFace(pzNew, zP.iPass, zP.adWidth, zP.adAngle, zP.adLength, iDir, &iChamfer) != 0) {
                ax_Warn(acName, 0, "sp_CheckChamferFace");
                iChamfer = 0;
            }
            // A piece that passes as a chamfer face is also tested for being a corner. One that
            // does not pass gets a corner attribute directly, so it is not left without a mark
            // between its neighbours.
            if (iChamfer != 0) {
                int bCorner = 0;
                if (sp_CheckChamferCorner(pzNew, dTol0, zP.iPass, zP.adWidth, zP.adAngle, zP.adLength, 1, 1,
                                          &bCorner) != 0)
                    return ax_Fail(acName, 33, "sp_CheckChamferCorner");
            } else if (AX_ELEMENT* pzCorner = nullptr; sp_CreateChamferCornerAttr(pzNew, &pzCorner) != 0) {
                return ax_Fail(acName, 34, "sp_CreateChamferCornerAttr");
            }
            pviNewFace->push_back(st_IdOf(pzNew));
        }
        // The neighbours now border on the new pieces, so they are checked again. They are passed
        // -1 because iDir belongs to the face that was cut. A neighbour no longer found under its
        // id is skipped.
        for (int iId : viNeighbor) {
            AX_ELEMENT* pzNeighbor = st_FaceById(pzBody, iId);
            int iChamfer = 0;
            if (pzNeighbor != nullptr && sp_CheckChamferFace(pzNeighbor, zP.iPass, zP.adWidth, zP.adAngle,
                                                             zP.adLength, -1, &iChamfer) != 0)
                return ax_Fail(acName, 41, "sp_CheckChamferFace");
        }
        return 0;
    });
}

} // namespace

// Lists the faces of the given chamfers in up to three parallel arrays: the faces, their ids and
// their chamfer face attributes. Any of the three may be null if not wanted. The arrays come from
// ax_calloc and pass to the caller; without faces they are null and the count is 0. A face named
// by two chamfers is listed twice.
int sp_GetChamferAllFaceAndId(AX_ELEMENT* pzBody, int nId, int* aiId, int* pnFace, AX_ELEMENT*** papzFace,
                              int** paiFaceId, AX_ELEMENT*** papzChamferFace)
{
    static const char* const acName = "sp_GetChamferAllFaceAndId";
    if (pnFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;
    // Outputs are emptied before any work, so after a failure the caller sees a count of 0 and
    // null arrays.
    if (papzFace != nullptr)
        *papzFace = nullptr;
    if (paiFaceId != nullptr)
        *paiFaceId = nullptr;
    if (papzChamferFace != nullptr)
        *papzChamferFace = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<AX_ELEMENT*> vFace;
        for (int i = 0; i < nId && aiId != nullptr; ++i) {
            if (aiId[i] < 0)
                continue;
            AX_ELEMENT* pzChamfer = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, aiId[i],
                                           &pzChamfer) != 0 ||
                pzChamfer == nullptr) {
                // aiId is changed in place: an id without an attribute in the body becomes -1,
                // which the test above and sp_RebuildChamferIdArray both skip. The list keeps its
                // length.
                erClear();
                aiId[i] = -1;
                continue;
            }
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = sp_GetInfoChamferAttr(pzChamfer, &n, &apz);
            const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? n : 0, apz);
            if (iRc != 0)
                return ax_Fail(acName, 11, "sp_GetInfoChamferAttr");
            vFace.insert(vFace.end(), v.begin(), v.end());
        }
        const size_t n = vFace.size();
        std::vector<void*> vOut;
        // Each array is entered in vOut right after its allocation, so a failure at a later step
        // frees those already made. The outputs are set only at the end and so do not point to
        // freed memory.
        auto fail = [&](int iCode, const char* acCallee) {
            for (void*& pv : vOut)
                ax_free(&pv);
            return ax_Fail(acName, iCode, acCallee);
        };
        void* pvFace = nullptr;
        void* pvId = nullptr;
        void* pvAttr = nullptr;
        if (n > 0 && papzFace != nullptr) {
            if (ax_calloc(n, sizeof(AX_ELEMENT*), &pvFace) != 0)
                return fail(12, "ax_calloc");
            vOut.push_back(pvFace);
            std::copy(vFace.begin(), vFace.end(), static_cast<AX_ELEMENT**>(pvFace));
        }
        if (n > 0 && paiFaceId != nullptr) {
            if (ax_calloc(n, sizeof(int), &pvId) != 0)
                return fail(12, "ax_calloc");
            vOut.push_back(pvId);
            for (size_t i = 0; i < n; ++i) {
                int32_t iId = 0;
                if (ax_getidx(vFace[i], &iId) != 0)
                    return fail(13, "ax_getidx");
                static_cast<int*>(pvId)[i] = static_cast<int>(iId);
            }
        }
        if (n > 0 && papzChamferFace != nullptr) {
            if (ax_calloc(n, sizeof(AX_ELEMENT*), &pvAttr) != 0)
                return fail(21, "ax_calloc");
            vOut.push_back(pvAttr);
            for (size_t i = 0; i < n; ++i) {
                AX_ELEMENT* pzAttr = nullptr;
                if (sp_GetRelatedChamferFaceAttr(vFace[i], &pzAttr) != 0) {
                    // An attribute that cannot be read becomes a null entry, not a missing one,
                    // because entry i has to belong to face i in all three arrays. Users of the
                    // array must test for null.
                    ax_Warn(acName, 21, "sp_GetRelatedChamferFaceAttr");
                    pzAttr = nullptr;
                }
                static_cast<AX_ELEMENT**>(pvAttr)[i] = pzAttr;
            }
        }
        *pnFace = static_cast<int>(n);
        if (papzFace != nullptr)
            *papzFace = static_cast<AX_ELEMENT**>(pvFace);
        if (paiFaceId != nullptr)
            *paiFaceId = static_cast<int*>(pvId);
        if (papzChamferFace != nullptr)
            *papzChamferFace = static_cast<AX_ELEMENT**>(pvAttr);
        return 0;
    });
}

// Replaces the caller's id array by the ids that still exist, followed by the chamfers of the
// given faces that are not listed yet. Example: {5, -1, 9} with 9 gone, and faces in chamfers 12,
// 12 and 5, gives {5, 12}. The old array is released with ax_free, so it must come from the
// matching allocator.
int sp_RebuildChamferIdArray(AX_ELEMENT* pzBody, int* pnChamfer, int** paiChamferId, int nFace,
                             AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "sp_RebuildChamferIdArray";
    if (pnChamfer == nullptr || paiChamferId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<int> viId;
        for (int i = 0; i < *pnChamfer && *paiChamferId != nullptr; ++i) {
            const int iId = (*paiChamferId)[i];
            AX_ELEMENT* pz = nullptr;
            // Drops the -1 marks that sp_GetChamferAllFaceAndId leaves for ids it could not find.
            if (iId <= 0)
                continue;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, iId, &pz) != 0 ||
                pz == nullptr) {
                erClear();
                continue;
            }
            viId.push_back(iId);
        }
        for (int i = 0; i < nFace && apzFace != nullptr; ++i) {
            AX_ELEMENT* pzChamfer = nullptr;
            // A null face or one whose chamfer cannot be read adds nothing and does not end the
            // rebuild; the error it left is cleared.
            if (apzFace[i] == nullptr || sp_GetRelatedChamferAttr(apzFace[i], &pzChamfer) != 0) {
                erClear();
                continue;
            }
            if (pzChamfer == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(pzChamfer, &iId) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            if (std::find(viId.begin(), viId.end(), static_cast<int>(iId)) == viId.end())
                viId.push_back(static_cast<int>(iId));
        }
        // The new list is complete in viId before the old array is freed, so the failure return
        // above leaves the caller's array as it was. Pointer and count are then reset together.
        void* pvOld = *paiChamferId;
        ax_free(&pvOld);
        *paiChamferId = nullptr;
        *pnChamfer = static_cast<int>(viId.size());
        if (viId.empty())
            return 0;
        void* pvNew = nullptr;
        // The old array is already gone here, so the count must go back to 0 to match the null
        // pointer.
        if (ax_calloc(viId.size(), sizeof(int), &pvNew) != 0) {
            *pnChamfer = 0;
            return ax_Fail(acName, 11, "ax_calloc");
        }
        std::copy(viId.begin(), viId.end(), static_cast<int*>(pvNew));
        *paiChamferId = static_cast<int*>(pvNew);
        return 0;
    });
}

// With a list of chamfer ids the work is limited to the faces of those chamfers and the list is
// updated; without one the whole body is treated. Returns 0 even if single faces failed, which are
// reported as warnings, and ST_RC_INTERRUPTED if the progress call asks to stop.
int sp_BreakChamferFacesWithMultiG1PartInBody(AX_ELEMENT* pzBody, int* pnChamfer, int** paiChamferId, int iPass,
                                              const double adWidthLimit[2], const double adAngleLimit[3],
                                              const double adLengthLimit[3])
{
    static const char* const acName = "sp_BreakChamferFacesWithMultiG1PartInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(ST_TOL_ANGLE, &dAngleTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        // A count of 0 is still a list and selects no face at all. A null pointer or a negative
        // count is what stands for the whole body.
        const bool bFilter = pnChamfer != nullptr && *pnChamfer >= 0 && paiChamferId != nullptr;
        std::vector<AX_ELEMENT*> vAttr;
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iList = bFilter ? sp_GetChamferAllFaceAndId(pzBody, *pnChamfer, *paiChamferId, &nAttr, nullptr,
                                                              nullptr, &apzAttr)
                                  : sp_GetAllChamferFaceAttrInBody(pzBody, &nAttr, &apzAttr);
        vAttr = st_Take(iList == 0 ? nAttr : 0, apzAttr);
        if (iList != 0)
            return ax_Fail(acName, 11, "sp_GetAllChamferFaceAttrInBody");
        // Breaking makes handles invalid: the faces are found again by id.
        std::vector<int> viFace;
        // Turns the attributes into face ids before the first cut. Null entries are possible here,
        // as sp_GetChamferAllFaceAndId writes them for attributes it could not read.
        for (AX_ELEMENT* pzAttr : vAttr) {
            if (pzAttr == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoChamferFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr) != 0 ||
                pzFace == nullptr)
                return ax_Fail(acName, 13, "sp_GetInfoChamferFaceAttr");
            viFace.push_back(st_IdOf(pzFace));
        }
        const StParams zP{iPass, adWidthLimit, adAngleLimit, adLengthLimit};
        std::vector<int> viNew;
        for (size_t j = 0; j < viFace.size(); ++j) {
            // The stop is tested between two faces, not during a cut. Faces cut so far stay cut,
            // and the chamfer checks and the rebuild of the id list below are not reached.
            if (ax_UpdateProgressOfList(static_cast<int>(j), static_cast<int>(viFace.size()), 0, 100) ==
                ST_RC_INTERRUPTED)
                return ST_RC_INTERRUPTED;
            AX_ELEMENT* pzFace = st_FaceById(pzBody, viFace[j]);
            if (pzFace == nullptr)
                continue;
            // The attribute is fetched anew because the recheck of neighbours after an earlier cut
            // may have changed the marks of this face. A face that has none now is passed over.
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
                return ax_Fail(acName, 21, "sp_GetRelatedChamferFaceAttr");
            if (pzAttr != nullptr && st_BreakChamferFaceWithMultiG1Part(pzBody, &pzAttr, zP, &viNew) != 0)
                ax_Warn(acName, 0, "st_BreakChamferFaceWithMultiG1Part");
        }
        // Without new faces the chamfers are unchanged and no check is needed. The caller's array
        // is then not rebuilt, so ids marked -1 remain in it.
        if (viNew.empty())
            return 0;
        if (!bFilter) {
            if (sp_CheckChamferInBody(pzBody, dAngleTol) != 0)
                ax_Warn(acName, 0, "sp_CheckChamferInBody");
            return 0;
        }
        // Ids are turned into handles once the last cut is done. An id of 0 or one replaced by a
        // later cut finds no face and drops out.
        std::vector<AX_ELEMENT*> vNew;
        for (int iId : viNew)
            if (AX_ELEMENT* pz = st_FaceById(pzBody, iId))
                vNew.push_back(pz);
        // These checks must come before the rebuild, which reads the chamfer attribute of each new
        // face to extend the id list.
        for (AX_ELEMENT* pz : vNew) {
            int bFlag = 0;
            if (sp_CheckChamfer(dAngleTol, pz, &bFlag) != 0)
                ax_Warn(acName, 0, "sp_CheckChamfer");
        }
        if (sp_RebuildChamferIdArray(pzBody, pnChamfer, paiChamferId, static_cast<int>(vNew.size()), vNew.data()) != 0)
            return ax_Fail(acName, 32, "sp_RebuildChamferIdArray");
        return 0;
    });
}
