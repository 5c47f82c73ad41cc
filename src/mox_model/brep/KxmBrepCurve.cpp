#include "mox_model/brep/KxmBrepCurve.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepCurve, KxmElement)

KxmBrepCurve::KxmBrepCurve()
    : KxmElement(),
      m_zEdgeRUH(this),
      m_pCurve(nullptr),
      m_iDegenerate(-1),
      m_iModifyNumber(0),
      m_iAllModifyNumber(0),
      m_aiUserValue{0, 0},
      m_iLengthType(0),
      m_dLength(-1.0)
{
}

KxmBrepCurve::~KxmBrepCurve() = default;

void KxmBrepCurve::SerializeContents(KxmArchive& ar)
{
    // The session's geometry flag and the NURBS record follow once the
    // curve records can be archived.
    KXU_GUARD("KxmBrepCurve::SerializeContents", [&] { KxmElement::SerializeContents(ar); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepCurve::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepCurve::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepCurve::OnDeleteElement()
{
    KXU_GUARD("KxmBrepCurve::OnDeleteElement", [&] {
        // Unpaired from the held side; the holder's reference goes last.
        m_zEdgeRUH.Unlink(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepCurve::GetCompRepElementKind() const
{
    return KXM_COMP_REP_CURVE;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepCurve::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepCurve::FindBelongingCompRepScope", [&] {
        if (const auto* pPair = m_zEdgeRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepEdge> KxmBrepCurve::GetEdge() const
{
    return m_zEdgeRUH.GetPair();
}

} // namespace mox
