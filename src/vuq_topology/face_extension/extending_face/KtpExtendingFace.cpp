/*
 * Holds the reference edges and try positions of one extending face as plain members, while its
 * SSI edges and trimming edges live in the trim-info attribute that the constructor creates. The
 * methods for those edges hand m_pzTrimInfoAttr to free functions and turn a nonzero code into a
 * raise inside the guard. Because DeleteTrimInfoAttr resets only the pointer of the object it is
 * called on, a copy made earlier still holds the old pointer, and attribute calls on any copy
 * belong before the deletion.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_topology/face_extension/extending_face/ax_HandleExtendFaceTrimInfoAttr.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

void st_Dump(const std::vector<AX_ELEMENT*>& vpzEdge, const char* acFile)
{
    if (ax_WriteEntitiesToQOX(static_cast<int>(vpzEdge.size()), vpzEdge.data(), acFile) != 0)
        AX_RAISE("ax_WriteEntitiesToQOX");
}

} // namespace

// m_pzFace is set before the body runs. If the attribute cannot be created, the constructor
// throws, so a finished object starts with a created attribute.
KtpExtendingFace::KtpExtendingFace(AX_ELEMENT* pzFace) : m_pzFace(pzFace)
{
    KXU_GUARD("KtpExtendingFace::KtpExtendingFace", [&] {
        if (ax_CreateExtendFaceTrimInfoAttr(pzFace, &m_pzTrimInfoAttr) != 0)
            AX_RAISE("ax_CreateExtendFaceTrimInfoAttr");
    });
}

void KtpExtendingFace::AddEdge(const KtpDirectedEdge& zEdge)
{
    m_zRefEdges.AddEdge(zEdge);
}

int KtpExtendingFace::GetEdges(int* pnEdge, AX_ELEMENT*** papzEdge, int32_t** paiDir) const
{
    return KXU_GUARD("KtpExtendingFace::GetEdges", [&] {
        AX_CHECK(pnEdge != 0);
        const int nEdge = m_zRefEdges.CountEdge();
        // Both arrays are built before either is handed over.
        KutAutoPtr<AX_ELEMENT*> zEdge(papzEdge != nullptr ? static_cast<size_t>(nEdge) : 0);
        // An array that was not asked for gets size 0, and the loop below skips it by the same
        // null test.
        KutAutoPtr<int32_t> zDir(paiDir != nullptr ? static_cast<size_t>(nEdge) : 0);
        // The outputs are written only after this loop, so a raise inside it leaves the caller's
        // pointers unchanged. With three edges, the second one reversed, the directions come out
        // as 1, -1, 1.
        for (int i = 0; i < nEdge; ++i) {
            const KtpDirectedEdge zDirected = m_zRefEdges.GetDirectedEdge(i);
            if (papzEdge != nullptr)
                zEdge.Get()[i] = zDirected.GetEdge();
            if (paiDir != nullptr)
                zDir.Get()[i] = zDirected.IsReversed() ? -1 : 1;
        }
        *pnEdge = nEdge;
        if (papzEdge != nullptr)
            *papzEdge = zEdge.Detach();
        if (paiDir != nullptr)
            *paiDir = zDir.Detach();
        return nEdge;
    });
}

KtpDirectedEdge KtpExtendingFace::GetStartEdge() const
{
    return KXU_GUARD("KtpExtendingFace::GetStartEdge", [&] {
        const int nEdge = m_zRefEdges.CountEdge();
        AX_CHECK(nEdge > 0);
        return m_zRefEdges.GetDirectedEdge(0);
    });
}

KtpDirectedEdge KtpExtendingFace::GetEndEdge() const
{
    return KXU_GUARD("KtpExtendingFace::GetEndEdge", [&] {
        const int nEdge = m_zRefEdges.CountEdge();
        // Without this check an empty run would ask the sequence for index -1.
        AX_CHECK(nEdge > 0);
        return m_zRefEdges.GetDirectedEdge(nEdge - 1);
    });
}

AX_ELEMENT* KtpExtendingFace::GetStartVertex() const
{
    return KXU_GUARD("KtpExtendingFace::GetStartVertex", [&] { return m_zRefEdges.GetStartVertex(); });
}

AX_ELEMENT* KtpExtendingFace::GetEndVertex() const
{
    return KXU_GUARD("KtpExtendingFace::GetEndVertex", [&] { return m_zRefEdges.GetEndVertex(); });
}

KtpIntTryPos* KtpExtendingFace::GetIntTryPos(int i) const
{
    return KXU_GUARD("KtpExtendingFace::GetIntTryPos", [&] {
        AX_CHECK(i == 0 || i == 1);
        return m_apzIntTryPos[i];
    });
}

void KtpExtendingFace::SetIntTryPos(int i, KtpIntTryPos* pzIntTryPos)
{
    KXU_GUARD("KtpExtendingFace::SetIntTryPos", [&] {
        AX_CHECK(i == 0 || i == 1);
        // The pointer is stored as it is, and the one it replaces is not freed here.
        m_apzIntTryPos[i] = pzIntTryPos;
        // The flag is cleared for either index, so SetTryCurveFlag(true) has to come after both
        // positions are set.
        m_bTryCurve = false;
    });
}

void KtpExtendingFace::GetSSIEdges(std::vector<AX_ELEMENT*>* pvpzEdge) const
{
    KXU_GUARD("KtpExtendingFace::GetSSIEdges", [&] {
        if (ax_GetExtendFaceTrimInfoData(m_pzTrimInfoAttr, nullptr, pvpzEdge) != 0)
            AX_RAISE("ax_GetExtendFaceTrimInfoData");
    });
}

void KtpExtendingFace::AddSSIEdges(const std::vector<AX_ELEMENT*>& vpzEdge)
{
    KXU_GUARD("KtpExtendingFace::AddSSIEdges", [&] {
        if (ax_AddExtendFaceTrimInfoSSIEdges(m_pzTrimInfoAttr, vpzEdge) != 0)
            AX_RAISE("ax_AddExtendFaceTrimInfoSSIEdges");
    });
}

void KtpExtendingFace::ClearSSIEdges()
{
    KXU_GUARD("KtpExtendingFace::ClearSSIEdges", [&] {
        if (ax_ClearExtendFaceTrimInfoSSIEdges(m_pzTrimInfoAttr) != 0)
            AX_RAISE("ax_ClearExtendFaceTrimInfoSSIEdges");
    });
}

void KtpExtendingFace::GetTrimEdges(std::vector<KtpDirectedEdge>* pvzEdge) const
{
    KXU_GUARD("KtpExtendingFace::GetTrimEdges", [&] {
        // A null here would look the same as the null GetSSIEdges passes in this place to leave
        // the trimming edges out.
        AX_CHECK(pvzEdge != 0);
        if (ax_GetExtendFaceTrimInfoData(m_pzTrimInfoAttr, pvzEdge, nullptr) != 0)
            AX_RAISE("ax_GetExtendFaceTrimInfoData");
    });
}

// The trim status is not touched: SetTrimStatus has to be called as well when the new edges change
// it.
void KtpExtendingFace::SetTrimEdges(const std::vector<KtpDirectedEdge>& vzEdge)
{
    KXU_GUARD("KtpExtendingFace::SetTrimEdges", [&] {
        if (ax_SetExtendFaceTrimInfoTrimEdges(m_pzTrimInfoAttr, vzEdge) != 0)
            AX_RAISE("ax_SetExtendFaceTrimInfoTrimEdges");
    });
}

void KtpExtendingFace::DeleteTrimInfoAttr()
{
    KXU_GUARD("KtpExtendingFace::DeleteTrimInfoAttr", [&] {
        // The null test makes a second call on the same object do nothing.
        if (m_pzTrimInfoAttr == nullptr)
            return;
        if (ax_delatr(&m_pzTrimInfoAttr) != 0)
            AX_RAISE("ax_delatr");
        m_pzTrimInfoAttr = nullptr;
    });
}

void KtpExtendingFace::DumpSSIEdges() const
{
    KXU_GUARD("KtpExtendingFace::DumpSSIEdges", [&] {
        std::vector<AX_ELEMENT*> vpzEdge;
        GetSSIEdges(&vpzEdge);
        st_Dump(vpzEdge, "SSIEdges.qox");
    });
}

void KtpExtendingFace::DumpTrimEdges() const
{
    KXU_GUARD("KtpExtendingFace::DumpTrimEdges", [&] {
        std::vector<KtpDirectedEdge> vzEdge;
        GetTrimEdges(&vzEdge);
        std::vector<AX_ELEMENT*> vpzEdge;
        // Directions are dropped on the way out, so an edge used both ways, as 1 and -1, is
        // written twice.
        for (const KtpDirectedEdge& z : vzEdge)
            vpzEdge.push_back(z.GetEdge());
        st_Dump(vpzEdge, "TrimEdges.qox");
    });
}

} // namespace vuq
