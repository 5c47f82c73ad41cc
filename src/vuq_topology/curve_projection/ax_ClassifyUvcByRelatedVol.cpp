#include "vuq_topology/curve_projection/ax_ClassifyUvcByRelatedVol.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const char* const NAME = "st_ClassifyByRelatedVolOrShl";

// 0 and the key of one use; non-zero when a step fails.
typedef int (*KeyFunction)(AX_ELEMENT* pzUse, AX_ELEMENT** ppzKey);

int st_ShellOfFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzShell)
{
    *ppzShell = nullptr;
    if (pzFace == nullptr)
        return 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return 1;
    if (pzTFace == nullptr)
        return 0;
    return ax_GetTFaceShell(pzTFace, ppzShell) != 0 ? 1 : 0;
}

int st_VolumeOfShell(AX_ELEMENT* pzShell, AX_ELEMENT** ppzVolume)
{
    *ppzVolume = nullptr;
    if (pzShell == nullptr)
        return 0;
    return ax_GetShellVolume(pzShell, ppzVolume) != 0 ? 1 : 0;
}

int st_ShellOfUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzKey)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        pzFace = nullptr; // a UV curve outside a loop has no face
    return st_ShellOfFace(pzFace, ppzKey);
}

int st_VolumeOfUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzKey)
{
    AX_ELEMENT* pzShell = nullptr;
    if (st_ShellOfUvc(pzUvc, &pzShell) != 0)
        return 1;
    return st_VolumeOfShell(pzShell, ppzKey);
}

int st_ShellOfVxe(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzKey)
{
    *ppzKey = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return 1;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return 1;
    return pzUvc == nullptr ? 0 : st_ShellOfUvc(pzUvc, ppzKey);
}

int st_VolumeOfVxe(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzKey)
{
    AX_ELEMENT* pzShell = nullptr;
    if (st_ShellOfVxe(pzVxe, &pzShell) != 0)
        return 1;
    return st_VolumeOfShell(pzShell, ppzKey);
}

struct Group {
    AX_ELEMENT* pzKey;
    std::vector<AX_ELEMENT*> vpzUse;
};

// Frees a partly built output on a failure.
void st_FreeGroups(int nGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    if (*pppzGroup != nullptr) {
        for (int i = 0; i < nGroup; ++i) {
            void* pv = (*pppzGroup)[i];
            ax_free(&pv);
        }
        void* pv = *pppzGroup;
        ax_free(&pv);
        *pppzGroup = nullptr;
    }
    void* pv = *ppnSize;
    ax_free(&pv);
    *ppnSize = nullptr;
}

int st_ClassifyByRelatedVolOrShl(AX_ELEMENT* pzParent, int iListType, KeyFunction pfKey, int* pnGroup,
                                 int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    if (pnGroup == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnGroup = 0;
    if (ppnSize != nullptr)
        *ppnSize = nullptr;
    if (pppzGroup != nullptr)
        *pppzGroup = nullptr;

    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    if (ax_GetAllElement(pzParent, iListType, &nUse, &apzUse) != 0)
        return ax_Fail(NAME, 11, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vpzUse;
    if (apzUse != nullptr)
        vpzUse.assign(apzUse, apzUse + nUse);
    void* pvUse = apzUse;
    ax_free(&pvUse);

    std::vector<Group> vzGroup;
    for (AX_ELEMENT* pzUse : vpzUse) {
        AX_ELEMENT* pzKey = nullptr;
        if (pfKey(pzUse, &pzKey) != 0)
            return ax_Fail(NAME, 12, "key of a use");
        size_t i = 0;
        while (i < vzGroup.size() && vzGroup[i].pzKey != pzKey)
            ++i;
        if (i == vzGroup.size())
            vzGroup.push_back(Group{pzKey, {}});
        vzGroup[i].vpzUse.push_back(pzUse);
    }

    const int nGroup = static_cast<int>(vzGroup.size());
    int* anSize = nullptr;
    AX_ELEMENT*** appzGroup = nullptr;
    if (nGroup > 0 && ppnSize != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nGroup), sizeof(int), &pv) != 0 || pv == nullptr)
            return ax_Fail(NAME, 21, "ax_calloc");
        anSize = static_cast<int*>(pv);
        for (int i = 0; i < nGroup; ++i)
            anSize[i] = static_cast<int>(vzGroup[i].vpzUse.size());
    }
    if (nGroup > 0 && pppzGroup != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nGroup), sizeof(AX_ELEMENT**), &pv) != 0 || pv == nullptr) {
            st_FreeGroups(0, &anSize, &appzGroup);
            return ax_Fail(NAME, 21, "ax_calloc");
        }
        appzGroup = static_cast<AX_ELEMENT***>(pv);
        for (int i = 0; i < nGroup; ++i) {
            const std::vector<AX_ELEMENT*>& v = vzGroup[i].vpzUse;
            void* pvList = nullptr;
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pvList) != 0 || pvList == nullptr) {
                st_FreeGroups(i, &anSize, &appzGroup);
                return ax_Fail(NAME, 21, "ax_calloc");
            }
            appzGroup[i] = static_cast<AX_ELEMENT**>(pvList);
            for (size_t j = 0; j < v.size(); ++j)
                appzGroup[i][j] = v[j];
        }
    }
    *pnGroup = nGroup;
    if (ppnSize != nullptr)
        *ppnSize = anSize;
    if (pppzGroup != nullptr)
        *pppzGroup = appzGroup;
    return 0;
}

} // namespace

int ax_ClassifyUvcByRelatedVol(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return st_ClassifyByRelatedVolOrShl(pzEdge, AX_LIST_EDGE_UVC, st_VolumeOfUvc, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyUvcByRelatedShl(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return st_ClassifyByRelatedVolOrShl(pzEdge, AX_LIST_EDGE_UVC, st_ShellOfUvc, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyVxeByRelatedVol(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return st_ClassifyByRelatedVolOrShl(pzVertex, AX_LIST_VERTEX_VXE, st_VolumeOfVxe, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyVxeByRelatedShl(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return st_ClassifyByRelatedVolOrShl(pzVertex, AX_LIST_VERTEX_VXE, st_ShellOfVxe, pnGroup, ppnSize, pppzGroup);
}
