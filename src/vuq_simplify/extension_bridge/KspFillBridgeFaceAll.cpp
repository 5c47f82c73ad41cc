/*
 * Rebuilds stored bridge faces on mapped edges and has them filled in one call. ModifyGeometry
 * reads the two side sequences of each bridge, maps each edge through GetCorrespondingEdge, and
 * makes new sequences and a new bridge from the result. Only when all bridges have been rebuilt
 * does it pass the new ones to the filling, so a failure or an empty side on the way means that
 * none is filled.
 */
#include "vuq_simplify/extension_bridge/KspFillBridgeFaceAll.h"

#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceAll.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The edges, directions and related faces of one side, freed on every way out.
struct st_Side {
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* aeDir = nullptr;
    AX_ELEMENT** apzRelFace = nullptr;
    st_Side() = default;
    // A copy would hold the same three arrays, and both destructors would free them.
    st_Side(const st_Side&) = delete;
    st_Side& operator=(const st_Side&) = delete;
    ~st_Side()
    {
        // ax_free takes the address of a void pointer, so each typed array goes through pv.
        void* pv = apzEdge;
        ax_free(&pv);
        pv = aeDir;
        ax_free(&pv);
        pv = apzRelFace;
        ax_free(&pv);
    }
};

} // namespace

KspFillBridgeFaceAll::KspFillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace,
                                           AX_ELEMENT* const* apzBridgeFace, int fSweptFallback, int fStitchG1,
                                           int fFillFree, int iFreeFillOption)
    : m_dAngle(dAngle), m_dDegenerateTol(dDegenerateTol), m_fSweptFallback(fSweptFallback), m_fStitchG1(fStitchG1),
      m_fFillFree(fFillFree), m_iFreeFillOption(iFreeFillOption)
{
    // A count of zero or less, or a null array, leaves the list empty, and ModifyGeometry then
    // returns at once.
    if (nBridgeFace > 0 && apzBridgeFace != nullptr)
        m_vpzBridgeFace.assign(apzBridgeFace, apzBridgeFace + nBridgeFace);
}

KspFillBridgeFaceAll::~KspFillBridgeFaceAll() = default;

void KspFillBridgeFaceAll::ModifyGeometry()
{
    KXU_GUARD("KspFillBridgeFaceAll::ModifyGeometry", [&] {
        if (m_vpzBridgeFace.empty())
            return;
        // The body of the first bridge receives all new attributes, whichever bridge they are made
        // from. The empty test has to come first because front() needs an element.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(m_vpzBridgeFace.front(), &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");

        // Slot i takes the replacement of stored bridge i. The early return inside the loop leaves
        // later slots null, but the filling is then not reached.
        std::vector<AX_ELEMENT*> vpzNewBridge(m_vpzBridgeFace.size(), nullptr);
        for (size_t iBridge = 0; iBridge < m_vpzBridgeFace.size(); ++iBridge) {
            AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
            if (sp_GetInfoBridgeFaceAttr(m_vpzBridgeFace[iBridge], &apzSide[0], &apzSide[1]) != 0)
                AX_RAISE("sp_GetInfoBridgeFaceAttr");
            AX_ELEMENT* apzNewSide[2] = {nullptr, nullptr};
            for (int iSide = 0; iSide < 2; ++iSide) {
                // Declared inside the loop, so the arrays are freed after each side, and also when
                // a step raises or the run returns early.
                st_Side zSide;
                if (ax_GetInfoEdgeSequenceAttr(apzSide[iSide], &zSide.nEdge, &zSide.apzEdge, &zSide.aeDir,
                                               &zSide.apzRelFace) != 0)
                    AX_RAISE("ax_GetInfoEdgeSequenceAttr");
                // A side without edges leaves nothing to fill.
                if (zSide.nEdge < 1)
                    return;
                // The related face tells which twin's edge is wanted, since an edge shared by two
                // faces can have a different counterpart for each. Without related faces the
                // lookup gets null.
                std::vector<AX_ELEMENT*> vpzEdge;
                for (int i = 0; i < zSide.nEdge; ++i)
                    vpzEdge.push_back(GetCorrespondingEdge(
                        zSide.apzEdge[i], zSide.apzRelFace != nullptr ? zSide.apzRelFace[i] : nullptr));
                // Directions are carried over unchanged, index by index. No related faces are
                // passed on, as they were needed only for the mapping.
                if (ax_CreateEdgeSequenceAttr(pzBody, zSide.nEdge, vpzEdge.data(), zSide.aeDir, nullptr,
                                              &apzNewSide[iSide]) != 0)
                    AX_RAISE("ax_CreateEdgeSequenceAttr");
            }
            if (sp_CreateBridgeFaceAttr(pzBody, apzNewSide[0], apzNewSide[1], &vpzNewBridge[iBridge]) != 0)
                AX_RAISE("sp_CreateBridgeFaceAttr");
        }
        // The count is at least 1 here, which matters because this entry refuses a smaller one.
        if (sp_FillBridgeFaceWithFreeEdgeAll(m_dAngle, m_dDegenerateTol, static_cast<int>(vpzNewBridge.size()),
                                             vpzNewBridge.data(), m_fSweptFallback, m_fStitchG1, m_fFillFree,
                                             m_iFreeFillOption) != 0)
            AX_RAISE("sp_FillBridgeFaceWithFreeEdgeAll");
    });
}
