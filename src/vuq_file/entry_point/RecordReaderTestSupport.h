// Test support of the record readers, shared by their tests and by the
// reader's fuzz target: a small reading driver that runs the group readers
// over a body block, a version-2 model section or a version-1 file the way
// the neutral-file entry points run them (head line of each group read
// here, the group's reader called with its count), and in-memory files.
//
//   ReadBodyBlock     the body header (104, an optional 105 preview block)
//                     and the element and attribute groups up to the
//                     block's closing "  99", into a body.
//   ReadRecordFile    a whole file of version 1 or 2 into the current
//                     model: header, the 102 group and model attributes,
//                     then one body block per body record.
//   MemoryFile        a stdio stream over a copy of some bytes.
//
// The reading tables are released when a body has been read, on every way
// out, and the invalid-UV flag is cleared after the file.
#ifndef RECORD_READER_TEST_SUPPORT_H
#define RECORD_READER_TEST_SUPPORT_H

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/ax_ReadAllAssemblies.h"
#include "vuq_file/record_file/ax_ReadPreviewData.h"
#include "vuq_file/record_file/ax_insatr.h"
#include "vuq_file/record_file/ax_insedg.h"
#include "vuq_file/record_file/ax_insfac.h"
#include "vuq_file/record_file/ax_inshdr.h"
#include "vuq_file/record_file/ax_inssrf.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include <cstdio>
#include <string>
#include <vector>

namespace readtest {

// A stream over a copy of the bytes, closed when the holder goes.
class MemoryFile {
public:
    explicit MemoryFile(const std::string& strBytes) : m_strBytes(strBytes)
    {
        // fmemopen wants room for at least one byte.
        if (m_strBytes.empty())
            m_pzFile = std::tmpfile();
        else
            m_pzFile = fmemopen(&m_strBytes[0], m_strBytes.size(), "r");
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile()
    {
        if (m_pzFile != nullptr)
            std::fclose(m_pzFile);
    }
    FILE* File() const { return m_pzFile; }
    // Whether everything has been read.
    bool AtEnd() const { return m_pzFile != nullptr && std::fgetc(m_pzFile) == EOF; }

private:
    std::string m_strBytes;
    FILE* m_pzFile = nullptr;
};

// What a driver read last: the result and the step that gave it.
struct ReadOutcome {
    int iRc = 0;
    std::string strStep;
    bool Ok() const { return iRc == 0; }
};

inline ReadOutcome Failed(int iRc, const char* acStep)
{
    return ReadOutcome{iRc, acStep};
}

// The integers of the next line; false at the end of the file.
inline bool NextInts(vuq::KelRecordLineReader& zIn, int32_t ai[2], int* pn)
{
    if (zIn.Next() != AX_RECORD_OK)
        return false;
    ai[0] = ai[1] = 0;
    *pn = vuq::st_ScanInts(zIn.Text(), 8, 2, ai);
    return true;
}

inline bool IsSectionEnd(const int32_t ai[2], int n)
{
    return n == 1 && ai[0] == 99;
}

// One element or attribute group by its code.
inline ReadOutcome ReadGroup(FILE* pzFile, int32_t iCode, int32_t nCount, _AX_BODY* pzBody)
{
    switch (iCode) {
    case AX_RECORD_GROUP_POINT:
        return Failed(ax_insvtx(0, pzFile, nCount), "ax_insvtx");
    case AX_RECORD_GROUP_CURVE:
        return Failed(ax_insedg(0, pzFile, nCount), "ax_insedg");
    case AX_RECORD_GROUP_SURFACE:
        return Failed(ax_inssrf(0, pzFile, nCount), "ax_inssrf");
    case AX_RECORD_GROUP_RELATION_V1:
        return Failed(ax_insrel(pzFile, nCount), "ax_insrel");
    case AX_RECORD_GROUP_RELATION_V2:
        return Failed(ax_insrel2(0, pzFile, nCount), "ax_insrel2");
    case AX_RECORD_GROUP_FACE_V1: {
        const int iRc = ax_insfac(pzFile, nCount);
        // The faces were the last group that looks ids up in the tables.
        ax_FreeRednutElementTables();
        return Failed(iRc, "ax_insfac");
    }
    case AX_RECORD_GROUP_FACE_V2: {
        const int iRc = ax_insfac2(0, pzFile, nCount);
        ax_FreeRednutElementTables();
        return Failed(iRc, "ax_insfac2");
    }
    case AX_RECORD_GROUP_VOLUME:
        return Failed(ax_insvol(0, pzFile, nCount), "ax_insvol");
    case AX_RECORD_GROUP_PRIMITIVE:
        return Failed(ax_insprm(pzFile, nCount), "ax_insprm");
    case AX_RECORD_GROUP_HISTORY:
        return Failed(ax_inshst(pzFile, nCount), "ax_inshst");
    case AX_RECORD_GROUP_ATTRIBUTE:
        return Failed(ax_insatr(0, pzFile, nCount, pzBody, 0), "ax_insatr");
    default:
        return Failed(-1, "an unknown group code");
    }
}

// The body header and data of one body block into the body.
inline ReadOutcome ReadBodyBlock(FILE* pzFile, _AX_BODY* pzBody)
{
    KelRednutTableScope zTables;
    if (ax_SetCurrentBody(pzBody) != 0)
        return Failed(-1, "ax_SetCurrentBody");
    vuq::KelRecordLineReader zIn(pzFile);
    int32_t ai[2] = {0, 0};
    int n = 0;
    if (!NextInts(zIn, ai, &n) || n != 1 || ai[0] != AX_RECORD_BODY_INFO)
        return Failed(-1, "the body information block");
    if (!NextInts(zIn, ai, &n) || n != 1)
        return Failed(-1, "the body id");
    double adValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanReals(zIn.Text(), 5, adValue) != 5)
        return Failed(-1, "the body units");
    ax_SetBodyOrgUnit(pzBody, adValue[0]);
    ax_SetBodyWeightUnit(pzBody, adValue[1]);
    ax_SetBodyTolCoinc(pzBody, adValue[2]);
    ax_SetBodyTolFit(pzBody, adValue[3]);
    ax_SetBodyShortestCurve(pzBody, adValue[4]);
    if (!NextInts(zIn, ai, &n) || !vuq::st_IsGroupEnd(zIn.Text()))
        return Failed(-1, "the end of the body information");
    if (!NextInts(zIn, ai, &n))
        return Failed(-1, "the end of the body header");
    if (n == 2 && ai[0] == AX_RECORD_GROUP_PREVIEW) {
        const int iRc = ax_ReadPreviewData(pzBody, 0, pzFile, ai[1]);
        if (iRc != 0)
            return Failed(iRc, "ax_ReadPreviewData");
        if (!NextInts(zIn, ai, &n))
            return Failed(-1, "the end of the body header");
    }
    if (!IsSectionEnd(ai, n))
        return Failed(-1, "the end of the body header");
    int32_t iMajor = 0, iMinor = 0;
    ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, &iMinor, nullptr, nullptr);
    // A file of exactly version 2.0 closes the element groups once more.
    int nSectionEnds = iMajor == 2 && iMinor == 0 ? 2 : 1;
    for (;;) {
        if (!NextInts(zIn, ai, &n))
            return Failed(-1, "the end of the body block");
        if (IsSectionEnd(ai, n)) {
            if (--nSectionEnds == 0)
                break;
            continue;
        }
        if (n != 2)
            return Failed(-1, "a group head");
        const ReadOutcome z = ReadGroup(pzFile, ai[0], ai[1], pzBody);
        if (!z.Ok())
            return z;
    }
    ax_SetBodyLoadF(pzBody, 1);
    return ReadOutcome{};
}

// A whole file into the current model; *pvBody the bodies read.
inline ReadOutcome ReadRecordFile(FILE* pzFile, std::vector<_AX_BODY*>* pvBody)
{
    pvBody->clear();
    struct FlagReset {
        ~FlagReset() { ax_SetRednutInvalidUvFlag(0); }
    } zFlag;
    int iRc = ax_inshdr(pzFile);
    if (iRc != 0)
        return Failed(iRc, "ax_inshdr");
    int32_t iMajor = 0;
    ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr);
    vuq::KelRecordLineReader zIn(pzFile);
    int32_t ai[2] = {0, 0};
    int n = 0;
    if (iMajor == 1) {
        // Model-wide groups into one body, then the model's attributes.
        _AX_BODY* pzBody = nullptr;
        if (ax_addbdy(1, -1, 1, &pzBody) != 0)
            return Failed(-1, "ax_addbdy");
        pvBody->push_back(pzBody);
        KelRednutTableScope zTables;
        for (;;) {
            if (!NextInts(zIn, ai, &n))
                return Failed(-1, "the end of the groups");
            if (IsSectionEnd(ai, n))
                break;
            if (n != 2)
                return Failed(-1, "a group head");
            const ReadOutcome z = ReadGroup(pzFile, ai[0], ai[1], pzBody);
            if (!z.Ok())
                return z;
        }
        if (!NextInts(zIn, ai, &n))
            return Failed(-1, "the end of the file");
        if (n == 2 && ai[0] == AX_RECORD_GROUP_ATTRIBUTE) {
            if ((iRc = ax_insatr(0, pzFile, ai[1], ax_GetModel(), 1)) != 0)
                return Failed(iRc, "ax_insatr");
            if (!NextInts(zIn, ai, &n))
                return Failed(-1, "the end of the file");
        }
        return IsSectionEnd(ai, n) ? ReadOutcome{} : Failed(-1, "the end of the file");
    }
    AX_ASSEMBLY_TABLE zTable;
    ax_InitializeAssemblyTable(0, &zTable);
    struct TableRelease {
        AX_ASSEMBLY_TABLE* p;
        ~TableRelease() { ax_TerminateAssemblyTable(p); }
    } zRelease{&zTable};
    if ((iRc = ax_ReadAllAssemblies(pzFile, &zTable)) != 0)
        return Failed(iRc, "ax_ReadAllAssemblies");
    if ((iRc = ax_ConstructAssemblies(&zTable)) != 0)
        return Failed(iRc, "ax_ConstructAssemblies");
    if (!NextInts(zIn, ai, &n))
        return Failed(-1, "the end of the model section");
    if (n == 2 && ai[0] == AX_RECORD_GROUP_MODEL_ATTRIBUTE) {
        if ((iRc = ax_insatr(0, pzFile, ai[1], ax_GetModel(), 0)) != 0)
            return Failed(iRc, "ax_insatr");
        if (!NextInts(zIn, ai, &n))
            return Failed(-1, "the end of the model section");
    }
    if (!IsSectionEnd(ai, n))
        return Failed(-1, "the end of the model section");
    for (int32_t i = 0; i < zTable.nBody; ++i) {
        const int32_t iRecord = zTable.aiBodyRecord[i];
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(zTable.apzElement[iRecord]));
        pvBody->push_back(pzBody);
        // Bodies in files of their own are not read here.
        if (pzBody->iInputFileType != 1)
            continue;
        const ReadOutcome z = ReadBodyBlock(pzFile, pzBody);
        if (!z.Ok())
            return z;
    }
    return ReadOutcome{};
}

} // namespace readtest

#endif
