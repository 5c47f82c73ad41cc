/*
 * Fills one closed loop of free edges by working on twin copies of its faces. The constructor
 * copies the edges and their faces, ModifyGeometry checks the loop, maps each edge to its twin and
 * fills on the twins, and the inherited DoAllProcess is the entry used by the free function.
 * Failures travel as exceptions through the class and become a return code only at that function.
 */
#include "vuq_simplify/free_edge_filling/KspFillEdgeLoopByExtension.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_utility/ax_Memory.h"

#include <exception>

namespace {

const int ST_CLOSED_ONLY = 1;
const int ST_RC_FAILED = 99;

// The classification's loop sizes and loops, freed on every way out.
struct StLoopCount {
    int n = 0;
    int* an = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    ~StLoopCount()
    {
        // The inner arrays have to be freed before the array that holds their addresses.
        for (int i = 0; i < n && aapz != nullptr; ++i) {
            void* pv = aapz[i];
            ax_free(&pv);
        }
        void* pv = aapz;
        ax_free(&pv);
        pv = an;
        ax_free(&pv);
    }
};

}  // namespace

KspFillEdgeLoopByExtension::KspFillEdgeLoopByExtension(const double* adTol, int nEdge, AX_ELEMENT* const* apzEdge,
                                                       AX_ELEMENT* const* apzFace)
    : m_adTol(adTol)
{
    // Missing arrays or a count of 0 or less leave both lists empty, which ModifyGeometry takes as
    // nothing to do.
    if (nEdge > 0 && apzEdge != nullptr && apzFace != nullptr) {
        m_vEdge.assign(apzEdge, apzEdge + nEdge);
        m_vFace.assign(apzFace, apzFace + nEdge);
    }
}

void KspFillEdgeLoopByExtension::ModifyGeometry()
{
    const char* const acName = "KspFillEdgeLoopByExtension::ModifyGeometry";
    try {
        if (m_vEdge.empty())
            return;
        const int nEdge = static_cast<int>(m_vEdge.size());
        // The classification gets a writable copy, so the pairing of m_vEdge[i] with m_vFace[i]
        // cannot be disturbed by it.
        std::vector<AX_ELEMENT*> vEdge = m_vEdge;
        StLoopCount z;
        if (ax_ClassifyEdgesIntoEdgeLoops(nEdge, vEdge.data(), ST_CLOSED_ONLY, &z.n, &z.an, &z.aapz) != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        // The size is compared too, because stray edges need not show in the loop count: five
        // edges of which four close a loop give one loop, but 4 is not 5.
        if (z.n != 1 || z.an == nullptr || z.an[0] != nEdge)
            AX_RAISE("invalid topology");
        std::vector<AX_ELEMENT*> vTwin;
        // Twins are looked up only after the topology check, by edge and face together, and keep
        // the input order.
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            vTwin.push_back(GetCorrespondingEdge(m_vEdge[i], m_vFace[i]));
        if (ax_FillFreeEdges2(m_adTol, nEdge, vTwin.data()) != 0)
            AX_RAISE("ax_FillFreeEdges2");
    } catch (KxuException& e) {
        // Logged and rethrown unchanged, so the original error code survives; the handlers below
        // convert other exceptions to KxuRuntimeError.
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        throw;
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 0, e.what(), __FILE__, __LINE__);
        throw KxuRuntimeError(e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", __FILE__, __LINE__);
        throw KxuRuntimeError("Unknown exception", __FILE__, __LINE__);
    }
}

int ax_FillEdgeLoopByExtension(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("ax_FillEdgeLoopByExtension", ST_RC_FAILED, [&]() -> int {
        KspFillEdgeLoopByExtension zFill(adTol, nEdge, apzEdge, apzFace);
        if (zFill.DoAllProcess() != 0)
            AX_RAISE("DoAllProcess");
        return 0;
    });
}
