/*
 * Cuts closed faces around fillets into open pieces and keeps the fillet data in step. One path
 * opens fillet faces and their neighbours, one rotates and halves spheres next to fillets, and one
 * moves uvc links in an attribute from an old uvc to a new one. A cut can end a face, so the
 * body-wide passes carry element ids across the cuts and look a face up again before they use it.
 * Pieces of fillet faces are presumed anew, and a caller's selection array is then rebuilt from
 * them.
 */
#include "vuq_simplify/fillet_removal/sp_DivideFaceIfClosed.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetFilletAllFaceAndId.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet2.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RebuildFilletIdArray.h"
#include "vuq_simplify/fillet_removal/st_ClosedFilletQueries.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

enum : int { ST_SPHERE_FORM = 4 };

int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// A failed search and a face that is gone look the same to the caller: both give null. The error
// record of the search is left in place, so callers that go on after a null call erClear first.
AX_ELEMENT* st_FaceById(AX_ELEMENT* pzBody, int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

bool st_HasCorner(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzCorner = nullptr;
    if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
        AX_RAISE("sp_GetRelatedFilletCornerAttr");
    return pzCorner != nullptr;
}

AX_ELEMENT* st_FilletFaceAttr(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        AX_RAISE("sp_GetRelatedFilletFaceAttr");
    return pzAttr;
}

// Deletes the vector on the way out of a scope, early error returns included. Two owners of one
// vector would delete it twice, so keep this as a local and hand the vector on with Release().
struct st_QVectorOwner {
    QVector* p = nullptr;
    ~st_QVectorOwner() { ax_QVectorDelete(&p); }
    QVector* Release()
    {
        QVector* pz = p;
        p = nullptr;
        return pz;
    }
};

// Copies the handles out, so a loop over them does not depend on the vector. Entries that are null
// or fail to read are dropped, so the result can be shorter than the vector; a null vector gives
// an empty result.
std::vector<AX_ELEMENT*> st_QVectorFaces(QVector* pz)
{
    std::vector<AX_ELEMENT*> v;
    const int n = pz != nullptr ? ax_QVectorGetSize(pz) : 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_QVectorGet(pz, i, &pzFace) == 0 && pzFace != nullptr)
            v.push_back(pzFace);
    }
    return v;
}

// The fillet-face attributes of the selected fillets (count 0 or more) or
// of the body.
std::vector<AX_ELEMENT*> st_FilletFaceAttrs(AX_ELEMENT* pzBody, int nSel, int32_t** paiFilletId)
{
    // A count of 0 is still a selection and takes this branch; only a negative count means the
    // whole body.
    if (nSel >= 0) {
        int nFace = 0;
        AX_ELEMENT** apzAttr = nullptr;
        if (sp_GetFilletAllFaceAndId(pzBody, nSel, paiFilletId != nullptr ? *paiFilletId : nullptr, &nFace, nullptr, nullptr, &apzAttr) != 0) {
            st_Take(0, apzAttr);
            AX_RAISE("sp_GetFilletAllFaceAndId");
        }
        return st_Take(nFace, apzAttr);
    }
    return st_Collect("sp_GetAllFilletFaceAttrInBody", [&](int* pn, AX_ELEMENT*** papz) {
        return sp_GetAllFilletFaceAttrInBody(pzBody, pn, papz);
    });
}

// The larger of the two one-way distances of the curves.
double st_Gap(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB)
{
    // One direction alone can miss a difference: if the first curve is a short piece lying on the
    // second, the first distance is 0 while the second may be 5, and the gap is then 5.
    double dAB = 0.0, dBA = 0.0;
    if (gm_CalcDistBetweenTwoNbc(adTol, pzA, pzB, GM_DIST_MAXIMUM, &dAB, nullptr, nullptr, nullptr) != 0 ||
        gm_CalcDistBetweenTwoNbc(adTol, pzB, pzA, GM_DIST_MAXIMUM, &dBA, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("gm_CalcDistBetweenTwoNbc");
    return std::max(dAB, dBA);
}

struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

// The largest displacement of the fillets next to the uv curves of the
// side parts (2 x n handles), -1 when there is none.
double st_SideDisplacement(AX_ELEMENT* pzFace, int nPart, AX_ELEMENT* const* apzPart)
{
    double dMax = -1.0;
    for (int i = 0; i < nPart; ++i) {
        const std::vector<AX_ELEMENT*> vpzUvc =
            st_Collect("ax_GetAllUvcBetween2Uvc2", [&](int* pn, AX_ELEMENT*** papz) {
                // Part i lies between handles 2i and 2i + 1, so part 1 runs from handle 2 to
                // handle 3.
                return ax_GetAllUvcBetween2Uvc2(apzPart[2 * i], apzPart[2 * i + 1], 0, pn, papz);
            });
        double d = -1.0;
        if (st_GetMaxDisplacementOfNeighborFillet(pzFace, static_cast<int>(vpzUvc.size()), vpzUvc.data(), &d) != 0)
            AX_RAISE("st_GetMaxDisplacementOfNeighborFillet");
        dMax = std::max(dMax, d);
    }
    return dMax;
}

} // namespace

// Looks for a face whose two opposite sides could meet once the fillets beside it are gone, and
// cuts it in the middle beforehand. The parameter directions are tried in turn, and the first
// successful cut ends the search. The result is 0 whether or not a cut was made, so it serves only
// as an error code.
int st_IsSupposed2BeClosedSurfaceAfterFilletRemoval(double dAngleTol, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_IsSupposed2BeClosedSurfaceAfterFilletRemoval";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_FilletFaceAttr(pzFace) != nullptr)
            return 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adMin[2] = {0, 0}, adMax[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, i, nullptr, &adMin[i], &adMax[i]) != 0)
                AX_RAISE("sp_GetDivParamFromMinMaxBox");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        NF_SURFACE* pzTrimmed = nullptr;
        if (gm_TrimSurface(adTol, pzSurface, adMin[0], adMax[0], adMin[1], adMax[1], &pzTrimmed) != 0 ||
            pzTrimmed == nullptr)
            AX_RAISE("gm_TrimSurface");
        // Owned from here on, so the ways out below free the surface. The tests run on this
        // trimmed copy, whose boundaries follow the extent of the face and not the full surface.
        std::unique_ptr<NF_SURFACE, st_SurfaceFree> zTrimmed(pzTrimmed);
        int aiPole[2] = {0, 0};
        if (gm_CheckNbfPole(adTol, pzTrimmed, &aiPole[0], &aiPole[1]) != 0)
            AX_RAISE("gm_CheckNbfPole");
        for (int i = 0; i < 2; ++i) {
            if (aiPole[i] == 3)
                continue;
            // Both boundaries across the direction must vanish or be pseudo
            // rounding curves for the face to close there.
            bool bCandidate = true;
            for (int k = 1; k <= 2 && bCandidate; ++k) {
                NW_CURVE* pzBoundary = nullptr;
                int bDegenerate = 0;
                // The boundary numbers come in pairs: i = 0 reads 1 and 2, i = 1 reads 3 and 4.
                // The other pair is read further down as 3 - 2i and 4 - 2i, which gives 3 and 4
                // for i = 0, and 1 and 2 for i = 1.
                if (ac_GetNbfBndCrv(pzTrimmed, 2 * i + k, &pzBoundary, &bDegenerate) != 0)
                    AX_RAISE("ac_GetNbfBndCrv");
                bCandidate = bDegenerate != 0 || st_IsPseudoRoundingCurve(adTol, pzBoundary);
            }
            if (!bCandidate)
                continue;
            int anPart[2] = {0, 0}, abAllG1[2] = {0, 0}, iStatus = 0;
            AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
            AX_ELEMENT* apzEndEdge[2] = {nullptr, nullptr};
            AX_ELEMENT* apzEndUvc[2] = {nullptr, nullptr};
            const int iRc = sp_CheckNeighborOfFilletFace(adTol, dAngleTol, dAngleTol, pzFace, 1 - i, -1.0, 2.0, 1, 1, 1,
                                                         0, &anPart[0], &aapzPart[0], &abAllG1[0], &anPart[1],
                                                         &aapzPart[1], &abAllG1[1], apzEndEdge, apzEndUvc, &iStatus);
            // Both arrays are taken over before the return code is looked at, so they are not lost
            // when the call fails. A part has two handles, hence the factor 2.
            const std::vector<AX_ELEMENT*> vpzSide1 = st_Take(2 * anPart[0], aapzPart[0]);
            const std::vector<AX_ELEMENT*> vpzSide2 = st_Take(2 * anPart[1], aapzPart[1]);
            if (iRc != 0)
                AX_RAISE("sp_CheckNeighborOfFilletFace");
            if (iStatus == 0)
                continue;
            const double d1 = st_SideDisplacement(pzFace, anPart[0], vpzSide1.data());
            const double d2 = st_SideDisplacement(pzFace, anPart[1], vpzSide2.data());
            double dSum = -1.0;
            // With displacements on both sides the two add up: 2 and 3 allow a gap of 5. With none
            // on either side, the larger value found at the two end uvcs counts instead. With one
            // side only, the direction is dropped.
            if (d1 > 0.0 && d2 > 0.0) {
                dSum = d1 + d2;
            } else if (d1 <= 0.0 && d2 <= 0.0) {
                for (AX_ELEMENT* pzUvc : apzEndUvc) {
                    if (pzUvc == nullptr)
                        continue;
                    double d = -1.0;
                    if (st_GetMaxDisplacementOfNeighborFillet(pzFace, 1, &pzUvc, &d) != 0) {
                        ax_ErrorClear(acName, 0, "st_GetMaxDisplacementOfNeighborFillet", __FILE__, __LINE__);
                        d = -1.0;
                    }
                    dSum = std::max(dSum, d);
                }
            } else {
                continue;
            }
            // A negative value means that no displacement was found. A value of exactly 0 goes on,
            // but then only sides without a gap pass the test below.
            if (dSum < 0.0)
                continue;
            NW_CURVE* pzA = nullptr;
            NW_CURVE* pzB = nullptr;
            if (ac_GetNbfBndCrv(pzTrimmed, 3 - 2 * i, &pzA, nullptr) != 0 ||
                ac_GetNbfBndCrv(pzTrimmed, 4 - 2 * i, &pzB, nullptr) != 0 || pzA == nullptr || pzB == nullptr)
                AX_RAISE("ac_GetNbfBndCrv");
            // The displacement has to cover the gap between the two sides. With a sum of 5, a gap
            // of 4.5 leads to a cut and a gap of 5.5 does not.
            if (st_Gap(adTol, pzA, pzB) > dSum)
                continue;
            // The cut lies in the direction other than i, halfway through the face's extent. For i
            // = 0 that is iDir 1, passed on as 2, at half of adMin[1] + adMax[1].
            const int iDir = 1 - i;
            int nFace = 0;
            AX_ELEMENT* pzPiece1 = nullptr;
            AX_ELEMENT* pzPiece2 = nullptr;
            if (df_DivideFaceByParameter(pzFace, iDir == 0 ? 1 : 2, 0.5 * (adMin[iDir] + adMax[iDir]), &nFace,
                                         &pzPiece1, &pzPiece2) != 0) {
                erClear();
                continue;
            }
            for (AX_ELEMENT* pz : {pzPiece1, pzPiece2})
                if (pz != nullptr && ax_trmsrf(pz) != 0)
                    AX_RAISE("ax_trmsrf");
            return 0;
        }
        return 0;
    });
}

// Cuts a closed face and, where needed, its halves, which gives at most four pieces. A result of 0
// with *ppzPieces null means that there are no pieces to report; otherwise the caller owns the
// vector and must delete it. Without ppzPieces the cuts are still made and the list is dropped.
// Cuts are not undone on an error, so the face may have changed even when the code is not 0.
int sp_DivideFaceIfClosed(double dAngleTol, AX_ELEMENT* pzFace, QVector** ppzPieces)
{
    static const char* const acName = "sp_DivideFaceIfClosed";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzPieces != nullptr)
            *ppzPieces = nullptr;
        vuq::KevAutoRestoreSwitch zTrimSwitch(AX_SW_TRIM_SURFACE);
        ax_SetSwitch(AX_SW_TRIM_SURFACE, 1);
        double adTol[3] = {0, 0, 0}, dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        // Asked before any cut, since the pieces take the place of pzFace afterwards. The answer
        // is needed at the end to carry the corner over to them.
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
            return ax_Fail(acName, 3, "sp_GetRelatedFilletCornerAttr");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 4, "ax_GetFaceSurfGeometryPtr");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 5, "gm_CheckNbfOpnCls");
        // Done before the closed test, so that the test sees the trimmed surface. A failed trim is
        // cleared, and the face is then tested as it stands.
        if ((iU != 0 || iV != 0) && ax_trmsrf(pzFace) != 0)
            ax_ErrorClear(acName, 0, "ax_trmsrf", __FILE__, __LINE__);
        int bClosed = 0;
        if (ax_ckfccl(pzFace, &bClosed) != 0)
            return ax_Fail(acName, 11, "ax_ckfccl");
        // An open face may still be cut by the function called here. Such a cut is not reported,
        // as *ppzPieces stays null, and a failure is cleared.
        if (bClosed == 0) {
            if (st_IsSupposed2BeClosedSurfaceAfterFilletRemoval(dAngleTol, pzFace) != 0)
                ax_ErrorClear(acName, 0, "st_IsSupposed2BeClosedSurfaceAfterFilletRemoval", __FILE__, __LINE__);
            return 0;
        }
        int bDivided = 0;
        AX_ELEMENT* apzHalf[2] = {nullptr, nullptr};
        if (ax_devfac(pzFace, &bDivided, apzHalf) != 0)
            return ax_Fail(acName, 12, "ax_devfac");
        if (bDivided == 0)
            return 0;
        st_QVectorOwner zPieces;
        if (ax_QVectorNew(&zPieces.p, static_cast<int>(sizeof(AX_ELEMENT*))) != 0 || zPieces.p == nullptr)
            return ax_Fail(acName, 13, "ax_QVectorNew");
        // A face closed in both directions, such as a torus, is still closed in one of them after
        // the first cut, so each half is tested again: two halves can become four quarters. A half
        // that is open, or that ax_devfac leaves whole, is listed as it is. Quarters are not
        // tested further.
        for (AX_ELEMENT* pzHalf : apzHalf) {
            if (pzHalf == nullptr)
                continue;
            int bHalfClosed = 0;
            if (ax_ckfccl(pzHalf, &bHalfClosed) != 0)
                return ax_Fail(acName, 21, "ax_ckfccl");
            if (bHalfClosed == 0) {
                if (ax_QVectorPushBack(zPieces.p, &pzHalf) != 0)
                    return ax_Fail(acName, 23, "ax_QVectorPushBack");
                continue;
            }
            int bAgain = 0;
            AX_ELEMENT* apzQuarter[2] = {nullptr, nullptr};
            if (ax_devfac(pzHalf, &bAgain, apzQuarter) != 0)
                return ax_Fail(acName, 22, "ax_devfac");
            if (bAgain == 0) {
                if (ax_QVectorPushBack(zPieces.p, &pzHalf) != 0)
                    return ax_Fail(acName, 24, "ax_QVectorPushBack");
                continue;
            }
            for (AX_ELEMENT* pzQuarter : apzQuarter)
                if (pzQuarter != nullptr && ax_QVectorPushBack(zPieces.p, &pzQuarter) != 0)
                    return ax_Fail(acName, 25, "ax_QVectorPushBack");
        }
        if (pzCorner != nullptr) {
            // A corner cut in pieces is a corner in every piece.
            for (AX_ELEMENT* pzPiece : st_QVectorFaces(zPieces.p)) {
                AX_ELEMENT* pzPieceCorner = nullptr;
                if (sp_GetRelatedFilletCornerAttr(pzPiece, &pzPieceCorner) != 0)
                    return ax_Fail(acName, 30, "sp_GetRelatedFilletCornerAttr");
                if (pzPieceCorner == nullptr && sp_CreateFilletCornerAttr(pzPiece, &pzPieceCorner) != 0)
                    return ax_Fail(acName, 31, "sp_CreateFilletCornerAttr");
            }
        }
        if (ppzPieces != nullptr)
            *ppzPieces = zPieces.Release();
        return 0;
    });
}

// Opens one fillet face and presumes the result again. With pieces, each is presumed and added to
// *pvpzNewFace; without pieces, the face itself is presumed only if it had no fillet attribute,
// and nothing is added. Pieces added before a failure stay in the list.
int st_DivideFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                        std::vector<AX_ELEMENT*>* pvpzNewFace)
{
    static const char* const acName = "st_DivideFilletFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            return ax_Fail(acName, 1, "sp_GetRelatedFilletFaceAttr");
        QVector* pzPieces = nullptr;
        // On failure pzPieces is still null, because the vector is released only as the last step
        // in there, so this return has nothing to delete.
        if (sp_DivideFaceIfClosed(dAngleTol, pzFace, &pzPieces) != 0)
            return ax_Fail(acName, 11, "sp_DivideFaceIfClosed");
        st_QVectorOwner zPieces;
        zPieces.p = pzPieces;
        if (pzPieces != nullptr) {
            for (AX_ELEMENT* pzPiece : st_QVectorFaces(pzPieces)) {
                // The answer is not used: a piece joins the list whichever way it comes out.
                int bFillet = 0;
                if (sp_PresumeFaceToBeFillet(pzPiece, dTol, dMaxRadius, dAngleTol, &bFillet, nullptr, nullptr,
                                             nullptr) != 0)
                    return ax_Fail(acName, 12, "sp_PresumeFaceToBeFillet");
                if (pvpzNewFace != nullptr)
                    pvpzNewFace->push_back(pzPiece);
            }
            return 0;
        }
        if (pzAttr != nullptr)
            return 0;
        int bFillet = 0;
        if (sp_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, &bFillet, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 13, "sp_PresumeFaceToBeFillet");
        return 0;
    });
}

// The order is fixed: collect the fillet faces and their neighbours, cut the neighbours, cut the
// fillets, then repair the selection. A face that cannot be cut is cleared from the error record
// and the loop goes on, while a failure in collecting or rebuilding ends the run with a code. The
// rebuild gets pnSel and paiFilletId by address, so callers should read both again afterwards.
int st_RemoveClosedFilletAndClosedNeighbor(AX_ELEMENT* pzBody, int* pnSel, int32_t** paiFilletId, double dTol,
                                           double dMaxRadius, double dAngleTol)
{
    static const char* const acName = "st_RemoveClosedFilletAndClosedNeighbor";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const int nSel = pnSel != nullptr ? *pnSel : -1;
        std::vector<AX_ELEMENT*> vpzAttr;
        // The helper raises where this function returns codes, so the catch turns that into code
        // 11, for a selection as well as for the whole body.
        try {
            vpzAttr = st_FilletFaceAttrs(pzBody, nSel, paiFilletId);
        } catch (...) {
            return ax_Fail(acName, 11, "sp_GetAllFilletFaceAttrInBody");
        }
        std::vector<AX_ELEMENT*> vpzFillet;
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            if (pzAttr == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) != 0)
                return ax_Fail(acName, 13, "sp_GetInfoFilletFaceAttr");
            vpzFillet.push_back(pzFace);
        }
        st_QVectorOwner zNeighbors;
        if (ax_QVectorNew(&zNeighbors.p, static_cast<int>(sizeof(AX_ELEMENT*))) != 0 || zNeighbors.p == nullptr)
            return ax_Fail(acName, 21, "ax_QVectorNew");
        for (AX_ELEMENT* pzFace : vpzFillet)
            if (st_CollectNeighborFaces(pzFace, zNeighbors.p) != 0)
                return ax_Fail(acName, 22, "st_CollectNeighborFaces");
        // Neighbours first: a fillet face is opened on open neighbours. The
        // ids keep the faces found across the divisions.
        std::vector<int32_t> viNeighbor;
        // The ids of neighbours and fillets are all taken before the first cut. A cut may end a
        // handle held for a later entry, while a lookup by id then just gives null and the entry
        // is skipped.
        for (AX_ELEMENT* pz : st_QVectorFaces(zNeighbors.p))
            viNeighbor.push_back(st_Id(pz));
        std::vector<int32_t> viFillet;
        for (AX_ELEMENT* pz : vpzFillet)
            viFillet.push_back(st_Id(pz));
        for (const int32_t iId : viNeighbor) {
            AX_ELEMENT* pzFace = st_FaceById(pzBody, iId);
            if (pzFace == nullptr) {
                erClear();
                continue;
            }
            if (sp_DivideFaceIfClosed(dAngleTol, pzFace, nullptr) != 0)
                ax_ErrorClear(acName, 0, "sp_DivideFaceIfClosed", __FILE__, __LINE__);
        }
        std::vector<AX_ELEMENT*> vpzNew;
        for (const int32_t iId : viFillet) {
            AX_ELEMENT* pzFace = st_FaceById(pzBody, iId);
            if (pzFace == nullptr) {
                erClear();
                continue;
            }
            if (st_DivideFilletFace(pzFace, dTol, dMaxRadius, dAngleTol, &vpzNew) != 0)
                ax_ErrorClear(acName, 0, "st_DivideFilletFace", __FILE__, __LINE__);
        }
        // Only a selection has an array to repair, and only new pieces put it out of date. In a
        // whole-body run pnSel may be null, so it must not reach the rebuild.
        if (nSel >= 0 && !vpzNew.empty()) {
            for (AX_ELEMENT* pzFace : vpzNew) {
                int iOut = 0;
                if (sp_CheckFillet(dAngleTol, pzFace, &iOut) != 0)
                    ax_ErrorClear(acName, 0, "sp_CheckFillet", __FILE__, __LINE__);
            }
            if (sp_RebuildFilletIdArray(pzBody, pnSel, paiFilletId, static_cast<int>(vpzNew.size()), vpzNew.data()) != 0)
                return ax_Fail(acName, 32, "sp_RebuildFilletIdArray");
        }
        return 0;
    });
}

// A direction is halved when the fillet radius plus dTol exceeds half the chord of its span, with
// the spans in radians. For a sphere of radius 10 and a span of pi/3 the limit is 10 * sin(pi/6) =
// 5, so a fillet of 6 halves it and one of 4 with a small dTol does not. Beyond pi the sine falls
// again: a full turn gives about 0, and then any positive radius halves it.
int st_SphereDirectionsToHalve(double dFilletRadius, double dTol, double dRadius, double dSpan1, double dSpan2,
                               int iRotation)
{
    int iMask = 0;
    // Bit 1 stands for a cut at the middle of u and bit 2 for one at the middle of v. A nonzero
    // iRotation swaps them: with only the first span over the limit, the mask is 1 without
    // rotation and 2 with it.
    if (dFilletRadius + dTol > dRadius * std::sin(0.5 * std::fabs(dSpan1)))
        iMask |= iRotation == 0 ? 1 : 2;
    if (dFilletRadius + dTol > dRadius * std::sin(0.5 * std::fabs(dSpan2)))
        iMask |= iRotation == 0 ? 2 : 1;
    return iMask;
}

// Records, under the id of each fillet face across an edge, the direction kept in its attribute,
// so that the fillet can be presumed again later in that direction. Entries are added without
// clearing the map, so a second call may work on a filled one, as the sphere division does.
int st_SearchSurroundingFilletFaceOfFace(AX_ELEMENT* pzFace, SP_SURROUNDING_FILLET_MAP* pzMap)
{
    return KXU_GUARD_RC("st_SearchSurroundingFilletFaceOfUvc", 99, [&] {
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetAllElement"))
            for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetAllElement")) {
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzNext == nullptr || pzNext == pzUvc)
                    continue;
                AX_ELEMENT* pzOther = nullptr;
                if (ax_GetUvcFace(pzNext, &pzOther) != 0 || pzOther == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                AX_ELEMENT* pzAttr = st_FilletFaceAttr(pzOther);
                if (pzAttr == nullptr)
                    continue;
                int iDir = 0;
                if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr) != 0)
                    AX_RAISE("sp_GetInfoFilletFaceAttr");
                pzMap->emplace(st_Id(pzOther), iDir);
            }
        return 0;
    });
}

// Adds the ids of spherical faces that lie across the edges of pzFace and carry neither a fillet
// nor a corner attribute. Called on a fillet face, it also passes over that face itself where it
// meets itself along a seam. The set lists a sphere that touches several fillets just once.
int st_CollectNeighborSphericalFaces2FaceSet(AX_ELEMENT* pzFace, std::set<int32_t>* pzSphereIds)
{
    return KXU_GUARD_RC("st_CollectNeighborSphericalFacesOfUvc2FaceSet", 99, [&] {
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetAllElement"))
            for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetAllElement")) {
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzNext == nullptr || pzNext == pzUvc)
                    continue;
                AX_ELEMENT* pzOther = nullptr;
                if (ax_GetUvcFace(pzNext, &pzOther) != 0 || pzOther == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                if (st_FilletFaceAttr(pzOther) != nullptr || st_HasCorner(pzOther))
                    continue;
                NF_SURFACE* pzSurface = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzOther, &pzSurface) != 0 || pzSurface == nullptr)
                    AX_RAISE("ax_GetFaceSurfGeometryPtr");
                int iForm = 0;
                if (ac_GetNbfType(pzSurface, &iForm) != 0)
                    AX_RAISE("ac_GetNbfType");
                if (iForm == ST_SPHERE_FORM)
                    pzSphereIds->insert(st_Id(pzOther));
            }
        return 0;
    });
}

// Halves a sphere face in u, in v or in both when the largest fillet around it is too big for the
// span. The map must already hold those fillets, because the radius is read through it. *pbDivided
// becomes 1 only after the break has succeeded, so a failure leaves it 0.
int st_DivideSphereWithLargeAngle(const double adTol[3], double dTol, AX_ELEMENT* /*pzBody*/, AX_ELEMENT* pzFace,
                                  SP_SURROUNDING_FILLET_MAP* pzMap, int* pbDivided)
{
    static const char* const acName = "st_DivideSphereWithLargeAngle";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbDivided = 0;
        // The spans and the middle parameters further down are read from the surface, so the trim
        // has to come before them.
        if (ax_trmsrf(pzFace) != 0)
            ax_ErrorClear(acName, 0, "ax_trmsrf", __FILE__, __LINE__);
        AX_ELEMENT* pzBodyOfFace = nullptr;
        {
            _AX_BODY* pzB = nullptr;
            if (ax_GetElementBody(pzFace, &pzB) != 0)
                AX_RAISE("ax_GetElementBody");
            pzBodyOfFace = reinterpret_cast<AX_ELEMENT*>(pzB);
        }
        // Becomes the largest radius among the fillets that can still be read. If there are none,
        // -1 stays and nothing is halved, as long as dTol is at most 1 and the spans do not exceed
        // a full turn.
        double dFilletRadius = -1.0;
        for (const auto& e : *pzMap) {
            AX_ELEMENT* pzFillet = st_FaceById(pzBodyOfFace, e.first);
            AX_ELEMENT* pzAttr = nullptr;
            double dMaxRadius = -1.0;
            if (pzFillet == nullptr || sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr) != 0 || pzAttr == nullptr ||
                sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dMaxRadius, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0) {
                erClear();
                continue;
            }
            dFilletRadius = std::max(dFilletRadius, dMaxRadius);
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
            AX_RAISE("gm_AttachAnalyticSurface");
        NF_SPHERE* pzSphere = nullptr;
        int iRotation = 0;
        if (ac_GetNbfSphere(pzSurface, &pzSphere) != 0 || pzSphere == nullptr)
            AX_RAISE("ac_GetNbfSphere");
        if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
            AX_RAISE("ac_GetNbfRotationParam");
        double adO[3], adU[3], adV[3], adN[3], dRadius = 0.0, a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
        if (ac_GetSphereAll(pzSphere, adO, adU, adV, adN, &dRadius, &a0, &a1, &b0, &b1) != 0)
            AX_RAISE("ac_GetSphereAll");
        const int iMask = st_SphereDirectionsToHalve(dFilletRadius, dTol, dRadius, a1 - a0, b1 - b0, iRotation);
        if (iMask == 0)
            return 0;
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        const double dU = 0.5 * (u0 + u1), dV = 0.5 * (v0 + v1);
        // The fillets are searched once more while pzFace is still whole, since the break may end
        // it. The caller presumes the fillets in this map again.
        if (st_SearchSurroundingFilletFaceOfFace(pzFace, pzMap) != 0)
            AX_RAISE("st_SearchSurroundingFilletFaceOfUvc");
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        const int iRc = ax_BreakFace2(pzFace, (iMask & 1) != 0 ? 1 : 0, &dU, (iMask & 2) != 0 ? 1 : 0, &dV, &nPiece,
                                      &apzPiece);
        st_Take(nPiece, apzPiece);
        if (iRc != 0)
            AX_RAISE("ax_BreakFace2");
        *pbDivided = 1;
        return 0;
    });
}

// Works in four passes: collect the spheres next to the fillets, rotate and perhaps halve each,
// trim and rotate the new faces, then presume the affected fillets again. The last pass waits for
// all spheres, because one fillet may touch several of them. A negative nSel takes the fillets of
// the whole body.
int st_RotatePoleOfSphericalSurface(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int nSel,
                                    const int32_t* aiFilletId)
{
    static const char* const acName = "st_RotatePoleOfSphericalSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t* aiId = nullptr;
        std::vector<int32_t> viId;
        if (nSel > 0 && aiFilletId != nullptr)
            viId.assign(aiFilletId, aiFilletId + nSel);
        aiId = viId.empty() ? nullptr : viId.data();
        std::set<int32_t> zSphereIds;
        for (AX_ELEMENT* pzAttr : st_FilletFaceAttrs(pzBody, nSel < 0 ? -1 : nSel, &aiId)) {
            AX_ELEMENT* pzFace = nullptr;
            if (pzAttr == nullptr ||
                sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            if (st_CollectNeighborSphericalFaces2FaceSet(pzFace, &zSphereIds) != 0)
                AX_RAISE("st_CollectNeighborSphericalFaces2FaceSet");
        }
        _AX_BODY* pzBodyRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        // The largest face id before any change, used to tell the new faces apart. If it is 40
        // here and 44 after the spheres are done, the later loop visits ids 41 to 44 and skips
        // those without a face.
        int32_t iFaceMax = 0;
        if (ax_GetBodyMaxElementIndex(pzBodyRecord, AX_TYPE_FACE, &iFaceMax) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        SP_SURROUNDING_FILLET_MAP zPresume;
        for (const int32_t iId : zSphereIds) {
            AX_ELEMENT* pzFace = st_FaceById(pzBody, iId);
            if (pzFace == nullptr) {
                erClear();
                continue;
            }
            if (st_HasCorner(pzFace))
                continue;
            // Collected before the rotation, while the face is known to exist: if the rotation
            // ends it, this map is all that still names its fillets.
            SP_SURROUNDING_FILLET_MAP zAround;
            if (st_SearchSurroundingFilletFaceOfFace(pzFace, &zAround) != 0)
                AX_RAISE("st_SearchSurroundingFilletFaceOfUvc");
            if (ax_RotateSpherePole2SafeLocation(adTol, pzFace) != 0)
                ax_ErrorClear(acName, 0, "ax_RotateSpherePole2SafeLocation", __FILE__, __LINE__);
            // The rotation may have replaced the face, so the old handle is not used further. If
            // the id is gone, the fillets around it are presumed again, just as after a halving.
            pzFace = st_FaceById(pzBody, iId);
            if (pzFace == nullptr) {
                erClear();
                zPresume.insert(zAround.begin(), zAround.end());
                continue;
            }
            int bDivided = 0;
            if (st_DivideSphereWithLargeAngle(adTol, dTol, pzBody, pzFace, &zAround, &bDivided) != 0)
                ax_ErrorClear(acName, 0, "st_DivideSphereWithLargeAngle", __FILE__, __LINE__);
            if (bDivided != 0)
                zPresume.insert(zAround.begin(), zAround.end());
        }
        int32_t iFaceNow = 0;
        if (ax_GetBodyMaxElementIndex(pzBodyRecord, AX_TYPE_FACE, &iFaceNow) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        for (int32_t iId = iFaceMax + 1; iId <= iFaceNow; ++iId) {
            AX_ELEMENT* pzFace = st_FaceById(pzBody, iId);
            if (pzFace == nullptr) {
                erClear();
                continue;
            }
            if (ax_trmsrf2(pzFace, 0) != 0)
                ax_ErrorClear(acName, 0, "ax_trmsrf2", __FILE__, __LINE__);
            if (ax_RotateSpherePole2SafeLocation(adTol, pzFace) != 0)
                ax_ErrorClear(acName, 0, "ax_RotateSpherePole2SafeLocation", __FILE__, __LINE__);
        }
        for (const auto& e : zPresume) {
            AX_ELEMENT* pzFace = st_FaceById(pzBody, e.first);
            if (pzFace == nullptr) {
                erClear();
                continue;
            }
            int bFillet = 0;
            if (sp_PresumeFaceToBeFillet2(pzFace, dTol, dMaxRadius, dAngleTol, e.second, 0, &bFillet, nullptr, nullptr,
                                          nullptr) != 0)
                ax_ErrorClear(acName, 0, "sp_PresumeFaceToBeFillet2", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Moves the links to pzOldUvc over to pzNewUvc in four properties of one attribute. A property
// that is missing, holds other than one element or points to another uvc is left as it is. A
// result of 0 does not tell whether any link was changed.
int st_ReplaceAdjSrfLink2Uvc(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, AX_ELEMENT* pzOldUvc,
                             AX_ELEMENT* pzNewUvc)
{
    static const char* const acName = "st_ReplaceAdjSrfLink2Uvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(!pzAttr.IsNull());
        const mox::KxmSmartPtr<mox::KxmElement> pzNew = vuq::KacElementCast::GetElementForProperty(pzNewUvc, true);
        AX_CHECK(!pzNew.IsNull());
        for (const char* acKey : {"$AdjacentUvcSta", "$AdjacentUvcEnd", "$AdjacentUvcSta2", "$AdjacentUvcEnd2"}) {
            int32_t n = 0;
            std::vector<mox::KxmSmartPtr<mox::KxmElement>> vpz;
            if (!pzAttr->GetElementPropertyAsElement(acKey, &n, &vpz) || n != 1 || vpz.size() != 1)
                continue;
            AX_ELEMENT* pzLinked = nullptr;
            if (q3_GetElementQox2Element(vpz[0].Get(), &pzLinked) != 0) {
                ax_ErrorClear(acName, 0, "q3_GetElementQox2Element", __FILE__, __LINE__);
                continue;
            }
            if (pzLinked != pzOldUvc)
                continue;
            // Removed before the insert, so the key goes from one element to one element; the
            // count test above accepts nothing else.
            pzAttr->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
            pzAttr->InsertElementProperty(acKey, pzNew);
        }
        return 0;
    });
}

