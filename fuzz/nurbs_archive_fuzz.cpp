// Feeds outside bytes to the readers of NURBS curve, surface and volume
// records. The first byte chooses compact mode (bit 0), memento mode (bit 1)
// and the record kind (bits 2 and 3: curve, surface, volume); records are
// read until the data ends, and each record read is written again.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogNurbsArchive.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <memory>

namespace {

// Records are freed also when writing them back throws.
struct FreeCurve {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct FreeSurface {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct FreeVolume {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};

void ReadAndWriteBack(mox::KxmArchive& ar, mox::KxmArchive& arOut, int iKind, bool bSkip)
{
    switch (iKind) {
    case 0: {
        std::unique_ptr<NW_CURVE, FreeCurve> p(mox::MogDeserializeNwCurve(ar, bSkip));
        if (p)
            mox::MogSerializeNwCurve(arOut, p.get());
        break;
    }
    case 1: {
        std::unique_ptr<NF_SURFACE, FreeSurface> p(mox::MogDeserializeNfSurface(ar, bSkip));
        if (p)
            mox::MogSerializeNfSurface(arOut, p.get());
        break;
    }
    default: {
        std::unique_ptr<NV_VOLUME, FreeVolume> p(mox::MogDeserializeNvVolume(ar, bSkip));
        if (p)
            mox::MogSerializeNvVolume(arOut, p.get());
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const uint8_t byChoice = pData[0];
    const uint32_t nMemento = (byChoice & 2) != 0 ? mox::KxmArchive::MODE_MEMENTO : 0u;
    const int iKind = (byChoice >> 2) & 3;
    mox::KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(pData + 1, nSize - 1);
    zFile.OnSeek(0, 0);
    try {
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD | nMemento, 4096);
        ar.SetCompactMode((byChoice & 1) != 0);
        mox::KxuMemFile zOut(1024, nullptr);
        mox::KxmArchive arOut(&zOut, mox::KxmArchive::MODE_STORE | nMemento, 4096);
        arOut.SetCompactMode((byChoice & 1) != 0);
        for (int i = 0; i < 64 && ar.GetRemainingBytes() > 0; ++i)
            ReadAndWriteBack(ar, arOut, iKind, (byChoice & 16) != 0 && (i & 1) != 0);
        arOut.Close();
    } catch (const KxuException&) {
        // Rejected input is the expected outcome.
    }
    return 0;
}
