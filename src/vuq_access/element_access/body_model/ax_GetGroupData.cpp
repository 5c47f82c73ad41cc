/*
 * Lists the top-level elements of a body by running six listings in a fixed order and joining
 * their results. A table ties each listing to its name for the log and to its type code. The
 * counts from the first pass size the output arrays, which are then filled in table order, so
 * entry k of the type array describes entry k of the handle array. The other functions only
 * forward to their body counterparts.
 */
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <array>

int ax_GetBodyData(_AX_BODY* pzBody, char* acName, int* pnElement, char** pacType, AX_ELEMENT*** pppElement)
{
    static const char* const acFunction = "ax_GetBodyData";
    if (pnElement == nullptr)
        return ax_Fail(acFunction, 1, "NULL Input");
    if (acName != nullptr && ax_GetBodyName(pzBody, acName) != 0)
        return ax_Fail(acFunction, 1, "ax_GetBodyName");
    typedef int (*ST_LISTING)(AX_ELEMENT*, int*, AX_ELEMENT***);
    struct ST_PART {
        ST_LISTING pfList;
        const char* acList;
        char cType;
    };
    // The row order is part of the interface: it sets the order of the output and the failure
    // codes. A row inserted in the middle would shift the codes of the rows below it.
    static const ST_PART s_aPart[] = {
        {ax_GetAllVolume, "ax_GetAllVolume", AX_TYPE_VOLUME},    {ax_GetAllIsoShell, "ax_GetAllIsoShell", AX_TYPE_SHELL},
        {ax_GetAllIsoFace, "ax_GetAllIsoFace", AX_TYPE_FACE},    {ax_GetAllIsoTSur, "ax_GetAllIsoTSur", AX_TYPE_TSUR},
        {ax_GetAllIsoEdge, "ax_GetAllIsoEdge", AX_TYPE_EDGE},    {ax_GetAllIsoVertex, "ax_GetAllIsoVertex", AX_TYPE_VERTEX},
    };
    constexpr size_t nPart = sizeof(s_aPart) / sizeof(s_aPart[0]);
    std::array<st_access::ElementArray, nPart> azList;
    std::array<int, nPart> anList{};
    long long lTotal = 0;
    for (size_t i = 0; i < nPart; ++i) {
        // When only the count is wanted, the listings get a null array argument and just report
        // their numbers.
        const bool bArray = pacType != nullptr || pppElement != nullptr;
        // The failure code is the row index plus 2: ax_GetAllIsoFace is row 2 and so fails with 4.
        if (s_aPart[i].pfList(pzBody, &anList[i], bArray ? azList[i].Address() : nullptr) != 0)
            return ax_Fail(acFunction, static_cast<int>(i) + 2, s_aPart[i].acList);
        lTotal += anList[i];
    }
    const int nTotal = static_cast<int>(lTotal);
    *pnElement = nTotal;
    if (pacType != nullptr) {
        void* pv = nullptr;
        // An empty body skips the allocation, and the caller gets a null array with result 0.
        if (nTotal > 0 && (ax_calloc(static_cast<size_t>(nTotal), sizeof(char), &pv) != 0 || pv == nullptr))
            return ax_Fail(acFunction, 11, "ax_calloc");
        char* acType = static_cast<char*>(pv);
        *pacType = acType;
        int iAt = 0;
        // With one volume and two isolated vertices the counts are 1, 0, 0, 0, 0, 2, so the volume
        // takes entry 0 and the vertices entries 1 and 2.
        for (size_t i = 0; i < nPart; ++i)
            for (int k = 0; k < anList[i]; ++k)
                acType[iAt++] = s_aPart[i].cType;
    }
    if (pppElement != nullptr) {
        void* pv = nullptr;
        // Code 7 is also that of a failed ax_GetAllIsoVertex (row 5); only the logged text
        // separates the two.
        if (nTotal > 0 && (ax_calloc(static_cast<size_t>(nTotal), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr))
            return ax_Fail(acFunction, 7, "ax_calloc");
        AX_ELEMENT** apzElement = static_cast<AX_ELEMENT**>(pv);
        int iAt = 0;
        // Must run in the same order as the loop that fills the type codes, or types and handles
        // would no longer match.
        for (size_t i = 0; i < nPart; ++i)
            for (int k = 0; k < anList[i]; ++k)
                apzElement[iAt++] = azList[i].At(k);
        *pppElement = apzElement;
    }
    return 0;
}

int ax_gtgrdt(_AX_BODY* pzBody, char* acName, int* pnElement, char** pacType, AX_ELEMENT*** pppElement)
{
    return ax_GetBodyData(pzBody, acName, pnElement, pacType, pppElement);
}

int ax_GetGroupName(_AX_BODY* pzBody, char* acName)
{
    return ax_GetBodyName(pzBody, acName);
}

int ax_GetGroupAllInstances(_AX_BODY* pzBody, int* pnInstance, AX_ELEMENT*** pppInstance)
{
    return ax_GetBodyInstances(pzBody, pnInstance, pppInstance);
}
