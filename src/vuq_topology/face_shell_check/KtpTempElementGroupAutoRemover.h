// Scope guard of a set of temporary element groups: the groups still held
// when the guard ends are deleted, in id order.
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
    ~KtpTempElementGroupAutoRemover() override { Free(); }

    void Insert(AX_ELEMENT* pzGroup) { m_setGroup.insert(pzGroup); }
    // The group is the caller's again; false when it was not held.
    bool Release(AX_ELEMENT* pzGroup) { return m_setGroup.erase(pzGroup) != 0; }
    const GroupSet& GetGroups() const { return m_setGroup; }
    GroupSet& GetGroups() { return m_setGroup; }

    // Deletes every held group and empties the set. Never throws: a failed
    // deletion is logged and the next group follows; an exception is logged
    // and ends the loop.
    void Free();

private:
    GroupSet m_setGroup;
};

#endif
