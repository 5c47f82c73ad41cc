/*
 * Holds two callback slots of the same function type, one for edges and one for faces. Each slot
 * is reached through two getter and setter pairs that use the same variable directly, so a
 * function set under one name replaces the one set under the other.
 */
#include "vuq_element/element_ops/assembly_compare/q3_GetGetIgnorableEdgeFunc.h"

namespace {
Q3_GET_IGNORABLE_ELEM_FUNC s_pfnIgnorableEdge = nullptr;
Q3_GET_IGNORABLE_ELEM_FUNC s_pfnIgnorableFace = nullptr;

// Takes the slot by reference so that one body serves both; the old pointer must be copied before
// the slot is overwritten.
Q3_GET_IGNORABLE_ELEM_FUNC st_Swap(Q3_GET_IGNORABLE_ELEM_FUNC& pfnSlot, Q3_GET_IGNORABLE_ELEM_FUNC pfn)
{
    Q3_GET_IGNORABLE_ELEM_FUNC pfnBefore = pfnSlot;
    pfnSlot = pfn;
    return pfnBefore;
}
} // namespace

Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetIgnorableEdgeFunc()
{
    return s_pfnIgnorableEdge;
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetIgnorableEdgeFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn)
{
    return st_Swap(s_pfnIgnorableEdge, pfn);
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetIgnorableFaceFunc()
{
    return s_pfnIgnorableFace;
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetIgnorableFaceFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn)
{
    return st_Swap(s_pfnIgnorableFace, pfn);
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetDiffEdgeIgnorableFunc()
{
    return s_pfnIgnorableEdge;
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetDiffEdgeIgnorableFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn)
{
    return st_Swap(s_pfnIgnorableEdge, pfn);
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetDiffFaceIgnorableFunc()
{
    return s_pfnIgnorableFace;
}

Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetDiffFaceIgnorableFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn)
{
    return st_Swap(s_pfnIgnorableFace, pfn);
}
