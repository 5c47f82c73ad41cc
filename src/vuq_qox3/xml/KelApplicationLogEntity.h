// Anything that writes itself into the XML processing log: error
// information, mass properties and the application's own entries. Whoever
// holds one owns it and deletes it through this interface.
#ifndef KEL_APPLICATION_LOG_ENTITY_H
#define KEL_APPLICATION_LOG_ENTITY_H

#include <cstdint>
#include <iosfwd>

namespace vuq {

class KelApplicationLogEntity {
public:
    KelApplicationLogEntity() = default;
    KelApplicationLogEntity(const KelApplicationLogEntity&) = delete;
    KelApplicationLogEntity& operator=(const KelApplicationLogEntity&) = delete;
    virtual ~KelApplicationLogEntity();

    // Writes the entity into the log of the given log version; 0 on success.
    virtual int32_t Serialize(std::ostream& os, const int32_t& iLogVersion) = 0;
};

} // namespace vuq

#endif
