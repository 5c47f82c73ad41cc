/*
 * Keeps the pairs of a conversion run in parallel arrays, where the same slot index holds the two
 * sides of one pair. Initialising counts the model's elements, which fixes the capacities for the
 * whole run, since adding a pair does not grow an array. Lookup and clearing are linear scans over
 * the slots in use, and they work from either side because the caller says which array to search.
 */
#include "vuq_element/conversion/ax_AsmConvTab.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

int st_ModelListCount(int iListType, int* pn)
{
    *pn = 0;
    return ax_GetAllElement(ax_GetModel(), iListType, pn, nullptr);
}

// ax_calloc hands out null for a count of 0: one slot keeps "not
// allocated" a failure only.
bool st_Allocate(int nSlot, AX_ELEMENT*** pppz)
{
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nSlot), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return false;
    *pppz = static_cast<AX_ELEMENT**>(pv);
    return true;
}

void st_Free(AX_ELEMENT*** pppz)
{
    void* pv = *pppz;
    ax_free(&pv);
    *pppz = nullptr;
}

} // namespace

// Arrays that the table still holds are not released here, so a filled table has to go through
// ax_FreeAsmConvTab first.
int ax_InitAsmConvTab(int fDir, AX_ASM_CONV_TAB* pzTab)
{
    static const char* const acName = "ax_InitAsmConvTab";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTab == nullptr)
            return ax_Fail(acName, AX_ASM_CONV_TAB_RC_NULL, "NULL pointer");
        *pzTab = AX_ASM_CONV_TAB{};
        int nAssembly = 0;
        int nGroup = 0;
        if (fDir == AX_ASM_CONV_V1_TO_V2) {
            if (st_ModelListCount(AX_LIST_MODEL_ATTRIBUTE, &nAssembly) != 0)
                return ax_Fail(acName, AX_ASM_CONV_TAB_RC_FIRST_COUNT, "ax_GetAllElement");
            // An attribute count is an upper bound for both kinds of pair, so one count serves
            // both capacities.
            nGroup = nAssembly;
        } else if (fDir == AX_ASM_CONV_V2_TO_V1) {
            if (ax_GetAllAssembly(&nAssembly, nullptr) != 0)
                return ax_Fail(acName, AX_ASM_CONV_TAB_RC_FIRST_COUNT, "ax_GetAllAssembly");
            if (st_ModelListCount(AX_LIST_MODEL_BODY, &nGroup) != 0)
                return ax_Fail(acName, AX_ASM_CONV_TAB_RC_BODY_COUNT, "ax_GetAllElement");
        } else {
            return ax_Fail(acName, AX_ASM_CONV_TAB_RC_DIRECTION, "fDir is invalid.");
        }
        // The table is built in a local copy, so the caller sees either a complete table or an
        // empty one.
        AX_ASM_CONV_TAB z{};
        z.nAssemblyCapacity = std::max(nAssembly, 1);
        z.nGroupCapacity = std::max(nGroup, 1);
        int iRc = 0;
        if (!st_Allocate(z.nAssemblyCapacity, &z.apzAssemblyV2))
            iRc = AX_ASM_CONV_TAB_RC_ASSEMBLY_V2;
        else if (!st_Allocate(z.nAssemblyCapacity, &z.apzAssemblyV1))
            iRc = AX_ASM_CONV_TAB_RC_ASSEMBLY_V1;
        else if (!st_Allocate(z.nGroupCapacity, &z.apzBodyV2))
            iRc = AX_ASM_CONV_TAB_RC_GROUP_V2;
        else if (!st_Allocate(z.nGroupCapacity, &z.apzGroupV1))
            iRc = AX_ASM_CONV_TAB_RC_GROUP_V1;
        // Arrays after the failed one are still null from the initialisation of z, so the common
        // free routine can take the partly built table.
        if (iRc != 0) {
            ax_FreeAsmConvTab(&z);
            return ax_Fail(acName, iRc, "ax_calloc");
        }
        *pzTab = z;
        return 0;
    });
}

int ax_FreeAsmConvTab(AX_ASM_CONV_TAB* pzTab)
{
    if (pzTab == nullptr)
        return 0;
    st_Free(&pzTab->apzAssemblyV2);
    st_Free(&pzTab->apzAssemblyV1);
    st_Free(&pzTab->apzBodyV2);
    st_Free(&pzTab->apzGroupV1);
    *pzTab = AX_ASM_CONV_TAB{};
    return 0;
}

AX_ELEMENT* ax_FindAsmConvPair(AX_ELEMENT* const* apzSide, AX_ELEMENT* const* apzOther, int n, const AX_ELEMENT* pz)
{
    if (pz == nullptr || apzSide == nullptr || apzOther == nullptr)
        return nullptr;
    for (int i = 0; i < n; ++i)
        if (apzSide[i] == pz)
            return apzOther[i];
    return nullptr;
}

int ax_AddAsmConvPair(AX_ELEMENT** apzV2, AX_ELEMENT** apzV1, int nCapacity, int* pnUsed, AX_ELEMENT* pzV2,
                      AX_ELEMENT* pzV1)
{
    // With a capacity of 3, the fourth call finds *pnUsed at 3 and returns 1 with arrays and count
    // unchanged.
    if (apzV2 == nullptr || apzV1 == nullptr || pnUsed == nullptr || *pnUsed < 0 || *pnUsed >= nCapacity)
        return 1;
    apzV2[*pnUsed] = pzV2;
    apzV1[*pnUsed] = pzV1;
    ++*pnUsed;
    return 0;
}

void ax_ClearAsmConvPair(AX_ELEMENT** apzSide, AX_ELEMENT** apzOther, int n, const AX_ELEMENT* pz)
{
    if (pz == nullptr || apzSide == nullptr || apzOther == nullptr)
        return;
    // The scan goes on after a match, so repeated entries are cleared too. Slots are not closed
    // up, which keeps the index of the other pairs.
    for (int i = 0; i < n; ++i) {
        if (apzSide[i] == pz) {
            apzSide[i] = nullptr;
            apzOther[i] = nullptr;
        }
    }
}
