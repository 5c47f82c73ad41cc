#include "vuq_simplify/boss_rib/removal/st_AddNewFaceSurroundedByBossRib.h"

#include "vuq_simplify/boss_rib/removal/st_G1ConnectedFace.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFaceOfFaceGroup.h"
#include "vuq_simplify/boss_rib/removal/st_IsFaceSurroundedBySpineRelatedFace.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// The boundary loops as edge lists; the arrays are freed on every way out.
std::vector<std::vector<AX_ELEMENT*>> BoundaryLoops(int nFace, AX_ELEMENT** apzFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    const int iRc = ax_GetBoundayLoopsOfConnectedFaces(nFace, apzFace, &nLoop, &anSize, &aapzEdge);
    std::vector<std::vector<AX_ELEMENT*>> vv;
    for (int i = 0; aapzEdge != nullptr && i < nLoop; ++i) {
        if (iRc == 0 && anSize != nullptr && aapzEdge[i] != nullptr && anSize[i] > 0)
            vv.emplace_back(aapzEdge[i], aapzEdge[i] + anSize[i]);
        void* pv = aapzEdge[i];
        ax_free(&pv);
    }
    void* pv = aapzEdge;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
    return vv;
}

bool HasOneLoop(AX_ELEMENT* pzFace)
{
    int nLoop = 0;
    return ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) == 0 && nLoop == 1;
}

} // namespace

int st_AddNewFaceSurroundedByBossRib(int nFace, AX_ELEMENT** apzFace, int /*iMaxFaceId*/, int* piNumAllFace2Remove,
                                     AX_ELEMENT*** papzAllFace2Remove)
{
    static const char* const acName = "st_AddNewFaceSurroundedByBossRib";
    if (piNumAllFace2Remove != nullptr)
        *piNumAllFace2Remove = 0;
    if (papzAllFace2Remove != nullptr)
        *papzAllFace2Remove = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piNumAllFace2Remove == nullptr || papzAllFace2Remove == nullptr)
            throw KxuRuntimeError("piNumAllFace2Remove && papzAllFace2Remove", __FILE__, __LINE__);
        if (nFace < 1)
            return 0;
        AX_CHECK(apzFace != nullptr);
        const st_ElementIdSet setGiven(apzFace, apzFace + nFace);
        st_ElementIdSet setAdded;
        for (const std::vector<AX_ELEMENT*>& vEdge : BoundaryLoops(nFace, apzFace)) {
            AX_ELEMENT* pzCandidate = nullptr;
            bool bOne = true;
            for (AX_ELEMENT* pzEdge : vEdge) {
                AX_ELEMENT* pzAcross = nullptr;
                if (st_GetNeighborFaceOfFaceGroup(pzEdge, setGiven, &pzAcross) != 0) {
                    ax_Warn(acName, 0, "st_GetNeighborFaceOfFaceGroup");
                    continue;
                }
                if (pzCandidate == nullptr)
                    pzCandidate = pzAcross;
                else if (pzAcross != pzCandidate) {
                    bOne = false;
                    break;
                }
            }
            if (!bOne || pzCandidate == nullptr || setAdded.count(pzCandidate) != 0)
                continue;
            if (HasOneLoop(pzCandidate) && st_G1ConnectedFace(static_cast<int>(vEdge.size()), vEdge.data()) &&
                st_IsFaceSurroundedBySpineRelatedFace(pzCandidate))
                setAdded.insert(pzCandidate);
        }
        if (setAdded.empty())
            return 0;
        const size_t n = static_cast<size_t>(nFace) + setAdded.size();
        void* pv = nullptr;
        if (ax_calloc(n, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        auto** apzAll = static_cast<AX_ELEMENT**>(pv);
        std::copy(apzFace, apzFace + nFace, apzAll);
        std::copy(setAdded.begin(), setAdded.end(), apzAll + nFace);
        *piNumAllFace2Remove = static_cast<int>(n);
        *papzAllFace2Remove = apzAll;
        return 0;
    });
}
