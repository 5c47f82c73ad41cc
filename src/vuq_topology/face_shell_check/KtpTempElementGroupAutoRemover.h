// Temporary element groups held for the span of an operation and deleted
// when it ends, whichever way it ends. A group taken out first stays.
#ifndef KTP_TEMP_ELEMENT_GROUP_AUTO_REMOVER_H
#define KTP_TEMP_ELEMENT_GROUP_AUTO_REMOVER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include "mox_utility/base/KxuNonCopyable.h"

#include <set>

class KtpTempElementGroupAutoRemover : public KxuNonCopyable {
public:
    using GroupSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

    KtpTempElementGroupAutoRemover() = default;
    ~KtpTempElementGroupAutoRemover() override;

    void Insert(AX_ELEMENT* pzGroup) { m_setGroup.insert(pzGroup); }
    // The group is the caller's again; false when it was not held.
    bool Release(AX_ELEMENT* pzGroup) { return m_setGroup.erase(pzGroup) != 0; }
    const GroupSet& Groups() const { return m_setGroup; }

    // Deletes every held group in id order. A failed deletion is reported
    // and the others still go; an exception is reported and ends the loop.
    // The set is empty afterwards.
    void Free();

private:
    GroupSet m_setGroup;
};

#endif
