/*
 * Answers which list interface and which element check function belong to a list type, from two
 * tables indexed by that type. Interface objects first enter a third table, of known interfaces;
 * st_InitializeVuqList later copies them into the working table and installs the check functions.
 * Look-ups read the working tables, so registering an interface changes nothing for them until
 * that initialisation runs. The tables hold bare pointers and free nothing, so a stored interface
 * must outlive its entry.
 */
#include "vuq_list/ax_ListInterfaceTable.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdio>

using vuq::KliListInterface;

namespace {

// Plain arrays, zero before any constructor runs, so that interfaces built
// by static initialisers in any order can make themselves known.
KliListInterface* s_apKnownInterface[AX_LIST_TYPE_COUNT];
// The interfaces that look-ups return. An entry can differ from the known one, because
// ax_SetListInterface replaces it without touching the known table.
KliListInterface* s_apListInterface[AX_LIST_TYPE_COUNT];
AX_LIST_CHECK_FUNC s_apfCheck[AX_LIST_TYPE_COUNT];

// Vertex-edge uses carry no id of their own.
int st_CheckNone(AX_ELEMENT*, int, AX_ELEMENT** ppElement)
{
    if (ppElement != nullptr)
        *ppElement = nullptr;
    return 1;
}

// The list type is a template argument so that each instance fits the plain function type of the
// table. An id that is not in the list answers 2, from ax_FindElementById.
template <int N>
int st_CheckInList(AX_ELEMENT* pParent, int iId, AX_ELEMENT** ppElement)
{
    return ax_FindElementById(pParent, N, iId, ppElement);
}

// ElementType is the element type to search for, not the list type: entry 9 of the table below
// searches for type 2, entry 16 for type 13. The cast is unchecked, so pBody must be a body.
template <int ElementType>
int st_CheckInBody(AX_ELEMENT* pBody, int iId, AX_ELEMENT** ppElement)
{
    return ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pBody), static_cast<char>(ElementType), iId, ppElement);
}

// Check functions of types 0 to 38; 39 to 41 have none.
const AX_LIST_CHECK_FUNC CHECK_FUNCTIONS[39] = {
    st_CheckNone,       st_CheckInList<1>,  st_CheckInList<2>,  st_CheckInList<3>,  st_CheckInList<4>,
    st_CheckInList<5>,  st_CheckInList<6>,  st_CheckInList<7>,  st_CheckInBody<0>,  st_CheckInBody<2>,
    st_CheckInBody<4>,  st_CheckInBody<5>,  st_CheckInBody<6>,  st_CheckInBody<8>,  st_CheckInBody<9>,
    st_CheckInBody<12>, st_CheckInBody<13>, st_CheckInList<17>, st_CheckInList<18>, st_CheckInList<19>,
    st_CheckInList<20>, st_CheckInList<21>, st_CheckInList<22>, st_CheckInList<23>, st_CheckInList<24>,
    st_CheckInList<25>, st_CheckInList<26>, st_CheckInList<27>, st_CheckInList<28>, st_CheckInList<29>,
    st_CheckInList<30>, st_CheckInList<31>, st_CheckInList<32>, st_CheckInList<33>, st_CheckInList<34>,
    st_CheckInList<35>, st_CheckInList<36>, st_CheckInList<37>, st_CheckInList<38>,
};

} // namespace

int ax_GetListInterface(int iListType, KliListInterface** ppInterface)
{
    if (ppInterface == nullptr || !KliIsValidListType(iListType))
        return 1;
    KliListInterface* pInterface = s_apListInterface[iListType];
    if (pInterface == nullptr)
        return 1;
    *ppInterface = pInterface;
    return 0;
}

int ax_SetListInterface(int iListType, KliListInterface* pInterface, KliListInterface** ppOld)
{
    if (!KliIsValidListType(iListType))
        return 1;
    // The old entry is read before it is overwritten, so a caller can put it back later. A null
    // pInterface is accepted and empties the entry.
    if (ppOld != nullptr)
        *ppOld = s_apListInterface[iListType];
    s_apListInterface[iListType] = pInterface;
    return 0;
}

int ax_GetFncCheckIndex(int iListType, AX_LIST_CHECK_FUNC* ppfCheck)
{
    if (ppfCheck == nullptr) {
        ax_ErrorPush("ax_GetFncCheckIndex", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    if (!KliIsValidListType(iListType)) {
        char acComment[64];
        std::snprintf(acComment, sizeof(acComment), "Illegal type, %d", iListType);
        ax_ErrorPush("ax_GetFncCheckIndex", 2, acComment, __FILE__, __LINE__);
        return 2;
    }
    if (s_apfCheck[iListType] == nullptr) {
        ax_ErrorPush("ax_GetFncCheckIndex", 3, "not supported list type", __FILE__, __LINE__);
        return 3;
    }
    *ppfCheck = s_apfCheck[iListType];
    return 0;
}

int ax_SetAllFncCheckIndex(int nCount, const AX_LIST_CHECK_FUNC* apfCheck)
{
    if (nCount > AX_LIST_TYPE_COUNT) {
        ax_ErrorPush("ax_SetAllFncCheckIndex", 1, "invalid size of array.", __FILE__, __LINE__);
        return 1;
    }
    if (nCount > 0 && apfCheck == nullptr) {
        ax_ErrorPush("ax_SetAllFncCheckIndex", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    // Entries from nCount upward keep what they held.
    for (int i = 0; i < nCount; ++i)
        s_apfCheck[i] = apfCheck[i];
    return 0;
}

int KliRegisterListInterface(int32_t iListType, KliListInterface* pInterface)
{
    if (pInterface == nullptr || !KliIsValidListType(iListType))
        return 1;
    // When a static and a shared form of the kernel both bring their
    // interfaces, the first one stays.
    if (s_apKnownInterface[iListType] != nullptr && s_apKnownInterface[iListType] != pInterface)
        return 2;
    // Registering the same object again also comes through here and succeeds.
    s_apKnownInterface[iListType] = pInterface;
    return 0;
}

int st_InitializeVuqList()
{
    // Starting from empty tables lets a repeated call rebuild them from the known interfaces;
    // whatever ax_SetListInterface had stored in between is dropped.
    for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i) {
        s_apListInterface[i] = nullptr;
        s_apfCheck[i] = nullptr;
    }
    for (KliListInterface* pInterface : s_apKnownInterface) {
        if (pInterface != nullptr)
            ax_SetListInterface(pInterface->GetListType(), pInterface, nullptr);
    }
    // The array covers types 0 to 38, so 39 to 41 stay null from the clearing above and
    // ax_GetFncCheckIndex answers 3 for them.
    const int iCode = ax_SetAllFncCheckIndex(39, CHECK_FUNCTIONS);
    if (iCode != 0) {
        ax_ErrorPush("st_InitializeVuqList", iCode, "ax_SetAllFncCheckIndex", __FILE__, __LINE__);
        return iCode;
    }
    return 0;
}
