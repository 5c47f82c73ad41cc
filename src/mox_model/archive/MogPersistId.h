// Persistent ids: 16-byte random UUIDs, their 36-character text form and the
// process-wide switch that turns them off.
#ifndef MOG_PERSIST_ID_H
#define MOG_PERSIST_ID_H

#include <cstdint>
#include <string>
#include <vector>

namespace mox {

enum { KXM_PERSIST_ID_SIZE = 16 };

// Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" of 16 bytes.
std::string MogPersistIdFromBinary(const uint8_t* aucId);
std::string MogPersistIdFromBinary(const std::vector<uint8_t>& vucId);

// Parses any text the Boost.Uuid string generator takes (braces, upper case,
// missing hyphens); anything else throws KxuRuntimeError "invalid uuid string".
std::vector<uint8_t> MogPersistIdToBinary(const std::string& strId);

// Decided once at start-up from QRV_DISABLE_PERSIST_ID_IMPLEMENTATION.
bool MogIsPersistIdImplementationDisabled();

// Fills 16 bytes with a random version-4 UUID from the system's random source.
void MogGenerateRandomPersistId(uint8_t* aucId);

bool MogIsNilPersistId(const uint8_t* aucId);

} // namespace mox

#endif
