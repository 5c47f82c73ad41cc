#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#define ST_FAIL(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

void KtpFreeElementArray(AX_ELEMENT*** pppzElement)
{
    if (pppzElement != nullptr)
        ax_free(reinterpret_cast<void**>(pppzElement));
}

KtpTempElementGroupBase::~KtpTempElementGroupBase()
{
    DeleteAttr();
}

void KtpTempElementGroupBase::SetElementImpl(int nElement, AX_ELEMENT* const* apzElement)
{
    KXU_GUARD("KtpTempElementGroupBase::SetElementImpl", [&] {
        DeleteAttr();
        if (nElement > 0 && ax_CreateTempElementGroup(nElement, apzElement, &m_pzAttr) != 0)
            ST_FAIL("ax_CreateTempElementGroup");
    });
}

void KtpTempElementGroupBase::AddElementImpl(AX_ELEMENT* pzElement)
{
    KXU_GUARD("KtpTempElementGroupBase::AddElementImpl", [&] {
        if (pzElement == nullptr)
            return;
        if (m_pzAttr != nullptr) {
            if (ax_AttachAttribute(pzElement, m_pzAttr) > 0)
                ST_FAIL("ax_AttachAttribute");
        } else if (ax_CreateTempElementGroup(1, &pzElement, &m_pzAttr) != 0) {
            ST_FAIL("ax_CreateTempElementGroup");
        }
    });
}

void KtpTempElementGroupBase::AddElementImpl(int nElement, AX_ELEMENT* const* apzElement)
{
    KXU_GUARD("KtpTempElementGroupBase::AddElementImpl", [&] {
        for (int i = 0; i < nElement; ++i)
            AddElementImpl(apzElement[i]);
    });
}

bool KtpTempElementGroupBase::RemoveElementImpl(AX_ELEMENT* pzElement)
{
    return KXU_GUARD("KtpTempElementGroupBase::RemoveElementImpl", [&] {
        if (m_pzAttr == nullptr || pzElement == nullptr)
            return false;
        int bSeparated = 0;
        if (ax_SeparateAttribute(pzElement, m_pzAttr, &bSeparated) != 0)
            ST_FAIL("ax_SeparateAttribute");
        return bSeparated != 0;
    });
}

void KtpTempElementGroupBase::GetAllElementImpl(const KtpTempElementGroupBase* pzGroup, int* pnElement,
                                                AX_ELEMENT*** pppzElement)
{
    KXU_GUARD("KtpTempElementGroupBase::GetAllElementImpl", [&] {
        if (pnElement != nullptr)
            *pnElement = 0;
        if (pppzElement != nullptr)
            *pppzElement = nullptr;
        if (pzGroup == nullptr || pzGroup->m_pzAttr == nullptr)
            return;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAttrAllElements(pzGroup->m_pzAttr, &n, pppzElement != nullptr ? &apz : nullptr) != 0)
            ST_FAIL("ax_GetAttrAllElements");
        if (pnElement != nullptr)
            *pnElement = n;
        if (pppzElement != nullptr)
            *pppzElement = apz;
    });
}

bool KtpTempElementGroupBase::IsIncludeImpl(AX_ELEMENT* pzElement) const
{
    return KXU_GUARD("KtpTempElementGroupBase::IsIncludeImpl", [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        GetAllElementImpl(this, &n, &apz);
        bool bFound = false;
        for (int i = 0; i < n && !bFound; ++i)
            bFound = apz[i] == pzElement;
        KtpFreeElementArray(&apz);
        return bFound;
    });
}

void KtpTempElementGroupBase::DeleteAllFaceImpl(int nFace, AX_ELEMENT* const* apzFace, bool bWithEdges, int iMode)
{
    KXU_GUARD("KtpTempElementGroupBase::DeleteAllFaceImpl", [&] {
        for (int i = 0; i < nFace; ++i) {
            const int iRc = bWithEdges ? ax_dlfcal(iMode, apzFace[i]) : ax_delfac(iMode, apzFace[i]);
            if (iRc != 0)
                ax_Warn("KtpTempElementGroupBase::DeleteAllFaceImpl", iRc, bWithEdges ? "ax_dlfcal" : "ax_delfac");
        }
    });
}

void KtpTempElementGroupBase::DeleteAttr()
{
    if (m_pzAttr == nullptr)
        return;
    const int iRc = ax_delatr(&m_pzAttr);
    m_pzAttr = nullptr;
    if (iRc != 0)
        ax_Warn("KtpTempElementGroupBase::DeleteAttr", iRc, "ax_delatr");
}
