#include "mox_model/brep/KxmBrepSurface.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepSurface, KxmElement)

KxmBrepSurface::KxmBrepSurface()
    : KxmElement(), m_zTSurfaceRUH(this), m_pSurface(nullptr), m_iModifyNumber(0), m_iAllModifyNumber(0),
      m_aiUserValue{0, 0}
{
}

KxmBrepSurface::~KxmBrepSurface() = default;

void KxmBrepSurface::SerializeContents(KxmArchive& ar)
{
    // The session's geometry flag and the NURBS record follow once the
    // surface records can be archived.
    KXU_GUARD("KxmBrepSurface::SerializeContents", [&] { KxmElement::SerializeContents(ar); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepSurface::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepSurface::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepSurface::OnDeleteElement()
{
    KXU_GUARD("KxmBrepSurface::OnDeleteElement", [&] {
        m_zTSurfaceRUH.Unlink(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepSurface::GetCompRepElementKind() const
{
    return KXM_COMP_REP_SURFACE;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepSurface::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepSurface::FindBelongingCompRepScope", [&] {
        if (const KxmBrepTSurfaceSurfaceRUH* pPair = m_zTSurfaceRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepSurface::GetTSurface() const
{
    return m_zTSurfaceRUH.GetPair();
}

} // namespace mox
