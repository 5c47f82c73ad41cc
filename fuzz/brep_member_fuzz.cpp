// Feeds outside bytes to the reader of B-rep members, in a kernel started
// once and reset after each input. Byte 0 chooses what the rest is:
//   0  a record-form sub file (header, then the body's records), read
//      into a new B-rep comp rep
//   1  a main document whose "Rep" elements of type "brep" are read by the
//      B-rep loader and sub-handler (sub files are missing: the document
//      alone is exercised)
#include "FuzzKernel.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "testing/TestDir.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_file/entry_point/KfiBrepReader.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

enum : uint8_t { MODE_SUB_FILE = 0, MODE_DOCUMENT = 1, MODE_COUNT = 2 };

void st_ReadSubFile(const std::string& strBytes)
{
    // The reader closes the file; a copy of the bytes stays readable meanwhile.
    std::string strCopy = strBytes;
    FILE* pzFile = strCopy.empty() ? std::tmpfile() : fmemopen(&strCopy[0], strCopy.size(), "r");
    if (pzFile == nullptr)
        return;
    try {
        const mox::KxmCompRepPtr pzBrep = vuq::KelCompRepImpl::CreateBrep(0);
        mox::KfiBrepReader::ReadQoxBody(pzBrep, pzFile, false);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
}

void st_ReadDocument(const mox::KxmModelSessionPtr& pzSession, const std::string& strBytes)
{
    static QrvTestDir s_zDir;
    try {
        mox::KelQox3XmlReader zReader;
        zReader.SetDefaultCompRepReader(mox::KelCompRepReader::CreateDefaultCompRepReader(&zReader));
        zReader.RegisterCompRepReader("brep", new mox::KfiBrepReader(&zReader));
        zReader.ReadQox3(pzSession, s_zDir.Write("data.xml", strBytes));
    } catch (const KxuException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    const uint8_t byMode = static_cast<uint8_t>(pData[0] % MODE_COUNT);
    const std::string strBytes(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    if (byMode == MODE_SUB_FILE)
        st_ReadSubFile(strBytes);
    else
        st_ReadDocument(pzKernel->Session(), strBytes);
    pzKernel->Reset();
    return 0;
}
