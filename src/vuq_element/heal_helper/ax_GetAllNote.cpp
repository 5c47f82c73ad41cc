/*
 * Gathers the attributes of type note or axis, either across the model, under one owner or on a
 * single element. The listing functions only choose the type and the owner and hand both outputs
 * to the general attribute listings, whose codes come back unchanged. The notes of one element are
 * found here instead, by reading its attribute uses, following each to its attribute and keeping
 * those of note type. Arrays handed out belong to the caller, who releases them with ax_free.
 */
#include "vuq_element/heal_helper/ax_GetAllNote.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <algorithm>
#include <vector>

namespace {

// These values select the attribute type in each listing and in the filter below, so they must
// agree with the stored types.
enum : int { ST_AXIS = 1, ST_NOTE = 6 };

} // namespace

int ax_GetAllNote(int* pnNote, AX_ELEMENT*** papzNote)
{
    return ax_GetAllAttributeType(ST_NOTE, pnNote, papzNote);
}

int ax_GetAllNote(AX_ELEMENT* pzBody, int* pnNote, AX_ELEMENT*** papzNote)
{
    return ax_GetAllAttributeTypeOwner(pzBody, ST_NOTE, pnNote, papzNote);
}

int ax_GetAllNoteInModel(int* pnNote, AX_ELEMENT*** papzNote)
{
    return ax_GetAllAttributeTypeOwner(ax_GetModel(), ST_NOTE, pnNote, papzNote);
}

int ax_GetAllAxis(int* pnAxis, AX_ELEMENT*** papzAxis)
{
    return ax_GetAllAttributeType(ST_AXIS, pnAxis, papzAxis);
}

int ax_GetAllAxisInBody(AX_ELEMENT* pzBody, int* pnAxis, AX_ELEMENT*** papzAxis)
{
    return ax_GetAllAttributeTypeOwner(pzBody, ST_AXIS, pnAxis, papzAxis);
}

// Without a body argument the owner is the current model, so axes owned by the bodies are not
// asked for.
int ax_GetAllAxisInBody(int* pnAxis, AX_ELEMENT*** papzAxis)
{
    return ax_GetAllAttributeTypeOwner(ax_GetModel(), ST_AXIS, pnAxis, papzAxis);
}

int q3_GetAllAxisInOwner(mox::KxmElementOwner* pzOwner, int* pnAxis, AX_ELEMENT*** papzAxis)
{
    // Held for the call: the listing may run callbacks that drop references.
    const mox::KxmSmartPtr<mox::KxmElementOwner> pzHeld(pzOwner);
    return q3_GetAllAttributeTypeInOwner(pzHeld, ST_AXIS, pnAxis, papzAxis);
}

// Both outputs are reset first and filled only at the end, so a failure past the count check
// leaves a null array and a count of 0.
int ax_GetElementNote(AX_ELEMENT* pzElement, int* pnNote, AX_ELEMENT*** papzNote)
{
    static const char* const acName = "ax_GetElementNote";
    if (papzNote != nullptr)
        *papzNote = nullptr;
    if (pnNote == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnNote = 0;
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(acName, 2, "ax_GetElementType");
    int iList = -1;
    if (ax_GetElementAttrUseListType(pzElement, &iList) != 0)
        return ax_Fail(acName, 3, "ax_GetElementAttrUseListType");
    int nUse = 0;
    AX_ELEMENT** ppzUse = nullptr;
    if (ax_GetAllElement(pzElement, iList, &nUse, &ppzUse) != 0)
        return ax_Fail(acName, 4, "ax_GetAllElement");
    // The uses are copied into a vector and the C array is freed at once, so the error returns
    // inside the loop have nothing to release. A null array gives an empty vector whatever the
    // count says.
    std::vector<AX_ELEMENT*> vzUse(ppzUse, ppzUse + (ppzUse != nullptr ? nUse : 0));
    void* pv = ppzUse;
    ax_free(&pv);
    std::vector<AX_ELEMENT*> vzNote;
    for (AX_ELEMENT* pzUse : vzUse) {
        AX_ELEMENT* pzAttr = nullptr;
        // A use that leads to no attribute is an error, and it discards the notes found so far.
        if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, 5, "ax_GetAtuAttribute");
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 6, "ax_GetAttrType");
        // Uses whose attributes have types 6, 1 and 6 give a count of 2, holding the first and
        // third attributes in that order.
        if (iType == ST_NOTE)
            vzNote.push_back(pzAttr);
    }
    // Nothing is allocated when the caller wants only the count or when there are no notes.
    if (papzNote != nullptr && !vzNote.empty()) {
        void* pvOut = nullptr;
        if (ax_calloc(vzNote.size(), sizeof(AX_ELEMENT*), &pvOut) != 0 || pvOut == nullptr)
            return ax_Fail(acName, 7, "ax_calloc");
        std::copy(vzNote.begin(), vzNote.end(), static_cast<AX_ELEMENT**>(pvOut));
        *papzNote = static_cast<AX_ELEMENT**>(pvOut);
    }
    *pnNote = static_cast<int>(vzNote.size());
    return 0;
}
