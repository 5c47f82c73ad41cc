/*
 * Deletes or detaches the note attributes of an element that carry a given key. The general call
 * checks its arguments, fetches the related attributes, tests each for the key and passes the
 * matches to st_RemoveOne, which decides between detaching and deleting. The shorter call fixes
 * the options, and the volume call runs it over three mass keys in turn.
 */
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace {

// Length without the closing zero: a key of exactly 20 characters still passes, one of 21 fails.
constexpr size_t ST_KEY_MAX = 20;

// An ax_ array that goes with the scope.
template <class T>
struct st_Array {
    // Handed by address to the ax_ getters as their output; the destructor frees it on each way
    // out, a throw included.
    T* p = nullptr;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Whether the attribute is still shared by other elements after this one
// left it; deletes it when not.
void st_RemoveOne(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr, bool bForce)
{
    // The count is taken before the element is separated, so it includes this element. With 3
    // elements the note is taken off this one and lives on for 2; with 1 it is separated and then
    // deleted; with 0 there is nothing to separate and it is deleted directly. Force skips all of
    // this.
    if (!bForce) {
        int nElement = 0;
        st_Array<char> aType;
        st_Array<AX_ELEMENT*> aElement;
        if (ax_GetAttrRelatedElement(pzAttr, &nElement, &aType.p, &aElement.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrRelatedElement", __FILE__, __LINE__);
        if (nElement > 0 && ax_SeparateAttribute(pzElement, pzAttr, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SeparateAttribute", __FILE__, __LINE__);
        if (nElement > 1)
            return;
    }
    // pzAttr is a by-value parameter, so whatever this call does to the pointer does not reach the
    // caller's array.
    if (ax_delatr(&pzAttr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_delatr", __FILE__, __LINE__);
}

} // namespace

int ax_RemoveElementProperty2(AX_ELEMENT* pzElement, const char* acKey, int bForce, int bModelScope)
{
    return KXU_GUARD_RC("ax_RemoveElementProperty2", 99, [&] {
        if (pzElement == nullptr)
            throw KxuRuntimeError("pzElm != 0", __FILE__, __LINE__);
        if (acKey == nullptr)
            throw KxuRuntimeError("acKey != 0", __FILE__, __LINE__);
        if (std::strlen(acKey) > ST_KEY_MAX)
            throw KxuRuntimeError("key is too long", __FILE__, __LINE__);
        int nAttr = 0;
        st_Array<AX_ELEMENT*> aAttr;
        // The list is fetched once, before the first removal, and the loop runs over that list.
        if (ax_GetElmRelatedAttribute3(pzElement, 6, bModelScope, &nAttr, &aAttr.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute3", __FILE__, __LINE__);
        for (int i = 0; i < nAttr; ++i) {
            int bFound = 0;
            // Only the presence of the key matters, so no place for the value is passed.
            if (ax_GetNoteProperty(aAttr.p[i], acKey, &bFound, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetNoteProperty", __FILE__, __LINE__);
            // The loop goes on after a match, because more than one note may hold the key.
            if (bFound != 0)
                st_RemoveOne(pzElement, aAttr.p[i], bForce != 0);
        }
        return 0;
    });
}

int ax_RemoveElementProperty(AX_ELEMENT* pzElement, const char* acKey)
{
    // Force means that a note shared with other elements disappears for them too.
    return ax_RemoveElementProperty2(pzElement, acKey, 1, 0);
}

int ax_RemoveVolumeMassProperties(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "ax_RemoveVolumeMassProperties";
    static const char* const aacKey[] = {"VOLUME_VOLUME", "SURFACE_AREA", "GRAVITY_POINT"};
    // The failing key's position replaces the inner 99: if "GRAVITY_POINT" fails the result is 3,
    // and the two keys before it are already gone.
    for (int i = 0; i < 3; ++i)
        if (ax_RemoveElementProperty(pzVolume, aacKey[i]) != 0)
            return ax_Fail(acName, i + 1, aacKey[i]);
    return 0;
}
