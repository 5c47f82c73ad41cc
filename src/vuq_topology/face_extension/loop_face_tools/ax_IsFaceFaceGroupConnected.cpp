/*
 * Tests one face against a group by copying the group's pointers into a vector and running the
 * pair functions of ax_IsFaceFaceConnected on its members. The count visits members in order,
 * while the yes/no test returns at the first that touches. Both give 0 when the face is itself in
 * the group, but they find this out at different moments.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceGroupConnected.h"

#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceConnected.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

// The faces of the group in order; false when it cannot be read.
bool st_GroupFaces(QVector* pzGroup, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    // The size is read once, so the group must not change while its members are copied. An empty
    // group gives an empty vector and true, and both tests then answer 0.
    if (ax_PVectorSize(pzGroup, &n) != 0)
        return false;
    for (int i = 0; i < n; ++i) {
        void* p = nullptr;
        if (ax_PVectorGet(pzGroup, i, &p) != 0)
            return false;
        pv->push_back(static_cast<AX_ELEMENT*>(p));
    }
    return true;
}

} // namespace

int ax_IsFaceFaceGroupConnected(AX_ELEMENT* pzFace, QVector* pzGroup, int* pnCount)
{
    static const char* const NAME = "ax_IsFaceFaceGroupConnected";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pnCount != nullptr)
            *pnCount = 0;
        if (pzFace == nullptr || pzGroup == nullptr || pnCount == nullptr)
            return ax_Fail(NAME, 10, "NULL");
        std::vector<AX_ELEMENT*> vGroup;
        if (!st_GroupFaces(pzGroup, &vGroup))
            return ax_Fail(NAME, 20, "ax_PVectorGet");
        // Counting is done in a local, so when a pair test fails halfway the caller's count is
        // still the 0 set at the start.
        int nCount = 0;
        for (AX_ELEMENT* pzMember : vGroup) {
            // A face of the group is not connected to its own group.
            if (pzMember == pzFace) {
                nCount = 0;
                break;
            }
            int nShared = 0;
            if (ax_IsFaceFaceConnected(pzFace, pzMember, &nShared) != 0)
                return ax_Fail(NAME, 40, "ax_IsFaceFaceConnected");
            // A member counts once however many edges it shares: two neighbours with 1 and 3
            // common edges give 2, not 4.
            if (nShared > 0)
                ++nCount;
        }
        *pnCount = nCount;
        return 0;
    });
}

int ax_IsFaceFaceGroupConnected2(AX_ELEMENT* pzFace, QVector* pzGroup, int* pbConnected)
{
    static const char* const NAME = "ax_IsFaceFaceGroupConnected2";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pbConnected != nullptr)
            *pbConnected = 0;
        if (pzFace == nullptr || pzGroup == nullptr || pbConnected == nullptr)
            return ax_Fail(NAME, 10, "NULL");
        std::vector<AX_ELEMENT*> vGroup;
        if (!st_GroupFaces(pzGroup, &vGroup))
            return ax_Fail(NAME, 20, "ax_PVectorGet");
        // Like the count, the answer for a group that holds the face is 0
        // wherever in the group the face stands.
        if (std::find(vGroup.begin(), vGroup.end(), pzFace) != vGroup.end())
            return 0;
        // The face was ruled out as a member above, which matters here because
        // ax_IsFaceFaceConnected2 answers 1 for a face with edges paired with itself.
        for (AX_ELEMENT* pzMember : vGroup) {
            int bShared = 0;
            if (ax_IsFaceFaceConnected2(pzFace, pzMember, &bShared) != 0)
                return ax_Fail(NAME, 20, "ax_IsFaceFaceConnected2");
            if (bShared) {
                *pbConnected = 1;
                return 0;
            }
        }
        return 0;
    });
}
