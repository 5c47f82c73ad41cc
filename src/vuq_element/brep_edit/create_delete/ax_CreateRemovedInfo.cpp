/*
 * Writes a trace of an element into its body as a new attribute, so that kind, id and
 * identification can still be read once the element is gone. The element must still belong to a
 * body when this runs, because the body, type and id are all looked up from it. The attribute is
 * created first and its text records are added afterwards; if that second step fails the attribute
 * is deleted again.
 */
#include "vuq_element/brep_edit/create_delete/ax_CreateRemovedInfo.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/ax_ElementType.h"

#include <cstdio>
#include <string>

namespace {

// Two failures share code 2; only the text passed to ax_Fail tells them apart.
enum : int {
    AX_REMOVED_NO_BODY = 1,
    AX_REMOVED_TYPE = 2,
    AX_REMOVED_CREATE = 2,
    AX_REMOVED_RECORDS = 13,
};

// The longest identification a record keeps.
const size_t AX_REMOVED_IDENTIFICATION_MAX = 87;

} // namespace

int ax_GetRemovedKind(int iElementType)
{
    switch (iElementType) {
    case AX_TYPE_EDGE: return AX_REMOVED_KIND_EDGE;
    case AX_TYPE_TSUR: return AX_REMOVED_KIND_TSUR;
    case AX_TYPE_FACE: return AX_REMOVED_KIND_FACE;
    case AX_TYPE_VOLUME: return AX_REMOVED_KIND_VOLUME;
    case AX_TYPE_BODY: return AX_REMOVED_KIND_BODY;
    case AX_TYPE_ASSEMBLY: return AX_REMOVED_KIND_ASSEMBLY;
    case AX_TYPE_ASMINST: return AX_REMOVED_KIND_INSTANCE;
    default: return AX_REMOVED_KIND_OTHER;
    }
}

int ax_CreateRemovedInfo(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_CreateRemovedInfo";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (pzElement == nullptr || ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_REMOVED_NO_BODY, "ax_GetElementBody");
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(acName, AX_REMOVED_TYPE, "ax_GetElementType");
    int32_t iId = 0;
    ax_getidx(pzElement, &iId);
    char acIdentification[AX_IDENTIFICATION_SIZE] = {0};
    // A failed lookup counts as no identification, and the attribute is then written with record 0
    // alone.
    if (ax_GetIdentification(pzElement, acIdentification) != 0)
        acIdentification[0] = '\0';

    int iMaxId = 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0 ||
        ax_CreateAttribute(iMaxId + 1, AX_ATTR_TYPE_REMOVED_INFO, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, AX_REMOVED_CREATE, "ax_CreateAttribute");

    char acKind[32];
    // Face 12 gives "     600      12", each number right-aligned in eight places. Longer numbers
    // widen the field, and two ints of at most 11 characters still fit the buffer. The cast keeps
    // a type code above 127 from turning negative where char is signed.
    std::snprintf(acKind, sizeof(acKind), "%8d%8d", ax_GetRemovedKind(static_cast<uint8_t>(cType)), iId);
    const std::string strIdentification =
        std::string(acIdentification).substr(0, AX_REMOVED_IDENTIFICATION_MAX);
    // The array only points into acKind and strIdentification, so both must stay alive until
    // ax_addatr returns.
    const char* aacText[2] = {acKind, strIdentification.c_str()};
    if (ax_addatr(pzAttr, strIdentification.empty() ? 1 : 2, aacText) != 0) {
        ax_delatr(&pzAttr);
        return ax_Fail(acName, AX_REMOVED_RECORDS, "ax_addatr");
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
