/*
 * Decides whether an attribute has to follow the element it is attached to. The attribute's type
 * is read first: a note is judged by the keys of its properties, any other type by what the type
 * itself answers. Both outputs get defaults before the type is read, and the later steps only
 * overwrite them when they find a dependency.
 */
#include "vuq_element/brep_edit/add_copy/ax_IsElmDependentAttr.h"

#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace {

// Code 13 belongs to the note helper alone; ax_IsElmDependentAttr2 reports it to its callers as 3.
enum : int {
    AX_DEPATTR_NULL = 1,
    AX_DEPATTR_TYPE = 2,
    AX_DEPATTR_NOTE = 3,
    AX_DEPATTR_NOTE_PROPERTIES = 13,
    AX_DEPATTR_EXCEPTION = 99,
};

const char* const st_aacPartPropertyKey[] = {
    "NFNAME",        "SPATH",        "TFNAME",       "DESCRIPTION",       "MATERIAL",    "PART_NAME",
    "PART_NUMBER",   "PART_VERSION", "PART_REVISION", "PART_COMMENT",     "PART_USAGE",  "POINT_USAGE",
    "AXIS_USAGE",    "ASSEMBLY_ORG_UNIT", "CONFIG_NAME", "INST_CHILD_SEQ_ID"};

// A null key is no match and must be caught here, since strcmp needs real strings. Case counts:
// "Material" does not match "MATERIAL".
bool st_IsPartPropertyKey(const char* acKey)
{
    if (acKey == nullptr)
        return false;
    for (const char* ac : st_aacPartPropertyKey)
        if (std::strcmp(acKey, ac) == 0)
            return true;
    return false;
}

// A note with a part property carries properties of its element.
int st_IsElmDependentNote(AX_ELEMENT* pzNote, int* pbDependent, int* pbWithAnyElement)
{
    static const char* const acName = "st_IsElmDependentNote";
    int nProperty = 0;
    char** aacKey = nullptr;
    char** aacValue = nullptr;
    // Only a positive code is a failure; after a negative one the loop works on what was
    // delivered, and its test of aacKey covers an array that stayed null.
    if (ax_GetNoteAllProperty(pzNote, &nProperty, &aacKey, &aacValue) > 0)
        return ax_Fail(acName, AX_DEPATTR_NOTE_PROPERTIES, "ax_GetNoteAllProperty");
    for (int i = 0; i < nProperty && aacKey != nullptr; ++i) {
        if (st_IsPartPropertyKey(aacKey[i])) {
            if (pbWithAnyElement != nullptr)
                *pbWithAnyElement = 0;
            *pbDependent = 1;
            // One matching key decides. The loop is left with a break, not a return, so that both
            // arrays below are still freed.
            break;
        }
    }
    ax_FreePointerArray(nProperty, reinterpret_cast<void***>(&aacKey));
    ax_FreePointerArray(nProperty, reinterpret_cast<void***>(&aacValue));
    return 0;
}

} // namespace

int ax_IsElmDependentAttr2(AX_ELEMENT* pzAttr, int* pbDependent, int* pbWithAnyElement)
{
    static const char* const acName = "ax_IsElmDependentAttr2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DEPATTR_EXCEPTION), [&] {
        if (pbDependent == nullptr)
            return ax_Fail(acName, AX_DEPATTR_NULL, "NULL pointer");
        *pbDependent = 0;
        if (pbWithAnyElement != nullptr)
            *pbWithAnyElement = 1;
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, AX_DEPATTR_TYPE, "ax_GetAttrType");
        if (iType == mox::AX_NOTE) {
            if (st_IsElmDependentNote(pzAttr, pbDependent, pbWithAnyElement) != 0)
                return ax_Fail(acName, AX_DEPATTR_NOTE, "st_IsElmDependentNote");
            return 0;
        }
        uint8_t bFlag = 1;
        // A type that is not dependent leaves the defaults, 0 for dependent and 1 for any element.
        // For a dependent one the flag is brought to exactly 0 or 1.
        if (mox::KxmEnumAttributeType(iType).IsDependentOnElement(&bFlag)) {
            *pbDependent = 1;
            if (pbWithAnyElement != nullptr)
                *pbWithAnyElement = bFlag != 0 ? 1 : 0;
        }
        return 0;
    });
}

int ax_IsElmDependentAttr(AX_ELEMENT* pzAttr, int* pbDependent)
{
    return ax_IsElmDependentAttr2(pzAttr, pbDependent, nullptr);
}
