/*
 * Reads the B-rep sub-files of a document into bodies and returns the sub-handler for each comp
 * rep. CreateCompRep makes a new body and GetSubHandler takes an existing one; both reach
 * GetBrepSubHandler, which picks the format by file version. Either path calls PrepareSubHandler,
 * which leaves the sub-file name with the handler for later or has the body read at once, from a
 * serialized archive or through ReadQoxBody. Reading can change settings of the current model, so
 * scope objects hold the earlier values and put them back.
 */
#include "vuq_file/entry_point/KfiBrepReader.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuMemFile.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/element_ops/brep_records/ax_ModifyBodyBrepEntitiesAfterReadingQox.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/KevAutoRestoreInputNutFileVer.h"
#include "vuq_file/entry_point/KfiBrepSubHandler.h"
#include "vuq_file/entry_point/ax_ReadAllBodyData.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cinttypes>
#include <cstring>
#include <memory>
#include <streambuf>

namespace mox {

namespace {

// One call takes at most 81 characters of a line.
const int LINE_BUFFER_SIZE = 82;
// Four lines of four values give the sixteen tolerances; a header with this line count is taken to
// hold them.
const int32_t TOLERANCE_LINES = 4;
const int NUMBER_OF_TOLERANCES = 16;
const int32_t END_OF_HEADER = 99;
const KutVersionInfo UNUSED_VOLUME_NAME_VERSION(3, 1, 0, 0);
const char VOLUME_NAME[] = "$Name";
// Stands for "not set" on a new body; the representation's properties in
// the document say whether there is a shortest curve length.
const char MIN_CURVE_LENGTH[] = "$MinCurveLen";

// The model tolerances of the scope, unless the read keeps those of the
// file it reads.
class st_AutoRestoreTolerance {
public:
    // With bKeep the object does nothing, and tolerances set during the scope stay in the model.
    // Otherwise all sixteen are saved here, before the read changes one; if one can't be fetched,
    // the exception stops the read at that point.
    explicit st_AutoRestoreTolerance(bool bKeep) : m_bRestore(!bKeep)
    {
        if (!m_bRestore)
            return;
        for (int i = 0; i < NUMBER_OF_TOLERANCES; ++i) {
            if (ax_GetModelTolerance(ax_GetModel(), i, &m_adTolerance[i]) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetModelTolerance", __FILE__, __LINE__);
        }
    }
    ~st_AutoRestoreTolerance()
    {
        // Nothing was saved in this case: the array still holds zeros, which must not reach the
        // model.
        if (!m_bRestore)
            return;
        for (int i = 0; i < NUMBER_OF_TOLERANCES; ++i)
            ax_SetModelTolerance(ax_GetModel(), i, m_adTolerance[i]);
    }
    // A copy would write the saved values back a second time, at the end of its own scope.
    st_AutoRestoreTolerance(const st_AutoRestoreTolerance&) = delete;
    st_AutoRestoreTolerance& operator=(const st_AutoRestoreTolerance&) = delete;

private:
    bool m_bRestore;
    double m_adTolerance[NUMBER_OF_TOLERANCES] = {};
};

// Owns an open file for a scope and closes it on every way out. Null is accepted, so the object
// can be set up before the caller checks the pointer.
class st_ClosingFile {
public:
    explicit st_ClosingFile(std::FILE* pzFile) : m_pzFile(pzFile) {}
    ~st_ClosingFile()
    {
        if (m_pzFile != nullptr)
            std::fclose(m_pzFile);
    }
    // A copy would close the same file twice.
    st_ClosingFile(const st_ClosingFile&) = delete;
    st_ClosingFile& operator=(const st_ClosingFile&) = delete;

private:
    std::FILE* m_pzFile;
};

// The next line, without its line end ("\r\n" of files from Windows too).
void st_ReadLine(std::FILE* pzFile, char acLine[LINE_BUFFER_SIZE])
{
    // Null means that the end or a read error came before any character, so a missing line always
    // throws and callers need no check of their own.
    if (std::fgets(acLine, LINE_BUFFER_SIZE, pzFile) == nullptr)
        throw KxuRuntimeErrorWithMsg("Unexpected EOF.", __FILE__, __LINE__);
    size_t n = std::strlen(acLine);
    // Strips from the back: "99\r\n" shrinks from four characters to "99", and a blank line
    // becomes an empty string.
    while (n > 0 && (acLine[n - 1] == '\n' || acLine[n - 1] == '\r'))
        acLine[--n] = '\0';
}

// Four lines of four tolerances each; the tolerances change only when all
// sixteen were read. Returns the lines consumed.
int32_t st_ReadBrepHeaderContent(std::FILE* pzFile)
{
    return KXU_GUARD("st_ReadBrepHeaderContent", [&] {
        double adTolerance[NUMBER_OF_TOLERANCES];
        int32_t nConsumed = 0;
        for (int iLine = 0; iLine < TOLERANCE_LINES; ++iLine) {
            char acLine[LINE_BUFFER_SIZE];
            st_ReadLine(pzFile, acLine);
            ++nConsumed;
            double* ad = adTolerance + iLine * 4;
            // A line without four numbers is no error: the model keeps its tolerances and the
            // count includes this line, so the caller knows how many are left to skip. If the
            // second line fails, 2 is returned and two remain.
            if (mog_sscanf(acLine, "%40lf%40lf%40lf%40lf", &ad[0], &ad[1], &ad[2], &ad[3]) != 4)
                return nConsumed;
        }
        for (int i = 0; i < NUMBER_OF_TOLERANCES; ++i) {
            if (ax_SetModelTolerance(ax_GetModel(), i, adTolerance[i]) != 0)
                throw KxuRuntimeErrorWithMsg("ax_SetModelTolerance", __FILE__, __LINE__);
        }
        return nConsumed;
    });
}

} // namespace

KfiBrepReader::KfiBrepReader(KelQox3XmlReader* pzReader) : m_pzReader(pzReader) {}

KfiBrepReader::~KfiBrepReader() = default;

void KfiBrepReader::CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                                  KxmSmartPtr<KxmCompRep>& pzCompRep, KelCompRepSubHandler** ppzSubHandler)
{
    KXU_GUARD("KfiBrepReader::CreateCompRep", [&] {
        (void)strTypeName;
        KXU_ASSERT(m_pzReader != 0);
        KXU_ASSERT(ppzSubHandler != 0);
        // A reference, so the increment moves the reader's own counter: from 7 it goes to 8 and
        // the new body gets id 8. The number is not given back when reading fails.
        int32_t& iBodyId = m_pzReader->GetBodyIdCounter();
        ++iBodyId;
        const KxmSmartPtr<KxmCompRep> pzBrep = vuq::KelCompRepImpl::CreateBrep(iBodyId);
        KXU_ASSERT(!pzBrep.IsNull());
        double dMinCurveLength = 0.0;
        // Only a negative value is removed; zero or a positive length stays.
        if (pzBrep->GetFloatingPointProperty(MIN_CURVE_LENGTH, &dMinCurveLength) && dMinCurveLength < 0.0)
            pzBrep->RemoveProperty(MIN_CURVE_LENGTH);
        KelCompRepSubHandler* pzSubHandler = nullptr;
        try {
            // This may read the whole sub-file, so it can throw after the body exists.
            pzSubHandler = GetBrepSubHandler(pzBrep, strSubFileName);
        } catch (...) {
            // The new body joined the model's list: a comp rep that could
            // not be read leaves no body behind.
            _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzBrep);
            if (pzBody != nullptr)
                ax_DeleteQox2BodyCompulsory(&pzBody);
            throw;
        }
        // The outputs are set last, so a failed call leaves the caller's variables as they were.
        pzCompRep = pzBrep;
        *ppzSubHandler = pzSubHandler;
    });
}

// For a comp rep that exists already. Unlike in CreateCompRep, a failed read does not delete the
// body, which was not made here.
KelCompRepSubHandler* KfiBrepReader::GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                   const std::string& strSubFileName)
{
    return KXU_GUARD("KfiBrepReader::GetSubHandler", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        KXU_ASSERT(pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
        return GetBrepSubHandler(pzCompRep, strSubFileName);
    });
}

KelCompRepSubHandler* KfiBrepReader::GetBrepSubHandler(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                       const std::string& strSubFileName)
{
    return KXU_GUARD("KfiBrepReader::GetBrepSubHandler", [&] {
        // The version that introduced serialized comp reps counts as serialized itself; only older
        // files take the text path.
        if (vuq::KelQox3Document::SerializedCompRepVersion() <= m_pzReader->GetFileVersionToRead())
            return GetBrepSubHandlerByMoxSerialize(pzRep, strSubFileName);
        return GetBrepSubHandler_Qox3_0(pzRep, strSubFileName);
    });
}

KfiBrepSubHandler* KfiBrepReader::PrepareSubHandler(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                    const std::string& strSubFileName, bool* pbRead)
{
    // One handler is made on first use and kept by this reader. Each call points it at another
    // comp rep, so a pointer returned earlier then refers to the new one too.
    if (m_pzSubHandler == nullptr)
        m_pzSubHandler.reset(new KfiBrepSubHandler(m_pzReader));
    m_pzSubHandler->SetBrep(pzRep);
    const KelQox3XmlReader::CompRepStrategyPtr pzStrategy = m_pzReader->GetCompRepReadingStrategy();
    // The strategy may want this comp rep left unloaded; then the handler keeps the sub-file name
    // and nothing is opened now.
    if (pzStrategy->IsCompRepToBeUnloaded(pzRep)) {
        m_pzSubHandler->SetDeferredSubFileName(strSubFileName);
        *pbRead = false;
    } else {
        // The handler is reused, so the name of an earlier deferred body has to be cleared.
        m_pzSubHandler->SetDeferredSubFileName(std::string());
        *pbRead = !strSubFileName.empty();
    }
    return m_pzSubHandler.get();
}

KelCompRepSubHandler* KfiBrepReader::GetBrepSubHandler_Qox3_0(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                              const std::string& strSubFileName)
{
    return KXU_GUARD("KfiBrepReader::GetBrepSubHandler_Qox3_0", [&] {
        bool bRead = false;
        KfiBrepSubHandler* pzSubHandler = PrepareSubHandler(pzRep, strSubFileName, &bRead);
        // ReadQoxBody takes over the opened file, closes it, and reports a null pointer itself.
        if (bRead)
            ReadQoxBody(pzRep, m_pzReader->OpenSubFilePointer(strSubFileName), IsKeepTolerances());
        return static_cast<KelCompRepSubHandler*>(pzSubHandler);
    });
}

KelCompRepSubHandler* KfiBrepReader::GetBrepSubHandlerByMoxSerialize(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                                     const std::string& strSubFileName)
{
    return KXU_GUARD("KfiBrepReader::GetBrepSubHandlerByMoxSerialize", [&] {
        bool bRead = false;
        KfiBrepSubHandler* pzSubHandler = PrepareSubHandler(pzRep, strSubFileName, &bRead);
        if (bRead) {
            // Must outlive both the load and the repair below, so that tolerances changed by
            // either are put back afterwards.
            const st_AutoRestoreTolerance zTolerances(IsKeepTolerances());
            // The archive is read from memory: the member's buffer need not seek.
            KxuMemFile zFile(4096, nullptr);
            {
                // The inner block releases the sub-file's stream before the archive is loaded.
                const std::unique_ptr<std::streambuf> pzIn(m_pzReader->OpenSubFileStreamBuf(strSubFileName));
                KXU_ASSERT(pzIn != nullptr);
                char ac[4096];
                // A short block does not end the copy, only a count of zero or less does: 10000
                // bytes can arrive as 4096, 4096 and 1808.
                for (std::streamsize n; (n = pzIn->sgetn(ac, sizeof(ac))) > 0;)
                    zFile.OnWrite(ac, static_cast<uint64_t>(n));
            }
            // Writing left the position at the end; loading has to start at the first byte.
            zFile.OnSeek(0, KxuFile::FROM_BEGIN);
            vuq::KelMoxSerializer::LoadBrepByMoxSerialize(&zFile, pzRep, m_pzReader, m_pzReader->GetFileVersionToRead());
            // Repairs of single entities are logged and reading goes on.
            const int iRc = ax_ModifyBodyBrepEntitiesAfterReadingQox3_3(vuq::KelElementCast::GetQox2Body(pzRep));
            if (iRc != 0)
                ax_Warn("KfiBrepReader::GetBrepSubHandlerByMoxSerialize", iRc,
                        "ax_ModifyBodyBrepEntitiesAfterReadingQox3_3");
        }
        return static_cast<KelCompRepSubHandler*>(pzSubHandler);
    });
}

void KfiBrepReader::ReadVersionFromBrepHeader(std::FILE* fpQoxBody, int32_t* piVer, int32_t* piRel, int32_t* piMod,
                                              int32_t* piMnt, int32_t* pnLines)
{
    KXU_GUARD("KfiBrepReader::ReadVersionFromBrepHeader", [&] {
        KXU_ASSERT(fpQoxBody != 0);
        if (!(piVer != 0 && piRel != 0 && piMod != 0 && piMnt != 0))
            throw KxuRuntimeError("piVer != 0 && piRel != 0 && piMod != 0 && piMnt != 0", __FILE__, __LINE__);
        KXU_ASSERT(pnLines != 0);
        char acLine[LINE_BUFFER_SIZE];
        st_ReadLine(fpQoxBody, acLine);
        const int nRead = mog_sscanf(acLine, " QOXBREP%11" SCNd32 "%11" SCNd32 "%11" SCNd32 "%11" SCNd32 "%11" SCNd32,
                                     piVer, piRel, piMod, piMnt, pnLines);
        KXU_ASSERT(nRead == 5);
    });
}

// Expects the file at its first line and leaves it just behind the end mark, where the body header
// starts. The steps depend on each other: the first line tells how many lines come before the
// mark.
void KfiBrepReader::ReadBrepHeader(std::FILE* fpQoxBody, int32_t aiVersion[4])
{
    KXU_GUARD("st_ReadBrepHeader", [&] {
        int32_t nLines = 0;
        ReadVersionFromBrepHeader(fpQoxBody, &aiVersion[0], &aiVersion[1], &aiVersion[2], &aiVersion[3], &nLines);
        int32_t nConsumed = 0;
        // With any other count the content is not interpreted, and the loop below skips all of it.
        if (nLines == TOLERANCE_LINES)
            nConsumed = st_ReadBrepHeaderContent(fpQoxBody);
        char acLine[LINE_BUFFER_SIZE];
        // Continues from the lines already consumed, so the next read meets the end mark even if
        // the tolerances were given up halfway. With a count of zero it does not run.
        for (; nConsumed < nLines; ++nConsumed)
            st_ReadLine(fpQoxBody, acLine);
        st_ReadLine(fpQoxBody, acLine);
        int32_t nValue = 0;
        const int nRead = mog_sscanf(acLine, "%11" SCNd32, &nValue);
        KXU_ASSERT(nRead == 1);
        if (nValue != END_OF_HEADER)
            throw KxuRuntimeError("nValue == 99", __FILE__, __LINE__);
    });
}

void KfiBrepReader::ReadQoxBody(const KxmSmartPtr<KxmCompRep>& pzRep, std::FILE* fpQoxBody, bool bKeepTolerances)
{
    KXU_GUARD("st_ReadQoxBody", [&] {
        // Set up before the first check, so that each later exception closes the file too.
        const st_ClosingFile zClose(fpQoxBody);
        if (fpQoxBody == nullptr)
            throw KxuRuntimeErrorWithMsg("Failed to open file.", __FILE__, __LINE__);
        KXU_ASSERT(!pzRep.IsNull());
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        KXU_ASSERT(pzBody != 0);
        // Both scope objects must exist before the header is read, since that sets tolerances and
        // the version is set right after. They are undone in reverse order, the input version
        // first, and then the file is closed.
        const st_AutoRestoreTolerance zTolerances(bKeepTolerances);
        const vuq::KevAutoRestoreInputNutFileVer zInputVersion;
        int32_t aiVersion[4] = {0, 0, 0, 0};
        ReadBrepHeader(fpQoxBody, aiVersion);
        // The model has to carry the file's version before the body is read, not that of the
        // session.
        if (ax_SetModelInputNutFileVer(ax_GetModel(), aiVersion[0], aiVersion[1], aiVersion[2], aiVersion[3]) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetModelInputNutFileVer", __FILE__, __LINE__);
        if (ax_ReadBodyHeader(pzBody, 0, fpQoxBody) != 0)
            throw KxuRuntimeErrorWithMsg("ax_ReadBodyHeader", __FILE__, __LINE__);
        AX_READ_COUNT zCount = {};
        if (ax_ReadBodyData(pzBody, 0, fpQoxBody, &zCount) != 0)
            throw KxuRuntimeErrorWithMsg("ax_ReadBodyData", __FILE__, __LINE__);
        // From 3.1 the volume's name line holds a placeholder; the name
        // itself travels in the element index.
        const KutVersionInfo zFileVersion(aiVersion[0], aiVersion[1], aiVersion[2], aiVersion[3]);
        if (!(zFileVersion < UNUSED_VOLUME_NAME_VERSION)) {
            for (const auto& pzVolume : pzRep->GetCompRepScope()->GetVolumeList().CollectMembers()) {
                if (!pzVolume.IsNull())
                    pzVolume->RemoveProperty(VOLUME_NAME);
            }
        }
    });
}

} // namespace mox
