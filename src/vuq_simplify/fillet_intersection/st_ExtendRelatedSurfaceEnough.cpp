/*
 * Collects the faces across a set of side uv curves and extends their surfaces far enough for
 * later intersection work. The two store routines take a container as an integer handle: one fills
 * a group with parallel entries, the other keeps a copy of each neighbour surface, which has to be
 * taken before extension to hold the unextended shape. The extension routine then walks the group,
 * choosing a mode from the surface types, adding adjacent boundary curves, and suppressing
 * boundaries when a pole lies close to the fillet's end. Each face is extended, has its uv curves
 * rebuilt and is then noted by id.
 */
#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Equality test for the id vector: 0 means equal and 1 means different, with no ordering implied.
int st_CompareInt32(const void* pElement, const void* pKey)
{
    return *static_cast<const int32_t*>(pElement) == *static_cast<const int32_t*>(pKey) ? 0 : 1;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// Appends one uv curve with its partner on the edge and the partner's face, using the same index
// in all three arrays. lGroup is the address of an SP_RELATED_FACE_GROUP whose arrays are already
// allocated.
int st_StoreFaceAndUvData(AX_ELEMENT* pzUvc, int64_t lGroup)
{
    static const char* const acName = "st_StoreFaceAndUvData";
    SP_RELATED_FACE_GROUP* pzGroup = reinterpret_cast<SP_RELATED_FACE_GROUP*>(lGroup);
    if (pzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 14, "ax_CheckUvcDegen");
    // Tested before the capacity, so a degenerate curve is skipped with success even when the
    // group is full.
    if (bDegen)
        return 0;
    if (pzGroup->nCount >= pzGroup->nCapacity || pzGroup->apzUvc == nullptr || pzGroup->apzNeighborUvc == nullptr ||
        pzGroup->apzNeighborFace == nullptr)
        return ax_Fail(acName, 13, "Too many UVC are found");
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    AX_ELEMENT* pzFace = nullptr;
    // A curve that is its own successor on the edge has no partner. It is still stored, with null
    // partner and face, and the extension passes over such entries.
    if (pzPartner == pzUvc)
        pzPartner = nullptr;
    if (pzPartner != nullptr && (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr))
        return ax_Fail(acName, 21, "ax_GetUvcFace");
    // The count moves only after every check has passed, so a failing call leaves the group as it
    // was.
    const int32_t i = pzGroup->nCount++;
    pzGroup->apzUvc[i] = pzUvc;
    pzGroup->apzNeighborUvc[i] = pzPartner;
    pzGroup->apzNeighborFace[i] = pzFace;
    return 0;
}

// lMap is the address of an SP_FACE_SURFACE_MAP keyed by face id. An edge without a second uv
// curve adds nothing and counts as success.
int st_StoreFaceNbfMap(AX_ELEMENT* pzUvc, int64_t lMap)
{
    static const char* const acName = "st_StoreFaceNbfMap";
    return KXU_GUARD_RC(acName, 99, [&] {
        SP_FACE_SURFACE_MAP* pzMap = reinterpret_cast<SP_FACE_SURFACE_MAP*>(lMap);
        if (pzMap == nullptr)
            AX_RAISE("NULL pointer");
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        if (pzPartner == nullptr || pzPartner == pzUvc)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        // The first copy wins. Replacing it on a later call could store a surface that has been
        // extended in the meantime.
        if (pzMap->count(iId) != 0)
            return 0;
        NF_SURFACE* pzRaw = nullptr;
        const int iRc = ax_CopyFaceSurfGeometry(pzFace, &pzRaw);
        // Ownership is taken before the return code is checked, so a surface handed back along
        // with an error is still freed.
        std::unique_ptr<NF_SURFACE, SpSurfaceFree> pzCopy(pzRaw);
        if (iRc != 0 || pzCopy == nullptr)
            AX_RAISE("ax_CopyFaceSurfGeometry");
        pzMap->emplace(iId, std::move(pzCopy));
        return 0;
    });
}

// Finds which curves next to the neighbour's shared curve need extending too: those at an end
// where the fillet runs into another fillet or a fillet corner. Results are appended, so the
// caller supplies an empty vector if it wants only these.
int st_GetRelatedUvc4AdditionalExtension(AX_ELEMENT* pzSideUvc, AX_ELEMENT* pzNeighborUvc,
                                         std::vector<AX_ELEMENT*>* pvpzOut)
{
    static const char* const acName = "st_GetRelatedUvc4AdditionalExtension";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pvpzOut == nullptr || pzSideUvc == nullptr || pzNeighborUvc == nullptr)
            AX_RAISE("NULL pointer");
        int iSideDir = 0, iNbDir = 0;
        if (ax_getdir(pzSideUvc, &iSideDir) != 0 || ax_getdir(pzNeighborUvc, &iNbDir) != 0)
            AX_RAISE("ax_getdir");
        AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
        if (ax_GetNonDegenUvcPrevInLoop(pzSideUvc, &pzPrev) != 0)
            AX_RAISE("ax_GetNonDegenUvcPrevInLoop");
        if (ax_GetNonDegenUvcNextInLoop(pzSideUvc, &pzNext) != 0)
            AX_RAISE("ax_GetNonDegenUvcNextInLoop");
        // Loops of two faces along one edge usually run opposite ways: the
        // fillet's previous curve then faces the neighbour's next one.
        AX_ELEMENT* apzEnd[2] = {pzPrev, pzNext};
        // After this step slot 0 belongs to the neighbour's previous curve and slot 1 to its next.
        // With differing directions slot 0 therefore holds the fillet's next curve; with equal
        // directions the order stays as it is.
        if (iSideDir != iNbDir)
            std::swap(apzEnd[0], apzEnd[1]);
        for (int i = 0; i < 2; ++i) {
            if (apzEnd[i] == nullptr)
                continue;
            AX_ELEMENT* pzAcross = nullptr;
            if (ax_GetUvcNextInEdge(apzEnd[i], &pzAcross) != 0)
                AX_RAISE("ax_GetUvcNextInEdge");
            if (pzAcross == nullptr || pzAcross == apzEnd[i])
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzAcross, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletFaceAttr");
            // The corner attribute is looked up only when the face has no fillet face attribute;
            // either one is enough to go on.
            if (pzAttr == nullptr && sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletCornerAttr");
            if (pzAttr == nullptr)
                continue;
            AX_ELEMENT* pzAdd = nullptr;
            // The slot index picks the direction in the neighbour's loop, which is correct only
            // because of the swap above.
            if (i == 0 ? ax_GetNonDegenUvcPrevInLoop(pzNeighborUvc, &pzAdd) != 0
                       : ax_GetNonDegenUvcNextInLoop(pzNeighborUvc, &pzAdd) != 0)
                AX_RAISE(i == 0 ? "ax_GetNonDegenUvcPrevInLoop" : "ax_GetNonDegenUvcNextInLoop");
            if (pzAdd != nullptr)
                pvpzOut->push_back(pzAdd);
        }
        return 0;
    });
}

// Returns 1 if a pole of the neighbour's surface lies within dDistance of both the shared curve
// and an end edge of the fillet across it. The answer is 0 otherwise, including when there is no
// fillet across the edge.
int st_IsNeighborOfSideUvcTouchingPole(const double adTol[3], double dDistance, AX_ELEMENT* pzNeighborUvc)
{
    static const char* const acName = "st_IsNeighborOfSideUvcTouchingPole";
    const int iRc = KXU_GUARD_RC(acName, -1, [&] {
        if (adTol == nullptr || pzNeighborUvc == nullptr)
            AX_RAISE("NULL pointer");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzNeighborUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
            AX_RAISE("gm_CheckNbfPole");
        if (iUPole == 0 && iVPole == 0)
            return 0;
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // A pole is a whole parameter side collapsed to one point, so one corner of that side is
        // enough to locate it. Bit 1 stands for the start side and bit 2 for the end side.
        std::vector<std::pair<double, double>> vPole;
        if (iUPole & 1)
            vPole.emplace_back(u0, v0);
        if (iUPole & 2)
            vPole.emplace_back(u1, v0);
        if (iVPole & 1)
            vPole.emplace_back(u0, v0);
        if (iVPole & 2)
            vPole.emplace_back(u0, v1);
        // The same corner can arise from a u pole and a v pole: flags 3 and 1 give (u0,v0),
        // (u1,v0) and (u0,v0) again, leaving two. Sorting comes first because unique drops only
        // adjacent duplicates.
        std::sort(vPole.begin(), vPole.end());
        vPole.erase(std::unique(vPole.begin(), vPole.end()), vPole.end());
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzNeighborUvc, &pzPartner) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        if (pzPartner == nullptr || pzPartner == pzNeighborUvc)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr)
            return 0;
        AX_ELEMENT* apzEndEdge[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, apzEndEdge) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzNeighborUvc, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        for (const std::pair<double, double>& zUv : vPole) {
            double adP[3];
            if (ax_sfvect(adTol, 0, zUv.first, zUv.second, pzSurface, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_sfvect");
            double dNear = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzCurve, adP, nullptr, nullptr, &dNear) != 0)
                AX_RAISE("nwCvPrp0");
            // The shared curve is tested first and spares the edge tests for distant poles. With
            // dDistance 0.1, a pole 0.05 from the curve and 0.2 and 0.08 from the two end edges
            // gives 1 through the second edge.
            if (dNear > dDistance)
                continue;
            for (AX_ELEMENT* pzEdge : apzEndEdge) {
                // Either end edge may be absent; the other one is still tested.
                if (pzEdge == nullptr)
                    continue;
                NW_CURVE* pzEdgeCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                double dEdge = 0.0;
                if (ax_cvprp0(adTol, adTol[2], pzEdgeCurve, adP, nullptr, nullptr, &dEdge) != 0)
                    AX_RAISE("nwCvPrp0");
                if (dEdge <= dDistance)
                    return 1;
            }
        }
        return 0;
    });
    // The guard yields -1 on a raise, which is folded into 0 here, so a failed test reads as "no
    // pole nearby" and does not stop the extension.
    return iRc == 1 ? 1 : 0;
}

// Works in two passes: the first only reads the surfaces to settle one mode for the whole group,
// the second extends face by face. A hard failure returns at once, with the faces handled earlier
// already extended and listed. Steps that only warn let the face continue.
int st_ExtendRelatedSurfaceEnough(const double adTol[3], double dBoundaryTol, int iKind,
                                  const SP_RELATED_FACE_GROUP* pzGroup, double dLength, QVector* pzFaceIds)
{
    static const char* const acName = "st_ExtendRelatedSurfaceEnough";
    if (adTol == nullptr || pzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Surfaces of different analytic kinds are extended in the general mode.
    int iFirstType = 0;
    bool bFirst = true, bMixed = false;
    for (int32_t i = 0; i < pzGroup->nCount; ++i) {
        AX_ELEMENT* pzNb = pzGroup->apzNeighborUvc[i];
        if (pzNb == nullptr)
            continue;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzNb, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 31, "ax_GetUvcSurfaceGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 32, "ac_GetNbfType");
        // A surface with no analytic type of its own is approximated by one, purely to learn the
        // type; the approximation is freed at the end of the block. If that fails or replaces
        // nothing, the original type stands.
        if (iType == 0 || iType == -1) {
            int bReplaced = 0;
            NF_SURFACE* pzRaw = nullptr;
            const int iRc = gm_ApproximateGeneralSurf2Analytic(adTol, pzSurface, 0, &bReplaced, &pzRaw);
            std::unique_ptr<NF_SURFACE, SpSurfaceFree> pzApprox(pzRaw);
            if (iRc != 0)
                ax_Warn(acName, iRc, "gm_ApproximateGeneralSurf2Analytic");
            else if (bReplaced && pzApprox != nullptr && ac_GetNbfType(pzApprox.get(), &iType) != 0)
                return ax_Fail(acName, 14, "ac_GetNbfType");
        }
        if (bFirst)
            iFirstType = iType;
        else if (iType != iFirstType)
            bMixed = true;
        bFirst = false;
    }
    // One differing type is enough to switch every face of the group: types 2, 2 give mode 1,
    // while 2, 2, 0 give mode 3.
    const int iMode = bMixed ? 3 : 1;

    for (int32_t i = 0; i < pzGroup->nCount; ++i) {
        AX_ELEMENT* pzFace = pzGroup->apzNeighborFace[i];
        AX_ELEMENT* pzNb = pzGroup->apzNeighborUvc[i];
        if (pzFace == nullptr || pzNb == nullptr)
            continue;
        std::vector<AX_ELEMENT*> vpzMore;
        if (iKind == SP_FEATURE_KIND_FILLET) {
            if (st_GetRelatedUvc4AdditionalExtension(pzGroup->apzUvc[i], pzNb, &vpzMore) != 0) {
                ax_Warn(acName, 99, "st_GetRelatedUvc4AdditionalExtension");
                // The helper may have appended a curve before failing, so the list is emptied and
                // only the shared curve is extended.
                vpzMore.clear();
            }
        } else {
            // For other kinds both loop neighbours are taken without asking what lies across them.
            // The comparison with pzNb covers a loop in which the curve is its own neighbour.
            AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
            if (ax_GetNonDegenUvcPrevInLoop(pzNb, &pzPrev) != 0)
                return ax_Fail(acName, 1, "ax_GetNonDegenUvcPrevInLoop");
            if (ax_GetNonDegenUvcNextInLoop(pzNb, &pzNext) != 0)
                return ax_Fail(acName, 2, "ax_GetNonDegenUvcNextInLoop");
            for (AX_ELEMENT* pz : {pzPrev, pzNext})
                if (pz != nullptr && pz != pzNb)
                    vpzMore.push_back(pz);
        }
        // Failure here is only a warning; the same call after the extension is mandatory.
        if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace))
            ax_Warn(acName, iRc, "ax_CreateUVCurveOnFace");
        // A short neighbour curve is matched with a tolerance of its own
        // size: half its longer half-chord.
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzNb, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 3, "ax_GetUvc3DCurveGeometryPtr");
        double s = 0.0, e = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &s, &e) != 0)
            return ax_Fail(acName, 4, "gm_GetCurveParamRange");
        double adP[3][3];
        const double adT[3] = {s, 0.5 * (s + e), e};
        for (int k = 0; k < 3; ++k)
            if (ax_gtptvc(adTol, 0, adT[k], pzCurve, adP[k], nullptr, nullptr) != 0)
                return ax_Fail(acName, 5, "ax_gtptvc");
        // The midpoint is sampled so that a closed curve, whose ends coincide, still gets a proper
        // size. A straight curve of length 0.08 with its middle at half the parameter range has
        // half-chords of 0.04, so dTol becomes 0.02.
        double dTol = 0.5 * std::max(st_Distance(adP[0], adP[1]), st_Distance(adP[1], adP[2]));
        // The curve's own size is used only between adTol[2] and dBoundaryTol. With dBoundaryTol
        // 0.1 the 0.02 above is kept if adTol[2] is smaller; a long curve giving 0.5 falls back to
        // 0.1.
        if (!(dBoundaryTol > dTol && dTol > adTol[2]))
            dTol = dBoundaryTol;
        int bProhibited = 0;
        int aiFlag[4] = {0, 0, 0, 0};
        if (sp_IsFaceProhibited2BeExtended(pzFace, &bProhibited, aiFlag) != 0)
            return ax_Fail(acName, 31, "sp_IsFaceProhibited2BeExtended");
        int iPrepare = bProhibited ? 2 : 1;
        if (iKind == SP_FEATURE_KIND_FILLET && st_IsNeighborOfSideUvcTouchingPole(adTol, dBoundaryTol, pzNb) == 1) {
            // Near a pole all four boundary flags are set, replacing what the prohibition query
            // returned. The array is shared, so this also governs the second extension below.
            std::fill(aiFlag, aiFlag + 4, 1);
            iPrepare = 2;
        }
        if (sp_ExtendSurfaceOufOfUvcs3(adTol, dTol, pzFace, 1, &pzNb, dLength, iMode, 1, iPrepare, aiFlag,
                                       nullptr) != 0)
            return ax_Fail(acName, 11, "sp_ExtendSurfaceOufOfUvcs3");
        // A bridge too: its trace starts between the sides' ends, which the
        // extension across the shared curve alone need not cover when that
        // curve ends at a corner of the surface.
        if (!vpzMore.empty()) {
            // The first extension changed the surface, so the uv curves are rebuilt before the
            // adjacent ones are used. The call below takes dBoundaryTol, because dTol was fitted
            // to the shared curve alone.
            if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
                return ax_Fail(acName, 12, "ax_CreateUVCurveOnFace");
            if (sp_ExtendSurfaceOufOfUvcs3(adTol, dBoundaryTol, pzFace, static_cast<int>(vpzMore.size()),
                                           vpzMore.data(), dLength, iMode, 1, 0, aiFlag, nullptr) != 0)
                return ax_Fail(acName, 13, "sp_ExtendSurfaceOufOfUvcs3");
        }
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 14, "ax_GetFaceTSur");
        // The seam is adjusted before the final rebuild, so that the uv curves are made on the
        // surface in its final state.
        if (const int iRc = ax_AdjustSeamOfRevSrf2(&pzTSur, 0))
            ax_Warn(acName, iRc, "ax_AdjustSeamOfRevSrf2");
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            return ax_Fail(acName, 21, "ax_CreateUVCurveOnFace");
        // The id is noted only once the face has been fully processed, and a repeated extension of
        // the same face does not list it twice.
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        if (pzFaceIds != nullptr && ax_QVectorPushBackNoOverlap(pzFaceIds, &iId, st_CompareInt32) != 0)
            return ax_Fail(acName, 23, "ax_QVectorPushBackNoOverlap");
    }
    return 0;
}
