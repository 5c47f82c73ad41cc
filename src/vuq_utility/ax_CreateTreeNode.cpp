#include "vuq_utility/ax_CreateTreeNode.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const char* const TREE_SOURCE = "src/vuq_utility/ax_CreateTreeNode";
const char* const TREE_NAME = "ax_CreateTreeNode";

int Record(int iCode, const char* acComment)
{
    erPush(TREE_NAME, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

int Log(int iCode, const char* acComment, int iLine)
{
    ax_ErrorPush(TREE_NAME, iCode, acComment, TREE_SOURCE, iLine);
    return iCode;
}

// Kinds 1 and 2 differ only in their records and codes.
template <class Data, class Values>
int CreateNode(const Values* pzValues, AX_TREE_NODE** ppzNode, int iKind, int iDataCode, int iNodeCode)
{
    if (ppzNode == nullptr || pzValues == nullptr)
        return Record(1, "NULL Input");
    *ppzNode = nullptr;
    void* pData = nullptr;
    if (ax_calloc(1, sizeof(Data), &pData) != 0 || pData == nullptr)
        return Record(iDataCode, "ax_calloc");
    Data* pzData = static_cast<Data*>(pData);
    pzData->iZero = 0;
    pzData->pFirst = pzValues->pFirst;
    pzData->pSecond = pzValues->pSecond;
    if constexpr (sizeof(Values) > sizeof(AX_TREE_NODE_VALUES2))
        pzData->pThird = pzValues->pThird;
    void* pNode = nullptr;
    if (ax_calloc(1, sizeof(AX_TREE_NODE), &pNode) != 0 || pNode == nullptr) {
        ax_free(&pData);
        return Record(iNodeCode, "ax_calloc");
    }
    AX_TREE_NODE* pzNode = static_cast<AX_TREE_NODE*>(pNode);
    pzNode->pData = pData;
    pzNode->iKind = iKind;
    pzNode->pzLeft = nullptr;
    pzNode->pzRight = nullptr;
    *ppzNode = pzNode;
    return 0;
}

} // namespace

int ax_CreateTreeNode(const AX_TREE_NODE_VALUES2* pzValues, AX_TREE_NODE** ppzNode)
{
    return KXU_GUARD_RC(TREE_NAME, 99, [&]() -> int {
        return CreateNode<AX_TREE_NODE_DATA2>(pzValues, ppzNode, 1, 2, 3);
    });
}

int ax_CreateTreeNode(const AX_TREE_NODE_VALUES3* pzValues, AX_TREE_NODE** ppzNode)
{
    return KXU_GUARD_RC(TREE_NAME, 99, [&]() -> int {
        return CreateNode<AX_TREE_NODE_DATA3>(pzValues, ppzNode, 2, 4, 5);
    });
}

int ax_CreateUVTreeNode(int iSide, int iId, double dUMin, double dUMax, double dVMin, double dVMax,
                        const double adBox[6], NF_SURFACE* pzSurface, int iFlag, AX_TREE_NODE* pzParent,
                        AX_TREE_NODE** ppzNode)
{
    return KXU_GUARD_RC(TREE_NAME, 99, [&]() -> int {
        if (ppzNode == nullptr || adBox == nullptr)
            return Log(1, "NULL Input", __LINE__);
        *ppzNode = nullptr;
        // Refused before anything is allocated, so that a taken side leaks
        // no node and leaves the surface with the caller.
        if (pzParent != nullptr && iSide == AX_TREE_NODE_LEFT && pzParent->pzLeft != nullptr)
            return Log(4, "AX_TREE_NODE_LEFT", __LINE__);
        if (pzParent != nullptr && iSide == AX_TREE_NODE_RIGHT && pzParent->pzRight != nullptr)
            return Log(5, "AX_TREE_NODE_RIGHT", __LINE__);
        void* pData = nullptr;
        if (ax_calloc(1, sizeof(AX_TREE_UV_PATCH), &pData) != 0 || pData == nullptr)
            return Log(2, "ax_calloc", __LINE__);
        void* pNode = nullptr;
        if (ax_calloc(1, sizeof(AX_TREE_NODE), &pNode) != 0 || pNode == nullptr) {
            ax_free(&pData);
            return Log(3, "ax_calloc", __LINE__);
        }
        AX_TREE_UV_PATCH* pzPatch = static_cast<AX_TREE_UV_PATCH*>(pData);
        pzPatch->iId = iId;
        pzPatch->dUMin = dUMin;
        pzPatch->dUMax = dUMax;
        pzPatch->dVMin = dVMin;
        pzPatch->dVMax = dVMax;
        for (int i = 0; i < 6; ++i)
            pzPatch->adBox[i] = adBox[i];
        pzPatch->pzSurface = pzSurface;
        pzPatch->iFlag = iFlag;
        AX_TREE_NODE* pzNode = static_cast<AX_TREE_NODE*>(pNode);
        pzNode->pData = pData;
        pzNode->iKind = 3;
        pzNode->pzLeft = nullptr;
        pzNode->pzRight = nullptr;
        if (pzParent != nullptr && iSide == AX_TREE_NODE_LEFT)
            pzParent->pzLeft = pzNode;
        else if (pzParent != nullptr && iSide == AX_TREE_NODE_RIGHT)
            pzParent->pzRight = pzNode;
        *ppzNode = pzNode;
        return 0;
    });
}

int ax_FreeTreeNode(AX_TREE_NODE** ppzNode)
{
    return KXU_GUARD_RC("ax_FreeTreeNode", 99, [&]() -> int {
        if (ppzNode == nullptr || *ppzNode == nullptr)
            return 0;
        AX_TREE_NODE* pzNode = *ppzNode;
        if (pzNode->iKind == 3 && pzNode->pData != nullptr) {
            // The node owns the whole surface record, not only its caches.
            AX_TREE_UV_PATCH* pzPatch = static_cast<AX_TREE_UV_PATCH*>(pzNode->pData);
            nfFreNbf(&pzPatch->pzSurface);
        }
        ax_free(&pzNode->pData);
        ax_free(reinterpret_cast<void**>(&pzNode->piMarks));
        ax_free(reinterpret_cast<void**>(ppzNode));
        return 0;
    });
}

int ax_FreeTree(AX_TREE_NODE** ppzRoot)
{
    return KXU_GUARD_RC("ax_FreeTree", 99, [&]() -> int {
        if (ppzRoot == nullptr || *ppzRoot == nullptr)
            return 0;
        // Post-order without recursion: a tree split along one side is as
        // deep as it has nodes.
        std::vector<AX_TREE_NODE**> vStack{ppzRoot};
        while (!vStack.empty()) {
            AX_TREE_NODE** ppz = vStack.back();
            AX_TREE_NODE* pz = *ppz;
            if (pz->pzLeft != nullptr) {
                vStack.push_back(&pz->pzLeft);
            } else if (pz->pzRight != nullptr) {
                vStack.push_back(&pz->pzRight);
            } else {
                ax_FreeTreeNode(ppz); // nulls the parent's slot
                vStack.pop_back();
            }
        }
        return 0;
    });
}

int ax_FreeTreeRecord(void** ppRecord)
{
    return KXU_GUARD_RC("ax_FreeTreeRecord", 99, [&]() -> int {
        if (ppRecord == nullptr || *ppRecord == nullptr)
            return 0;
        AX_TREE_NODE** apzFields = static_cast<AX_TREE_NODE**>(*ppRecord);
        ax_FreeTree(&apzFields[3]);
        ax_free(ppRecord);
        return 0;
    });
}
