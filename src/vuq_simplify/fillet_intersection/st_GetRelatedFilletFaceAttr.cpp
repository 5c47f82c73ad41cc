/*
 * Chooses between the fillet and the chamfer readers by the feature kind and passes their codes
 * through. The two lookups test for both kinds, so an unknown one falls through to a cleared
 * output; the info reader tests only for the fillet, so its caller must know the kind beforehand.
 */
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

int st_GetRelatedFilletFaceAttr(int iKind, AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    if (iKind == SP_FEATURE_KIND_FILLET)
        return sp_GetRelatedFilletFaceAttr(pzElement, ppzAttr);
    if (iKind == SP_FEATURE_KIND_CHAMFER)
        return sp_GetRelatedChamferFaceAttr(pzElement, ppzAttr);
    // Cleared so that a caller who tests only the pointer finds no stale handle behind the 0.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return 0;
}

int st_GetRelatedFilletCornerAttr(int iKind, AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    if (iKind == SP_FEATURE_KIND_FILLET)
        return sp_GetRelatedFilletCornerAttr(pzElement, ppzAttr);
    if (iKind == SP_FEATURE_KIND_CHAMFER)
        return sp_GetRelatedChamferCornerAttr(pzElement, ppzAttr);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return 0;
}

int st_GetInfoFilletFaceAttr(int iKind, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* piCircularDir,
                             int* pnSide0, AX_ELEMENT*** papzSide0, int* pnSide1, AX_ELEMENT*** papzSide1,
                             AX_ELEMENT* apzEndEdge[2])
{
    if (iKind == SP_FEATURE_KIND_FILLET)
        return sp_GetInfoFilletFaceAttr(pzAttr, ppzFace, piCircularDir, nullptr, nullptr, nullptr, pnSide0, papzSide0,
                                        pnSide1, papzSide1, apzEndEdge);
    // Local targets for sizes this interface does not hand out; the fillet call passes null in
    // their place.
    double adWidth[2] = {0, 0}, adAngle[4] = {0, 0, 0, 0}, adLeg[4] = {0, 0, 0, 0};
    return sp_GetInfoChamferFaceAttr(pzAttr, ppzFace, piCircularDir, adWidth, adAngle, adLeg, pnSide0, papzSide0,
                                     pnSide1, papzSide1, apzEndEdge);
}
