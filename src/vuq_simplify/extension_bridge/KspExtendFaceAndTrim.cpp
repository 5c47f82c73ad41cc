/*
 * Keeps copies of the edges, faces and shell faces of one extension request and carries it out
 * when ModifyGeometry runs. The edges are mapped to their current counterparts first, then
 * extended in a single call whose failure is raised.
 */
#include "vuq_simplify/extension_bridge/KspExtendFaceAndTrim.h"

#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// A null array or a count of zero or less gives an empty vector, so the constructor needs no
// checks of its own.
std::vector<AX_ELEMENT*> st_Copy(int n, AX_ELEMENT* const* apz)
{
    if (n <= 0 || apz == nullptr)
        return {};
    return std::vector<AX_ELEMENT*>(apz, apz + n);
}

} // namespace

KspExtendFaceAndTrim::KspExtendFaceAndTrim(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace,
                                           int nShellFace, AX_ELEMENT* const* apzShellFace, double dExtendDistance,
                                           int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                                           int fOpenEndAtFreeEdge, int fExtendAllDirection, int fMerge)
    : m_vpzEdge(st_Copy(nEdge, apzEdge)), m_vpzFace(st_Copy(nEdge, apzFace)),
      m_vpzShellFace(st_Copy(nShellFace, apzShellFace)), m_dExtendDistance(dExtendDistance),
      m_fModifyTargetFace(fModifyTargetFace), m_fAddFFIEdgeToExtendingFace(fAddFFIEdgeToExtendingFace),
      m_fOpenEndAtFreeEdge(fOpenEndAtFreeEdge), m_fExtendAllDirection(fExtendAllDirection)
{
    // Without a face array every edge maps without a face.
    m_vpzFace.resize(m_vpzEdge.size(), nullptr);
    // The merge choice is not stored here but passed on to the base class, which handles the
    // merging.
    SetMergeAroundResult(fMerge != 0);
}

KspExtendFaceAndTrim::~KspExtendFaceAndTrim() = default;

void KspExtendFaceAndTrim::ModifyGeometry()
{
    KXU_GUARD("KspExtendFaceAndTrim::ModifyGeometry", [&] {
        if (m_vpzEdge.empty())
            return;
        // Earlier modifications of the frame may have replaced the edges.
        std::vector<AX_ELEMENT*> vpzEdge;
        // Each edge is looked up together with the face at the same index, which is why the
        // constructor gives both vectors the same length.
        for (size_t i = 0; i < m_vpzEdge.size(); ++i)
            vpzEdge.push_back(GetCorrespondingEdge(m_vpzEdge[i], m_vpzFace[i]));
        // An empty shell list is passed as a null pointer with count 0, since data() of an empty
        // vector need not be null.
        const int nShell = static_cast<int>(m_vpzShellFace.size());
        if (sp_ExtendFaceToShell3(static_cast<int>(vpzEdge.size()), vpzEdge.data(), nullptr, nShell,
                                  nShell > 0 ? m_vpzShellFace.data() : nullptr, m_dExtendDistance, 1,
                                  m_fModifyTargetFace, m_fAddFFIEdgeToExtendingFace, 0, m_fOpenEndAtFreeEdge, 0, 0, 0,
                                  0, 1, 0, 1, m_fExtendAllDirection, 0, 3, nullptr, nullptr, &m_iNoIntersection,
                                  nullptr) != 0)
            AX_RAISE("sp_ExtendFaceToShell3");
    });
}
