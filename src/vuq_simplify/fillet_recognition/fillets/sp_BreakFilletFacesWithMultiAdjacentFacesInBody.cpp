// Breaking fillet faces for the S-brep: the mode-1 breaking run of the
// fillet faces, repeated on the fillets around the faces it made.
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiAdjacentFacesInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiG1PartInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RebuildFilletIdArray.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Bounds the repetition; the loop stops sooner when a pass makes no new face or leaves no fillet
// to look at.
const int kMaxPass = 3;

// An id array from ax_calloc. The run it is handed to may free and replace
// it, so the run gets the holder's own pointer by address and the holder
// frees whatever it holds in the end.
class st_IdArray {
public:
    // An empty list leaves the pointer null. The check accepts null only in that case, so the copy
    // has room for all the ids.
    explicit st_IdArray(const std::vector<int>& vi)
    {
        const int iNum = static_cast<int>(vi.size());
        void* pv = nullptr;
        if (iNum > 0 && ax_calloc(vi.size(), sizeof(int), &pv) == 0)
            m_p = static_cast<int*>(pv);
        KXU_CHECK(iNum == 0 || m_p != 0);
        std::copy(vi.begin(), vi.end(), m_p);
    }
    ~st_IdArray()
    {
        void* pv = m_p;
        ax_free(&pv);
    }
    // A copy would hold the same array and free it a second time.
    st_IdArray(const st_IdArray&) = delete;
    st_IdArray& operator=(const st_IdArray&) = delete;
    int** Address() { return &m_p; }

private:
    int* m_p = nullptr;
};

// The highest face id serves as a mark: faces whose ids lie above an earlier mark are taken as
// made since then.
int st_MaxFaceId(AX_ELEMENT* pzBody, const char* acName)
{
    int32_t iMax = 0;
    KXU_CALL(acName, "ax_GetBodyMaxElementIndex",
             ax_GetBodyMaxElementIndex(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, &iMax));
    return iMax;
}

// The faces with ids from iFrom to iTo that still exist.
std::vector<AX_ELEMENT*> st_FacesByIdRange(AX_ELEMENT* pzBody, int iFrom, int iTo)
{
    std::vector<AX_ELEMENT*> vpz;
    for (int iId = iFrom; iId <= iTo; ++iId) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 ||
            pzFace == nullptr) {
            // A gap in the id range is expected, since a face may be gone again, so a failed
            // lookup is skipped and its error cleared instead of being left for a later caller.
            erClear();
            continue;
        }
        vpz.push_back(pzFace);
    }
    return vpz;
}

} // namespace

// Each pass breaks the listed fillets, finds the new faces by their ids and collects the fillets
// related to them and their neighbours as the list for the next pass. The caller's id array is
// read at the start and rebuilt only after the last pass.
int sp_BreakFilletFacesWithMultiAdjacentFacesInBody(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId,
                                                    double dTol, double dMaxRadius, double dAngleTol)
{
    static const char* const acName = "sp_BreakFilletFacesWithMultiAdjacentFacesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<int> viFilletId;
        size_t iNumFillet = 0;
        // Without a usable list viFilletId stays empty, and the first pass hands the run null
        // pointers in place of a list.
        if (paiFilletId != nullptr && *paiFilletId != nullptr && pnFillet != nullptr && *pnFillet > 0) {
            viFilletId.assign(*paiFilletId, *paiFilletId + *pnFillet);
            iNumFillet = static_cast<size_t>(*pnFillet);
        }
        int iFirstMax = -1;
        int iLastMax = -1;
        for (int iPass = 0; iPass < kMaxPass; ++iPass) {
            const int iBefore = st_MaxFaceId(pzBody, acName);
            // Kept from the first pass only, so that the rebuild at the end covers the faces of
            // all passes. With a highest id of 40 at the start, 43 after the first pass and 45
            // after the second, the second pass starts from faces 41 to 43, and the rebuild takes
            // 41 to 45.
            if (iPass == 0)
                iFirstMax = iBefore;
            iLastMax = iBefore;
            int iRc = 0;
            if (!viFilletId.empty()) {
                KXU_CHECK(iNumFillet == viFilletId.size());
                // The run works on a copy of the ids and of their count, so what it does to them
                // does not reach the caller's array.
                st_IdArray aiId(viFilletId);
                int nFillet = static_cast<int>(iNumFillet);
                iRc = st_BreakFilletFacesWithMultiG1PartInBodyImpl(pzBody, &nFillet, aiId.Address(), dTol,
                                                                   dMaxRadius, dAngleTol, SP_BREAK_FILLET_SIDE_FACE_CHANGES);
            } else {
                iRc = st_BreakFilletFacesWithMultiG1PartInBodyImpl(pzBody, nullptr, nullptr, dTol, dMaxRadius,
                                                                   dAngleTol, SP_BREAK_FILLET_SIDE_FACE_CHANGES);
            }
            if (iRc != 0)
                KxuThrowCallFailure(acName, iRc, "st_BreakFilletFacesWithMultiG1PartInBodyImpl", __FILE__,
                                    __LINE__);
            const int iAfter = st_MaxFaceId(pzBody, acName);
            iLastMax = iAfter;
            if (iAfter <= iBefore)
                break;
            std::vector<AX_ELEMENT*> vpzFace = st_FacesByIdRange(pzBody, iBefore + 1, iAfter);
            if (vpzFace.empty())
                break;
            int nConnected = 0;
            AX_ELEMENT** apzConnected = nullptr;
            KXU_CALL(acName, "ax_GetFacesAllConnectedFaces",
                     ax_GetFacesAllConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), 0, &nConnected,
                                                  &apzConnected));
            // The neighbours join the new faces, which stay in the list because they may have a
            // related fillet themselves.
            if (apzConnected != nullptr)
                vpzFace.insert(vpzFace.end(), apzConnected, apzConnected + nConnected);
            void* pv = apzConnected;
            ax_free(&pv);
            // Several faces can lead to the same fillet; the set keeps its id once, and in
            // ascending order.
            std::set<int> siId;
            for (AX_ELEMENT* pzFace : vpzFace) {
                AX_ELEMENT* pzFillet = nullptr;
                KXU_CALL(acName, "sp_GetRelatedFilletAttr", sp_GetRelatedFilletAttr(pzFace, &pzFillet));
                int32_t iId = 0;
                if (pzFillet != nullptr && ax_getidx(pzFillet, &iId) == 0)
                    siId.insert(iId);
            }
            viFilletId.assign(siId.begin(), siId.end());
            iNumFillet = viFilletId.size();
            // An empty list must end the loop here, because the next pass would otherwise take the
            // branch without a list.
            if (viFilletId.empty())
                break;
        }
        // If no pass raised the highest id, the range is empty and the caller's array and count
        // stay untouched. Faces made in one pass and gone after a later one are skipped by the
        // lookup.
        if (pnFillet != nullptr && paiFilletId != nullptr) {
            std::vector<AX_ELEMENT*> vpzMade = st_FacesByIdRange(pzBody, iFirstMax + 1, iLastMax);
            if (!vpzMade.empty())
                KXU_CALL(acName, "sp_RebuildFilletIdArray",
                         sp_RebuildFilletIdArray(pzBody, pnFillet, paiFilletId, static_cast<int>(vpzMade.size()),
                                                 vpzMade.data()));
        }
        return 0;
    });
}
