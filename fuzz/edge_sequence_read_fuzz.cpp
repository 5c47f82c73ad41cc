// Feeds outside bytes to the edge-sequence text reader (KtpEdgeSequence::Read:
// lines of an edge id and a direction, each id resolved in a body), with a
// body of three wire edges (ids 1 to 3) made for every input in a kernel
// started once and reset after each input.
#include "FuzzKernel.h"

#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The wire chain (0,0,0) -> (1,0,0) -> (1,1,0) -> (0,1,0); null when it
// cannot be made.
_AX_BODY* MakeBody()
{
    _AX_BODY* pzBody = nullptr;
    if (ax_addbdy(1, -1, 0, &pzBody) != 0 || pzBody == nullptr)
        return nullptr;
    const double aadPoint[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    AX_ELEMENT* apzVertex[4] = {};
    for (int i = 0; i < 4; ++i)
        if (ax_AddVertex(i + 1, 0, 1, 1, 0, -1, aadPoint[i], &apzVertex[i]) != 0)
            return nullptr;
    for (int i = 0; i < 3; ++i) {
        const double* a = aadPoint[i];
        const double* b = aadPoint[i + 1];
        const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pzCurve = nullptr;
        if (nwStNURB2(2, 2, ad, adKnot, 3, 0, &pzCurve) != 0)
            return nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        const int iRc = ax_CreateEdge2(i + 1, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, pzCurve->mord, pzCurve->ncpnt,
                                       nullptr, nullptr, pzCurve, &pzEdge);
        nwFreNbs(&pzCurve);
        if (iRc != 0 || ax_AttachVertexToEdge(pzEdge, apzVertex[i], apzVertex[i + 1]) != 0)
            return nullptr;
    }
    return pzBody;
}

} // namespace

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
            if (_AX_BODY* pzBody = MakeBody()) {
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
