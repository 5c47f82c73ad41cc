#include "mox_model/archive/MogPersistId.h"

#include "mox_model/archive/MogEnvInteger.h"
#include "mox_utility/base/KxuGuard.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace mox {

std::string MogPersistIdFromBinary(const uint8_t* aucId)
{
    return KXU_GUARD("MogPersistIdFromBinary", [&] {
        KXU_ASSERT(aucId != NULL);
        static const char acDigits[] = "0123456789abcdef";
        std::string strId;
        strId.reserve(36);
        for (int i = 0; i < KXM_PERSIST_ID_SIZE; ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10)
                strId.push_back('-');
            strId.push_back(acDigits[aucId[i] >> 4]);
            strId.push_back(acDigits[aucId[i] & 0x0F]);
        }
        return strId;
    });
}

std::string MogPersistIdFromBinary(const std::vector<uint8_t>& vucId)
{
    return KXU_GUARD("MogPersistIdFromBinary", [&] {
        KXU_ASSERT(vucId.size() == KXM_PERSIST_ID_SIZE);
        return MogPersistIdFromBinary(vucId.data());
    });
}

std::vector<uint8_t> MogPersistIdToBinary(const std::string& strId)
{
    return KXU_GUARD("MogPersistIdToBinary", [&] {
        // The generator's std::runtime_error becomes KxuRuntimeError with its text.
        const boost::uuids::uuid zId = boost::uuids::string_generator()(strId);
        return std::vector<uint8_t>(zId.begin(), zId.end());
    });
}

namespace {

bool st_ReadPersistIdSwitch()
{
    return MogReadEnvInteger("QRV_DISABLE_PERSIST_ID_IMPLEMENTATION") > 0;
}

// Forces the read during static initialisation, so that a later change of
// the environment has no effect.
const bool s_bPersistIdSwitchAtStartUp = MogIsPersistIdImplementationDisabled();

} // namespace

bool MogIsPersistIdImplementationDisabled()
{
    static const bool s_bDisabled = st_ReadPersistIdSwitch();
    return s_bDisabled;
}

void MogGenerateRandomPersistId(uint8_t* aucId)
{
    KXU_ASSERT(aucId != NULL);
    // One generator per process, opened on first use; it is not thread-safe
    // by itself. Its entropy error passes to the caller untouched.
    static std::mutex s_zMutex;
    std::lock_guard<std::mutex> zLock(s_zMutex);
    static boost::uuids::random_generator s_zGenerator;
    const boost::uuids::uuid zId = s_zGenerator();
    std::memcpy(aucId, zId.data, KXM_PERSIST_ID_SIZE);
}

bool MogIsNilPersistId(const uint8_t* aucId)
{
    for (int i = 0; i < KXM_PERSIST_ID_SIZE; ++i) {
        if (aucId[i] != 0)
            return false;
    }
    return true;
}

} // namespace mox
