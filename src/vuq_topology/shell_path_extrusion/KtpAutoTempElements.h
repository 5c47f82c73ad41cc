// Scope guard over new edges of one operation: they become members of a
// temporary edge group right away; unless released (the operation used
// them), those still unused by any loop are deleted when the guard ends (an
// edge a face has taken in is the face's now).
#ifndef KTP_AUTO_TEMP_ELEMENTS_H
#define KTP_AUTO_TEMP_ELEMENTS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

class KtpAutoTempElements {
public:
    KtpAutoTempElements() : m_pzGroup(KtpTempEdgeGroup::Create()) {}
    KtpAutoTempElements(const KtpAutoTempElements&) = delete;
    KtpAutoTempElements& operator=(const KtpAutoTempElements&) = delete;
    ~KtpAutoTempElements()
    {
        KXU_GUARD_CLEAR("KtpAutoTempElements::~KtpAutoTempElements", "failed in destructor", [&] {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            KtpTempElementGroupBase::GetAllElementImpl(m_pzGroup.Get(), &n, &apz);
            struct Free {
                AX_ELEMENT*** ppp;
                ~Free() { KtpFreeElementArray(ppp); }
            } zFree{&apz};
            m_pzGroup->DeleteAttr();
            for (int i = 0; i < n; ++i) {
                int nUvc = 0;
                if (ax_GetEdgeNumUvc(apz[i], &nUvc) == 0 && nUvc == 0 && ax_dlegal(apz[i]) != 0)
                    ax_Warn("KtpAutoTempElements::~KtpAutoTempElements", 1, "ax_dlegal");
            }
        });
    }
    void Add(AX_ELEMENT* pzEdge) { m_pzGroup->AddElementImpl(pzEdge); }
    // The operation succeeded: the edges stay.
    void Release() { m_pzGroup->DeleteAttr(); }

private:
    KtpTempEdgeGroup::Ptr m_pzGroup;
};

#endif
