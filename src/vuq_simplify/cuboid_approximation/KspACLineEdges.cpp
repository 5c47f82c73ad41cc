/*
 * Gathers the B-rep elements behind an S-edge into a set owned by the caller, choosing the query
 * by the S-edge's type. Results build up over repeated calls, and elements already in the set are
 * not added twice.
 */
#include "vuq_simplify/cuboid_approximation/KspACLineEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_utility/ax_Memory.h"

namespace {

enum : int { ST_SEDGE_SHARP = 0, ST_SEDGE_FILLET = 1 };

// Owns the array a query returns, so that it is freed also when a later step raises; copying is
// barred because both copies would free it.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

} // namespace

int st_AddBrepElementRelated2SEdge2Group(AX_ELEMENT* pzSEdge, ST_ELEMENT_ID_SET& setElement)
{
    return KXU_GUARD_RC("st_AddBrepElementRelated2SEdge2Group", 99, [&] {
        int eType = -1;
        if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        StArray zElement;
        if (eType == ST_SEDGE_SHARP) {
            if (ax_GetSEdgeAllEdge(pzSEdge, &zElement.n, &zElement.apz, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllEdge");
        } else if (eType == ST_SEDGE_FILLET) {
            if (ax_GetSEdgeAllFace(pzSEdge, &zElement.n, &zElement.apz, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
        }
        // Only the pointers are copied, so the set stays usable after the array is freed. An
        // unhandled type leaves the array null and the set unchanged.
        if (zElement.apz != nullptr)
            setElement.insert(zElement.apz, zElement.apz + zElement.n);
        return 0;
    });
}

int sp_DebugSBRep() { return 0; }
