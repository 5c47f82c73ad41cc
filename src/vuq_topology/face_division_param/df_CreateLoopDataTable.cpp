/*
 * Builds, grows, copies and frees the arrays of UV curves that stand for loops and faces. For an
 * existing face, each loop's ring is walked once and its UV curves are stored in that order; for a
 * future face, loop records are appended as copies. The capacity fields must match the real array
 * sizes, since growth passes them on as the old size and freeing a face record walks all its
 * slots. All arrays come from ax_calloc or ax_realloc and go back through ax_free.
 */
#include "vuq_topology/face_division_param/df_CreateLoopDataTable.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdio>

// The record and its array are allocated separately, and *ppzData is written only when both exist.
// A capacity below 1 is refused.
int df_AllocateLoopData(int nCapacity, DF_LOOP_DATA** ppzData)
{
    if (ppzData == nullptr || nCapacity < 1)
        return 1;
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(DF_LOOP_DATA), &pv) != 0 || pv == nullptr)
        return 1;
    auto* pz = static_cast<DF_LOOP_DATA*>(pv);
    void* pvTable = nullptr;
    if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(AX_ELEMENT*), &pvTable) != 0 || pvTable == nullptr) {
        ax_free(&pv);
        return 1;
    }
    pz->loop = nullptr;
    pz->numuvc = 0;
    pz->maxuvc = nCapacity;
    pz->uv_table = static_cast<AX_ELEMENT**>(pvTable);
    pz->numint = 0;
    *ppzData = pz;
    return 0;
}

int df_AddUVcpLoopData(AX_ELEMENT* pzUvc, DF_LOOP_DATA** ppzData)
{
    if (ppzData == nullptr || *ppzData == nullptr)
        return 1;
    DF_LOOP_DATA* pz = *ppzData;
    // A missing array also leads here, as in a zeroed record that was never filled.
    if (pz->numuvc >= pz->maxuvc || pz->uv_table == nullptr) {
        // A capacity of 20 becomes 40, and the lower bound turns 0 into 1, which doubling alone
        // would leave at 0.
        const int nNew = std::max(2 * pz->maxuvc, 1);
        void* pv = pz->uv_table;
        // The new address goes to a local first, so the record keeps its array and capacity if the
        // allocation fails.
        if (pv == nullptr ? ax_calloc(static_cast<size_t>(nNew), sizeof(AX_ELEMENT*), &pv) != 0
                          : ax_realloc(static_cast<size_t>(pz->maxuvc), sizeof(AX_ELEMENT*),
                                       static_cast<size_t>(nNew), &pv) != 0)
            return 1;
        pz->uv_table = static_cast<AX_ELEMENT**>(pv);
        pz->maxuvc = nNew;
    }
    // The pointer is stored as given, with no test for null or for a curve already listed.
    pz->uv_table[pz->numuvc++] = pzUvc;
    return 0;
}

void df_FreeLoopData(DF_LOOP_DATA** ppzData)
{
    if (ppzData == nullptr || *ppzData == nullptr)
        return;
    // The array goes first, because its address is held in the record.
    void* pv = (*ppzData)->uv_table;
    ax_free(&pv);
    pv = *ppzData;
    ax_free(&pv);
    *ppzData = nullptr;
}

int df_AllocateFaceData(int nCapacity, DF_FACE_DATA** ppzData)
{
    if (ppzData == nullptr || nCapacity < 1)
        return 1;
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(DF_FACE_DATA), &pv) != 0 || pv == nullptr)
        return 1;
    auto* pz = static_cast<DF_FACE_DATA*>(pv);
    void* pvSlot = nullptr;
    // The slots must start as null: df_AddLoopDataToFaceData and df_FreeFaceData hand them to
    // df_FreeLoopData, which skips null.
    if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(DF_LOOP_DATA*), &pvSlot) != 0 || pvSlot == nullptr) {
        ax_free(&pv);
        return 1;
    }
    pz->numloop = 0;
    pz->maxloop = nCapacity;
    pz->loop_data = static_cast<DF_LOOP_DATA**>(pvSlot);
    *ppzData = pz;
    return 0;
}

// The face record gets its own array, so the caller still owns pzLoopData and may change or free
// it afterwards. The UV curves themselves are shared.
int df_AddLoopDataToFaceData(const DF_LOOP_DATA* pzLoopData, DF_FACE_DATA* pzFaceData)
{
    if (pzLoopData == nullptr || pzFaceData == nullptr)
        return 1;
    if (pzFaceData->numloop >= pzFaceData->maxloop) {
        const int nNew = std::max(2 * pzFaceData->maxloop, 1);
        void* pv = pzFaceData->loop_data;
        if (ax_realloc(static_cast<size_t>(pzFaceData->maxloop), sizeof(DF_LOOP_DATA*), static_cast<size_t>(nNew),
                       &pv) != 0)
            return 1;
        pzFaceData->loop_data = static_cast<DF_LOOP_DATA**>(pv);
        // Growing from 10 to 20 leaves slots 10 to 19 undefined until they are nulled here, and
        // they would otherwise be freed as records later.
        std::fill(pzFaceData->loop_data + pzFaceData->maxloop, pzFaceData->loop_data + nNew, nullptr);
        pzFaceData->maxloop = nNew;
    }
    DF_LOOP_DATA* pzCopy = nullptr;
    // Taking the source's capacity lets its entries be copied without growing. The bound of 1 is
    // needed because df_AllocateLoopData refuses 0.
    if (df_AllocateLoopData(std::max(pzLoopData->maxuvc, 1), &pzCopy) != 0)
        return 1;
    for (int i = 0; i < pzLoopData->numuvc; ++i)
        if (df_AddUVcpLoopData(pzLoopData->uv_table[i], &pzCopy) != 0) {
            df_FreeLoopData(&pzCopy);
            return 1;
        }
    // Normally the slot is null and this does nothing. It releases a record left there if numloop
    // was lowered.
    df_FreeLoopData(&pzFaceData->loop_data[pzFaceData->numloop]);
    pzFaceData->loop_data[pzFaceData->numloop++] = pzCopy;
    return 0;
}

void df_FreeFaceData(DF_FACE_DATA** ppzData)
{
    if (ppzData == nullptr || *ppzData == nullptr)
        return;
    DF_FACE_DATA* pz = *ppzData;
    // Runs to maxloop and not numloop, so records left in slots past the count are released too.
    if (pz->loop_data != nullptr)
        for (int i = 0; i < pz->maxloop; ++i)
            df_FreeLoopData(&pz->loop_data[i]);
    void* pv = pz->loop_data;
    ax_free(&pv);
    pv = pz;
    ax_free(&pv);
    *ppzData = nullptr;
}

void df_ReverseUvcTable(int n, AX_ELEMENT** apzUvc)
{
    // Only the order of the entries changes; the direction flags of the UV curves stay as they
    // are.
    if (apzUvc != nullptr && n > 1)
        std::reverse(apzUvc, apzUvc + n);
}

namespace {

const char* const UVC_TABLE = "df_CreateUvCurveTableInLoop";

// Hands the code back so that callers can report and return in one statement.
int st_FailUvcTable(int iCode, const char* acText)
{
    ax_ErrorPush(UVC_TABLE, iCode, acText, __FILE__, __LINE__);
    if (ax_GetDebugLevel() > 1) {
        char acMessage[64];
        std::snprintf(acMessage, sizeof acMessage, "(create_uv_curve_table_in_loop) rc = (%d)\n", iCode);
        ax_ShowMessageString(3, 2, acMessage);
    }
    return iCode;
}

} // namespace

int df_CreateUvCurveTableInLoop(AX_ELEMENT* pzLoop, int* pnMax, int* pnUvc, AX_ELEMENT*** pppzTable)
{
    if (pnMax == nullptr || pnUvc == nullptr || pppzTable == nullptr)
        return st_FailUvcTable(11, "NULL pointer");
    *pnUvc = 0;
    int n = 0;
    if (ax_gnuvlp(pzLoop, &n) != 0)
        return st_FailUvcTable(11, "ax_gnuvlp");
    // An empty loop gets its own negative code and pushes no error, which lets the caller tell it
    // from a failed read.
    if (n <= 0) {
        *pnMax = 0;
        return -1;
    }
    // A loop of four UV curves gets eight slots. The same number bounds the ring walk below.
    const int nMax = 2 * n;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nMax), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return st_FailUvcTable(12, "ax_calloc");
    auto* apz = static_cast<AX_ELEMENT**>(pv);
    // On failure nothing is handed out: the caller must not free the table again.
    auto Fail = [&](int iCode, const char* acText) {
        ax_free(&pv);
        *pnUvc = 0;
        *pnMax = 0;
        *pppzTable = nullptr;
        return st_FailUvcTable(iCode, acText);
    };
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return Fail(13, "ax_GetLoopFirstUvc");
    int nUvc = 0;
    AX_ELEMENT* pzUvc = pzFirst;
    // The body runs before the test because the walk starts on the very curve that ends it. The
    // first curve is thus listed once, and a ring of one curve works too.
    do {
        // A ring that does not come round within its slots is broken.
        if (nUvc >= nMax)
            return Fail(15, "ax_GetUvcNextInLoop");
        apz[nUvc++] = pzUvc;
        int iStatus = 0;
        if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
            return Fail(14, "ax_GetUvcGeomStatus");
        if (iStatus == 0)
            return Fail(1, "no uv geom");
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
            return Fail(15, "ax_GetUvcNextInLoop");
        pzUvc = pzNext;
    } while (pzUvc != pzFirst);
    *pnUvc = nUvc;
    *pnMax = nMax;
    *pppzTable = apz;
    return 0;
}

int df_CreateLoopDataTable(AX_ELEMENT* pzFace, int* pnLoop, DF_LOOP_DATA*** pppzTable)
{
    const char* const NAME = "df_CreateLoopDataTable";
    if (pnLoop == nullptr || pppzTable == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnLoop = 0;
    *pppzTable = nullptr;
    int nLoop = 0;
    if (const int iRc = ax_gnlpfc(pzFace, &nLoop))
        return ax_Fail(NAME, iRc, "ax_gnlpfc");
    if (nLoop <= 0)
        return ax_Fail(NAME, 1, "No loop in the face");
    void* pv = nullptr;
    if (const int iRc = ax_calloc(static_cast<size_t>(nLoop), sizeof(DF_LOOP_DATA*), &pv))
        return ax_Fail(NAME, iRc, "ax_calloc");
    // Handed over before it is filled, so that after a failure below the caller can still reach
    // and free all that was allocated.
    auto* apzTable = static_cast<DF_LOOP_DATA**>(pv);
    *pnLoop = nLoop;
    *pppzTable = apzTable;
    // All records exist before the first ring is read. If a ring then fails, the later entries are
    // zeroed records with a null array, not null pointers.
    for (int i = 0; i < nLoop; ++i) {
        void* pvRecord = nullptr;
        if (const int iRc = ax_calloc(1, sizeof(DF_LOOP_DATA), &pvRecord))
            return ax_Fail(NAME, iRc, "ax_calloc");
        apzTable[i] = static_cast<DF_LOOP_DATA*>(pvRecord);
    }
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetFaceFirstLoop(pzFace, &pzFirst))
        return ax_Fail(NAME, iRc, "ax_GetFaceFirstLoop");
    if (pzFirst == nullptr)
        return ax_Fail(NAME, 2, "First loop is NULL");
    AX_ELEMENT* pzLoop = pzFirst;
    // The loop count bounds the walk. If the ring closes early, the remaining records keep a null
    // loop and no UV curves.
    for (int j = 0; j < nLoop; ++j) {
        DF_LOOP_DATA* pz = apzTable[j];
        pz->loop = pzLoop;
        // Any nonzero code ends the walk, -1 for an empty loop included. Records filled before it
        // stay in the table.
        if (const int iRc = df_CreateUvCurveTableInLoop(pzLoop, &pz->maxuvc, &pz->numuvc, &pz->uv_table))
            return ax_Fail(NAME, iRc, "create_uv_curve_table_in_loop");
        if (ax_GetDebugLevel() > 5) {
            char acMessage[128];
            std::snprintf(acMessage, sizeof acMessage, "(Devide_Face_By_Parameter) Loop_Table[%d]->numuvc=(%d)\n", j,
                          pz->numuvc);
            ax_ShowMessageString(1, 6, acMessage);
            for (int k = 0; k < pz->numuvc; ++k) {
                std::snprintf(acMessage, sizeof acMessage,
                              "(Devide_Face_By_Parameter) Loop_Table[lcnt]->uv_table[%d]=(%p)\n", k,
                              static_cast<void*>(pz->uv_table[k]));
                ax_ShowMessageString(1, 6, acMessage);
            }
        }
        AX_ELEMENT* pzNext = nullptr;
        if (const int iRc = ax_GetLoopNextInFace(pzLoop, &pzNext))
            return ax_Fail(NAME, iRc, "ax_GetLoopNextInFace");
        // The end of the list is accepted in either form, as a null successor or as a return to
        // the first loop.
        if (pzNext == nullptr || pzNext == pzFirst)
            break;
        pzLoop = pzNext;
    }
    return 0;
}
