// Test support of the B-rep member tests: a comp rep written by the B-rep
// scope serializer into memory and read back into another comp rep, which
// then holds the elements unregistered, as a load from a file leaves them;
// and the bytes a body's comp rep writes.
#ifndef BREP_ARCHIVE_TEST_SUPPORT_H
#define BREP_ARCHIVE_TEST_SUPPORT_H

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"
#include "vuq_utility/KutLibInfo.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace axtest {

using BrepArchiveBytes = std::vector<unsigned char>;

const KutVersionInfo BREP_ARCHIVE_VERSION(3, 4, 0, 0);

inline BrepArchiveBytes StoreBrepArchive(const mox::KxmCompRepPtr& pzRep, mox::KxmPointerSymbolTablePtr* ppzSymbols)
{
    vuq::BrepScopeSerializer zSerializer(KutLibInfoUtil::GetLibInfoTableForQox(BREP_ARCHIVE_VERSION), 2);
    mox::KxuMemFile zFile(1024, nullptr);
    *ppzSymbols = zSerializer.Store(pzRep, &zFile, false);
    const int64_t n = zFile.OnGetLength();
    BrepArchiveBytes v(static_cast<size_t>(n));
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    EXPECT_EQ(static_cast<uint64_t>(n), zFile.OnRead(v.data(), v.size()));
    return v;
}

// Throws what the load throws.
inline void LoadBrepArchive(const BrepArchiveBytes& v, const mox::KxmCompRepPtr& pzRep,
                            const mox::KxmPointerSymbolTablePtr& pzSymbols)
{
    vuq::BrepScopeSerializer zSerializer(KutLibInfoUtil::GetLibInfoTableForQox(BREP_ARCHIVE_VERSION), 2);
    mox::KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(v.data(), v.size());
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    zSerializer.Load(pzRep, &zFile, pzSymbols, false);
}

// What the body's comp rep writes: equal bytes show an untouched body. The
// archive also carries the process's table of relation names.
inline BrepArchiveBytes BodyArchive(_AX_BODY* pzBody)
{
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    mox::KxmPointerSymbolTablePtr pzSymbols;
    return StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
}

// Where two archives part, for a failure message: the sizes, then each run
// of differing bytes (up to eight) with its offset, in hex, with the
// printable text around the first.
inline std::string BrepArchiveDifference(const BrepArchiveBytes& a, const BrepArchiveBytes& b)
{
    std::ostringstream os;
    os << "sizes " << a.size() << " / " << b.size();
    const size_t n = std::min(a.size(), b.size());
    int nRun = 0;
    for (size_t i = 0; i < n && nRun < 8; ++i) {
        if (a[i] == b[i])
            continue;
        size_t j = i;
        while (j < n && j < i + 16 && a[j] != b[j])
            ++j;
        os << "\n  at " << i << ":";
        for (const BrepArchiveBytes* pv : {&a, &b}) {
            os << " [";
            for (size_t k = i; k < j; ++k)
                os << std::hex << std::setw(2) << std::setfill('0') << int((*pv)[k]) << std::dec;
            os << "]";
        }
        if (nRun++ == 0) {
            os << " near \"";
            for (size_t k = i >= 32 ? i - 32 : 0; k < i + 32 && k < a.size(); ++k)
                os << (a[k] >= 32 && a[k] < 127 ? char(a[k]) : '.');
            os << "\"";
        }
        i = j;
    }
    return os.str();
}

} // namespace axtest

#endif
