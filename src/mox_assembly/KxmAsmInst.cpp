/*
 * Implements an assembly instance: a node hooked to a parent assembly, a child assembly and a
 * body, which can also be paired with at most one occurrence instance. The pair is kept as a Gruh
 * pair with the occurrence instance as master and this object as slave, found by a meaning code.
 * Matrix and name are properties: the getters read them from the paired occurrence instance if
 * there is one, otherwise from this object, while the setters write both this object and the
 * original of the paired one. The object plugin is told when a pair is set and again after
 * serializing.
 */
#include "mox_assembly/KxmAsmInst.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmAssemblyPair.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmAsmInst, KxmElement)

namespace {

// Property keys, used alike on this object and on the occurrence instance, so one key serves both
// places.
const char* const s_acName = "$Name";
const char* const s_acXform = "$Xform";

} // namespace

KxmAsmInst::KxmAsmInst() : m_zBodyHook(this), m_zParentAssemblyHook(this), m_zChildAssemblyHook(this) {}

KxmAsmInst::~KxmAsmInst() = default;

// ---- Element overrides ----

void KxmAsmInst::OnFinalize()
{
    KXU_GUARD("KxmAsmInst::OnFinalize", [&] {
        KxmElement::OnFinalize();
        // Each neighbour is fetched into a local pointer before its removal call, so the call does
        // not depend on the hook staying set. An empty hook is skipped.
        const KxmSmartPtr<KxmAsmInst> pzSelf(this);
        const KxmSmartPtr<KxmAssembly> pzChildAssembly = GetChildAssembly();
        if (!pzChildAssembly.IsNull())
            pzChildAssembly->RemoveParentAsmInst(pzSelf);
        const KxmSmartPtr<KxmAssembly> pzParentAssembly = GetParentAssembly();
        if (!pzParentAssembly.IsNull())
            pzParentAssembly->RemoveChildAsmInst(pzSelf);
        const KxmSmartPtr<KxmBody> pzBody = GetBody();
        if (!pzBody.IsNull())
            pzBody->RemoveAsmInst(pzSelf);
    });
}

void KxmAsmInst::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmAsmInst::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // Body, parent, child is the order in the archive; storing and loading both run through
        // here, so a changed order would misread existing archives.
        m_zBodyHook.Serialize(ar);
        m_zParentAssemblyHook.Serialize(ar);
        m_zChildAssemblyHook.Serialize(ar);
    });
}

void KxmAsmInst::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmAsmInst::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        // The pair already exists at this point, so only the plugin is told. Unlike
        // SetPairOccInst, an unpaired instance is not reported.
        KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
        if (!pzOccInst.IsNull())
            GetObjectPlugin()->OnSetPairOccInst(pzOccInst, this);
    });
}

bool KxmAsmInst::IsDeletedObject() const
{
    return false;
}

uint8_t KxmAsmInst::GetObjectTypeCode() const
{
    // Equals AX_TYPE_ASMINST, the code by which the function interface tells the kind of a handle.
    return 17;
}

KxmSmartPtr<KxmElementOwnerScope> KxmAsmInst::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmAsmInst::GetElementOwnerScope", [&] {
        // The owner scope is that of the paired occurrence instance; with no list, or no pair, the
        // result is null.
        if (GetGenericRUHListPointer() == nullptr)
            return KxmSmartPtr<KxmElementOwnerScope>();
        KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
        return pzOccInst.IsNull() ? KxmSmartPtr<KxmElementOwnerScope>() : pzOccInst->GetElementOwnerScope();
    });
}

void KxmAsmInst::OnDeleteElement()
{
    KXU_GUARD("KxmAsmInst::OnDeleteElement", [&] {
        KxmElement::OnDeleteElement();
        // This step drops only the parent's link; those of the child assembly and the body are
        // left to OnFinalize.
        const KxmSmartPtr<KxmAssembly> pzParentAssembly = GetParentAssembly();
        if (!pzParentAssembly.IsNull())
            pzParentAssembly->RemoveChildAsmInst(KxmSmartPtr<KxmAsmInst>(this));
    });
}

bool KxmAsmInst::IsDirectlyReferable() const
{
    return true;
}

// ---- Structure ----

KxmSmartPtr<KxmAssembly> KxmAsmInst::GetParentAssembly() const
{
    return m_zParentAssemblyHook.GetPair();
}

KxmSmartPtr<KxmAssembly> KxmAsmInst::GetChildAssembly() const
{
    return m_zChildAssemblyHook.GetPair();
}

KxmSmartPtr<KxmBody> KxmAsmInst::GetBody() const
{
    return m_zBodyHook.GetPair();
}

// ---- Pairing ----

KxmSmartPtr<KxmOccInst> KxmAsmInst::GetPairOccInst() const
{
    return KXU_GUARD("KxmAsmInst::GetPairOccInst", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_OCCINST_ASMINST);
        // The flags (false, true) count the pairs in which this object is the slave. None gives a
        // null result, and two or more fail the assertion.
        const int32_t nOccInst = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nOccInst < 2);
        KxmSmartPtr<KxmOccInst> pzOccInst;
        if (nOccInst == 1)
            MogGetFirstPairMaster(*this, iCode).DynamicCast(pzOccInst);
        return pzOccInst;
    });
}

void KxmAsmInst::SetPairOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    KXU_GUARD("KxmAsmInst::SetPairOccInst", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_OCCINST_ASMINST);
        // The old pair must go first: adding a second to an existing one would make the count 2,
        // which GetPairOccInst rejects. A null argument thus just unpairs.
        if (GetGruhListSize(iCode, false, true) > 0)
            RemoveAllSlaveGruhPairByMeaningCode(iCode);
        if (!pzOccInst.IsNull())
            pzOccInst->AddGruhPair(KxmSmartPtr<KxmElement>(this), iCode, 0, false);
        // Runs for a null argument too, so the plugin also learns of an unpairing.
        GetObjectPlugin()->OnSetPairOccInst(pzOccInst, this);
    });
}

// ---- Placement and name ----

bool KxmAsmInst::GetAsmInstMatrix(double aadMatrix[4][4]) const
{
    return KXU_GUARD("KxmAsmInst::GetAsmInstMatrix", [&] {
        KXU_ASSERT(aadMatrix != NULL);
        const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
        // The choice depends on the pair, not on the property: a paired occurrence instance
        // without a matrix gives false even if this object holds one.
        const bool bFound = pzOccInst.IsNull() ? GetTransformationProperty(s_acXform, &aadMatrix[0][0])
                                               : pzOccInst->GetTransformationProperty(s_acXform, &aadMatrix[0][0]);
        if (!bFound)
            hxMtxUnt(4, &aadMatrix[0][0]);
        return bFound;
    });
}

void KxmAsmInst::SetAsmInstMatrix(const double aadMatrix[4][4])
{
    KXU_GUARD("KxmAsmInst::SetAsmInstMatrix", [&] {
        // A null matrix is handed on as a null pointer, because its first element cannot be
        // addressed.
        const double* adMatrix = aadMatrix != nullptr ? &aadMatrix[0][0] : nullptr;
        const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
        if (!pzOccInst.IsNull())
            pzOccInst->GetOriginalOccInst()->SetTransformationProperty(s_acXform, adMatrix);
        SetTransformationProperty(s_acXform, adMatrix);
    });
}

bool KxmAsmInst::GetAsmInstName(std::string& strName) const
{
    return KXU_GUARD("KxmAsmInst::GetAsmInstName", [&] {
        const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
        return pzOccInst.IsNull() ? GetTextProperty(s_acName, &strName)
                                  : pzOccInst->GetTextProperty(s_acName, &strName);
    });
}

void KxmAsmInst::SetAsmInstName(const std::string& strName)
{
    KXU_GUARD("KxmAsmInst::SetAsmInstName", [&] {
        // An empty name removes the property instead of storing empty text.
        auto fnWrite = [&](KxmElement& zElement) {
            if (strName.empty())
                zElement.OnRemovePropertyForVuqInternalUse(s_acName);
            else
                zElement.SetTextProperty(s_acName, strName);
        };
        fnWrite(*this);
        const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
        if (!pzOccInst.IsNull())
            fnWrite(*pzOccInst->GetOriginalOccInst());
    });
}

// ---- Look-up from the occurrence model ----

KxmSmartPtr<KxmAsmInst> MogGetKxmAsmInstRelatedToOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    return KXU_GUARD("MogGetKxmAsmInstRelatedToOccInst", [&] {
        KxmSmartPtr<KxmAsmInst> pzAsmInst;
        if (pzOccInst.IsNull())
            return pzAsmInst;
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*pzOccInst, KXM_PAIR_OCCINST_ASMINST);
        // Mirror of GetPairOccInst seen from the master, hence the swapped flags (true, false);
        // the limit of one pair holds from this side too.
        const int32_t nAsmInst = pzOccInst->GetGruhListSize(iCode, true, false);
        KXU_ASSERT(nAsmInst < 2);
        if (nAsmInst == 1)
            MogGetFirstPairSlave(*pzOccInst, iCode).DynamicCast(pzAsmInst);
        return pzAsmInst;
    });
}

} // namespace mox
