// The grouping behind the classifications of uses by shell or volume: the
// uses of one element (UV curves of an edge, vertex-edge uses of a vertex)
// in list order, one group per owner in the order owners are first met,
// members in list order. A use without owner is in no group.
#ifndef ST_CLASSIFY_BY_RELATED_OWNER_H
#define ST_CLASSIFY_BY_RELATED_OWNER_H

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <vector>

namespace ctopo {

enum class Owner { SHELL, VOLUME };

// 0 and the owner of one use, null when it has none; non-zero when a step
// cannot be read.
typedef int (*OwnerFunction)(AX_ELEMENT* pzUse, Owner eOwner, AX_ELEMENT** ppzOwner);

// The shell (or its volume) that holds the face's first face use.
inline int OwnerOfFace(AX_ELEMENT* pzFace, Owner eOwner, AX_ELEMENT** ppzOwner)
{
    *ppzOwner = nullptr;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return 1;
    if (pzTFace == nullptr)
        return 0;
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
        return 1;
    if (pzShell == nullptr || eOwner == Owner::SHELL) {
        *ppzOwner = pzShell;
        return 0;
    }
    return ax_GetShellVolume(pzShell, ppzOwner) != 0 ? 1 : 0;
}

// The owner of the face of a UV curve that lies in a loop.
inline int OwnerOfUvc(AX_ELEMENT* pzUvc, Owner eOwner, AX_ELEMENT** ppzOwner)
{
    *ppzOwner = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return 1;
    if (pzLoop == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return 1;
    return pzFace == nullptr ? 0 : OwnerOfFace(pzFace, eOwner, ppzOwner);
}

// A block of ax_calloc for n entries (null for none); false when none came.
template <class T>
bool AllocateBlock(size_t n, T** pp)
{
    void* pv = nullptr;
    *pp = nullptr;
    if (n == 0)
        return true;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *pp = static_cast<T*>(pv);
    return true;
}

// The classification under the interface function's name. 0; 1 null
// group count ("NULL pointer"); 11 the uses cannot be listed; 12 a use's
// owner cannot be read; 21 the sizes and 22 the groups cannot be
// allocated; 99. Nothing is handed out after a failure.
inline int ClassifyByRelatedOwner(const char* acName, AX_ELEMENT* pzParent, int iListType, OwnerFunction pfOwner,
                                  Owner eOwner, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    if (pnGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnGroup = 0;
    if (ppnSize != nullptr)
        *ppnSize = nullptr;
    if (pppzGroup != nullptr)
        *pppzGroup = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_ElementArray zUses;
        if (ax_GetAllElement(pzParent, iListType, zUses.Count(), zUses.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");

        struct Group {
            AX_ELEMENT* pzOwner;
            std::vector<AX_ELEMENT*> vpzUse;
        };
        std::vector<Group> vzGroup;
        for (int i = 0; i < zUses.Size(); ++i) {
            AX_ELEMENT* pzOwner = nullptr;
            if (pfOwner(zUses[i], eOwner, &pzOwner) != 0)
                return ax_Fail(acName, 12, "owner of a use");
            if (pzOwner == nullptr)
                continue;
            size_t k = 0;
            while (k < vzGroup.size() && vzGroup[k].pzOwner != pzOwner)
                ++k;
            if (k == vzGroup.size())
                vzGroup.push_back(Group{pzOwner, {}});
            vzGroup[k].vpzUse.push_back(zUses[i]);
        }

        const size_t nGroup = vzGroup.size();
        // Held until every block is made, so that a failure hands out nothing.
        int* anSize = nullptr;
        AX_ELEMENT*** appzGroup = nullptr;
        auto release = [&]() {
            if (appzGroup != nullptr)
                for (size_t k = 0; k < nGroup; ++k) {
                    void* pv = appzGroup[k];
                    ax_free(&pv);
                }
            void* pv = appzGroup;
            ax_free(&pv);
            pv = anSize;
            ax_free(&pv);
        };
        if (ppnSize != nullptr) {
            if (!AllocateBlock(nGroup, &anSize))
                return ax_Fail(acName, 21, "ax_calloc");
            for (size_t k = 0; k < nGroup; ++k)
                anSize[k] = static_cast<int>(vzGroup[k].vpzUse.size());
        }
        if (pppzGroup != nullptr) {
            if (!AllocateBlock(nGroup, &appzGroup)) {
                release();
                return ax_Fail(acName, 22, "ax_calloc");
            }
            for (size_t k = 0; k < nGroup; ++k) {
                const std::vector<AX_ELEMENT*>& v = vzGroup[k].vpzUse;
                if (!AllocateBlock(v.size(), &appzGroup[k])) {
                    release();
                    return ax_Fail(acName, 12, "ax_calloc");
                }
                for (size_t j = 0; j < v.size(); ++j)
                    appzGroup[k][j] = v[j];
            }
        }
        *pnGroup = static_cast<int>(nGroup);
        if (ppnSize != nullptr)
            *ppnSize = anSize;
        if (pppzGroup != nullptr)
            *pppzGroup = appzGroup;
        return 0;
    });
}

} // namespace ctopo

#endif
