#include "tessellator/meshing/qvbody.h"

#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"

#include "vuq_utility/ax_Memory.h"

namespace QvTess {

void CQvBody::AxFree::operator()(AX_ELEMENT** ppzArray) const
{
    void* pv = ppzArray;
    ax_free(&pv);
}

CQvBody::CQvBody()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvBody::CQvBody(AX_ELEMENT*, const QvTessCritList*, const QvTessCritMap*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvBody::CQvBody(VolumeTarget, AX_ELEMENT*, const QvTessCritList*, const QvTessCritMap*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvBody::CQvBody(AX_ELEMENT*, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvBody::~CQvBody() = default;

void CQvBody::InitForInternalUseOnly(const QvTessCritMap*, const QvTessCritList*, AX_ELEMENT*, AX_ELEMENT*,
                                     AX_ELEMENT*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::SetTessellationTargetForInternalUseOnly(const QvTessCritMap*, const QvTessCritList*, AX_ELEMENT*,
                                                      AX_ELEMENT*, AX_ELEMENT*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::Tessellate(const QvTessOption*, const QvTessCrit*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetTessCrit(CQvFace*, QvTessCrit*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetTessCrit(CQvEdge*, QvTessCrit*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvEdge* CQvBody::GetEdge(AX_ELEMENT* pzUvc) const
{
    const auto it = m_uvcEdgeMap.find(pzUvc);
    return it == m_uvcEdgeMap.end() ? nullptr : it->second;
}

void CQvBody::SetUvcEdge(AX_ELEMENT* pzUvc, CQvEdge* pzEdge)
{
    m_uvcEdgeMap[pzUvc] = pzEdge;
}

}  // namespace QvTess
