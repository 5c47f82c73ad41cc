/*
 * Stores a name for an element in one of two places, chosen by the element's type code. An
 * assembly instance gets a text property on its mox property element, and any other element gets a
 * note made for it. The note sits in a deleting holder until its text is in, so a failure on the
 * way leaves no nameless note behind.
 */
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

int ax_CreateIdentification(AX_ELEMENT* pzElement, const char* acName)
{
    const char* const acFunction = "ax_CreateIdentification";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        if (pzElement == nullptr)
            AX_RAISE("pzElm != 0");
        if (acName == nullptr)
            AX_RAISE("pcName != 0");
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        // The cast matters where char is signed: a code above 127 would compare as negative and
        // miss the constant.
        if (static_cast<unsigned char>(cType) == AX_TYPE_ASMINST) {
            const mox::KxmSmartPtr<mox::KxmElement> pzProperty =
                vuq::KacElementCast::GetElementForProperty(pzElement, true);
            AX_CHECK(!pzProperty.IsNull());
            pzProperty->SetTextProperty("$Id", acName);
            return 0;
        }
        st_pmi::NewAttribute zNote(acFunction);
        AX_ELEMENT* pzNote = nullptr;
        AX_ELEMENT* apzElement[1] = {pzElement};
        if (ax_CreateNote(1, apzElement, &pzNote) != 0 || pzNote == nullptr)
            AX_RAISE("ax_CreateNote");
        zNote.Adopt(pzNote);
        if (ax_AddNoteProperty(pzNote, "ID", acName) != 0)
            AX_RAISE("ax_AddNoteProperty");
        // Ends the holder's claim; without it the finished note would be deleted on return.
        zNote.Release();
        return 0;
    });
}
