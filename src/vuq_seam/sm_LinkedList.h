// The doubly linked list rules shared by the seam and intersect info lists:
// a list record with nCount, pzFirst and pzLast over nodes with pzNext and
// pzPrev. Private to seam creation.
#ifndef SM_LINKED_LIST_H
#define SM_LINKED_LIST_H

namespace sm_list {

template <class List, class Node> bool Contains(const List* pzList, const Node* pzNode)
{
    for (const Node* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p == pzNode)
            return true;
    return false;
}

template <class List, class Node> void Append(List* pzList, Node* pzNode)
{
    pzNode->pzNext = nullptr;
    pzNode->pzPrev = pzList->pzLast;
    if (pzList->pzLast != nullptr)
        pzList->pzLast->pzNext = pzNode;
    else
        pzList->pzFirst = pzNode;
    pzList->pzLast = pzNode;
    ++pzList->nCount;
}

template <class List, class Node> void InsertBefore(List* pzList, Node* pzAt, Node* pzNode)
{
    pzNode->pzNext = pzAt;
    pzNode->pzPrev = pzAt->pzPrev;
    if (pzAt->pzPrev != nullptr)
        pzAt->pzPrev->pzNext = pzNode;
    else
        pzList->pzFirst = pzNode;
    pzAt->pzPrev = pzNode;
    ++pzList->nCount;
}

template <class List, class Node> void Unlink(List* pzList, Node* pzNode)
{
    if (pzNode->pzPrev != nullptr)
        pzNode->pzPrev->pzNext = pzNode->pzNext;
    else
        pzList->pzFirst = pzNode->pzNext;
    if (pzNode->pzNext != nullptr)
        pzNode->pzNext->pzPrev = pzNode->pzPrev;
    else
        pzList->pzLast = pzNode->pzPrev;
    pzNode->pzNext = nullptr;
    pzNode->pzPrev = nullptr;
    --pzList->nCount;
}

// Moves every node of pzOther to the end of pzList.
template <class List> void Splice(List* pzList, List* pzOther)
{
    if (pzOther->pzFirst == nullptr)
        return;
    if (pzList->pzLast != nullptr) {
        pzList->pzLast->pzNext = pzOther->pzFirst;
        pzOther->pzFirst->pzPrev = pzList->pzLast;
    } else {
        pzList->pzFirst = pzOther->pzFirst;
    }
    pzList->pzLast = pzOther->pzLast;
    pzList->nCount += pzOther->nCount;
    pzOther->pzFirst = nullptr;
    pzOther->pzLast = nullptr;
    pzOther->nCount = 0;
}

} // namespace sm_list

#endif
