/*
 * Counts edges or vertices over the bodies of the model and, when the caller passes an array
 * pointer, gathers the elements into one block. The counters with arguments build a body sequence
 * with st_BodiesFrom and hand it to st_CountInBodies, which sums the list of each body and fills
 * the block. Edges start the sequence at the current body, vertices at the first one. ax_cntegb
 * asks a single body directly, and the overloads without arguments turn a failure into a count of
 * 0.
 */
#include "vuq_element/element_ops/properties/ax_cntedg.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A block of the kernel allocator, freed on every way out unless released.
struct st_Block {
    AX_ELEMENT** ppElement = nullptr;
    ~st_Block()
    {
        void* pv = ppElement;
        ax_free(&pv);
    }
};

// The model's bodies once round the ring, starting at pzStart (the first
// body when pzStart is null or not in the model).
int st_BodiesFrom(AX_ELEMENT* pzStart, std::vector<AX_ELEMENT*>* pvzBody)
{
    pvzBody->clear();
    AX_ELEMENT* pzModel = ax_GetModel();
    // Without a model the sequence stays empty and the result is success, so the callers report 0
    // elements.
    if (pzModel == nullptr)
        return 0;
    int nBody = 0;
    st_Block zAll;
    if (ax_GetAllElement(pzModel, AX_LIST_MODEL_BODY, &nBody, &zAll.ppElement) != 0)
        return 1;
    pvzBody->assign(zAll.ppElement, zAll.ppElement + nBody);
    // The rotation keeps the ring order: bodies A, B, C, D with start C become C, D, A, B.
    auto it = std::find(pvzBody->begin(), pvzBody->end(), pzStart);
    if (it != pvzBody->end())
        std::rotate(pvzBody->begin(), it, pvzBody->end());
    return 0;
}

// Counts the elements of list iList over the bodies and, when asked,
// hands them out body after body in list order.
int st_CountInBodies(const char* acName, const char* acNullText, const std::vector<AX_ELEMENT*>& vzBody, int iList,
                     int* pnOut, AX_ELEMENT*** ppzOut)
{
    if (pnOut == nullptr)
        return ax_Fail(acName, 1, acNullText);
    *pnOut = 0;
    std::vector<AX_ELEMENT*> vzAll;
    for (AX_ELEMENT* pzBody : vzBody) {
        int n = 0;
        st_Block zOne;
        // A count-only call passes null here, so no block is requested for the body.
        int rc = ax_GetAllElement(pzBody, iList, &n, ppzOut != nullptr ? &zOne.ppElement : nullptr);
        if (rc != 0)
            return ax_Fail(acName, rc, "ax_GetAllElement");
        if (ppzOut != nullptr && zOne.ppElement != nullptr)
            vzAll.insert(vzAll.end(), zOne.ppElement, zOne.ppElement + n);
        // Tested before the addition, because a signed sum past INT32_MAX is undefined in C++.
        if (n > 0 && *pnOut > INT32_MAX - n)
            return ax_Fail(acName, 1, "too many elements");
        *pnOut += n;
    }
    // For a total of 0 *ppzOut is left as the caller had it, so the count decides whether there is
    // a block to free.
    if (ppzOut != nullptr && *pnOut > 0) {
        void* pv = nullptr;
        int rc = ax_calloc(vzAll.size(), sizeof(AX_ELEMENT*), &pv);
        // The count is reset so that it does not promise elements that were not handed out.
        if (rc != 0 || pv == nullptr) {
            *pnOut = 0;
            return ax_Fail(acName, rc != 0 ? rc : 1, "memory allocation");
        }
        std::copy(vzAll.begin(), vzAll.end(), static_cast<AX_ELEMENT**>(pv));
        *ppzOut = static_cast<AX_ELEMENT**>(pv);
    }
    return 0;
}

} // namespace

int ax_cntegb(AX_ELEMENT* pzBody, int* pnEdge)
{
    if (pnEdge == nullptr)
        return ax_Fail("ax_cntegb", 1, "NULL pointer for edge number");
    *pnEdge = 0;
    if (pzBody == nullptr)
        return 0;
    int rc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, pnEdge, nullptr);
    return rc == 0 ? 0 : ax_Fail("ax_cntegb", rc, "ax_GetAllElement");
}

int ax_cntedg(int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    if (pnEdge == nullptr)
        return ax_Fail("ax_cntedg", 1, "NULL pointer for edge number");
    *pnEdge = 0;
    _AX_BODY* pzCurrent = nullptr;
    // With no current body the edge count is 0 even if the model has bodies; ax_cntvtx has no such
    // condition.
    if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent == nullptr)
        return 0;
    std::vector<AX_ELEMENT*> vzBody;
    if (st_BodiesFrom(reinterpret_cast<AX_ELEMENT*>(pzCurrent), &vzBody) != 0)
        return ax_Fail("ax_cntedg", 1, "ax_GetAllElement");
    return st_CountInBodies("ax_cntedg", "NULL pointer for edge number", vzBody, AX_LIST_BODY_EDGE, pnEdge, ppzEdge);
}

int ax_cntedg()
{
    int n = 0;
    return ax_cntedg(&n, nullptr) == 0 ? n : 0;
}

int ax_cntvtx(int* pnVertex, AX_ELEMENT*** ppzVertex)
{
    if (pnVertex == nullptr)
        return ax_Fail("ax_cntvtx", 1, "NULL pointer for vertex number");
    *pnVertex = 0;
    std::vector<AX_ELEMENT*> vzBody;
    if (st_BodiesFrom(nullptr, &vzBody) != 0)
        return ax_Fail("ax_cntvtx", 1, "ax_GetAllElement");
    return st_CountInBodies("ax_cntvtx", "NULL pointer for vertex number", vzBody, AX_LIST_BODY_VERTEX, pnVertex,
                            ppzVertex);
}

int ax_cntvtx()
{
    int n = 0;
    return ax_cntvtx(&n, nullptr) == 0 ? n : 0;
}
