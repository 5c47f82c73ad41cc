// A counted list of entity numbers by title and entity type ("12 faces
// removed"), which bodies and the model keep in their log-entity containers
// and the processing log writes out. Shared by reference count.
#ifndef KEL_ENTITY_NUMBER_SET_H
#define KEL_ENTITY_NUMBER_SET_H

#include "mox_utility/base/KxuRefCount.h"
#include "mox_utility/base/KxuString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vuq {

class KelEntityNumberSet : public KxuRefCountPointeeBase {
public:
    struct Record {
        KxuString strTitle;
        int8_t iEntityType;
        int32_t iNumber;
    };

    // The set type is the creator's choice; containers find their set of a type by it.
    explicit KelEntityNumberSet(int32_t iSetType = 0) : m_iSetType(iSetType) {}
    ~KelEntityNumberSet() noexcept(false) override;

    int32_t GetSetType() const { return m_iSetType; }
    void SetSetType(int32_t iSetType) { m_iSetType = iSetType; }

    // Index of the first record of that entity type whose title equals the
    // text (taken in the current character-set mode), or -1.
    // "acEntityTitle != 0".
    int32_t FindRecord(const char* acEntityTitle, int8_t iEntityType) const;
    // Adds the number to the record found by FindRecord, or appends a new
    // record. A sum beyond the 32-bit range stays at its limit.
    void AddEntityNumber(const char* acEntityTitle, int8_t iEntityType, int32_t iNumber);

    // Records in order of first insertion.
    size_t GetRecordCount() const { return m_vRecords.size(); }
    const Record& GetRecord(size_t i) const { return m_vRecords.at(i); }

private:
    int32_t m_iSetType;
    std::vector<Record> m_vRecords;
};

using KelEntityNumberSetPtr = KxuRefCountPtr<KelEntityNumberSet>;

} // namespace vuq

#endif
