/*
 * Sorts the uses of a parent's face-use list into groups that share a key, either the shell or its
 * volume. The core function allocates a working record sized from the use count, then walks the
 * list with a key callback that receives the record's address as an integer. The callback looks up
 * the key of one use and files the use by a linear search through the groups made so far. When the
 * walk has succeeded, the sizes are copied out and the member lists change owner, while a holder
 * object frees what remains of the record.
 */
#include "vuq_topology/face_division/ax_ClassifyTFaceByRelatedVol.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>

namespace {

// One key with its uses. apzList has room for nCapacity entries, of which the first nCount are
// filled.
struct TFaceGroup {
    AX_ELEMENT* pzKey;
    int nCount;
    AX_ELEMENT** apzList;
};

// nCapacity bounds both the number of groups and the length of each list, because n uses give at
// worst n groups of one or one group of n. azGroup stays null when there are no uses.
struct ClassifyData {
    int nCapacity;
    int nGroup;
    TFaceGroup* azGroup;
};

// lData is the address of the ClassifyData cast to an integer, and a nonzero result reports a
// failure to the walk.
typedef int (*KeyFunction)(AX_ELEMENT* pzTFace, int64_t lData);

// Copes with a record whose group array was never allocated, and clears the caller's pointer so
// that a second call does nothing.
void st_FreeData(ClassifyData** ppzData)
{
    if (ppzData == nullptr || *ppzData == nullptr)
        return;
    ClassifyData* pz = *ppzData;
    if (pz->azGroup != nullptr) {
        // The lists must go before the array that holds their pointers. Entries from nGroup on
        // never received a list.
        for (int i = 0; i < pz->nGroup; ++i) {
            void* pv = pz->azGroup[i].apzList;
            ax_free(&pv);
        }
        void* pv = pz->azGroup;
        ax_free(&pv);
    }
    void* pv = pz;
    ax_free(&pv);
    *ppzData = nullptr;
}

// Frees the record on every exit.
class DataHolder {
public:
    DataHolder() = default;
    ~DataHolder() { st_FreeData(&m_pz); }
    // A copy would make two holders free the same record.
    DataHolder(const DataHolder&) = delete;
    DataHolder& operator=(const DataHolder&) = delete;
    // Lets the allocation write straight into the holder, so a record left half built by a failure
    // is still freed.
    ClassifyData** Out() { return &m_pz; }
    ClassifyData* Get() const { return m_pz; }

private:
    ClassifyData* m_pz = nullptr;
};

int st_AllocateData(AX_ELEMENT* pzParent, ClassifyData** ppzData)
{
    static const char* const acName = "st_AllocateData";
    if (ppzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzData = nullptr;
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(ClassifyData), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 2, "ax_calloc");
    // The record is handed over before the remaining steps, so their failure returns need no
    // cleanup here.
    ClassifyData* pz = static_cast<ClassifyData*>(pv);
    *ppzData = pz;
    int nTFace = 0;
    // Just the count is taken here; the uses themselves are visited later by the walk.
    if (ax_GetAllElement(pzParent, AX_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    pz->nCapacity = nTFace;
    if (nTFace > 0) {
        void* pvGroups = nullptr;
        if (ax_calloc(static_cast<size_t>(nTFace), sizeof(TFaceGroup), &pvGroups) != 0 || pvGroups == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        pz->azGroup = static_cast<TFaceGroup*>(pvGroups);
    }
    return 0;
}

// Files a use under its key and opens a group when the key is new. Keys are compared by address.
// Uses A, B, C with keys S1, S2, S1 give the groups S1 {A, C} and S2 {B}.
int st_CheckVolOrShlFromTFace(AX_ELEMENT* pzTFace, AX_ELEMENT* pzKey, ClassifyData* pzData)
{
    for (int i = 0; i < pzData->nGroup; ++i) {
        TFaceGroup& zGroup = pzData->azGroup[i];
        if (zGroup.pzKey == pzKey) {
            // The capacity is the parent's use count, and the walk visits each use once.
            if (zGroup.nCount >= pzData->nCapacity)
                return ax_Fail("st_CheckVolOrShlFromTFace", 21, "group overflow");
            zGroup.apzList[zGroup.nCount++] = pzTFace;
            return 0;
        }
    }
    if (pzData->nGroup >= pzData->nCapacity)
        return ax_Fail("st_CheckVolOrShlFromTFace", 21, "group overflow");
    void* pv = nullptr;
    // Each list is sized for the worst case, all uses in one group, so it never has to grow. Five
    // uses in two groups take two lists of five entries.
    if (ax_calloc(static_cast<size_t>(pzData->nCapacity), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail("st_CheckVolOrShlFromTFace", 21, "ax_calloc");
    // The group is counted only once its list exists, so a failed allocation leaves no group
    // without one.
    TFaceGroup& zNew = pzData->azGroup[pzData->nGroup++];
    zNew.pzKey = pzKey;
    zNew.apzList = static_cast<AX_ELEMENT**>(pv);
    zNew.apzList[0] = pzTFace;
    zNew.nCount = 1;
    return 0;
}

int st_CheckShlFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
        return ax_Fail("st_CheckShlFromTFace", 14, "ax_GetTFaceShell");
    if (st_CheckVolOrShlFromTFace(pzTFace, pzShell, reinterpret_cast<ClassifyData*>(lData)) != 0)
        return ax_Fail("st_CheckShlFromTFace", 15, "st_CheckVolOrShlFromTFace");
    return 0;
}

// Goes from the use to its shell and on to the volume, so uses in different shells of one volume
// land in the same group.
int st_CheckVolFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
        return ax_Fail("st_CheckVolFromTFace", 14, "ax_GetTFaceShell");
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
        return ax_Fail("st_CheckVolFromTFace", 15, "ax_GetShellVolume");
    if (st_CheckVolOrShlFromTFace(pzTFace, pzVolume, reinterpret_cast<ClassifyData*>(lData)) != 0)
        return ax_Fail("st_CheckVolFromTFace", 16, "st_CheckVolOrShlFromTFace");
    return 0;
}

// pfKey alone decides what the groups mean; allocation, walk and output are common to both keys.
int st_ClassifyTFaceByRelatedVolOrShl(AX_ELEMENT* pzParent, KeyFunction pfKey, int* pnGroup, int** ppnSize,
                                      AX_ELEMENT**** pppzGroup)
{
    static const char* const acName = "st_ClassifyTFaceByRelatedVolOrShl";
    if (pnGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnGroup = 0;
    if (ppnSize != nullptr)
        *ppnSize = nullptr;
    if (pppzGroup != nullptr)
        *pppzGroup = nullptr;

    DataHolder zData;
    if (st_AllocateData(pzParent, zData.Out()) != 0)
        return ax_Fail(acName, 11, "st_AllocateData");
    ClassifyData* pz = zData.Get();
    // Error mode 1: the first failing use ends the walk.
    if (pz->nCapacity > 0 &&
        ax_DoForAllWithData(pzParent, AX_LIST_FACE_TFACE, pfKey, 1, reinterpret_cast<int64_t>(pz)) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllWithData");

    *pnGroup = pz->nGroup;
    // The output arrays were cleared above and stay null here, which spares the allocations below
    // a size of zero.
    if (pz->nGroup == 0)
        return 0;
    if (ppnSize != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(pz->nGroup), sizeof(int), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 21, "ax_calloc");
        int* an = static_cast<int*>(pv);
        for (int i = 0; i < pz->nGroup; ++i)
            an[i] = pz->azGroup[i].nCount;
        *ppnSize = an;
    }
    // Without this request the member lists stay in the record and are freed with it.
    if (pppzGroup != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(pz->nGroup), sizeof(AX_ELEMENT**), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 22, "ax_calloc");
        AX_ELEMENT*** appz = static_cast<AX_ELEMENT***>(pv);
        for (int i = 0; i < pz->nGroup; ++i) {
            appz[i] = pz->azGroup[i].apzList;
            // The list now belongs to the caller; clearing it here keeps the holder from freeing
            // it as well.
            pz->azGroup[i].apzList = nullptr;
        }
        *pppzGroup = appz;
    }
    return 0;
}

} // namespace

int ax_ClassifyTFaceByRelatedVol(AX_ELEMENT* pzParent, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return st_ClassifyTFaceByRelatedVolOrShl(pzParent, st_CheckVolFromTFace, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyTFaceByRelatedShl(AX_ELEMENT* pzParent, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return st_ClassifyTFaceByRelatedVolOrShl(pzParent, st_CheckShlFromTFace, pnGroup, ppnSize, pppzGroup);
}
