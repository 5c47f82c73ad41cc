/*
 * Keeps a set of edges as the relations of one body attribute: the attribute is created, edges are
 * attached to it, and the queries read the relations back as edges or as the faces around them.
 * The set lives in the body, so nothing is remembered here between calls. The helpers report
 * trouble by raising, and the guard around each public function turns that into its fallback
 * result, 99 or false. Reads that need edges go through st_Edges, which insists on the edge type;
 * a plain count does not.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Hands a vector out as a new array (null for none).
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    // Null means there is nothing to hand out; a failed allocation raises instead, so the two
    // cannot be confused.
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** pp = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), pp);
    return pp;
}

// The related elements with their type codes.
std::vector<std::pair<AX_ELEMENT*, int>> st_Related(AX_ELEMENT* pzAttr)
{
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** pp = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &pp);
    std::vector<std::pair<AX_ELEMENT*, int>> v;
    // The cast keeps a type code above 127 positive where char is signed: 200 stays 200 and does
    // not become -56.
    if (iRc == 0 && pp != nullptr && acType != nullptr)
        for (int i = 0; i < n; ++i)
            v.emplace_back(pp[i], static_cast<unsigned char>(acType[i]));
    // Both arrays are freed before the return code is judged, so a failed read raises without
    // leaking them.
    void* pvType = acType;
    ax_free(&pvType);
    void* pvElem = pp;
    ax_free(&pvElem);
    if (iRc != 0)
        AX_RAISE("ax_GetAttrRelatedElement");
    return v;
}

// One relation of another type fails the whole read, so a caller gets the complete edge list or
// none.
std::vector<AX_ELEMENT*> st_Edges(AX_ELEMENT* pzAttr)
{
    std::vector<AX_ELEMENT*> v;
    for (const auto& z : st_Related(pzAttr)) {
        if (z.second != AX_TYPE_EDGE)
            AX_RAISE("Related element should be edge");
        v.push_back(z.first);
    }
    return v;
}

// Stops at the first failure, and the edges attached before it stay related. An edge that is
// already related counts as success, so adding {b, a, b} leaves the two relations b and a.
void st_AddEdges(AX_ELEMENT* pzAttr, int nEdge, AX_ELEMENT* const* apzEdge)
{
    KXU_ASSERT(pzAttr != 0);
    KXU_ASSERT(nEdge >= 0);
    KXU_ASSERT(nEdge == 0 || apzEdge != 0);
    for (int i = 0; i < nEdge; ++i) {
        const int iRc = ax_AttachAttribute(apzEdge[i], pzAttr);
        if (iRc != 0 && iRc != AX_ATTACH_ALREADY)
            AX_RAISE("ax_AttachAttribute");
    }
}

AX_ELEMENT* st_CreateAttr(AX_ELEMENT* pzBody)
{
    KXU_ASSERT(pzBody != 0);
    // The largest id is read afresh for each attribute: if it is 7, the new attribute gets 8 and
    // the next one 9.
    int iMax = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMax) != 0)
        AX_RAISE("ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, AX_ATTR_T_CONNECTION_EDGES, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    return pzAttr;
}

} // namespace

int ax_CreateTConnectionEdgesAttr(AX_ELEMENT* pzBody, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("ax_CreateTConnectionEdgesAttr", 99, [&] {
        KXU_ASSERT(ppzAttr);
        *ppzAttr = st_CreateAttr(pzBody);
        return 0;
    });
}

int ax_AddTConnectionEdges(AX_ELEMENT* pzAttr, int nEdge, AX_ELEMENT* const* apzEdge)
{
    return KXU_GUARD_RC("ax_AddTConnectionEdges", 99, [&] {
        st_AddEdges(pzAttr, nEdge, apzEdge);
        return 0;
    });
}

int ax_CreateTConnectionEdgesFromFFIEdges(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("ax_CreateTConnectionEdgesFromFFIEdges", 99, [&] {
        KXU_ASSERT(ppzAttr);
        KXU_ASSERT(nFace > 0);
        KXU_ASSERT(apzFace != 0);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Handed out before the edges are collected, so the caller still holds the attribute if a
        // later step fails.
        AX_ELEMENT* pzAttr = st_CreateAttr(pzBody);
        *ppzAttr = pzAttr;
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("ax_CollectFFIEdgesFromFaces", [&](int* pn, AX_ELEMENT*** ppp) {
                return ax_CollectFFIEdgesFromFaces(nFace, apzFace, pn, ppp);
            });
        st_AddEdges(pzAttr, static_cast<int>(vEdge.size()), vEdge.data());
        return 0;
    });
}

int ax_GetInfoTConnectionEdges(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return KXU_GUARD_RC("ax_GetInfoTConnectionEdges", 99, [&] {
        KXU_ASSERT(pnEdge);
        KXU_ASSERT(pzAttr != 0);
        // The count alone skips the type check: an attribute related to a single face gives 1
        // here, but 99 when the array is asked for.
        if (papzEdge == nullptr) {
            *pnEdge = static_cast<int>(st_Related(pzAttr).size());
            return 0;
        }
        // The outputs are written only once the edges are read and the array exists, so a failure
        // leaves both as they were.
        const std::vector<AX_ELEMENT*> v = st_Edges(pzAttr);
        *papzEdge = st_NewArray(v);
        *pnEdge = static_cast<int>(v.size());
        return 0;
    });
}

int ax_GetFacesAroundTConnectionEdges(AX_ELEMENT* pzAttr, int* pnTargetFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("ax_GetFacesAroundTConnectionEdges", 99, [&] {
        KXU_ASSERT(pnTargetFace != 0);
        KXU_ASSERT(pzAttr != 0);
        // Holds a face once for each edge that lists it; the repeats go after sorting.
        std::vector<std::pair<int32_t, AX_ELEMENT*>> v;
        for (AX_ELEMENT* pzEdge : st_Edges(pzAttr))
            for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** ppp) {
                     return ax_GetEdgeAllFace(pzEdge, pn, ppp);
                 })) {
                int32_t iId = 0;
                if (ax_getidx(pzFace, &iId) != 0)
                    AX_RAISE("ax_getidx");
                v.emplace_back(iId, pzFace);
            }
        // By element id, so that the order never follows addresses.
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Repeats of a face share its id and are neighbours after the sort, so comparing with the
        // last one kept is enough: ids 0, 3, 0, 2 sort to 0, 0, 2, 3 and leave 0, 2, 3.
        std::vector<AX_ELEMENT*> vFace;
        for (const auto& z : v)
            if (vFace.empty() || vFace.back() != z.second)
                vFace.push_back(z.second);
        if (papzFace != nullptr)
            *papzFace = st_NewArray(vFace);
        *pnTargetFace = static_cast<int>(vFace.size());
        return 0;
    });
}

bool ax_IsTConnectionEdge(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_IsTConnectionEdge", false, [&] {
        // Only the number of attributes is needed, hence the null array. The type of the element
        // itself is not checked.
        int n = 0;
        if (ax_GetElmRelatedAttribute(pzElement, AX_ATTR_T_CONNECTION_EDGES, &n, nullptr) != 0)
            return false;
        return n > 0;
    });
}
