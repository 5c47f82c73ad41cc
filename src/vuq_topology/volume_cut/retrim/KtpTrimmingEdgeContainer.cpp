// Least form: the entries are kept and answered, the re-trimming is
// refused until its full form is joined.
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <set>

namespace vuq {

namespace {

AX_ELEMENT** AllocHandles(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    std::memcpy(pv, v.data(), v.size() * sizeof(AX_ELEMENT*));
    return static_cast<AX_ELEMENT**>(pv);
}

} // namespace

void KtpTrimmingEdgeContainer::AddEdge(AX_ELEMENT* pzFace, const KtpDirectedEdge& zEdge)
{
    KXU_GUARD("KtpTrimmingEdgeContainer::AddEdge", [&] {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        m_zFaceEdgeMap.emplace(iId, zEdge);
    });
}

void KtpTrimmingEdgeContainer::AddEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, bool bReversed)
{
    AddEdge(pzFace, KtpDirectedEdge(pzEdge, bReversed ? -1 : 1));
}

void KtpTrimmingEdgeContainer::GetAllTrimmedFace(int* pnFace, AX_ELEMENT*** papzFace) const
{
    KXU_GUARD("KtpTrimmingEdgeContainer::GetAllTrimmedFace", [&] {
        std::vector<AX_ELEMENT*> v;
        for (auto it = m_zFaceEdgeMap.begin(); it != m_zFaceEdgeMap.end(); it = m_zFaceEdgeMap.upper_bound(it->first)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(it->first, &pzFace) == 0 && pzFace != nullptr)
                v.push_back(pzFace);
        }
        if (papzFace != nullptr)
            *papzFace = AllocHandles(v);
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(v.size());
    });
}

void KtpTrimmingEdgeContainer::GetEdgesForFace(AX_ELEMENT* pzFace, std::vector<KtpDirectedEdge>& vzEdge) const
{
    KXU_GUARD("KtpTrimmingEdgeContainer::GetEdgesForFace", [&] {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            return;
        std::vector<KtpDirectedEdge> v;
        auto zRange = m_zFaceEdgeMap.equal_range(iId);
        for (auto it = zRange.first; it != zRange.second; ++it)
            v.push_back(it->second);
        vzEdge.swap(v);
    });
}

void KtpTrimmingEdgeContainer::GetFacesForEdge(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzFace) const
{
    KXU_GUARD("KtpTrimmingEdgeContainer::GetFacesForEdge", [&] {
        AX_CHECK(pzEdge && pnFace && papzFace);
        *pnFace = 0;
        *papzFace = nullptr;
        std::set<int32_t> setId;
        for (const auto& z : m_zFaceEdgeMap) {
            if (z.second.GetEdge() == pzEdge)
                setId.insert(z.first);
        }
        std::vector<AX_ELEMENT*> v;
        for (int32_t iId : setId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(iId, &pzFace) == 0 && pzFace != nullptr)
                v.push_back(pzFace);
        }
        *papzFace = AllocHandles(v);
        *pnFace = static_cast<int>(v.size());
    });
}

void KtpTrimmingEdgeContainer::TrimFacesByAddedData(std::vector<AX_ELEMENT*>* pvpzFace)
{
    (void)pvpzFace;
    KXU_GUARD("KtpTrimmingEdgeContainer::TrimFacesByAddedData", [&] {
        if (m_zFaceEdgeMap.empty())
            return;
        AX_NOT_AVAILABLE("KtpTrimmingEdgeContainer::TrimFacesByAddedData");
        AX_RAISE("not available yet");
    });
}

} // namespace vuq
