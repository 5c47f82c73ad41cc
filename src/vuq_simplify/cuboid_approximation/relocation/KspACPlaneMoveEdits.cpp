/*
 * Carries out a planned change to one face's surface, its edge curves and its vertex points, and
 * takes it back when a step fails. Callers first fill the plan through SetSurface, AddCurve and
 * AddVertex, and may go on shaping a curve through PlannedCurve. Apply then turns the plan into an
 * ordered list and runs it through Do, once forwards with the new geometry or, after a failure,
 * backwards with the saved one.
 */
#include "vuq_simplify/cuboid_approximation/relocation/KspACPlaneMoveEdits.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACRelocationStepHook.h"

#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "nurbs/zb/zb_record.h"

void StCurveFree::operator()(NW_CURVE* p) const
{
    nwFreNbs(&p);
}

void StSurfaceFree::operator()(NF_SURFACE* p) const
{
    nfFreNbf(&p);
}

void KspACPlaneMoveEdits::SetSurface(AX_ELEMENT* pzFace, StOwnedSurface pzOld, StOwnedSurface pzNew)
{
    m_pzFace = pzFace;
    // Slot 0 is the saved geometry and slot 1 the new one, for curves and vertices too; Do picks
    // by this index.
    m_apzSurface[0] = std::move(pzOld);
    m_apzSurface[1] = std::move(pzNew);
}

NW_CURVE* KspACPlaneMoveEdits::PlannedCurve(AX_ELEMENT* pzEdge) const
{
    const auto it = m_mapCurve.find(pzEdge);
    // The pointer is to the curve itself, not to its entry, so it stays good when m_vCurve grows.
    return it == m_mapCurve.end() ? nullptr : m_vCurve[it->second].apz[1].get();
}

void KspACPlaneMoveEdits::AddCurve(AX_ELEMENT* pzEdge, StOwnedCurve pzOld, StOwnedCurve pzNew)
{
    // Taken before the push_back, so the size is the index the new entry will get.
    m_mapCurve[pzEdge] = m_vCurve.size();
    Curve z{pzEdge, {}};
    z.apz[0] = std::move(pzOld);
    z.apz[1] = std::move(pzNew);
    m_vCurve.push_back(std::move(z));
}

void KspACPlaneMoveEdits::AddVertex(AX_ELEMENT* pzVertex, const double adOld[3], const double adNew[3])
{
    Vertex z{pzVertex, {}};
    for (int i = 0; i < 3; ++i) {
        z.aad[0][static_cast<size_t>(i)] = adOld[i];
        z.aad[1][static_cast<size_t>(i)] = adNew[i];
    }
    m_vVertex.push_back(z);
}

int KspACPlaneMoveEdits::Do(const Edit& z, bool bNew)
{
    const size_t k = bNew ? 1 : 0;
    switch (z.eKind) {
    case Kind::Surface:
        return ax_ReplaceFaceBaseSurface(m_pzFace, m_apzSurface[k].get());
    case Kind::Curve:
        // get() leaves ownership with this object, which still needs the saved copy for a
        // rollback.
        return ax_ReplaceEdgeGeometry(m_vCurve[z.iIndex].pzEdge, m_vCurve[z.iIndex].apz[k].get());
    case Kind::Vertex:
        return ax_ReplaceVertexGeometry(m_vVertex[z.iIndex].pzVertex, m_vVertex[z.iIndex].aad[k].data());
    }
    return 1;
}

const char* KspACPlaneMoveEdits::NameOf(Kind e)
{
    switch (e) {
    case Kind::Surface:
        return "ax_ReplaceFaceBaseSurface";
    case Kind::Curve:
        return "ax_ReplaceEdgeGeometry";
    case Kind::Vertex:
        return "ax_ReplaceVertexGeometry";
    }
    return "";
}

const char* KspACPlaneMoveEdits::Apply()
{
    std::vector<Edit> vEdit;
    // The surface is optional: a plan of curves and vertices alone is valid.
    if (m_pzFace != nullptr && m_apzSurface[1] != nullptr)
        vEdit.push_back({Kind::Surface, 0});
    for (size_t i = 0; i < m_vCurve.size(); ++i)
        vEdit.push_back({Kind::Curve, i});
    for (size_t i = 0; i < m_vVertex.size(); ++i)
        vEdit.push_back({Kind::Vertex, i});
    for (size_t i = 0; i < vEdit.size(); ++i) {
        // The test hook's points 2, 3, ... are the replacements in order.
        const bool bInjected =
            st_AskRelocationStepHook(KspACRelocationStep::PlaneMove, 2 + static_cast<int>(i), nullptr) != 0;
        // An injected failure skips the replacement but takes the same way back as a real one.
        if (!bInjected && Do(vEdit[i], true) == 0)
            continue;
        // Back to the saved copies, newest first, the failed one included
        // (a vertex whose gap marks could not be cleared has moved).
        for (size_t j = i + 1; j-- > 0;)
            Do(vEdit[j], false);
        return NameOf(vEdit[i].eKind);
    }
    return nullptr;
}
