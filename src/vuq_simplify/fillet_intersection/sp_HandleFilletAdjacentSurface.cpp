/*
 * Stores a fillet-adjacent surface as a model attribute whose type, geometry, direction flag,
 * related face, intersection curves and adjacent uv curves are properties under fixed keys.
 * Creation links the first curve with the first uv pair, a later attach adds a second curve with
 * the second pair, and the info function reads everything back. A uv curve leads to its surface
 * through the attributes related to its element. Elements for the uv curves are looked up before
 * an attribute is created or changed, so a failed lookup leaves no half-written record.
 */
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"

#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

namespace {

// The writers and the reader share these keys, so a changed spelling would hide properties already
// stored under the old one.
const char* const KEY_SURFACE_TYPE = "$SurfaceType";
const char* const KEY_SURFACE_GEOMETRY = "$SurfaceGeometry";
const char* const KEY_IS_SAME_AS_SRF_DIR = "$IsSameAsSrfDir";
const char* const KEY_RELATED_FACE = "$RelatedFace";
const char* const KEY_FILLET_INT_CRV = "$FilletIntCrv";
const char* const KEY_FILLET_INT_CRV2 = "$FilletIntCrv2";
// Entries 0 and 1 go with the first intersection curve, entries 2 and 3 with the second.
const char* const ACKEY_UVC[4] = {"$AdjacentUvcSta", "$AdjacentUvcEnd", "$AdjacentUvcSta2", "$AdjacentUvcEnd2"};

// The elements standing for the two uv curves (null entries stay null),
// mapped before anything changes.
void st_MapUvcPair(AX_ELEMENT* const apzUvc[2], sp_fic::ElemPtr apzElem[2])
{
    for (int i = 0; i < 2; ++i) {
        if (apzUvc[i] != nullptr)
            apzElem[i] = sp_fic::ElementForProperty(apzUvc[i]);
    }
}

// iFirstKey selects the pair: 0 writes the first two keys, and 2 writes $AdjacentUvcSta2 and
// $AdjacentUvcEnd2.
void st_InsertUvcPair(mox::KxmAttribute* pzAdjSrf, int iFirstKey, const sp_fic::ElemPtr apzElem[2])
{
    for (int i = 0; i < 2; ++i) {
        // A null uv curve leaves its key absent instead of storing an empty link.
        if (!apzElem[i].IsNull())
            pzAdjSrf->InsertElementProperty(ACKEY_UVC[iFirstKey + i], apzElem[i]);
    }
}

} // namespace

int sp_CreateFilletAdjacentSurface(mox::KxmAttribute* pzIntCrv, int iSurfaceType, const NF_SURFACE* pzSurface,
                                   AX_ELEMENT* pzRelatedFace, AX_ELEMENT* const apzAdjacentUvc[2],
                                   int bSameAsSrfDir, mox::KxmAttribute** ppzAdjSrf)
{
    static const char* const acName = "sp_CreateFilletAdjacentSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared ahead of the checks, so a refused call does not leave an old pointer with the
        // caller.
        if (ppzAdjSrf != nullptr)
            *ppzAdjSrf = nullptr;
        AX_CHECK(pzIntCrv != 0 && apzAdjacentUvc != 0);
        AX_CHECK(pzSurface != 0);
        sp_fic::ElemPtr apzUvc[2];
        st_MapUvcPair(apzAdjacentUvc, apzUvc);
        sp_fic::ElemPtr pzFace;
        // The face is linked only for the face type; with any other type a given pzRelatedFace is
        // ignored without an error.
        if (iSurfaceType == AX_SP_FILLET_ADJACENT_SURFACE_FACE && pzRelatedFace != nullptr)
            pzFace = sp_fic::ElementForProperty(pzRelatedFace);
        const sp_fic::AttrPtr pzAdjSrf =
            sp_fic::NewAttr(sp_fic::LegacyOwnerOf(pzIntCrv), SP_ATTR_FILLET_ADJACENT_SURFACE);
        // The guard is released only after the last property is in, so it covers every step that
        // fills the new attribute.
        sp_fic::NewAttrGuard zGuard(pzAdjSrf.Get());
        sp_fic::SetSurface(pzAdjSrf.Get(), KEY_SURFACE_GEOMETRY, pzSurface);
        pzAdjSrf->InsertElementProperty(KEY_FILLET_INT_CRV, sp_fic::AttrPtr(pzIntCrv));
        pzAdjSrf->SetIntegerProperty(KEY_SURFACE_TYPE, static_cast<int32_t>(iSurfaceType));
        pzAdjSrf->SetBoolProperty(KEY_IS_SAME_AS_SRF_DIR, bSameAsSrfDir != 0);
        if (!pzFace.IsNull())
            pzAdjSrf->InsertElementProperty(KEY_RELATED_FACE, pzFace);
        st_InsertUvcPair(pzAdjSrf.Get(), 0, apzUvc);
        mox::KxmAttribute* pzMade = zGuard.Release();
        // The output pointer is optional; without it the attribute is still created and filled.
        if (ppzAdjSrf != nullptr)
            *ppzAdjSrf = pzMade;
        return 0;
    });
}

// Inserts the curve under the first-curve key and leaves uv curves and geometry alone, whereas
// sp_AttachIntCrvInfo2FilletAdjacentSurface fills the second key.
int sp_AttachFilletIntCrv2AdjacentSurface(mox::KxmAttribute* pzAdjSrf, mox::KxmAttribute* pzIntCrv)
{
    static const char* const acName = "sp_AttachFilletIntCrv2AdjacentSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdjSrf!=0 && pzIntCrv!=0);
        pzAdjSrf->InsertElementProperty(KEY_FILLET_INT_CRV, sp_fic::AttrPtr(pzIntCrv));
        return 0;
    });
}

int sp_AttachIntCrvInfo2FilletAdjacentSurface(mox::KxmAttribute* pzAdjSrf, mox::KxmAttribute* pzIntCrv,
                                              AX_ELEMENT* const apzAdjacentUvc[2], const NF_SURFACE* pzNewSurface)
{
    static const char* const acName = "sp_AttachIntCrvInfo2FilletAdjacentSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdjSrf!=0 && pzIntCrv!=0);
        AX_CHECK(apzAdjacentUvc != 0);
        sp_fic::ElemPtr apzUvc[2];
        st_MapUvcPair(apzAdjacentUvc, apzUvc);
        pzAdjSrf->InsertElementProperty(KEY_FILLET_INT_CRV2, sp_fic::AttrPtr(pzIntCrv));
        st_InsertUvcPair(pzAdjSrf, 2, apzUvc);
        // A null pzNewSurface keeps the stored geometry. Otherwise the old one is removed first,
        // so the key is free when the new one is set.
        if (pzNewSurface != nullptr) {
            sp_fic::RemoveProperty(pzAdjSrf, KEY_SURFACE_GEOMETRY);
            sp_fic::SetSurface(pzAdjSrf, KEY_SURFACE_GEOMETRY, pzNewSurface);
        }
        return 0;
    });
}

int sp_GetFilletAdjacentSurfaceFromUvc(AX_ELEMENT* pzUvc, mox::KxmAttribute** ppzAdjSrf)
{
    static const char* const acName = "sp_GetFilletAdjacentSurfaceFromUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzAdjSrf!=0);
        *ppzAdjSrf = nullptr;
        mox::KxmElement* pzElem = nullptr;
        if (q3_GetElementFromBrepElement(pzUvc, 1, &pzElem) != 0 || pzElem == nullptr)
            return ax_Fail(acName, 11, "q3_GetElementFromBrepElement");
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        // When several attributes refer to the uv curve, the first one listed is returned. Finding
        // none is a success with a null result.
        if (q3_GetElementAllRelatedAttributeOfType(pzElem, SP_ATTR_FILLET_ADJACENT_SURFACE, &n, &apz) != 0)
            return ax_Fail(acName, 12, "q3_GetElementAllRelatedAttributeOfType");
        *ppzAdjSrf = n > 0 && apz != nullptr ? apz[0] : nullptr;
        // The chosen attribute has already been copied out, so only the array that listed it is
        // freed.
        void* pv = apz;
        ax_free(&pv);
        return 0;
    });
}

// Outputs are optional and read only on request, so a missing property fails only a call that
// needs it. Outputs filled before a failure keep their values.
int sp_GetFilletAdjacentSurfaceInfo(mox::KxmAttribute* pzAdjSrf, int* pnIntCrv, mox::KxmAttribute* apzIntCrv[2],
                                    int* piSurfaceType, NF_SURFACE** ppzSurface, AX_ELEMENT** ppzRelatedFace,
                                    AX_ELEMENT* apzAdjacentUvc[4], int* pbSameAsSrfDir)
{
    static const char* const acName = "sp_GetFilletAdjacentSurfaceInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdjSrf!=0);
        if (ppzSurface != nullptr)
            *ppzSurface = nullptr;
        // apzIntCrv is written only inside this branch, so the curves can be had only together
        // with their count.
        if (pnIntCrv != nullptr) {
            *pnIntCrv = 0;
            int32_t iType = 0;
            if (!pzAdjSrf->GetIntegerProperty(KEY_SURFACE_TYPE, &iType))
                return ax_Fail(acName, 1, KEY_SURFACE_TYPE);
            const std::vector<sp_fic::AttrPtr> v = sp_fic::AttrsOf(pzAdjSrf, KEY_FILLET_INT_CRV);
            *pnIntCrv = static_cast<int>(v.size());
            if (apzIntCrv != nullptr) {
                apzIntCrv[0] = v.empty() ? nullptr : v[0].Get();
                apzIntCrv[1] = nullptr;
            }
            if (iType == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED) {
                // The second key is consulted only for an estimated surface. One curve under each
                // key gives the count 2 with both slots filled; without a second curve, the count
                // from the first key stands.
                const std::vector<sp_fic::AttrPtr> v2 = sp_fic::AttrsOf(pzAdjSrf, KEY_FILLET_INT_CRV2);
                if (v2.size() == 1) {
                    *pnIntCrv = 2;
                    if (apzIntCrv != nullptr)
                        apzIntCrv[1] = v2[0].Get();
                }
            }
        }
        if (piSurfaceType != nullptr) {
            int32_t iType = 0;
            if (!pzAdjSrf->GetIntegerProperty(KEY_SURFACE_TYPE, &iType))
                return ax_Fail(acName, 11, KEY_SURFACE_TYPE);
            *piSurfaceType = static_cast<int>(iType);
        }
        if (ppzSurface != nullptr && !sp_fic::GetSurface(pzAdjSrf, KEY_SURFACE_GEOMETRY, ppzSurface))
            return ax_Fail(acName, 12, KEY_SURFACE_GEOMETRY);
        if (ppzRelatedFace != nullptr && !sp_fic::OneLegacyElementOf(pzAdjSrf, KEY_RELATED_FACE, ppzRelatedFace))
            return ax_Fail(acName, 13, "q3_GetElementQox2Element");
        if (apzAdjacentUvc != nullptr) {
            // All four slots are cleared before the first lookup, so a failure midway leaves null
            // in those not yet reached.
            for (int i = 0; i < 4; ++i)
                apzAdjacentUvc[i] = nullptr;
            for (int i = 0; i < 4; ++i) {
                if (!sp_fic::OneLegacyElementOf(pzAdjSrf, ACKEY_UVC[i], &apzAdjacentUvc[i]))
                    return ax_Fail(acName, 13, "q3_GetElementQox2Element");
            }
        }
        if (pbSameAsSrfDir != nullptr) {
            bool b = false;
            if (!pzAdjSrf->GetBoolProperty(KEY_IS_SAME_AS_SRF_DIR, &b))
                return ax_Fail(acName, 13, KEY_IS_SAME_AS_SRF_DIR);
            *pbSameAsSrfDir = b ? 1 : 0;
        }
        return 0;
    });
}

// Replaces the geometry only; type, direction flag and links stay as they are. The new surface is
// required here, while the attach function accepts null to keep the old one.
int sp_UpdateFilletAdjacentSurfaceGeometry(mox::KxmAttribute* pzAdjSrf, const NF_SURFACE* pzNbf)
{
    static const char* const acName = "sp_UpdateFilletAdjacentSurfaceGeometry";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdjSrf!=0 && pzNbf!=0);
        sp_fic::RemoveProperty(pzAdjSrf, KEY_SURFACE_GEOMETRY);
        sp_fic::SetSurface(pzAdjSrf, KEY_SURFACE_GEOMETRY, pzNbf);
        return 0;
    });
}
