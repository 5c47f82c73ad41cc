/*
 * Joins loose directed edges into one closed boundary and tells surfaces of revolution by their
 * type code. The chaining first cancels edges used in both senses, then starts from the lowest key
 * and keeps adding an edge that starts where the chain ends. The chain grows in a local vector, so
 * the caller's output changes only on success.
 */
#include "vuq_topology/face_extension/loop_face_tools/st_ExtendingFaceLoopTools.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cstdint>
#include <map>
#include <utility>

using vuq::KtpDirectedEdge;

namespace {

// The order of the chaining: element id of the edge, then along before
// against, so that nothing follows addresses.
using Key = std::pair<int32_t, int>;

// Along gives 0 and against 1, so two senses of one edge get different keys.
Key st_KeyOf(const KtpDirectedEdge& d)
{
    int32_t iId = 0;
    if (ax_getidx(d.GetEdge(), &iId) != 0)
        AX_RAISE("ax_getidx");
    return {iId, d.IsReversed() ? 1 : 0};
}

} // namespace

int st_MakeDirectedClosedLoop(const std::vector<KtpDirectedEdge>& vIn, std::vector<KtpDirectedEdge>* pvOut)
{
    return KXU_GUARD_RC("st_MakeDirectedClosedLoop", 99, [&] {
        KXU_ASSERT(pvOut != 0);
        // An edge run both ways is no boundary: each such pair goes.
        std::vector<bool> vbGone(vIn.size(), false);
        for (size_t i = 0; i < vIn.size(); ++i)
            for (size_t j = i + 1; j < vIn.size() && !vbGone[i]; ++j)
                if (!vbGone[j] && vIn[i].GetEdge() == vIn[j].GetEdge() && vIn[i].IsReversed() != vIn[j].IsReversed())
                    vbGone[i] = vbGone[j] = true;
        // An edge given twice in the same sense has one key and is kept once.
        std::map<Key, KtpDirectedEdge> mRest;
        for (size_t i = 0; i < vIn.size(); ++i)
            if (!vbGone[i])
                mRest.emplace(st_KeyOf(vIn[i]), vIn[i]);
        if (mRest.empty())
            return -1;

        std::vector<KtpDirectedEdge> vLoop{mRest.begin()->second};
        mRest.erase(mRest.begin());
        AX_ELEMENT* const pzStart = vLoop.front().GetStartVertex();
        bool bClosed = false;
        // Each pass tests for closure before adding an edge, so a square needs four passes: three
        // additions and the final test.
        for (size_t k = 0; k < vIn.size(); ++k) {
            AX_ELEMENT* const pzEnd = vLoop.back().GetEndVertex();
            if (pzEnd == pzStart) {
                bClosed = true;
                break;
            }
            if (mRest.empty())
                AX_RAISE("Couldn't make loop");
            // Where several edges start at this vertex, the one with the lowest key is taken.
            auto it = mRest.begin();
            while (it != mRest.end() && it->second.GetStartVertex() != pzEnd)
                ++it;
            if (it == mRest.end())
                AX_RAISE("Couldn't find next edge in loop");
            vLoop.push_back(it->second);
            mRest.erase(it);
        }
        if (!bClosed)
            AX_RAISE("Couldn't make loop");
        // Edges outside the chain would be lost from the new boundary.
        if (!mRest.empty())
            return -1;
        *pvOut = std::move(vLoop);
        return 0;
    });
}

bool st_IsRevSurf(NF_SURFACE* pzSurface)
{
    return KXU_GUARD("st_IsRevSurf", [&] {
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // Relies on the type codes between these two all being surfaces of revolution.
        return iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION;
    });
}
