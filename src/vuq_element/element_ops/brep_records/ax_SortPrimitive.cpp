/*
 * Reorders a body's primitive list so that a primitive stands behind those it is built from.
 * ax_SortPrimitive walks the body's histories, and a history with an index of at least 1 passes
 * its primitive operands to st_SortPrimitiveUnderPrimitive, which moves a primitive to the front
 * and then does the same for its children. Because later moves land further in front, the work
 * runs in the reverse of the wanted order. st_GetChildPrimitive decides what counts as a child.
 */
#include "vuq_element/element_ops/brep_records/ax_SortPrimitive.h"

#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// The two primitive types that can have children; for other types st_GetChildPrimitive leaves the
// child vector empty.
enum : int {
    ST_PRM_MACRO = 18,
    ST_PRM_DITTO = 19,
};

// Checks the type tag before the cast, so null and elements of other types, such as a history used
// as an operand, come back as null and callers skip them.
_AX_PRIMITIVE* st_AsPrimitive(AX_ELEMENT* pz)
{
    return pz != nullptr && pz->m_eTypeSelf == AX_TYPE_PRIMITIVE ? reinterpret_cast<_AX_PRIMITIVE*>(pz) : nullptr;
}

// The primitives a primitive is built from, in order.
int st_GetChildPrimitive(_AX_PRIMITIVE* pzPrimitive, std::vector<_AX_PRIMITIVE*>* pvChild)
{
    static const char* const acName = "st_GetChildPrimitive";
    pvChild->clear();
    int iType = 0;
    if (ax_GetPrimitiveType(pzPrimitive, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetPrimitiveType");
    if (iType == ST_PRM_DITTO) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetPrmAllAssociatedElements(pzPrimitive, &n, &apz);
        // The array is ours as soon as it is handed out.
        struct StFree {
            // Holds the address of apz, not its value, so the destructor reads the pointer as it
            // is on leaving; this covers the early returns below, including the one inside the
            // loops.
            AX_ELEMENT*** ppp;
            ~StFree()
            {
                // A local copy is handed to ax_free, so apz itself keeps its old value and must
                // not be used after this.
                void* pv = *ppp;
                ax_free(&pv);
            }
        } zFree{&apz};
        // -1 is not treated as a failure: the ditto then simply has no children.
        if (iRc == -1)
            return 0;
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetPrmAllAssociatedElements");
        for (int i = 0; i < n; ++i) {
            if (apz[i] == nullptr || apz[i]->m_eTypeSelf != AX_TYPE_HISTORY)
                continue;
            const _AX_HISTORY* pzHistory = reinterpret_cast<const _AX_HISTORY*>(apz[i]);
            // Operand 0 is stored before operand 1, and this order carries over to the sorted list
            // because the caller goes through the vector backwards.
            for (int k = 0; k < 2; ++k) {
                AX_ELEMENT* pzOperand = nullptr;
                if (ax_GetHistoryOperand(pzHistory, k, &pzOperand) != 0)
                    return ax_Fail(acName, 22, "ax_GetHistoryOperand");
                if (_AX_PRIMITIVE* pzChild = st_AsPrimitive(pzOperand))
                    pvChild->push_back(pzChild);
            }
        }
        return 0;
    }
    if (iType == ST_PRM_MACRO) {
        _AX_PRM_MACRO* pzMacro = nullptr;
        if (ax_GetPrimitiveMacro(pzPrimitive, &pzMacro) != 0)
            return ax_Fail(acName, 32, "ax_GetPrimitiveMacro");
        _AX_PRIMITIVE* pzRepeated = nullptr;
        if (ax_GetPrmMacroDittoP(pzMacro, &pzRepeated) != 0)
            return ax_Fail(acName, 33, "ax_GetPrmMacroDittoP");
        // A macro that names no primitive to repeat counts as one without children.
        if (pzRepeated != nullptr)
            pvChild->push_back(pzRepeated);
    }
    return 0;
}

// Moves the parent to the front first, then its children from last to first. For P with children A
// and B, where B has the child C, the front of the list grows as P, then B P, then C B P, then A C
// B P. When a call fails, the moves already made stay in the list.
int st_SortPrimitiveUnderPrimitive(_AX_PRIMITIVE* pzPrimitive, _AX_BODY* pzBody, int nDepth)
{
    static const char* const acName = "st_SortPrimitiveUnderPrimitive";
    // A macro or ditto chain that comes back to itself has no order.
    if (nDepth > 10000)
        return ax_Fail(acName, 11, "the primitives refer to each other in a cycle");
    std::vector<_AX_PRIMITIVE*> vChild;
    // Children are read before the primitive is unlinked, so a failure here leaves its place in
    // the list unchanged.
    if (st_GetChildPrimitive(pzPrimitive, &vChild) != 0)
        return ax_Fail(acName, 1, "st_GetChildPrimitive");
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzPrimitive);
    int bEmpty = 0;
    // The primitive is already in the list, so it is unlinked before it is pushed again. One
    // reached a second time is moved again together with its children, which keeps them in front
    // of it.
    if (ax_RemoveFromList(pz, AX_LIST_BODY_PRIMITIVE, &bEmpty) != 0)
        return ax_Fail(acName, 21, "ax_RemoveFromList");
    if (ax_PushFront(pz, reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_PRIMITIVE) != 0)
        return ax_Fail(acName, 22, "ax_PushFront");
    for (auto it = vChild.rbegin(); it != vChild.rend(); ++it)
        if (st_SortPrimitiveUnderPrimitive(*it, pzBody, nDepth + 1) != 0)
            return ax_Fail(acName, 11, "st_SortPrimitiveUnderPrimitive");
    return 0;
}

// The walk passes one int64_t of user data to its callback; here it holds the body pointer, and
// ax_SortPrimitive does the matching cast.
int st_SortPrimitiveUnderHistory(AX_ELEMENT* pzElement, int64_t lBody)
{
    static const char* const acName = "st_SortPrimitiveUnderHistory";
    _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(lBody);
    const _AX_HISTORY* pzHistory =
        pzElement != nullptr && pzElement->m_eTypeSelf == AX_TYPE_HISTORY ? reinterpret_cast<_AX_HISTORY*>(pzElement)
                                                                          : nullptr;
    int iIndex = 0;
    if (ax_GetHistoryIndex(pzHistory, &iIndex) != 0)
        return ax_Fail(acName, 1, "ax_GetHistoryIndex");
    // Operands of a history with index 0 or below keep their place, unless another history or a
    // parent primitive reaches them.
    if (iIndex < 1)
        return 0;
    // Operand 1 goes first so that operand 0 ends up before it: with operands P0 and P1 the front
    // is P1, then P0 P1.
    for (int k : {1, 0}) {
        AX_ELEMENT* pzOperand = nullptr;
        if (ax_GetHistoryOperand(pzHistory, k, &pzOperand) != 0)
            return ax_Fail(acName, 22, "ax_GetHistoryOperand");
        if (_AX_PRIMITIVE* pzPrimitive = st_AsPrimitive(pzOperand))
            if (st_SortPrimitiveUnderPrimitive(pzPrimitive, pzBody, 0) != 0)
                return ax_Fail(acName, 24, "st_SortPrimitiveUnderPrimitive");
    }
    return 0;
}

// Gives ax_SortPrimitive the signature the body walk expects.
int st_SortPrimitiveOfBody(AX_ELEMENT* pzBody)
{
    return ax_SortPrimitive(reinterpret_cast<_AX_BODY*>(pzBody));
}

} // namespace

int ax_SortPrimitive(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_SortPrimitive";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The histories stay where they are: a live walk is safe.
        if (ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_HISTORY,
                                st_SortPrimitiveUnderHistory, 0, reinterpret_cast<int64_t>(pzBody)) != 0)
            return ax_Fail(acName, 1, "ax_DoForAllWithData");
        return 0;
    });
}

int ax_SortPrimitiveInModel()
{
    static const char* const acName = "ax_SortPrimitiveInModel";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, st_SortPrimitiveOfBody, 0) !=
            0)
            return ax_Fail(acName, 1, "ax_DoForAll");
        return 0;
    });
}
