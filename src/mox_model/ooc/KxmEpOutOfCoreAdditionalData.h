// The swappable holder of one column store: the per-row attribute and work
// columns of a triangle section, or a point set's attribute store, go
// through the out-of-core manager of their key as one payload each. When
// the manager evicts it, the table is written in its archive form into a
// byte block; the next access reads it back.
#ifndef KXM_EP_OUT_OF_CORE_ADDITIONAL_DATA_H
#define KXM_EP_OUT_OF_CORE_ADDITIONAL_DATA_H

#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpAdditionalData;

class KxmEpOutOfCoreAdditionalData : public KxmEpOutOfCoreData {
public:
    // Starts resident with one empty table.
    explicit KxmEpOutOfCoreAdditionalData(int32_t nKey);
    ~KxmEpOutOfCoreAdditionalData() override;

    bool OnLoad() override;
    bool OnSave() override;
    bool OnRelease() override;
    // The length and a twentieth more.
    uint64_t OnGetReservedSize(uint64_t nSize) override;

    // Makes the table resident (an empty one when none is there); null after
    // the failure hook when it cannot be brought back.
    const KxmEpAdditionalData* GetForRead();
    // The same, and marks the payload modified.
    KxmEpAdditionalData* GetForWrite();
    // The target, which must not own a stored block yet, receives a copy of
    // the source's table.
    static bool CopyFrom(KxmEpOutOfCoreAdditionalData& source, KxmEpOutOfCoreAdditionalData& target);

    // ---- older call names ----
    const KxmEpAdditionalData* GetData() { return GetForRead(); }
    KxmEpAdditionalData* GetDataForWrite() { return GetForWrite(); }
    bool CopyFrom(KxmEpOutOfCoreAdditionalData& source) { return CopyFrom(source, *this); }

private:
    // Empty while the payload is swapped out; else exactly one table.
    std::vector<KxmEpAdditionalData> m_vTable;
};

} // namespace mox

#endif
