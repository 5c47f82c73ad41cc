// The swappable holder of one column store: the per-section attribute and
// work-data columns of the triangle storage go through the out-of-core
// manager of their owner's key as one payload each.
#ifndef KXM_EP_OUT_OF_CORE_ADDITIONAL_DATA_H
#define KXM_EP_OUT_OF_CORE_ADDITIONAL_DATA_H

#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <cstdint>
#include <memory>

namespace mox {

class KxmEpAdditionalData;

class KxmEpOutOfCoreAdditionalData : public KxmEpOutOfCoreData {
public:
    explicit KxmEpOutOfCoreAdditionalData(int32_t nKey);
    ~KxmEpOutOfCoreAdditionalData() override;

    bool OnLoad() override;
    bool OnSave() override;
    bool OnRelease() override;
    uint64_t OnGetReservedSize(uint64_t nSize) override;

    // Activates the payload (an empty store on first use); null after the
    // failure hook when it cannot be brought back.
    const KxmEpAdditionalData* GetData();
    // The same, and marks the payload modified.
    KxmEpAdditionalData* GetDataForWrite();
    // Copies the other holder's store into this one.
    bool CopyFrom(KxmEpOutOfCoreAdditionalData& other);

private:
    std::unique_ptr<KxmEpAdditionalData> m_pzData;
};

} // namespace mox

#endif
