/*
 * Reads the name and the members of a group attribute. The name comes from record 0 after a type
 * check; the members come from a walk over the attribute uses, in which GatherUses gets
 * st_SearchElement as callback and the callback appends each accepted element to the shared table.
 * The member getter calls the name getter first, so a name failure ends it before any use is
 * visited.
 */
#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/st_AnnotationUses.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <cstring>

namespace {

enum : int { ST_LIST_ATTRIBUTE_ATTRUSE = 28, ST_GROUP_TYPE = 3 };

using ST_MEMBERS = st_annotation::UseTable;

bool st_IsMemberType(unsigned char ucType)
{
    switch (ucType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_TSUR:
    case AX_TYPE_FACE:
    case AX_TYPE_VOLUME:
    case AX_TYPE_ATTRIBUTE:
        return true;
    default:
        return false;
    }
}

// Appends the element that the use attaches.
int st_SearchElement(AX_ELEMENT* pzAtu, int64_t lData)
{
    static const char* const acName = "st_SearchElement";
    ST_MEMBERS* pzMembers = reinterpret_cast<ST_MEMBERS*>(lData);
    AX_ELEMENT* pzElement = nullptr;
    char cType = 0;
    if (const int iRc = st_annotation::ReadUse(acName, pzAtu, &pzElement, &cType))
        return iRc;
    // Rejects this use before anything is appended, so the table holds accepted kinds only.
    if (!st_IsMemberType(static_cast<unsigned char>(cType)))
        return ax_Fail(acName, 3, "Invalid element type for group member");
    return st_annotation::AppendUse(acName, pzMembers, pzElement, cType, 4);
}

} // namespace

int ax_GetBodyGroupName(AX_ELEMENT* pzGroup, char* acName)
{
    static const char* const acFunction = "ax_GetBodyGroupName";
    if (pzGroup == nullptr || acName == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    int iType = 0;
    if (ax_GetAttrType(pzGroup, &iType) != 0)
        return ax_Fail(acFunction, 2, "ax_GetAttrType");
    if (iType != ST_GROUP_TYPE)
        return ax_Fail(acFunction, 3, "This is not Group Element");
    char acRecord[AX_ATTR_RECORD_LENGTH + 1] = {};
    if (ax_CopyAttrData(pzGroup, 0, acRecord) != 0)
        return ax_Fail(acFunction, 4, "ax_CopyAttrData");
    const size_t nLength = std::strlen(acRecord);
    // 79 characters and the terminator just fill 80 bytes. A length of 85 returns 6, but 80 to 83
    // return 1 to 4, the same numbers as the failures above, so only the logged text tells them
    // apart.
    if (nLength >= 80)
        return ax_Fail(acFunction, static_cast<int>(nLength) - 79, "Bytes_owerwrite");
    std::memcpy(acName, acRecord, nLength + 1);
    return 0;
}

int ax_GetBodyGroupData(AX_ELEMENT* pzGroup, char* acName, int* pnMember, char** pacType, AX_ELEMENT*** pppMember)
{
    static const char* const acFunction = "ax_GetBodyGroupData";
    if (acName != nullptr && ax_GetBodyGroupName(pzGroup, acName) != 0)
        return ax_Fail(acFunction, 1, "ax_GetBodyGroupName");
    if (pnMember == nullptr)
        return ax_Fail(acFunction, 2, "NULL pointer");
    int nUse = 0;
    // Asks for the count alone. It is an upper bound for the members, since uses can be skipped
    // during the walk.
    if (pzGroup == nullptr || ax_GetAllElement(pzGroup, ST_LIST_ATTRIBUTE_ATTRUSE, &nUse, nullptr) != 0)
        return ax_Fail(acFunction, 2, "ax_GetAttrAttrUseListP");
    return st_annotation::GatherUses(acFunction, pzGroup, nUse, false, st_SearchElement, 0, pnMember, pacType,
                                     pppMember);
}
