/*
 * Fills a polygon comp rep from its sub file and returns the sub-handler set up for it. The file
 * version picks the path: versions from the serialized format onwards are copied into memory and
 * loaded by the mox serializer, older ones are parsed line by line as text. The text parser walks
 * elements, then their arrays, then the items of each array, and collects the objects it makes by
 * file id for the handler. PrepareSubHandler comes first on both paths, because it creates the
 * handler and decides whether the contents are read now or left in the sub file.
 */
#include "vuq_polygon/KplPolygonRepReader.h"

#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetReader.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <streambuf>
#include <vector>

namespace vuq {

namespace {

using mox::KelCompRepSubHandler;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

// Step in which st_ReadAll copies; the memory file it fills is constructed with the same number.
const uint64_t COPY_BLOCK_SIZE = 65536;

// The archive reader asks its file for the bytes that remain, which a
// stream buffer cannot tell: the sub file is read into memory first.
void st_ReadAll(std::streambuf* pzBuf, mox::KxuMemFile& zCopy)
{
    KXU_ASSERT(pzBuf != 0);
    // Takes ownership of the buffer, so it is deleted on return and also when a write to the copy
    // throws.
    const std::unique_ptr<std::streambuf> pzHeld(pzBuf);
    std::vector<char> vBlock(COPY_BLOCK_SIZE);
    for (;;) {
        const std::streamsize n = pzHeld->sgetn(vBlock.data(), static_cast<std::streamsize>(vBlock.size()));
        if (n <= 0)
            break;
        zCopy.OnWrite(vBlock.data(), static_cast<uint64_t>(n));
    }
    // Writing leaves the position behind the last byte; the serializer has to start at the first
    // one.
    zCopy.OnSeek(0, mox::KxuFile::FROM_BEGIN);
}

// ---- The text sub file ----

const char VOLUME_TOO_LARGE[] = "This polygon model is too large and this program cannot open it.";
const char POLYLINE_TOO_LARGE[] = "This polyline model is too large and this program cannot open it.";
const char POINT_TOO_LARGE[] = "This point model is too large and this program cannot open it.";
const char LINE_TOO_LONG[] = "Too long a line in polygon file.";
// Indices of 64 bits or more cannot be held; a negative size counts as such.
const uint32_t MAX_INDEX_SIZE = 64;

// The size is compared as unsigned, so one test covers both ends: 63 passes, 64 is refused, and -1
// becomes 4294967295 and is refused too. The user sees the same text that the exception carries.
void st_RefuseTooLarge(int32_t nIndexSize, const char* acText)
{
    if (static_cast<uint32_t>(nIndexSize) >= MAX_INDEX_SIZE) {
        ax_ShowMessageString(AX_MESSAGE_ERROR, 1, acText);
        throw KxuRuntimeErrorWithMsg(acText, __FILE__, __LINE__);
    }
}

// Lines of an open file (not owned).
class st_PolygonSetFileReader : public KelPolygonSetReader {
public:
    // The file is borrowed: whoever opened it must keep it open while this reader is in use and
    // close it afterwards.
    explicit st_PolygonSetFileReader(FILE* pzFile) : m_pzFile(pzFile) {}
    bool ReadLine(char* acLine) override
    {
        // At most 81 characters, the line feed included. A longer line is
        // refused: its pieces would be read as lines of their own.
        acLine[LINE_BUFFER_SIZE - 1] = '\0';
        // fgets stores one character less than the size it is given, so at most LINE_BUFFER_SIZE -
        // 2 characters arrive, followed by the terminating null.
        if (std::fgets(acLine, LINE_BUFFER_SIZE - 1, m_pzFile) == nullptr)
            return false;
        const size_t n = std::strlen(acLine);
        // A full buffer without a line feed is either a line that is too long or the last line of
        // a file that ends without one. Reading one more character tells them apart: at the end of
        // the file the line is accepted, otherwise it is refused.
        if (n == LINE_BUFFER_SIZE - 2 && acLine[n - 1] != '\n') {
            const int c = std::fgetc(m_pzFile);
            if (c != EOF)
                throw KxuRuntimeErrorWithMsg(LINE_TOO_LONG, __FILE__, __LINE__);
        }
        return true;
    }

private:
    FILE* m_pzFile;
};

// Parser for the text format. The array and item callbacks receive just a code or key and a count,
// so the element being filled is passed to them through the members m_pzPolyline, m_pzPoint and
// m_zVertexKeyMap. Each line count includes the item's own first line, which is why the methods
// skip nLine - 1 or less after reading it. Every method must consume its lines exactly, or the
// next header would be read from the wrong place.
class st_PolygonFileReader : public st_PolygonSetFileReader {
public:
    explicit st_PolygonFileReader(FILE* pzFile) : st_PolygonSetFileReader(pzFile) {}

    // Reads the header and then one element after another until a line that holds the end code
    // alone. Objects are created in pzRep and also entered in pzLoaded under their file id.
    void ReadPolygonRep(const mox::KxmCompRepPtr& pzRep, KplPolygonRepLoadedData* pzLoaded)
    {
        KXU_GUARD("st_PolygonFileReader::ReadPolygonRep", [&] {
            KXU_ASSERT(pzLoaded != 0);
            const KxuAutoRestoreLocale zLocale;
            ReadHeader();
            char acLine[LINE_BUFFER_SIZE];
            for (;;) {
                ReadNextLine(acLine);
                int32_t iCode = 0;
                uint64_t nLine = 0;
                int64_t iId = 0;
                // An element line has three numbers: type code, line count and id. A single number
                // is accepted just for the end code; any other field count fails the check below.
                const int iRcF = mog_sscanf(acLine, "%" SCNd32 " %" SCNu64 " %" SCNd64, &iCode, &nLine, &iId);
                if (iRcF == 1 && iCode == mox::PSAF_CODE_END)
                    return;
                KXU_ASSERT(iRcF == 3);
                // Numbers of the file are cut to the 32 bits of element ids.
                const int32_t iKey = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(iId)));
                switch (iCode) {
                case 10000:
                    ReadPolygonVolume(pzRep, iKey, nLine, &pzLoaded->mapVolume);
                    break;
                case 11000:
                    ReadPolylineElement(pzRep, iKey, nLine, &pzLoaded->mapPolyline);
                    break;
                case 12000:
                    ReadPointElement(pzRep, iKey, nLine, &pzLoaded->mapPoint);
                    break;
                default: {
                    char acText[96];
                    mog_sprintf(acText, sizeof(acText), "Not supported element type(%" PRId32 ") in polygon file.",
                                iCode);
                    ax_ShowMessageString(AX_MESSAGE_WARNING, 1, acText);
                    // No line of the element has been read yet, so its full count is passed on;
                    // the loop then continues at the next element.
                    SkipElement(nLine);
                }
                }
            }
        });
    }

    // The first line gives four version numbers and the count of further header lines. For
    // "QOXPOLYGON3 0 0 0 2" the version is 3, 0, 0, 0, two lines are skipped, and the end code
    // must follow. A negative count skips nothing, since the cast to unsigned would otherwise make
    // it huge.
    void ReadHeader()
    {
        KXU_GUARD("st_PolygonFileReader::ReadHeader", [&] {
            char acLine[LINE_BUFFER_SIZE];
            ReadNextLine(acLine);
            int32_t ai[5] = {0, 0, 0, 0, 0};
            const int iRcF = mog_sscanf(acLine, " QOXPOLYGON%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32,
                                        &ai[0], &ai[1], &ai[2], &ai[3], &ai[4]);
            KXU_ASSERT(iRcF == 5);
            m_zFileVersion = KutVersionInfo(ai[0], ai[1], ai[2], ai[3]);
            SkipLine(static_cast<uint64_t>(ai[4] > 0 ? ai[4] : 0));
            ReadExpectedEndCode(mox::PSAF_CODE_END);
        });
    }

    const KutVersionInfo& GetFileVersion() const { return m_zFileVersion; }

private:
    // Creates the volume, enters it under its id and then reads its polygon set. The volume stays
    // in the map for the two early returns as well, where it gets no polygon set from this method.
    void ReadPolygonVolume(const mox::KxmCompRepPtr& pzRep, int32_t iId, uint64_t nLineForVolume,
                           std::map<int32_t, KplPolygonRepLoadedData::Volume>* pzLoadedVolumeData)
    {
        KXU_GUARD("st_PolygonFileReader::ReadPolygonVolume", [&] {
            // Also keeps nLineForVolume - 1 below from wrapping round to a huge count.
            KXU_ASSERT(nLineForVolume > 0);
            // Checked before the volume is made, so that a refused record
            // leaves no volume behind.
            KXU_ASSERT(pzLoadedVolumeData->find(iId) == pzLoadedVolumeData->end());
            const mox::KxmPolygonVolumePtr pzVolume = mox::MogCreatePolygonVolume(pzRep);
            KXU_ASSERT(!pzVolume.IsNull());
            KplPolygonRepLoadedData::Volume& zRecord = (*pzLoadedVolumeData)[iId];
            zRecord.pzVolume = pzVolume;
            char acLine[LINE_BUFFER_SIZE];
            ReadNextLine(acLine);
            int32_t iKind = 0;
            int32_t eNormalVectorMode = 0;
            int32_t eDataType = 0;
            int32_t nRequiredIndexSize = 0;
            const int iRcF = mog_sscanf(acLine, "%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32, &iKind,
                                        &eNormalVectorMode, &eDataType, &nRequiredIndexSize);
            KXU_ASSERT(iRcF == 4);
            st_RefuseTooLarge(nRequiredIndexSize, VOLUME_TOO_LARGE);
            SkipLine(nLineForVolume - 1);
            // This kind has no arrays at all, so the end code follows directly after the element's
            // own lines.
            if (iKind == -1) {
                ReadExpectedEndCode(mox::PSAF_CODE_END);
                return;
            }
            if (iKind != 0) {
                ax_ShowMessageString(AX_MESSAGE_WARNING, 1, "Not supported type of polygon set.");
                // The arrays of an unknown kind still have to be consumed, or the next element
                // header would be looked for in the middle of them.
                ReadArraysInElement(*this, &KelPolygonSetReader::SkipArray);
                return;
            }
            // The mode comes straight from the file, so its range is checked before it is handed
            // to the volume.
            KXU_ASSERT(eNormalVectorMode >= mox::KXM_NORM_VEC_MODE_PER_TVERTEX &&
                       eNormalVectorMode <= mox::KXM_NORM_VEC_MODE_NONE);
            mox::KxmDefaultPolygonSet* pzSet =
                pzVolume->InitializePolygonSetByDefaultPolygonSet(eNormalVectorMode, mox::KXM_UV_PARAM_MODE_NONE);
            KXU_ASSERT(pzSet != 0);
            // Fills the polygon set from the arrays that follow; the group indices go into this
            // volume's record, next to the volume itself.
            ReadDefaultPolygonSet(pzSet, &zRecord.mapGroupIndex);
        });
    }

    // Makes one multi-polyline of the type the file names and fills it through
    // ReadArrayInPolylineElement. An unsupported type is reported and skipped, with no object
    // created.
    void ReadPolylineElement(const mox::KxmCompRepPtr& pzRep, int32_t iId, uint64_t nLine,
                             std::map<int32_t, mox::KxmMultiPolylinePtr>* pzPolylineMap)
    {
        KXU_GUARD("st_PolygonFileReader::ReadPolylineElement", [&] {
            KXU_ASSERT(nLine > 0);
            char acLine[LINE_BUFFER_SIZE];
            ReadNextLine(acLine);
            int32_t eType = 0;
            int32_t nRequiredIndexSize = 0;
            const int iRcF = mog_sscanf(acLine, "%" SCNd32 "%" SCNd32, &eType, &nRequiredIndexSize);
            KXU_ASSERT(iRcF == 2);
            st_RefuseTooLarge(nRequiredIndexSize, POLYLINE_TOO_LARGE);
            // The unsigned comparison rejects negative types together with those above the last
            // known one.
            if (static_cast<uint32_t>(eType) > mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY) {
                char acText[96];
                mog_sprintf(acText, sizeof(acText), "Not supported polyline set type(%" PRId32 ") in polygon file.",
                            eType);
                ax_ShowMessageString(AX_MESSAGE_WARNING, 1, acText);
                // One line of the element has been read above, so one less remains to be skipped.
                SkipElement(nLine - 1);
                return;
            }
            m_pzPolyline = mox::MogCreateMultiPolyline(pzRep, eType);
            KXU_ASSERT(!m_pzPolyline.IsNull());
            (*pzPolylineMap)[iId] = m_pzPolyline;
            // Clears the per-element state on every way out, exceptions included, so that the
            // vertex keys and the polyline of one element cannot reach the next.
            struct ReleaseOnExit {
                st_PolygonFileReader* p;
                ~ReleaseOnExit()
                {
                    p->m_zVertexKeyMap.clear();
                    p->m_pzPolyline = mox::KxmMultiPolylinePtr();
                }
            } zRelease{this};
            SkipLine(nLine - 1);
            m_zVertexKeyMap.clear();
            ReadArraysInElement(*this, &st_PolygonFileReader::ReadArrayInPolylineElement);
        });
    }

    // Chooses the item callback by array code. Point arrays carry their coordinates in each
    // polyline; index arrays first list keyed vertices (11130) and then polylines that refer to
    // those keys (11140). The vertices must come first, because a key that is not yet known fails
    // the lookup.
    void ReadArrayInPolylineElement(int32_t iCode, uint64_t nCount)
    {
        KXU_GUARD("st_PolygonFileReader::ReadArrayInPolylineElement", [&] {
            const int32_t eType = m_pzPolyline->GetPolylineSetType();
            // A mismatch is recorded as an error, but does not stop the array from being read.
            auto fnCheckType = [&](int32_t eWanted) {
                if (eType != eWanted)
                    ax_ErrorPush("st_PolygonFileReader::ReadArrayInPolylineElement", eType,
                                 "Invalid polyline set type", __FILE__, __LINE__);
            };
            switch (iCode) {
            case 11120:
                fnCheckType(mox::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
                ReadArray(*this, nCount, &st_PolygonFileReader::ReadPointArrayInPolylineElem);
                break;
            case 11130:
                fnCheckType(mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
                // Vertices are reserved only for the index type; for other types the mismatch has
                // just been recorded.
                if (eType == mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
                    m_pzPolyline->ReserveVertex(KelBoundedReserve(nCount) + 1);
                ReadArray(*this, nCount, &st_PolygonFileReader::ReadVertexInPolylineElem);
                break;
            case 11140:
                fnCheckType(mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
                ReadArray(*this, nCount, &st_PolygonFileReader::ReadPolylineInPolylineElem);
                break;
            default:
                // Arrays with other codes are consumed unread, which keeps the position right for
                // the next array.
                SkipArray(iCode, nCount);
            }
        });
    }

    // One item is one polyline: a line with the point count, then one coordinate line for each
    // point.
    void ReadPointArrayInPolylineElem(int64_t iKey, uint64_t nLine)
    {
        KXU_GUARD("st_PolygonFileReader::ReadPointArrayInPolylineElem", [&] {
            (void)iKey;
            KXU_ASSERT(nLine > 0);
            m_pzPolyline->AddPolyline();
            char acLine[LINE_BUFFER_SIZE];
            ReadNextLine(acLine);
            uint64_t nPoint = 0;
            const int iRcF = mog_sscanf(acLine, " %" SCNu64, &nPoint);
            KXU_ASSERT(iRcF == 1);
            // Compared so that no count can wrap round.
            KXU_ASSERT(nPoint < nLine);
            for (uint64_t i = 0; i < nPoint; ++i)
                m_pzPolyline->AddVertexForLastPolyline(ReadCoord());
            // With nLine 5 and nPoint 3, the count line and three coordinates are used and one
            // line is left to skip.
            SkipLine(nLine - 1 - nPoint);
        });
    }

    void ReadVertexInPolylineElem(int64_t iKey, uint64_t nLine)
    {
        KXU_GUARD("st_PolygonFileReader::ReadVertexInPolylineElem", [&] {
            KXU_ASSERT(nLine > 0);
            // Maps the key used in the file to the index the polyline gave the new vertex. A
            // repeated key refers to the later vertex from then on.
            m_zVertexKeyMap[iKey] = m_pzPolyline->AddVertex(ReadCoord());
            SkipLine(nLine - 1);
        });
    }

    // Reads one polyline as a list of vertex keys, translates them through m_zVertexKeyMap and
    // adds the result.
    void ReadPolylineInPolylineElem(int64_t iKey, uint64_t nLine)
    {
        KXU_GUARD("st_PolygonFileReader::ReadPolylineInPolylineElem", [&] {
            (void)iKey;
            KXU_ASSERT(nLine > 1);
            char acLine[LINE_BUFFER_SIZE];
            ReadNextLine(acLine);
            uint64_t nVertex = 0;
            const int iRcF = mog_sscanf(acLine, " %" SCNu64, &nVertex);
            KXU_ASSERT(iRcF == 1);
            // Every index line holds at least one key: a count beyond the
            // item's lines is broken, not a reason to allocate.
            KXU_ASSERT(nVertex <= 4 * (nLine - 1));
            std::vector<int64_t> vKey;
            const int64_t nRead = ReadIndexArray(static_cast<int64_t>(nVertex), vKey);
            const std::map<int64_t, int64_t>& zIndexMap = m_zVertexKeyMap;
            // All keys are translated before the polyline is added, so an unknown key fails
            // without leaving a half-filled polyline behind.
            for (int64_t& iVertexKey : vKey) {
                const auto itFound = zIndexMap.find(iVertexKey);
                KXU_ASSERT(itFound != zIndexMap.end());
                iVertexKey = itFound->second;
            }
            m_pzPolyline->AddPolyline();
            for (int64_t iVertex : vKey)
                m_pzPolyline->AddVertexForLastPolyline(static_cast<uint64_t>(iVertex));
            // Like every other item, surplus lines are dropped.
            const uint64_t nUsed = 1 + static_cast<uint64_t>(nRead > 0 ? nRead : 0);
            if (nUsed < nLine)
                SkipLine(nLine - nUsed);
        });
    }

    // Makes one multi-point and fills it from the arrays that follow. Its own lines are skipped
    // before the object is created, so a file that breaks off there adds no point element.
    void ReadPointElement(const mox::KxmCompRepPtr& pzRep, int32_t iId, uint64_t nLine,
                          std::map<int32_t, mox::KxmMultiPointPtr>* pzPointMap)
    {
        KXU_GUARD("st_PolygonFileReader::ReadPointElement", [&] {
            KXU_ASSERT(nLine > 0);
            char acLine[LINE_BUFFER_SIZE];
            ReadNextLine(acLine);
            int32_t nRequiredIndexSize = 0;
            const int iRcF = mog_sscanf(acLine, "%" SCNd32, &nRequiredIndexSize);
            KXU_ASSERT(iRcF == 1);
            st_RefuseTooLarge(nRequiredIndexSize, POINT_TOO_LARGE);
            SkipLine(nLine - 1);
            m_pzPoint = mox::MogCreateMultiPoint(pzRep);
            KXU_ASSERT(!m_pzPoint.IsNull());
            (*pzPointMap)[iId] = m_pzPoint;
            ReadArraysInElement(*this, &st_PolygonFileReader::ReadArrayInPointElement);
        });
    }

    void ReadArrayInPointElement(int32_t iCode, uint64_t nCount)
    {
        KXU_GUARD("st_PolygonFileReader::ReadArrayInPointElement", [&] {
            // Only this array code holds points; the others are consumed unread.
            if (iCode != 12110) {
                SkipArray(iCode, nCount);
                return;
            }
            m_pzPoint->ReservePoint(KelBoundedReserve(nCount));
            ReadArray(*this, nCount, &st_PolygonFileReader::ReadCoordInPointElem);
        });
    }

    void ReadCoordInPointElem(int64_t iKey, uint64_t nLine)
    {
        KXU_GUARD("st_PolygonFileReader::ReadCoordInPointElem", [&] {
            (void)iKey;
            KXU_ASSERT(nLine > 0);
            const mox::KxmPolygonSetPoint point = ReadCoord();
            m_pzPoint->AddPoint(point.data());
            // The coordinate takes one line; whatever else the item holds is dropped.
            SkipLine(nLine - 1);
        });
    }

    // Consumes an element without using it: first the nLine own lines that are still unread, then
    // its arrays. Callers must subtract the lines they have already read.
    void SkipElement(uint64_t nLine)
    {
        KXU_GUARD("st_PolygonFileReader::SkipElement", [&] {
            SkipLine(nLine);
            ReadArraysInElement(*this, &KelPolygonSetReader::SkipArray);
        });
    }

    mox::KxmPolygonSetPoint ReadCoord()
    {
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        mox::KxmPolygonSetPoint point = {0, 0, 0};
        const int iRcF = mox::KxmPolygonSetTextLine::ScanCoordinate(acLine, point);
        // All three coordinates must be present; a shorter line is not filled up with the zeros
        // set above.
        KXU_ASSERT(iRcF == 3);
        return point;
    }

    // Set by ReadHeader; default constructed until then.
    KutVersionInfo m_zFileVersion;
    // From vertex key in the file to vertex index in m_pzPolyline, for the current polyline
    // element only.
    std::map<int64_t, int64_t> m_zVertexKeyMap;
    // Set while ReadPolylineElement runs, null otherwise; the polyline callbacks depend on it.
    mox::KxmMultiPolylinePtr m_pzPolyline;
    mox::KxmMultiPointPtr m_pzPoint;
};

// The open sub file, closed on every path.
struct st_FileCloser {
    void operator()(FILE* pz) const
    {
        if (pz != nullptr)
            std::fclose(pz);
    }
};

} // namespace

// Reads from the current position of pzFile, which stays open and belongs to the caller.
void KplReadPolygonSubFile(FILE* pzFile, const mox::KxmCompRepPtr& pzRep, KplPolygonRepLoadedData* pzLoaded)
{
    KXU_GUARD("KplReadPolygonSubFile", [&] {
        KXU_ASSERT(pzFile != 0);
        st_PolygonFileReader zReader(pzFile);
        zReader.ReadPolygonRep(pzRep, pzLoaded);
    });
}

KplPolygonRepReader::KplPolygonRepReader(mox::KelQox3XmlReader* pzReader) : m_pzReader(pzReader) {}

KplPolygonRepReader::~KplPolygonRepReader() = default;

// Creates a new comp rep in the object family of the current model and reads the sub file into it.
// Both results are assigned last, so the caller's variables keep their values when reading throws.
void KplPolygonRepReader::CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                                        KxmSmartPtr<KxmCompRep>& pzCompRep, KelCompRepSubHandler** ppzSubHandler)
{
    KXU_GUARD("KplPolygonRepReader::CreateCompRep", [&] {
        (void)strTypeName;
        KXU_ASSERT(m_pzReader != 0);
        KXU_ASSERT(ppzSubHandler != 0);
        const mox::KxmModelSessionPtr& pzSession = m_pzReader->GetCurrentModel();
        KXU_ASSERT(!pzSession.IsNull());
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        KXU_ASSERT(!pzRep.IsNull());
        pzRep->PrepareChange();
        pzRep->SetCompRepTypeName("PolygonRep");
        KelCompRepSubHandler* pzSubHandler = ReadFileAndGetSubHandler(pzRep, strSubFileName);
        pzCompRep = pzRep;
        *ppzSubHandler = pzSubHandler;
    });
}

// Does the same reading for a comp rep that already exists, which must be of the polygon type. The
// returned handler still belongs to this reader.
KelCompRepSubHandler* KplPolygonRepReader::GetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                         const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::GetSubHandler", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        KXU_ASSERT(pzCompRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE);
        return ReadFileAndGetSubHandler(pzCompRep, strSubFileName);
    });
}

KelCompRepSubHandler* KplPolygonRepReader::ReadFileAndGetSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                                    const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::ReadFileAndGetSubHandler", [&] {
        KXU_ASSERT(m_pzReader != 0);
        // Written with the less-than operator: a file of exactly the serialized version takes this
        // branch, and only older ones go on to the text format.
        if (!(m_pzReader->GetFileVersionToRead() < KelQox3Document::SerializedCompRepVersion()))
            return ReadFileAndGetSubHandlerByMoxSerialize(pzCompRep, strSubFileName);
        return ReadFileAndGetSubHandler_Qox3_0(pzCompRep, strSubFileName);
    });
}

// Returns true when the contents are to stay in the sub file, in which case the caller must not
// read them. It must run before m_pzSubHandler is used, since the first call creates the handler.
bool KplPolygonRepReader::PrepareSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                            const std::string& strSubFileName)
{
    // One handler serves all comp reps of this reader, so a pointer returned earlier refers to the
    // same object after the next call.
    if (m_pzSubHandler == nullptr)
        m_pzSubHandler.reset(new KplPolygonRepSubHandler(m_pzReader));
    const bool bUnload = m_pzReader->GetCompRepReadingStrategy()->IsCompRepToBeUnloaded(pzCompRep);
    // Without a sub file there is nothing to leave unread. Only format 3 is
    // unloaded into temporary files: a comp rep of another version would
    // keep placeholders that its unloading never replaces, so it is read now.
    const bool bUnloadable = m_pzReader->GetFileVersionToRead().GetMajor() == 3;
    const bool bLeaveUnread = bUnload && bUnloadable && !strSubFileName.empty();
    if (bLeaveUnread) {
        // The sub file stays unread, but it must be there (and the storage
        // must accept its name): placeholders for contents that no file
        // holds would read as an empty comp rep.
        const std::unique_ptr<std::streambuf> pzProbe(m_pzReader->OpenSubFileStreamBuf(strSubFileName));
        if (pzProbe == nullptr)
            throw KxuRuntimeErrorWithMsg("Failed to open sub file.", __FILE__, __LINE__);
    }
    // Set on both outcomes, because the reused handler would otherwise keep the name given for an
    // earlier comp rep.
    m_pzSubHandler->SetUnloadSubFileName(bLeaveUnread ? strSubFileName : std::string());
    return bLeaveUnread;
}

KelCompRepSubHandler* KplPolygonRepReader::ReadFileAndGetSubHandlerByMoxSerialize(
    const KxmSmartPtr<KxmCompRep>& pzCompRep, const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::ReadFileAndGetSubHandlerByMoxSerialize", [&] {
        // Stays empty on this path: the serializer fills the comp rep itself and reports no
        // objects by file id.
        const KplPolygonRepLoadedData zLoaded;
        // PrepareSubHandler has to be the left operand, so that it runs even when there is no sub
        // file. A missing name is accepted here and simply means that nothing is loaded.
        if (!PrepareSubHandler(pzCompRep, strSubFileName) && !strSubFileName.empty()) {
            mox::KxuMemFile zFile(COPY_BLOCK_SIZE, nullptr);
            st_ReadAll(m_pzReader->OpenSubFileStreamBuf(strSubFileName), zFile);
            KelMoxCompRepSerializer::LoadCompRepByMoxSerialize(&zFile, pzCompRep, m_pzReader,
                                                               m_pzReader->GetFileVersionToRead());
        }
        m_pzSubHandler->InitForReading(pzCompRep, zLoaded);
        return static_cast<KelCompRepSubHandler*>(m_pzSubHandler.get());
    });
}

KelCompRepSubHandler* KplPolygonRepReader::ReadFileAndGetSubHandler_Qox3_0(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                                           const std::string& strSubFileName)
{
    return KXU_GUARD("KplPolygonRepReader::ReadFileAndGetSubHandler_Qox3_0", [&] {
        KplPolygonRepLoadedData zLoaded;
        if (!PrepareSubHandler(pzCompRep, strSubFileName)) {
            // Unlike the serialized path, this one needs a sub file when reading now: a missing
            // name gives a null pointer and ends in the same exception as a failed open.
            std::unique_ptr<FILE, st_FileCloser> pzFile(
                strSubFileName.empty() ? nullptr : m_pzReader->OpenSubFilePointer(strSubFileName));
            if (pzFile == nullptr)
                throw KxuRuntimeErrorWithMsg("Failed to open sub file.", __FILE__, __LINE__);
            KplReadPolygonSubFile(pzFile.get(), pzCompRep, &zLoaded);
        }
        // Runs for unread contents too; zLoaded is then empty, and the handler already has the sub
        // file name.
        m_pzSubHandler->InitForReading(pzCompRep, zLoaded);
        return static_cast<KelCompRepSubHandler*>(m_pzSubHandler.get());
    });
}

} // namespace vuq
