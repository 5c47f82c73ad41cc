// Feeds outside text to the readers of NURBS curve, surface and volume texts
// (the first byte picks the kind), then checks the trip back: a record read
// is written, and that text reads into a record that writes the same bytes.
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_qox3/polygon_rep/KelZBTextConverter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool b)
{
    if (!b)
        std::abort();
}

struct Curve {
    static NW_CURVE* Read(const std::string& str) { return vuq::KelTextToNbs(str); }
    static std::string Write(const NW_CURVE* p) { return vuq::KelNbsToText(p); }
    static void Free(NW_CURVE* p) { nwFreNbs(&p); }
};
struct Surface {
    static NF_SURFACE* Read(const std::string& str) { return vuq::KelTextToNbf(str); }
    static std::string Write(const NF_SURFACE* p) { return vuq::KelNbfToText(p); }
    static void Free(NF_SURFACE* p) { nfFreNbf(&p); }
};
struct Volume {
    static NV_VOLUME* Read(const std::string& str) { return vuq::KelTextToNbv(str); }
    static std::string Write(const NV_VOLUME* p) { return vuq::KelNbvToText(p); }
    static void Free(NV_VOLUME* p) { nvFreNbv(&p); }
};

// The text of the record that the text gives; throws when it is refused.
template <class Kind>
std::string TextOfRecord(const std::string& strText)
{
    auto* p = Kind::Read(strText);
    Check(p != nullptr);
    struct Holder {
        decltype(p) pHeld;
        ~Holder() { Kind::Free(pHeld); }
    } zHolder{p};
    return Kind::Write(p);
}

template <class Kind>
void Trip(const std::string& strText)
{
    std::string strFirst;
    try {
        strFirst = TextOfRecord<Kind>(strText);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
        return;
    }
    // What the writer made is read again, and seventeen digits bring every
    // number back, so the bytes do not move.
    Check(TextOfRecord<Kind>(strFirst) == strFirst);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    KxuErrorLog::SetLoggingFlag(false);
    const std::string strText(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    switch (pData[0] % 3) {
    case 0: Trip<Curve>(strText); break;
    case 1: Trip<Surface>(strText); break;
    default: Trip<Volume>(strText); break;
    }
    return 0;
}
