/*
 * Collects the elements that the uses of an attribute attach. One path fetches the use list and
 * keeps the attributes of a single type. The other counts the uses, allocates a type block and an
 * element block of that size, and lets a visitor append to both through a UseTable whose address
 * travels as the walk's integer data. Both paths free their blocks on failure; on success the
 * caller owns what the outputs receive.
 */
#include "vuq_access/element_access/body_model/st_AnnotationUses.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>

namespace st_annotation {

namespace {

enum : int { ST_LIST_ATTRIBUTE_ATTRUSE = 28, ST_GDT_ZONE = 9 };

using ST_ASSOCIATES = UseTable;

int st_SearchElement(AX_ELEMENT* pzAtu, int64_t lData)
{
    static const char* const acName = "st_SearchElement";
    // The table lives on the stack of GatherUses, so this address is good only while the walk
    // runs.
    ST_ASSOCIATES* pz = reinterpret_cast<ST_ASSOCIATES*>(lData);
    AX_ELEMENT* pzElement = nullptr;
    char cType = 0;
    if (const int iRc = ReadUse(acName, pzAtu, &pzElement, &cType))
        return iRc;
    bool bTaken = false;
    // Where char is signed, a code above 127 would turn negative and match no case; the cast
    // prevents that.
    switch (static_cast<unsigned char>(cType)) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_TSUR:
    case AX_TYPE_FACE:
    case AX_TYPE_VOLUME:
    case AX_TYPE_BODY:
    case AX_TYPE_MODEL:
        bTaken = true;
        break;
    case AX_TYPE_ATTRIBUTE: {
        int iAttrType = 0;
        if (ax_GetAttrType(pzElement, &iAttrType) != 0)
            return ax_Fail(acName, 4, "ax_GetAttrType");
        // Without bZones an attribute of type 9 stays untaken; other attribute types pass either
        // way.
        bTaken = pz->bZones || iAttrType != ST_GDT_ZONE;
        break;
    }
    default:
        break;
    }
    // An element of an unsuitable kind is an error here and is not skipped silently.
    if (!bTaken)
        return ax_Fail(acName, 3, "Invalid element type for group member");
    return AppendUse(acName, pz, pzElement, cType, 3);
}

} // namespace

int ReadUse(const char* acName, AX_ELEMENT* pzAtu, AX_ELEMENT** ppzElement, char* pcType)
{
    // A use that attaches nothing counts as a failure, so after a result of 0 the element can be
    // used without a null test.
    if (ax_GetAtuElement(pzAtu, ppzElement) != 0 || *ppzElement == nullptr)
        return ax_Fail(acName, 1, "ax_GetAtuElement");
    if (ax_GetElementType(*ppzElement, pcType) != 0)
        return ax_Fail(acName, 2, "ax_GetElementType");
    return 0;
}

int AppendUse(const char* acName, UseTable* pzTable, AX_ELEMENT* pzElement, char cType, int iFullCode)
{
    // Tested before the write: with a capacity of 3 the fourth call fails and the three entries
    // stay as they were.
    if (pzTable->nCount >= pzTable->nCapacity)
        return ax_Fail(acName, iFullCode, "Too many attribute uses");
    pzTable->acType[pzTable->nCount] = cType;
    pzTable->apzElement[pzTable->nCount] = pzElement;
    ++pzTable->nCount;
    return 0;
}

int CollectAttributesOfType(const char* acName, AX_ELEMENT* pzAttr, int iWanted, int* pnKept, AX_ELEMENT*** pppKept)
{
    int nUse = 0;
    st_access::ElementArray zUses;
    if (ax_GetAllElement(pzAttr, ST_LIST_ATTRIBUTE_ATTRUSE, &nUse, zUses.Address()) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // No uses is a success with a null array, so the count decides whether there is anything to
    // read or free.
    if (nUse == 0) {
        *pnKept = 0;
        *pppKept = nullptr;
        return 0;
    }
    // One slot per use is the most that can be kept, so the append in the loop needs no bound
    // check. Five uses with two matches give five slots and a count of 2.
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nUse), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 4, "ax_calloc");
    AX_ELEMENT** apzKept = static_cast<AX_ELEMENT**>(pv);
    int nKept = 0;
    for (int i = 0; i < nUse; ++i) {
        AX_ELEMENT* pzElement = nullptr;
        char cType = 0;
        // The failure exits in this loop free only the result block; zUses releases the use list
        // itself. The outputs are not set until the loop is through.
        if (ax_GetAtuElement(zUses.At(i), &pzElement) != 0 || pzElement == nullptr) {
            ax_free(&pv);
            return ax_Fail(acName, 1, "ax_GetAtuElement");
        }
        if (ax_GetElementType(pzElement, &cType) != 0) {
            ax_free(&pv);
            return ax_Fail(acName, 2, "ax_GetElementType");
        }
        // Other kinds of element are passed over, unlike in st_SearchElement, which fails on a
        // kind it does not take.
        if (static_cast<unsigned char>(cType) != AX_TYPE_ATTRIBUTE)
            continue;
        int iAttrType = 0;
        if (ax_GetAttrType(pzElement, &iAttrType) != 0) {
            ax_free(&pv);
            return ax_Fail(acName, 2, "ax_GetAttrType");
        }
        if (iAttrType == iWanted)
            apzKept[nKept++] = pzElement;
    }
    *pnKept = nKept;
    *pppKept = apzKept;
    return 0;
}

int CollectAssociates(const char* acName, AX_ELEMENT* pzAttr, bool bZones, int* pnElement, char** pacType,
                      AX_ELEMENT*** pppElement)
{
    int nUse = 0;
    // No array address is passed because only the count is wanted; it becomes the capacity of the
    // table.
    if (pzAttr == nullptr || pnElement == nullptr ||
        ax_GetAllElement(pzAttr, ST_LIST_ATTRIBUTE_ATTRUSE, &nUse, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_GetAttrAttrUseListP");
    return GatherUses(acName, pzAttr, nUse, bZones, st_SearchElement, 1, pnElement, pacType, pppElement);
}

int GatherUses(const char* acName, AX_ELEMENT* pzParent, int nUse, bool bZones, int (*fnVisit)(AX_ELEMENT*, int64_t),
               int iErrorMode, int* pnElement, char** pacType, AX_ELEMENT*** pppElement)
{
    // Leaving here also keeps a request for zero bytes away from ax_calloc.
    if (nUse == 0) {
        *pnElement = 0;
        if (pacType != nullptr)
            *pacType = nullptr;
        if (pppElement != nullptr)
            *pppElement = nullptr;
        return 0;
    }
    void* pvType = nullptr;
    if (ax_calloc(static_cast<size_t>(nUse), sizeof(char), &pvType) != 0 || pvType == nullptr)
        return ax_Fail(acName, 3, "ax_calloc");
    void* pvElement = nullptr;
    if (ax_calloc(static_cast<size_t>(nUse), sizeof(AX_ELEMENT*), &pvElement) != 0 || pvElement == nullptr) {
        ax_free(&pvType);
        return ax_Fail(acName, 4, "ax_calloc");
    }
    // The table only borrows the two blocks; the code after the walk decides whether each is
    // handed out or freed.
    UseTable z{bZones, nUse, 0, static_cast<char*>(pvType), static_cast<AX_ELEMENT**>(pvElement)};
    // The visitor must keep nCount within nCapacity, which AppendUse does for it. Its own code is
    // not passed on: a failed walk comes back as 5.
    if (ax_DoForAllWithData(pzParent, ST_LIST_ATTRIBUTE_ATTRUSE, fnVisit, iErrorMode, reinterpret_cast<int64_t>(&z)) !=
        0) {
        ax_free(&pvType);
        ax_free(&pvElement);
        return ax_Fail(acName, 5, "ax_DoForAllWithData");
    }
    *pnElement = z.nCount;
    // Each output is optional on its own, and a block nobody asked for is freed here. When both
    // are taken, entry i of one belongs to entry i of the other.
    if (pacType != nullptr)
        *pacType = z.acType;
    else
        ax_free(&pvType);
    if (pppElement != nullptr)
        *pppElement = z.apzElement;
    else
        ax_free(&pvElement);
    return 0;
}

} // namespace st_annotation
