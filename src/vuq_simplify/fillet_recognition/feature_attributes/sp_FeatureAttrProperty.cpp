// Properties of fillet faces and fillet corners: the fillet-related face
// type on the face, the S-vertex and breaking marks on the corner.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const ST_KEY_FILLET_RELATED_FACE = "$SpFilletRelatedFace";
const char* const ST_KEY_CORNER_BY_BREAKING = "$FilletCornerByBreakingFilletFace";

enum : int { ST_FACE_TYPE_NONE = 0, ST_FACE_TYPE_FILLET = 1, ST_FACE_TYPE_CORNER = 2 };

mox::KxmSmartPtr<mox::KxmBrepFace> st_Face(AX_ELEMENT* pzFace)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
}

// The corner attribute's format-3 object; raises without one.
mox::KxmSmartPtr<mox::KxmAttribute> st_Corner(AX_ELEMENT* pzCorner)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzCorner);
    AX_CHECK(!pz.IsNull());
    return pz;
}

} // namespace

int sp_MarkFilletRelatedFaceType(AX_ELEMENT* pzFace, int eType)
{
    return KXU_GUARD_RC("sp_MarkFilletRelatedFaceType", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (!pz.IsNull())
            pz->SetIntegerProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE), eType);
        return 0;
    });
}

int sp_GetFilletRelatedFaceType(AX_ELEMENT* pzFace, int* peType)
{
    return KXU_GUARD_RC("sp_GetFilletRelatedFaceType", 99, [&] {
        if (peType == nullptr)
            AX_RAISE("peType");
        *peType = ST_FACE_TYPE_NONE;
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        int32_t iValue = 0;
        if (pz.IsNull() || !pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE), &iValue))
            return 0;
        if (iValue != ST_FACE_TYPE_FILLET && iValue != ST_FACE_TYPE_CORNER)
            return 0;
        // The mark outlives its attribute when that is deleted: drop it then.
        AX_ELEMENT* pzAttr = nullptr;
        const int iRc = iValue == ST_FACE_TYPE_FILLET ? sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr)
                                                      : sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr);
        if (iRc == 0 && pzAttr != nullptr) {
            *peType = iValue;
            return 0;
        }
        pz->RemoveProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE));
        return 0;
    });
}

int sp_SetFilletCornerForSVertex(AX_ELEMENT* pzCorner, int bIsForSVertex)
{
    return KXU_GUARD_RC("sp_SetFilletCornerForSVertex", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Corner(pzCorner);
        if (bIsForSVertex != 0)
            pz->RemoveProperty(mox::KxmPropertyKey(SP_KEY_FILLET_CORNER_FOR_SVERTEX));
        else
            pz->SetIntegerProperty(mox::KxmPropertyKey(SP_KEY_FILLET_CORNER_FOR_SVERTEX), 0);
        return 0;
    });
}

int sp_IsFilletCornerByBreakingFilletFace(AX_ELEMENT* pzCorner, int* pbIsCornerByBreakingFilletFace)
{
    return KXU_GUARD_RC("sp_IsFilletCornerByBreakingFilletFace", 99, [&] {
        if (pbIsCornerByBreakingFilletFace == nullptr)
            AX_RAISE("pbIsCornerByBreakingFilletFace");
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Corner(pzCorner);
        int32_t iValue = 0;
        *pbIsCornerByBreakingFilletFace =
            pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_CORNER_BY_BREAKING), &iValue) ? 1 : 0;
        return 0;
    });
}

int sp_MarkFilletCornerByBreakingFilletFace(AX_ELEMENT* pzCorner)
{
    return KXU_GUARD_RC("sp_MarkFilletCornerByBreakingFilletFace", 99, [&] {
        st_Corner(pzCorner)->SetIntegerProperty(mox::KxmPropertyKey(ST_KEY_CORNER_BY_BREAKING), 1);
        return 0;
    });
}
