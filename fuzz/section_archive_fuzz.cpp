// Feeds outside bytes to the section and multi-section readers. The first
// byte chooses: bit 0 set reads outside compact mode, and (byte >> 1) % 3
// is 0 for one section form, 1 for a multi-section with its sections'
// contents, 2 for one without. What a reader accepts is checked and
// written again, which must neither crash nor throw.
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const bool bCompact = (pData[0] & 1) == 0;
    const int iForm = (pData[0] >> 1) % 3;
    const uint8_t* pBody = pData + 1;
    const size_t nBody = nSize - 1;
    if (iForm == 0) {
        mox::KxmEpSection zSection;
        if (QrvArchiveAccepts(pBody, nBody, [&](mox::KxmArchive& ar) { mox::ReadSection(ar, zSection, 0); },
                              bCompact))
            QrvArchiveStore([&](mox::KxmArchive& ar) { mox::WriteSection(ar, zSection, 0); }, bCompact);
        return 0;
    }
    const bool bContents = iForm == 1;
    mox::KxmTriangleSet zSet(1);
    if (QrvArchiveAccepts(pBody, nBody, [&](mox::KxmArchive& ar) { mox::ReadMultiSection(ar, zSet, bContents); },
                          bCompact)) {
        for (int64_t j = 0; j < zSet.GetSectionCount(); ++j)
            zSet.GetSection(j)->IsValid(j);
        zSet.IsValid();
        QrvArchiveStore([&](mox::KxmArchive& ar) { mox::WriteMultiSection(ar, zSet, bContents); }, bCompact);
    }
    return 0;
}
