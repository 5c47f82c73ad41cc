#include "mox_model/brep/KxmBrepUVGeom.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepUVGeom, KxmElement)

KxmBrepUVGeom::KxmBrepUVGeom()
    : KxmElement(),
      m_zTEdgeRUH(this),
      m_pUVCurve(nullptr),
      m_p3DCurve(nullptr),
      m_i3DLengthType(0),
      m_d3DLength(-1.0),
      m_aiUserValue{0, 0}
{
}

KxmBrepUVGeom::~KxmBrepUVGeom() = default;

KxmSmartPtr<KxmElementOwnerScope> KxmBrepUVGeom::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepUVGeom::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepUVGeom::OnDeleteElement()
{
    KXU_GUARD("KxmBrepUVGeom::OnDeleteElement", [&] {
        // Unpaired from the held side; the holder's reference goes last.
        m_zTEdgeRUH.Unlink(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepUVGeom::GetCompRepElementKind() const
{
    return KXM_COMP_REP_UVGEOM;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepUVGeom::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepUVGeom::FindBelongingCompRepScope", [&] {
        if (const auto* pPair = m_zTEdgeRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepTEdge> KxmBrepUVGeom::GetTEdge() const
{
    return m_zTEdgeRUH.GetPair();
}

} // namespace mox
