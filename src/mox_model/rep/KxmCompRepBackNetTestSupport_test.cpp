// The stand-ins of KxmCompRepBackNetTestSupport.h; no tests of its own.
#include "mox_model/rep/KxmCompRepBackNetTestSupport.h"

namespace mox {
namespace tst {

KXM_IMPLEMENT_DYNCREATE(TstVolume, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstShell, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstTFace, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstFace, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstTSurface, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstLoop, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstTEdge, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstEdge, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstTVertex, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstVertex, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstPoint, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstMultiPoint, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstPolygonVolume, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstPolygonFace, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstPlainChild, KxmCompRepChildElement)
KXM_IMPLEMENT_DYNCREATE(TstRep, KxmElementOwner)

namespace {

template <class TMemberRUH>
KxmSmartPtr<KxmElement> NextUser(const TMemberRUH& zRUH)
{
    return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(&zRUH)->GetOwner());
}

template <class TRing>
KxmSmartPtr<KxmCompRepScope> FirstUserScope(const TRing& zUsers)
{
    for (const auto& pzUser : zUsers.CollectMembers()) {
        KxmSmartPtr<KxmCompRepScope> pzScope = pzUser->FindBelongingCompRepScope();
        if (!pzScope.IsNull())
            return pzScope;
    }
    return KxmSmartPtr<KxmCompRepScope>();
}

} // namespace

KxmSmartPtr<KxmCompRepScope> TstShell::FindBelongingCompRepScope() const
{
    if (m_zBackNet.IsAttached())
        return m_zBackNet.GetPair();
    const VolumeShellRing* pRing = m_zVolume.GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner()->FindBelongingCompRepScope() : KxmSmartPtr<KxmCompRepScope>();
}

KxmSmartPtr<KxmCompRepScope> TstTFace::FindBelongingCompRepScope() const
{
    const ShellTFaceRing* pRing = m_zShell.GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner()->FindBelongingCompRepScope() : KxmSmartPtr<KxmCompRepScope>();
}

void TstTFace::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const
{
    if (m_zFace.IsAttached())
        v.push_back(KxmSmartPtr<KxmElement>(m_zFace.GetPairRUH()->GetOwner()));
}

KxmSmartPtr<KxmElement> TstTFace::GetSharedElementForMoxInternalUse() const
{
    return m_zFace.IsAttached() ? KxmSmartPtr<KxmElement>(m_zFace.GetPairRUH()->GetOwner())
                                : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> TstTFace::GetNextUserAsRingForMoxInternalUse() const
{
    return NextUser(m_zFace);
}

KxmSmartPtr<KxmCompRepScope> TstFace::FindBelongingCompRepScope() const
{
    KxmSmartPtr<KxmCompRepScope> pzScope = ScopeOfChild(&m_zBackNet, this);
    return !pzScope.IsNull() ? pzScope : FirstUserScope(m_zTFaces);
}

void TstFace::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const
{
    AppendMembers(m_zLoops, v);
    if (m_zTSurface.IsAttached())
        v.push_back(KxmSmartPtr<KxmElement>(m_zTSurface.GetPairRUH()->GetOwner()));
}

KxmSmartPtr<KxmElement> TstFace::GetSharedElementForMoxInternalUse() const
{
    return m_zTSurface.IsAttached() ? KxmSmartPtr<KxmElement>(m_zTSurface.GetPairRUH()->GetOwner())
                                    : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> TstFace::GetNextUserAsRingForMoxInternalUse() const
{
    return NextUser(m_zTSurface);
}

KxmSmartPtr<KxmCompRepScope> TstTSurface::FindBelongingCompRepScope() const
{
    KxmSmartPtr<KxmCompRepScope> pzScope = ScopeOfChild(&m_zBackNet, this);
    return !pzScope.IsNull() ? pzScope : FirstUserScope(m_zFaces);
}

KxmSmartPtr<KxmCompRepScope> TstLoop::FindBelongingCompRepScope() const
{
    if (m_zBackNet.IsAttached())
        return m_zBackNet.GetPair();
    const FaceLoopRing* pRing = m_zFace.GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner()->FindBelongingCompRepScope() : KxmSmartPtr<KxmCompRepScope>();
}

KxmSmartPtr<KxmCompRepScope> TstTEdge::FindBelongingCompRepScope() const
{
    const LoopTEdgeRing* pRing = m_zLoop.GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner()->FindBelongingCompRepScope() : KxmSmartPtr<KxmCompRepScope>();
}

void TstTEdge::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const
{
    if (m_zEdge.IsAttached())
        v.push_back(KxmSmartPtr<KxmElement>(m_zEdge.GetPairRUH()->GetOwner()));
}

KxmSmartPtr<KxmElement> TstTEdge::GetSharedElementForMoxInternalUse() const
{
    return m_zEdge.IsAttached() ? KxmSmartPtr<KxmElement>(m_zEdge.GetPairRUH()->GetOwner())
                                : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> TstTEdge::GetNextUserAsRingForMoxInternalUse() const
{
    return NextUser(m_zEdge);
}

KxmSmartPtr<KxmCompRepScope> TstEdge::FindBelongingCompRepScope() const
{
    KxmSmartPtr<KxmCompRepScope> pzScope = ScopeOfChild(&m_zBackNet, this);
    return !pzScope.IsNull() ? pzScope : FirstUserScope(m_zTEdges);
}

void TstEdge::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const
{
    if (m_zStart.IsPaired())
        v.push_back(KxmSmartPtr<KxmElement>(m_zStart.GetPairRUH()->GetOwner()));
    if (m_zEnd.IsPaired())
        v.push_back(KxmSmartPtr<KxmElement>(m_zEnd.GetPairRUH()->GetOwner()));
}

KxmSmartPtr<KxmCompRepScope> TstTVertex::FindBelongingCompRepScope() const
{
    return m_zEdge.IsPaired() ? m_zEdge.GetPairRUH()->GetOwner()->FindBelongingCompRepScope()
                              : KxmSmartPtr<KxmCompRepScope>();
}

void TstTVertex::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const
{
    if (m_zVertex.IsAttached())
        v.push_back(KxmSmartPtr<KxmElement>(m_zVertex.GetPairRUH()->GetOwner()));
}

KxmSmartPtr<KxmElement> TstTVertex::GetSharedElementForMoxInternalUse() const
{
    return m_zVertex.IsAttached() ? KxmSmartPtr<KxmElement>(m_zVertex.GetPairRUH()->GetOwner())
                                  : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> TstTVertex::GetNextUserAsRingForMoxInternalUse() const
{
    return NextUser(m_zVertex);
}

KxmSmartPtr<KxmCompRepScope> TstVertex::FindBelongingCompRepScope() const
{
    KxmSmartPtr<KxmCompRepScope> pzScope = ScopeOfChild(&m_zBackNet, this);
    return !pzScope.IsNull() ? pzScope : FirstUserScope(m_zTVertices);
}

void TstVertex::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const
{
    if (m_zPoint.IsPaired())
        v.push_back(KxmSmartPtr<KxmElement>(m_zPoint.GetPairRUH()->GetOwner()));
}

TstBackNetWorld::TstBackNetWorld()
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    for (KxmRuntimeClass* pClass :
         {KXM_RUNTIME_CLASS(TstVolume), KXM_RUNTIME_CLASS(TstShell), KXM_RUNTIME_CLASS(TstTFace),
          KXM_RUNTIME_CLASS(TstFace), KXM_RUNTIME_CLASS(TstTSurface), KXM_RUNTIME_CLASS(TstLoop),
          KXM_RUNTIME_CLASS(TstTEdge), KXM_RUNTIME_CLASS(TstEdge), KXM_RUNTIME_CLASS(TstTVertex),
          KXM_RUNTIME_CLASS(TstVertex), KXM_RUNTIME_CLASS(TstPoint), KXM_RUNTIME_CLASS(TstMultiPoint),
          KXM_RUNTIME_CLASS(TstPolygonVolume), KXM_RUNTIME_CLASS(TstPolygonFace), KXM_RUNTIME_CLASS(TstPlainChild),
          KXM_RUNTIME_CLASS(TstRep)})
        pzTable->AddRuntimeClass(pClass);
    m_pzSession = KxmModelSession::CreateModel(pzTable);
    m_pzPlugin = new TstBackNetPlugin;
    m_pzSession->GetObjectFamily()->SetDefaultObjectPlugin(m_pzPlugin.Get());
    m_pzSession->GetModelEventDispatcher().AddListener(&m_zEvents);
}

TstBackNetWorld::~TstBackNetWorld()
{
    m_pzSession->GetModelEventDispatcher().RemoveListener(&m_zEvents);
}

KxmSmartPtr<KxmCompRepScope> TstBackNetWorld::MakeLinkedScope(KxmSmartPtr<TstRep>* ppzRep)
{
    KxmSmartPtr<TstRep> pzRep = Make<TstRep>();
    KxmSmartPtr<KxmCompRepScope> pzScope = Make<KxmCompRepScope>();
    pzRep->m_zChildScope.Set(&pzScope->GetCompRepRUHForMoxInternalUse());
    if (ppzRep != nullptr)
        *ppzRep = pzRep;
    else
        m_vzKeptReps.push_back(pzRep);
    return pzScope;
}

} // namespace tst
} // namespace mox
