/*
 * Keeps one callback pointer in a file-local variable and hands it out through two pairs of
 * accessors. The second pair forwards to the first, so a function stored under either name is
 * returned under both.
 */
#include "vuq_element/element_ops/assembly_compare/q3_GetGetCompFailDescriptionFunc.h"

namespace {
Q3_GET_COMP_FAIL_DESCRIPTION_FUNC s_pfnCompFailDescription = nullptr;
}

Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_GetGetCompFailDescriptionFunc()
{
    return s_pfnCompFailDescription;
}

Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_SetGetCompFailDescriptionFunc(Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfn)
{
    Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfnBefore = s_pfnCompFailDescription;
    s_pfnCompFailDescription = pfn;
    return pfnBefore;
}

Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_GetGetDiffErrorDescriptionFunc()
{
    return q3_GetGetCompFailDescriptionFunc();
}

Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_SetGetDiffErrorDescriptionFunc(Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfn)
{
    return q3_SetGetCompFailDescriptionFunc(pfn);
}
