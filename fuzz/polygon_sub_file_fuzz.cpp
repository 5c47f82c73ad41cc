// Feeds outside bytes to the reader of ".qox_poly" files, the text of
// polygon comp reps before format 3.3, into a fresh comp rep.
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "testing/SessionArchive.h"
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* pz) const { std::fclose(pz); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Failures are expected; the error log stays quiet.
    KxuErrorLog::SetLoggingFlag(false);
    std::unique_ptr<FILE, FileCloser> pzFile(std::tmpfile());
    if (pzFile == nullptr)
        return 0;
    if (nSize > 0 && std::fwrite(pData, 1, nSize, pzFile.get()) != nSize)
        return 0;
    std::rewind(pzFile.get());
    const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    try {
        const mox::KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName("PolygonRep");
        vuq::KplPolygonRepLoadedData zLoaded;
        vuq::KplReadPolygonSubFile(pzFile.get(), pzRep, &zLoaded);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    return 0;
}
