// The face con-list of a chain under construction and its growth across
// end edges.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FaceConList.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

const int ST_KIND_FILLET = 501;

enum class st_Side { Front, Back };

// The S-brep's mark of an edge that must stay an S-edge (the S-brep layer
// sits above this one, so its query is not called from here).
const char* const ST_KEY_EDGE_AS_FORCED_SEDGE = "$EdgeAsForcedSEdge";

// 0 and the answer; 99 when the edge's object cannot be read.
int st_IsEdgeAsSEdge(AX_ELEMENT* pzEdge, int* pbIsSEdge)
{
    return KXU_GUARD_RC("st_IsEdgeAsSEdge", 99, [&] {
        *pbIsSEdge = 0;
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(pzEdge);
        int32_t iMark = 0;
        if (!pz.IsNull() && pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_EDGE_AS_FORCED_SEDGE), &iMark) &&
            iMark == 1)
            *pbIsSEdge = 1;
        return 0;
    });
}

// The faces of the list in order.
bool st_Contains(SP_FACE_CON_LIST* pzList, AX_ELEMENT* pzFace)
{
    const int n = ax_QVectorGetSize(pzList->pzFaces);
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pz = nullptr;
        if (ax_QVectorGet(pzList->pzFaces, i, &pz) == 0 && pz == pzFace)
            return true;
    }
    return false;
}

// The neighbour's end edges through the kind's reader.
int st_ReadEndEdges(bool bFillet, AX_ELEMENT* pzAttr, AX_ELEMENT* apzEnd[2])
{
    if (bFillet)
        return sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, apzEnd);
    return sp_GetInfoChamferFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, apzEnd);
}

// One growth step at the side; *pbAdded tells whether a face was added.
int st_GrowOnce(const char* acName, const double adTol[3], double dAngleTol, SP_FACE_CON_LIST* pzList, bool bFillet,
                st_Side eSide, bool* pbAdded)
{
    *pbAdded = false;
    const int n = ax_QVectorGetSize(pzList->pzFaces);
    if (n <= 0)
        return ax_Fail(acName, 2, "no faces");
    AX_ELEMENT* pzEndFace = nullptr;
    if (ax_QVectorGet(pzList->pzFaces, eSide == st_Side::Front ? 0 : n - 1, &pzEndFace) != 0)
        return ax_Fail(acName, 2, "no faces");
    AX_ELEMENT* pzEdge = eSide == st_Side::Front ? pzList->pzFrontEdge : pzList->pzBackEdge;
    if (pzEdge == nullptr)
        return 0;
    int bIsSEdge = 0;
    if (st_IsEdgeAsSEdge(pzEdge, &bIsSEdge) == 0 && bIsSEdge != 0)
        return 0;
    AX_ELEMENT* pzNeighbor = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzEndFace, pzEdge, &pzNeighbor) != 0)
        return ax_Fail(acName, 11, "sp_GetFaceNeighborAboutEdge");
    if (pzNeighbor == nullptr || st_Contains(pzList, pzNeighbor))
        return 0;
    AX_ELEMENT* pzAttr = nullptr;
    if ((bFillet ? sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzAttr) : sp_GetRelatedChamferFaceAttr(pzNeighbor, &pzAttr)) != 0)
        return ax_Fail(acName, 12, bFillet ? "sp_GetRelatedFilletFaceAttr" : "sp_GetRelatedChamferFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    AX_ELEMENT* pzChain = nullptr;
    if ((bFillet ? sp_GetRelatedFilletAttr(pzNeighbor, &pzChain) : sp_GetRelatedChamferAttr(pzNeighbor, &pzChain)) != 0)
        return ax_Fail(acName, 13, bFillet ? "sp_GetRelatedFilletAttr" : "sp_GetRelatedChamferAttr");
    if (pzChain != nullptr)
        return 0;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (st_ReadEndEdges(bFillet, pzAttr, apzEnd) != 0)
        return ax_Fail(acName, 14, bFillet ? "sp_GetInfoFilletFaceAttr" : "sp_GetInfoChamferFaceAttr");
    AX_ELEMENT* pzNewEdge = nullptr;
    if (apzEnd[0] == pzEdge)
        pzNewEdge = apzEnd[1];
    else if (apzEnd[1] == pzEdge)
        pzNewEdge = apzEnd[0];
    else
        return 0;
    double dMinAngle = 0.0, dMinParam = 0.0, dMaxAngle = 0.0, dMaxParam = 0.0;
    double adMinRecord[6] = {}, adMaxRecord[6] = {};
    const int iAngle = ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMinAngle, &dMinParam, adMinRecord, &dMaxAngle,
                                                    &dMaxParam, adMaxRecord);
    if (iAngle > 0)
        return ax_Fail(acName, 31, "ax_CheckAngleBetweenSurfaces");
    if (iAngle < 0) {
        ax_Warn(acName, iAngle, "ax_CheckAngleBetweenSurfaces");
        return 0;
    }
    if (!(dMaxAngle < dAngleTol * M_PI / 180.0))
        return 0;
    if (eSide == st_Side::Front) {
        if (sp_PushFrontToFaceConList(pzList, pzNeighbor, pzNewEdge) != 0)
            return ax_Fail(acName, 12, "sp_PushFrontToFaceConList");
    } else if (sp_PushBackToFaceConList(pzList, pzNeighbor, pzNewEdge) != 0) {
        return ax_Fail(acName, 13, "sp_PushBackToFaceConList");
    }
    *pbAdded = true;
    return 0;
}

// Repeats the step until the side stops growing; each face joins once, so
// the walk ends after the body's faces at the latest.
int st_Grow(const char* acName, const double adTol[3], double dAngleTol, SP_FACE_CON_LIST* pzList, bool bFillet,
            st_Side eSide)
{
    bool bAdded = true;
    for (int iStep = 0; bAdded; ++iStep) {
        if (const int iRc = st_GrowOnce(acName, adTol, dAngleTol, pzList, bFillet, eSide, &bAdded))
            return iStep == 0 ? iRc : ax_Fail(acName, 31, acName);
    }
    return 0;
}

} // namespace

int sp_CreateFaceConListOf1Elm(AX_ELEMENT* pzFace, AX_ELEMENT* const apzEndEdge[2], SP_FACE_CON_LIST* pzList)
{
    static const char* const acName = "sp_CreateFaceConListOf1Elm";
    if (pzList == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pzList->pzFrontEdge = apzEndEdge != nullptr ? apzEndEdge[0] : nullptr;
    pzList->pzBackEdge = apzEndEdge != nullptr ? apzEndEdge[1] : nullptr;
    pzList->pzFaces = nullptr;
    if (ax_QVectorNew(&pzList->pzFaces, static_cast<int>(sizeof(AX_ELEMENT*))) != 0 || pzList->pzFaces == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    if (ax_QVectorPushBack(pzList->pzFaces, &pzFace) != 0) {
        ax_QVectorDelete(&pzList->pzFaces);
        return ax_Fail(acName, 13, "ax_calloc");
    }
    return 0;
}

int sp_PushBackToFaceConList(SP_FACE_CON_LIST* pzList, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "sp_PushBackToFaceConList";
    if (pzList == nullptr || ax_QVectorPushBack(pzList->pzFaces, &pzFace) != 0)
        return ax_Fail(acName, 11, "ax_QVectorPushBack");
    pzList->pzBackEdge = pzEdge;
    return 0;
}

int sp_PushFrontToFaceConList(SP_FACE_CON_LIST* pzList, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "sp_PushFrontToFaceConList";
    if (pzList == nullptr || ax_QVectorInsertAt(pzList->pzFaces, 0, &pzFace) != 0)
        return ax_Fail(acName, 11, "ax_QVectorInsertAt");
    pzList->pzFrontEdge = pzEdge;
    return 0;
}

int sp_CollectFacesForFaceConList(const double adTol[3], double dAngleTol, SP_FACE_CON_LIST* pzList, int iKind)
{
    static const char* const acName = "sp_CollectFacesForFaceConList";
    if (pzList == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const bool bFillet = iKind == ST_KIND_FILLET;
    if (st_Grow(acName, adTol, dAngleTol, pzList, bFillet, st_Side::Front) != 0)
        return ax_Fail(acName, 11, "st_GrowFaceConList");
    if (st_Grow(acName, adTol, dAngleTol, pzList, bFillet, st_Side::Back) != 0)
        return ax_Fail(acName, 21, "st_GrowFaceConList");
    return 0;
}
