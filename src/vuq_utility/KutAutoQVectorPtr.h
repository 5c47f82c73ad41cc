// Owner of a QVector of 8-byte elements (pointers, as a rule) for one scope:
// made on construction, deleted on every way out.
#ifndef KUT_AUTO_QVECTOR_PTR_H
#define KUT_AUTO_QVECTOR_PTR_H

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

class KutAutoQVectorPtr {
public:
    // Throws KxuRuntimeErrorWithMsg "ax_QVectorNew" (recorded) when the
    // vector cannot be made.
    KutAutoQVectorPtr()
    {
        KXU_GUARD("KutAutoQVectorPtr::KutAutoQVectorPtr", [&] {
            if (ax_QVectorNew(&m_pzVector, 8) != 0 || m_pzVector == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_QVectorNew", __FILE__, __LINE__);
        });
    }
    // A failed deletion is logged; it never throws.
    ~KutAutoQVectorPtr()
    {
        if (m_pzVector != nullptr && ax_QVectorDelete(&m_pzVector) != 0)
            ax_ErrorClear("KutAutoQVectorPtr::~KutAutoQVectorPtr", 1, "ax_QVectorDelete", __FILE__, __LINE__);
    }
    KutAutoQVectorPtr(const KutAutoQVectorPtr&) = delete;
    KutAutoQVectorPtr& operator=(const KutAutoQVectorPtr&) = delete;

    QVector* Get() const { return m_pzVector; }

private:
    QVector* m_pzVector = nullptr;
};

#endif
