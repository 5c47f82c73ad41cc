// Face properties that keep a face out of recognition or extension.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// The property keys are what ties the setters to the readers. Each key is used by both, so a
// changed string would hide marks set under the old one.
const char* const ST_KEY_NON_FILLET_FACE = "$SpForcedNonFilletFace";
const char* const ST_KEY_NON_FILLET_CORNER = "$SpForcedNonFilletCorner";
const char* const ST_KEY_NO_EXTENSION = "$SpNoExtensionFace";
const char* const ST_KEY_NO_EXTENSION_BOUNDARY = "$SpNoExtensionFaceBndFlag";
// The readers compare with exactly this value; a property holding any other number counts as not
// marked.
const int32_t ST_MARKED = 1;
// Number of entries in abBoundary and of bits used in the stored mask, bits 0 to 3.
const int ST_BOUNDARIES = 4;
// A face without an object-model element answers "not marked" with this.
const int ST_NO_ELEMENT = 1;

// The result is null when the face has no object-model element, and each caller tests for that
// before using it.
mox::KxmSmartPtr<mox::KxmBrepFace> st_Face(AX_ELEMENT* pzFace)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
}

// A face without an object-model element is left unmarked and still answers 0, so success does not
// prove that a mark was set.
int st_Mark(const char* acName, AX_ELEMENT* pzFace, const char* acKey)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (!pz.IsNull())
            pz->SetIntegerProperty(mox::KxmPropertyKey(acKey), ST_MARKED);
        return 0;
    });
}

int st_IsMarked(const char* acName, AX_ELEMENT* pzFace, const char* acKey, int* pbFlag, const char* acFlag)
{
    // The flag is set to 0 before the face is looked up. A caller that gets ST_NO_ELEMENT
    // therefore still has a valid "not marked" answer.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFlag == nullptr)
            AX_RAISE(acFlag);
        *pbFlag = 0;
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (pz.IsNull())
            return ST_NO_ELEMENT;
        // Two conditions must hold for a mark: the property exists and its value is ST_MARKED.
        int32_t iValue = 0;
        *pbFlag = pz->GetIntegerProperty(mox::KxmPropertyKey(acKey), &iValue) && iValue == ST_MARKED ? 1 : 0;
        return 0;
    });
}

} // namespace

int sp_MarkForcedNonFilletFace(AX_ELEMENT* pzFace)
{
    return st_Mark("sp_MarkForcedNonFilletFace", pzFace, ST_KEY_NON_FILLET_FACE);
}

int sp_MarkForcedNonFilletCorner(AX_ELEMENT* pzFace)
{
    return st_Mark("sp_MarkForcedNonFilletCorner", pzFace, ST_KEY_NON_FILLET_CORNER);
}

int sp_RemoveForcedNonFilletCornerMark(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("sp_RemoveForcedNonFilletCornerMark", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        // Only the corner key is removed; a non-fillet-face mark on the same face stays.
        if (!pz.IsNull())
            pz->RemoveProperty(mox::KxmPropertyKey(ST_KEY_NON_FILLET_CORNER));
        return 0;
    });
}

int sp_IsForcedNonFilletFace(AX_ELEMENT* pzFace, int* pbIsNonFillet)
{
    return st_IsMarked("sp_IsForcedNonFilletFace", pzFace, ST_KEY_NON_FILLET_FACE, pbIsNonFillet, "pbIsNonFillet");
}

int sp_IsForcedNonFilletCorner(AX_ELEMENT* pzFace, int* pbIsNonFilletCorner)
{
    return st_IsMarked("sp_IsForcedNonFilletCorner", pzFace, ST_KEY_NON_FILLET_CORNER, pbIsNonFilletCorner,
                       "pbIsNonFilletCorner");
}

int sp_SetFaceProhibited2BeExtended(AX_ELEMENT* pzFace, const int abBoundary[4])
{
    return KXU_GUARD_RC("sp_SetFaceProhibited2BeExtended", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (pz.IsNull())
            return 0;
        pz->SetIntegerProperty(mox::KxmPropertyKey(ST_KEY_NO_EXTENSION), ST_MARKED);
        // Without abBoundary the mask key is left as it is. The reader takes a missing mask to
        // mean all four boundaries.
        if (abBoundary != nullptr) {
            int32_t iMask = 0;
            // Entry i sets bit i, and any nonzero entry counts: {1, 0, 0, 5} gives 1 | 8 = 9. Four
            // zeros store the mask 0, and the face is still marked as prohibited.
            for (int i = 0; i < ST_BOUNDARIES; ++i)
                iMask |= abBoundary[i] != 0 ? (1 << i) : 0;
            pz->SetIntegerProperty(mox::KxmPropertyKey(ST_KEY_NO_EXTENSION_BOUNDARY), iMask);
        }
        return 0;
    });
}

int sp_IsFaceProhibited2BeExtended(AX_ELEMENT* pzFace, int* pbIsProhibited, int abBoundary[4])
{
    return KXU_GUARD_RC("sp_IsFaceProhibited2BeExtended", 99, [&] {
        if (pbIsProhibited == nullptr)
            AX_RAISE("pbIsProhibited");
        *pbIsProhibited = 0;
        // All outputs are cleared before the first return that is not an error, so an unmarked
        // face gives 0 and four zeros.
        for (int i = 0; abBoundary != nullptr && i < ST_BOUNDARIES; ++i)
            abBoundary[i] = 0;
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Face(pzFace);
        if (pz.IsNull())
            return ST_NO_ELEMENT;
        int32_t iValue = 0;
        // The mask is looked at only when the main mark is there; a mask alone does not prohibit
        // anything.
        if (!pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_NO_EXTENSION), &iValue) || iValue != ST_MARKED)
            return 0;
        *pbIsProhibited = 1;
        // (1 << 4) - 1 = 15 sets all four bits. It is assigned again after a failed read, so the
        // default does not depend on what the call left in iMask.
        int32_t iMask = (1 << ST_BOUNDARIES) - 1;
        if (!pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_NO_EXTENSION_BOUNDARY), &iMask))
            iMask = (1 << ST_BOUNDARIES) - 1;
        // Reverses the packing of the setter: mask 9 gives {1, 0, 0, 1}. Nonzero input values come
        // back as 1.
        for (int i = 0; abBoundary != nullptr && i < ST_BOUNDARIES; ++i)
            abBoundary[i] = (iMask >> i) & 1;
        return 0;
    });
}
