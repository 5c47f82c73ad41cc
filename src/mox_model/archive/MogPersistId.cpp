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

namespace {

// Ids are random: digits and letters alternate at random, and a chain of
// comparisons would guess wrong at every other character. A table does not.
struct HexTable {
    int8_t ac[256];
    constexpr HexTable() : ac()
    {
        for (int i = 0; i < 256; ++i)
            ac[i] = -1;
        for (int i = 0; i < 10; ++i)
            ac['0' + i] = static_cast<int8_t>(i);
        for (int i = 0; i < 6; ++i) {
            ac['a' + i] = static_cast<int8_t>(10 + i);
            ac['A' + i] = static_cast<int8_t>(10 + i);
        }
    }
};

constexpr HexTable s_zHexTable;

int st_HexValue(char c)
{
    return s_zHexTable.ac[static_cast<unsigned char>(c)];
}

// The form every id is written in, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
// read directly (a loaded part reads one for each of its elements); false
// for any other text, which the generator reads or refuses.
bool st_ReadCanonicalId(const std::string& strId, std::vector<uint8_t>* pvucId)
{
    if (strId.size() != 36 || strId[8] != '-' || strId[13] != '-' || strId[18] != '-' || strId[23] != '-')
        return false;
    std::vector<uint8_t> vuc(KXM_PERSIST_ID_SIZE);
    size_t iByte = 0;
    for (size_t i = 0; i < strId.size(); i += 2) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            ++i;
        const int iHigh = st_HexValue(strId[i]);
        const int iLow = st_HexValue(strId[i + 1]);
        if (iHigh < 0 || iLow < 0)
            return false;
        vuc[iByte++] = static_cast<uint8_t>(iHigh * 16 + iLow);
    }
    pvucId->swap(vuc);
    return true;
}

} // namespace

std::vector<uint8_t> MogPersistIdToBinary(const std::string& strId)
{
    return KXU_GUARD("MogPersistIdToBinary", [&] {
        std::vector<uint8_t> vucId;
        if (st_ReadCanonicalId(strId, &vucId))
            return vucId;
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
