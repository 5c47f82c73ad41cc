// Feeds outside bytes to the edge-sequence text reader (KtpEdgeSequence::Read:
// lines of an edge id and a direction, each id resolved in a body), with a
// body of three wire edges (ids 1 to 3) made for every input in a kernel
// started once and reset after each input.
#include "FuzzKernel.h"
#include "FuzzWireBody.h"

#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "mox_utility/base/KxuException.h"


#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    // The reader takes a file name: the bytes go to a scratch file of the
    // run, removed at its end.
    struct ScratchFile {
        std::string strName;
        ScratchFile()
        {
            char acName[] = "/tmp/edge-sequence-fuzz-XXXXXX";
            const int fd = mkstemp(acName);
            if (fd >= 0) {
                close(fd);
                strName = acName;
            }
        }
        ~ScratchFile()
        {
            if (!strName.empty())
                unlink(strName.c_str());
        }
    };
    static const ScratchFile s_zFile;
    const std::string& s_strFile = s_zFile.strName;
    if (s_strFile.empty())
        return 0;
    if (std::FILE* pzFile = std::fopen(s_strFile.c_str(), "wb")) {
        const bool bWritten = nSize == 0 || std::fwrite(pData, 1, nSize, pzFile) == nSize;
        if (std::fclose(pzFile) == 0 && bWritten) {
            if (_AX_BODY* pzBody = fuzzkernel::MakeWireChainBody()) {
                vuq::KtpEdgeSequence zSequence;
                try {
                    zSequence.Read(pzBody, s_strFile.c_str());
                    // What was read answers for itself.
                    zSequence.Validate();
                } catch (const KxuException&) {
                }
            }
        }
    }
    pzKernel->Reset();
    return 0;
}
