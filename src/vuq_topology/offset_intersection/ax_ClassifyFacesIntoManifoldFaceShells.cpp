/*
 * Splits a set of faces into groups linked through edges that exactly two faces of the set use. It
 * collects the edges of the faces, unites the two faces at each such edge in a disjoint set and
 * reads the groups from it. On request each group is then checked for edges used too often. The
 * results are copied into arrays that ShellArrays owns until they are handed to the caller. All of
 * this runs inside a guard that turns raised errors and failed assertions into 99.
 */
#include "vuq_topology/offset_intersection/ax_ClassifyFacesIntoManifoldFaceShells.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/edge_sequence/KtpElementDisjointSet.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <algorithm>
#include <vector>

namespace {

// The per-group outputs, freed unless handed out.
struct ShellArrays {
    // Set once the outer array exists; the destructor relies on it for the number of inner arrays
    // to free.
    size_t nShell = 0;
    int* anFace = nullptr;
    AX_ELEMENT*** aapzFace = nullptr;
    ShellArrays() = default;
    ShellArrays(const ShellArrays&) = delete;
    ShellArrays& operator=(const ShellArrays&) = delete;
    ~ShellArrays()
    {
        // The inner arrays must go before the outer one that holds their addresses, and each kind
        // is released by the counterpart of its allocator.
        if (aapzFace != nullptr)
            for (size_t i = 0; i < nShell; ++i) {
                void* pv = aapzFace[i];
                ax_free(&pv);
            }
        MogFreeMemory(&aapzFace);
        void* pv = anFace;
        ax_free(&pv);
    }
    // A null result is accepted for n = 0, as for an empty face set, and raises otherwise.
    template <class T>
    static T* Calloc(size_t n)
    {
        void* pv = nullptr;
        ax_calloc(n, sizeof(T), &pv);
        KXU_ASSERT(n == 0 || pv != 0);
        return static_cast<T*>(pv);
    }
};

} // namespace

int ax_ClassifyFacesIntoManifoldFaceShells(int nFace, AX_ELEMENT* const* apzFace, int bCheckManifold, int* pnShell,
                                           int** panFaceInShell, AX_ELEMENT**** paapzFaceInShell)
{
    static const char* const acName = "ax_ClassifyFacesIntoManifoldFaceShells";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A null face array is allowed with a count of 0, which leads to zero groups.
        KXU_ASSERT(0 <= nFace && (nFace == 0 || apzFace != 0));
        st_CollectedElementArray zEdge;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &zEdge.n, &zEdge.ap) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");

        const st_ElementIdSet zFaceSet(apzFace, apzFace + nFace);
        // Faces are added before any union, so a face that shares no edge still forms a group of
        // its own.
        KtpElementDisjointSet<> zUnion;
        for (int i = 0; i < nFace; ++i)
            zUnion.Add(apzFace[i]);

        for (int e = 0; e < zEdge.n; ++e) {
            st_CollectedElementArray zUser;
            if (ax_GetEdgeAllFace(zEdge.ap[e], &zUser.n, &zUser.ap) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // An edge's faces may lie outside the set, and those do not count: with three faces of
            // which two are in the set, the two are united. Counting stops at 3, which is enough
            // to rule the edge out, so only the first two faces need to be kept.
            AX_ELEMENT* apzFound[2] = {nullptr, nullptr};
            int nFound = 0;
            for (int j = 0; j < zUser.n && nFound < 3; ++j)
                if (zFaceSet.count(zUser.ap[j]) != 0) {
                    if (nFound < 2)
                        apzFound[nFound] = zUser.ap[j];
                    ++nFound;
                }
            // A seam lists its face twice and unites it with itself.
            if (nFound == 2)
                zUnion.Unite(apzFound[0], apzFound[1]);
        }

        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        zUnion.GetGroups(vvGroup);

        // Skipping edges with three or more faces does not keep those faces apart, because other
        // edges may link them. If faces 0, 1 and 2 meet at one edge while 0 and 1 share a second
        // and 0 and 2 a third, all three end up in one group, and this check finds the shared
        // edge.
        if (bCheckManifold != 0)
            for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
                KXU_ASSERT(0 < vGroup.size());
                st_CollectedElementArray zFree;
                const int iRc = ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vGroup.size()), vGroup.data(), 1, 1,
                                                              &zFree.n, &zFree.ap);
                if (iRc < 0)
                    return -1;
                // The comma operator passes the callee's own code to ax_Fail and returns 10 to the
                // caller.
                if (iRc > 0)
                    return ax_Fail(acName, iRc, "ax_CollectAllFreeEdgeInFaces2"), 10;
            }

        if (pnShell != nullptr)
            *pnShell = static_cast<int>(vvGroup.size());
        // Both arrays are built even if one was asked for; the other stays with z and is freed at
        // the end of the block.
        if (panFaceInShell != nullptr || paapzFaceInShell != nullptr) {
            ShellArrays z;
            z.anFace = ShellArrays::Calloc<int>(vvGroup.size());
            z.aapzFace = static_cast<AX_ELEMENT***>(MogCallocMemory(vvGroup.size(), sizeof(AX_ELEMENT**)));
            KXU_ASSERT(vvGroup.empty() || z.aapzFace != 0);
            z.nShell = vvGroup.size();
            for (size_t g = 0; g < vvGroup.size(); ++g) {
                z.anFace[g] = static_cast<int>(vvGroup[g].size());
                z.aapzFace[g] = ShellArrays::Calloc<AX_ELEMENT*>(vvGroup[g].size());
                std::copy(vvGroup[g].begin(), vvGroup[g].end(), z.aapzFace[g]);
            }
            if (panFaceInShell != nullptr) {
                *panFaceInShell = z.anFace;
                // Clearing the member passes ownership to the caller, as the destructor would
                // otherwise free what was handed out.
                z.anFace = nullptr;
            }
            if (paapzFaceInShell != nullptr) {
                *paapzFaceInShell = z.aapzFace;
                // The inner arrays go with the outer one, since the destructor reaches them
                // through this pointer.
                z.aapzFace = nullptr;
            }
        }
        return 0;
    });
}
