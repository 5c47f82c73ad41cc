/*
 * Collects the edges of a body that have exactly two uv-curves and whose curve or, on request,
 * vertices lie further from a surface than a tolerance. hl_CollectBadEdgesInBody settles what
 * existing marks prove, then sends the remaining uses through BadEdgeChecker in two passes, first
 * uses before second uses. Both passes share one set of bad edge ids, so an edge found bad in the
 * first is not measured again in the second. The ids are turned back into elements at the end. Gap
 * marks on the uv-curves are updated on the way, so a call can change the body.
 */
#include "vuq_heal/primitives/bad_edge/hl_CollectBadEdgesInBody.h"

#include "gr_geometry/extension_vertex/GrgCheckCurveOnSurfCommand.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_HandleEdgeSurfaceGapInHeal.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace {

const char* const NAME = "hl_CollectBadEdgesInBody";

// One use of a two-face edge.
struct BadEdgeSide {
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    int iMark = AX_GAP_NONE;
};

// An element list of the model, freed on every way out.
struct ElementList {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ElementList() = default;
    // A copy would free the same array a second time.
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;
    ~ElementList()
    {
        void* p = pp;
        if (p != nullptr)
            ax_free(&p);
    }
};

// Ids rather than pointers go into the set, so the result's order does not depend on memory
// addresses. Failure throws, so calls belong inside a guard.
int st_Id(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        throw KxuRuntimeErrorWithMsg("ax_getidx", __FILE__, __LINE__);
    return iId;
}

// The policy of the parallel for-all: Prepare answers what marks and stored
// gaps decide and sets up a measurement for the rest, Execute (the command)
// measures on a worker, UpdateResult writes marks and bad ids.
class BadEdgeChecker {
public:
    using ParallelCommand = GrgCheckCurveOnSurfCommand;

    BadEdgeChecker(const double adTol[3], double dTol, int bUv3d, int bVertexCheck, std::set<int>* psBad)
        : m_bUv3d(bUv3d), m_bVertexCheck(bVertexCheck), m_psBad(psBad)
    {
        KXU_GUARD("BadEdgeChecker::BadEdgeChecker", [&] {
            // Only bUv3d 0 is supported; any other value throws before the tolerances are read.
            if (m_bUv3d != 0)
                KXU_THROW("false");
            double dGapTol = 0.0;
            if (ax_GetModelTolerance(ax_GetModel(), 2, &dGapTol) != 0 ||
                ax_GetModelTolerance(ax_GetModel(), 0, &m_zParam.dTol0) != 0 ||
                ax_GetModelTolerance(ax_GetModel(), 3, &m_zParam.dTol3) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetModelTolerance", __FILE__, __LINE__);
            for (int k = 0; k < 3; ++k)
                m_zParam.adTol[k] = adTol[k];
            // A negative dTol selects model tolerance 2. The two flags tell whether dTol is
            // clearly tighter or looser than that: with 0.001 in the model and adTol[1] = 1e-6,
            // dTol 0.0005 sets bBelow, 0.002 sets bAbove, and 0.001 or a negative value sets
            // neither.
            m_zParam.dGapTol = dTol < 0.0 ? dGapTol : dTol;
            m_zParam.bBelow = dTol >= 0.0 && dTol < dGapTol - adTol[1] ? 1 : 0;
            m_zParam.bAbove = dTol >= 0.0 && dTol > dGapTol + adTol[1] ? 1 : 0;
        });
    }

    // When true, a found mark no longer proves an edge bad, since its gap may lie within the
    // larger tolerance; the collector then leaves the use to Prepare.
    bool Looser() const { return m_zParam.bAbove != 0; }

    int Prepare(BadEdgeSide& zSide, GrgCheckCurveOnSurfCommand& zCommand) const
    {
        return KXU_GUARD_RC("BadEdgeChecker::Prepare", 99, [&] {
            // The other use already condemned this edge. Returning before m_pzSettings is set
            // leaves the state that UpdateResult takes as nothing to write.
            if (m_psBad->count(st_Id(zSide.pzEdge)) != 0)
                return 0;
            const GrgCheckCurveOnSurfSettings& z = m_zParam;
            const double t = z.dGapTol;
            zCommand.m_pzSettings = &m_zParam;
            if (zSide.iMark == AX_GAP_FOUND && !z.bAbove) {
                zCommand.m_bOffSurface = 1;
                return 0;
            }
            // The start vertex's parameter is needed as input for a measurement, even without a
            // vertex check. With the check, both vertex gaps are tested ahead of the shortcut for
            // checked marks, because such a mark would otherwise hide a vertex that is off the
            // surface.
            if (m_bVertexCheck || zSide.iMark != AX_GAP_CHECKED || z.bBelow) {
                double dGap = 0.0;
                if (const int iRc =
                        ax_GetUvcVtxPrm(zSide.pzUvc, AX_UVC_START_VERTEX, zCommand.m_adVertexParam, &dGap))
                    return iRc;
                if (m_bVertexCheck) {
                    if (dGap > t) {
                        zCommand.m_bOffSurface = 1;
                        return 0;
                    }
                    double adEnd[2] = {0, 0};
                    if (const int iRc = ax_GetUvcVtxPrm(zSide.pzUvc, AX_UVC_END_VERTEX, adEnd, &dGap))
                        return iRc;
                    if (dGap > t) {
                        zCommand.m_bOffSurface = 1;
                        return 0;
                    }
                }
            }
            // A checked mark holds for the model's tolerance and for looser ones, but proves
            // nothing for a tighter one.
            if (zSide.iMark == AX_GAP_CHECKED && !z.bBelow)
                return 0;
            int bFound = 0;
            double dHealGap = 0.0;
            if (ax_GetEdgeSurfaceGapInHeal(zSide.pzUvc, &bFound, nullptr, nullptr, nullptr, &dHealGap) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetEdgeSurfaceGapInHeal", __FILE__, __LINE__);
            if (bFound) {
                // Marks are written only where they also hold for model tolerance 2. With 0.001
                // there and t = 0.0005, a stored gap of 0.0008 makes the edge bad but leaves no
                // found mark; with t = 0.002, a gap of 0.0015 passes but leaves no checked mark.
                if (dHealGap > t) {
                    zCommand.m_bOffSurface = 1;
                    if (!z.bBelow)
                        zCommand.m_iGapState = AX_GAP_FOUND;
                } else if (!z.bAbove) {
                    zCommand.m_iGapState = AX_GAP_CHECKED;
                }
                return 0;
            }
            NF_SURFACE* pzSurface = nullptr;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvcSurfaceGeometryPtr(zSide.pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_GetUvcSurfaceGeometryPtr", __FILE__, __LINE__);
            if (ax_GetUvc3DCurveGeometryPtr(zSide.pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_GetUvc3DCurveGeometryPtr", __FILE__, __LINE__);
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(zSide.pzUvc, &iStatus, &pz2D) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetUvc2DCurveGeometryPtr", __FILE__, __LINE__);
            zCommand.m_pzSurface = pzSurface;
            zCommand.m_pzCurve = pzCurve;
            // With any status other than 1 the command gets no 2D curve, yet the use still goes on
            // to PrepareInputs.
            zCommand.m_pzUvCurve = iStatus == 1 ? pz2D : nullptr;
            // The caches the workers would otherwise build on shared curves
            // and surfaces are built here, on the calling thread.
            return zCommand.PrepareInputs();
        });
    }

    int UpdateResult(BadEdgeSide& zSide, GrgCheckCurveOnSurfCommand& zCommand) const
    {
        return KXU_GUARD_RC("BadEdgeChecker::UpdateResult", 99, [&] {
            if (zCommand.m_pzSettings == nullptr)
                return 0;
            // Mark and verdict are written separately: Prepare can call a use bad without setting
            // a gap state, as it does for a vertex gap above the tolerance.
            if (zCommand.m_iGapState != AX_GAP_NONE && ax_SetGapUvc(zSide.pzUvc, zCommand.m_iGapState, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_SetGapUvc", __FILE__, __LINE__);
            if (zCommand.m_bOffSurface)
                m_psBad->insert(st_Id(zSide.pzEdge));
            return 0;
        });
    }

private:
    int m_bUv3d;
    int m_bVertexCheck;
    // Owned by the collector and not locked: Prepare reads it and UpdateResult inserts into it, so
    // neither may run while the other does.
    std::set<int>* m_psBad;
    GrgCheckCurveOnSurfSettings m_zParam;
};

// Commands on one surface run on one thread.
struct BySurface {
    const void* operator()(const GrgCheckCurveOnSurfCommand& z) const { return z.m_pzSurface; }
};

}  // namespace

// Bad edges are appended to the list, which is not cleared first. It is filled last, so a failure
// in an earlier step leaves it as passed, though marks may already have been written.
int hl_CollectBadEdgesInBody(const double adTol[3], double dTol, int bUv3d, int bVertexCheck, _AX_BODY* pzBody,
                             std::vector<AX_ELEMENT*>* pvpzBadEdge)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        KXU_ASSERT(pvpzBadEdge != 0);
        KXU_ASSERT(adTol != nullptr);
        std::set<int> sBad;
        BadEdgeChecker zChecker(adTol, dTol, bUv3d, bVertexCheck, &sBad);
        ElementList zEdges;
        if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, &zEdges.n, &zEdges.pp) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllEdgeInBody", __FILE__, __LINE__);
        std::vector<BadEdgeSide> avSide[2];
        for (int i = 0; i < zEdges.n; ++i) {
            AX_ELEMENT* pzEdge = zEdges.pp[i];
            ElementList zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.pp) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetEdgeAllUvc", __FILE__, __LINE__);
            // Edges with one use, or with more than two, are never reported. A seam used twice by
            // the same face has two uv-curves and is examined.
            if (zUvc.n != 2 || zUvc.pp == nullptr)
                continue;
            BadEdgeSide azSide[2];
            bool bReported = false;
            for (int k = 0; k < 2 && !bReported; ++k) {
                azSide[k].pzEdge = pzEdge;
                azSide[k].pzUvc = zUvc.pp[k];
                int bExist = 0;
                if (ax_GapIsMarkedToUvc(zUvc.pp[k], &bExist, &azSide[k].iMark) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_GapIsMarkedToUvc", __FILE__, __LINE__);
                if (!bExist)
                    azSide[k].iMark = AX_GAP_NONE;
                // One found mark is enough for the whole edge, so neither of its uses is queued.
                if (azSide[k].iMark == AX_GAP_FOUND && !zChecker.Looser()) {
                    sBad.insert(st_Id(pzEdge));
                    bReported = true;
                }
            }
            if (bReported)
                continue;
            // Keeping the uses in separate lists means no edge occurs twice within one pass, and
            // the second pass can skip what the first found.
            avSide[0].push_back(azSide[0]);
            avSide[1].push_back(azSide[1]);
        }
        for (std::vector<BadEdgeSide>& v : avSide) {
            if (v.empty())
                continue;
            if (ax_DoForAllParallel2(static_cast<int>(v.size()), v.data(), zChecker, BySurface(), 0, 0, 100) != 0)
                throw KxuRuntimeErrorWithMsg("ax_DoForAllParallel2", __FILE__, __LINE__);
        }
        // The set yields ascending ids, each once, which fixes the order of the result. An id that
        // cannot be found in the body is dropped silently.
        for (const int iId : sBad) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) == 0 && pzEdge != nullptr)
                pvpzBadEdge->push_back(pzEdge);
        }
        return 0;
    });
}
