/*
 * Forwards plain C calls on an attribute handle to the mox property functions. Each entry point
 * first turns the handle into an attribute with st_pmi::AttributeOf, inside a guard that holds the
 * function's name and the code 99, so a refused handle or a raised error ends as a return value.
 * The functions keep no state between calls, and 0 is returned once the mox call has come back
 * normally.
 */
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"

#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_utility/base/KxuGuard.h"

int ax_AddAttributeProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText, int iStoreMode)
{
    return KXU_GUARD_RC("ax_AddAttributeProperty", 99, [&] {
        mox::MogAddAttributeProperty(st_pmi::AttributeOf(pzAttr, "pzAttr != 0"), acKey, acText, iStoreMode);
        return 0;
    });
}

int ax_GetAttributeAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText)
{
    return KXU_GUARD_RC("ax_GetAttributeAllProperty", 99, [&] {
        mox::MogGetAttributeAllProperty(st_pmi::AttributeOf(pzAttr, "pzAttr != 0"), pnCount, pppKey, pppText);
        return 0;
    });
}

int ax_GetAttributeOneProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pnCount, char*** pppText)
{
    return KXU_GUARD_RC("ax_GetAttributeOneProperty", 99, [&] {
        mox::MogGetAttributeOneProperty(st_pmi::AttributeOf(pzAttr, "pzAttr != 0"), acKey, pnCount, pppText);
        return 0;
    });
}

int ax_GetAttributeOneProperty2(AX_ELEMENT* pzAttr, const char* acKey, int bKeep1LineLength, int* pnCount,
                                char*** pppText)
{
    return KXU_GUARD_RC("ax_GetAttributeOneProperty2", 99, [&] {
        mox::MogGetAttributeOneProperty2(st_pmi::AttributeOf(pzAttr, "pzAttr != 0"), acKey, bKeep1LineLength,
                                         pnCount, pppText);
        return 0;
    });
}

int ax_GetAttributeOnePropertyValue(AX_ELEMENT* pzAttr, const char* acKey, int nBuffer, int* pbFound,
                                    char* pcBuffer)
{
    return KXU_GUARD_RC("ax_GetAttributeOnePropertyValue", 99, [&] {
        // The name is the same as in ax_GetAttributeOneProperty2, but the last argument is char*
        // instead of char***. That selects another overload, where the third argument is the
        // buffer size and not the line-filling flag.
        mox::MogGetAttributeOneProperty2(st_pmi::AttributeOf(pzAttr, "pzAttr != 0"), acKey, nBuffer, pbFound,
                                         pcBuffer);
        return 0;
    });
}
