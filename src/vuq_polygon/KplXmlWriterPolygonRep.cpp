#include "vuq_polygon/KplXmlWriterPolygonRep.h"

#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/KxmPolygonSetTextLine.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/KelEmbeddingQox3CompRepSubHandler.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"
#include "vuq_qox3/xml/KelWritePropertyCompatibilityRule.h"
#include "vuq_qox3/xml/KelXmlReader.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace vuq {

namespace {

using mox::KxmCompRep;
using mox::KxmCompRepPtr;

const char POLYGON_TYPE_NAME[] = "PolygonRep";
const char POLYGON_EXTENSION[] = ".qox_poly";

KelCompRepUnloadedQox3Data* st_Qox3DataOf(mox::KxmCompRepUnloadedData* pzData)
{
    return dynamic_cast<KelCompRepUnloadedQox3Data*>(pzData);
}

template <class T>
bool st_Is(const mox::KxmSmartPtr<mox::KxmElement>& pElem)
{
    mox::KxmSmartPtr<T> pz;
    return mox::KxmSmartPtr<mox::KxmObject>(pElem).DynamicCast(pz);
}

// ---- The text sub file ----

const char SUB_FILE_WRITE_FAILED[] = "Failed to write sub file.";

// Lines of a polygon set into an open file (not owned).
class st_PolygonSetFileWriter : public KelPolygonSetWriter {
public:
    explicit st_PolygonSetFileWriter(FILE* pzFile) : m_pzFile(pzFile) {}
    void WriteData(const char* acLine) override
    {
        // A full disk shows here or at the close.
        if (mog_fprintf(m_pzFile, "%s", acLine) < 0)
            throw KxuRuntimeErrorWithMsg(SUB_FILE_WRITE_FAILED, __FILE__, __LINE__);
    }

private:
    FILE* m_pzFile;
};

// Gives the point (or polyline) elements their numbers in the sub file:
// 1, 2, 3 ... in scope order, except those that keep the number of a sub
// file left unread, which take none from the count. A number that such an
// element holds is passed over, so that no two records share a number.
template <class T>
void st_NumberElements(const std::vector<mox::KxmSmartPtr<T>>& vElements)
{
    std::set<int32_t> zHeld;
    for (const mox::KxmSmartPtr<T>& pz : vElements) {
        if (pz->GetReferenceFlagForVuqInternalUse() != 0)
            zHeld.insert(pz->GetReferenceNumberForVuqInternalUse());
    }
    int32_t iNext = 0;
    for (const mox::KxmSmartPtr<T>& pz : vElements) {
        if (pz->GetReferenceFlagForVuqInternalUse() != 0)
            continue;
        do
            ++iNext;
        while (zHeld.count(iNext) != 0);
        pz->SetReferenceForVuqInternalUse(0, iNext);
    }
}

template <class T>
std::vector<mox::KxmSmartPtr<T>> st_Cast(const std::vector<mox::KxmSmartPtr<mox::KxmElement>>& vElements)
{
    std::vector<mox::KxmSmartPtr<T>> v;
    v.reserve(vElements.size());
    for (const auto& pzElement : vElements) {
        mox::KxmSmartPtr<T> pz;
        if (mox::KxmSmartPtr<mox::KxmObject>(pzElement).DynamicCast(pz))
            v.push_back(pz);
    }
    return v;
}

std::vector<mox::KxmPolygonVolumePtr> st_VolumesOf(const KxmCompRepPtr& pzRep)
{
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> v;
    mox::MogGetCompRepAllPolygonVolume(pzRep, &v);
    return st_Cast<mox::KxmPolygonVolume>(v);
}

std::vector<mox::KxmMultiPolylinePtr> st_PolylinesOf(const KxmCompRepPtr& pzRep)
{
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> v;
    mox::MogGetCompRepAllMultiPolyline(pzRep, &v);
    return st_Cast<mox::KxmMultiPolyline>(v);
}

std::vector<mox::KxmMultiPointPtr> st_PointsOf(const KxmCompRepPtr& pzRep)
{
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> v;
    mox::MogGetCompRepAllMultiPoint(pzRep, &v);
    return st_Cast<mox::KxmMultiPoint>(v);
}

// The whole ".qox_poly" file of one comp rep.
class st_PolygonRepWriter : public st_PolygonSetFileWriter {
public:
    st_PolygonRepWriter(const KutVersionInfo& zRequested, FILE* pzFile) : st_PolygonSetFileWriter(pzFile)
    {
        SetFileVersion(zRequested);
    }

    void SetFileVersion(const KutVersionInfo& zRequested)
    {
        KXU_GUARD("st_PolygonRepWriter::SetFileVersion", [&] {
            static const KutVersionInfo s_azVersion[] = {KutVersionInfo(3, 1, 2, 0), KutVersionInfo(3, 0, 0, 1)};
            for (const KutVersionInfo& zEntry : s_azVersion) {
                if (!(zRequested < KutVersionInfo(zEntry.GetMajor(), zEntry.GetMinor(), 0, 0))) {
                    m_zFileVersion = zEntry;
                    return;
                }
            }
            throw KxuRuntimeErrorWithMsg("Invalid file version given.", __FILE__, __LINE__);
        });
    }
    const KutVersionInfo& GetFileVersion() const { return m_zFileVersion; }

    void WritePolygonRep(const KxmCompRepPtr& pzRep)
    {
        KXU_GUARD("st_PolygonRepWriter::WritePolygonRep", [&] {
            const KxuAutoRestoreLocale zLocale;
            char acLine[mox::KxmPolygonSetTextLine::FORMAT_SIZE];
            mog_sprintf(acLine, sizeof(acLine), " QOXPOLYGON%4" PRId32 "%4" PRId32 "%4" PRId32 "%4" PRId32 "%8d\n",
                        m_zFileVersion.GetMajor(), m_zFileVersion.GetMinor(), m_zFileVersion.GetRelease(),
                        m_zFileVersion.GetBuild(), 0);
            WriteData(acLine);
            WriteData(mox::KxmPolygonSetTextLine::ELEMENT_END_LINE);
            for (const mox::KxmPolygonVolumePtr& pzVolume : st_VolumesOf(pzRep))
                WriteVolume(pzVolume);
            if (!(m_zFileVersion < KutVersionInfo(3, 1, 0, 0))) {
                const std::vector<mox::KxmMultiPolylinePtr> vPolylines = st_PolylinesOf(pzRep);
                st_NumberElements(vPolylines);
                for (const mox::KxmMultiPolylinePtr& pz : vPolylines)
                    WritePolylineElement(pz);
                const std::vector<mox::KxmMultiPointPtr> vPoints = st_PointsOf(pzRep);
                st_NumberElements(vPoints);
                for (const mox::KxmMultiPointPtr& pz : vPoints)
                    WritePointElement(pz);
            }
            WriteData(mox::KxmPolygonSetTextLine::ELEMENT_END_LINE);
        });
    }

    void WriteVolume(const mox::KxmPolygonVolumePtr& pzVolume)
    {
        KXU_GUARD("st_PolygonRepWriter::WriteVolume",
                  [&] { WritePolygonSet(pzVolume->GetPolygonSet(), pzVolume->GetElementId()); });
    }

    void WritePolylineElement(const mox::KxmMultiPolylinePtr& pz)
    {
        KXU_GUARD("st_PolygonRepWriter::WritePolylineElement", [&] {
            WriteElementTitle("11000", 1, pz->GetReferenceNumberForVuqInternalUse());
            char acLine[mox::KxmPolygonSetTextLine::FORMAT_SIZE];
            mog_sprintf(acLine, sizeof(acLine), "%8" PRId32 "%8" PRIu32 "\n", pz->GetPolylineSetType(),
                        pz->GetRequiredIndexSizeForVuqInternalUse());
            WriteData(acLine);
            switch (pz->GetPolylineSetType()) {
            case mox::KXM_POLYLINE_SET_TYPE_POINT_ARRAY:
                WriteArraysForPointArrayPolylines(pz);
                break;
            case mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY:
                WriteArraysForIndedPolylines(pz);
                break;
            default:
                throw KxuRuntimeErrorWithMsg("Unexpected polyline set type.", __FILE__, __LINE__);
            }
            WriteData(mox::KxmPolygonSetTextLine::ELEMENT_END_LINE);
        });
    }

    void WriteArraysForPointArrayPolylines(const mox::KxmMultiPolylinePtr& pz)
    {
        KXU_GUARD("st_PolygonRepWriter::WriteArraysForPointArrayPolylines", [&] {
            const std::vector<int64_t> vPolyline = st_List(
                pz->GetAllPolylineIndex(0, nullptr), [&](int64_t n, int64_t* a) { return pz->GetAllPolylineIndex(n, a); });
            if (vPolyline.empty())
                return;
            WriteArrayTitle("11120", vPolyline.size());
            std::vector<mox::KxmPolygonSetPoint> vPoint;
            char acLine[mox::KxmPolygonSetTextLine::FORMAT_SIZE];
            for (int64_t iPolyline : vPolyline) {
                const int64_t n = pz->GetAllCoordInPolyline(iPolyline, 0, nullptr);
                vPoint.resize(static_cast<size_t>(n > 0 ? n : 0));
                if (n > 0)
                    pz->GetAllCoordInPolyline(iPolyline, n, vPoint.data());
                WriteItemTitle(iPolyline, 1 + vPoint.size());
                mox::KxmPolygonSetTextLine::FormatCount(acLine, vPoint.size());
                WriteData(acLine);
                for (const mox::KxmPolygonSetPoint& point : vPoint)
                    WriteCoord(point);
            }
            WriteData(mox::KxmPolygonSetTextLine::ARRAY_END_LINE);
        });
    }

    void WriteArraysForIndedPolylines(const mox::KxmMultiPolylinePtr& pz)
    {
        KXU_GUARD("st_PolygonRepWriter::WriteArraysForIndedPolylines", [&] {
            const std::vector<int64_t> vVertex = st_List(
                pz->GetAllVertexIndex(0, nullptr), [&](int64_t n, int64_t* a) { return pz->GetAllVertexIndex(n, a); });
            if (!vVertex.empty()) {
                WriteArrayTitle("11130", vVertex.size());
                for (int64_t iVertex : vVertex) {
                    WriteItemTitle(iVertex, 1);
                    WriteCoord(pz->GetVertexCoord(iVertex));
                }
                WriteData(mox::KxmPolygonSetTextLine::ARRAY_END_LINE);
            }
            const std::vector<int64_t> vPolyline = st_List(
                pz->GetAllPolylineIndex(0, nullptr), [&](int64_t n, int64_t* a) { return pz->GetAllPolylineIndex(n, a); });
            if (vPolyline.empty())
                return;
            WriteArrayTitle("11140", vPolyline.size());
            char acLine[mox::KxmPolygonSetTextLine::FORMAT_SIZE];
            for (int64_t iPolyline : vPolyline) {
                const std::vector<int64_t> vIndex =
                    st_List(pz->GetAllVertexIndexInPolyline(iPolyline, 0, nullptr), [&](int64_t n, int64_t* a) {
                        return pz->GetAllVertexIndexInPolyline(iPolyline, n, a);
                    });
                WriteItemTitle(iPolyline, 1 + mox::KxmPolygonSetTextLine::CountIndexLines(
                                                  static_cast<int64_t>(vIndex.size())));
                mox::KxmPolygonSetTextLine::FormatCount(acLine, vIndex.size());
                WriteData(acLine);
                WriteIndexArray(vIndex);
            }
            WriteData(mox::KxmPolygonSetTextLine::ARRAY_END_LINE);
        });
    }

    void WritePointElement(const mox::KxmMultiPointPtr& pz)
    {
        KXU_GUARD("st_PolygonRepWriter::WritePointElement", [&] {
            WriteElementTitle("12000", 1, pz->GetReferenceNumberForVuqInternalUse());
            char acLine[mox::KxmPolygonSetTextLine::FORMAT_SIZE];
            mog_sprintf(acLine, sizeof(acLine), "%8" PRIu32 "\n", pz->GetRequiredIndexSizeForVuqInternalUse());
            WriteData(acLine);
            const uint64_t n = pz->GetAllPoint(0, nullptr);
            if (n > 0) {
                void* pBlock = nullptr;
                if (ax_calloc(static_cast<size_t>(n) * 3, sizeof(double), &pBlock) != 0 || pBlock == nullptr)
                    throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
                const std::unique_ptr<void, void (*)(void*)> pzHeld(pBlock, [](void* p) { ax_free(&p); });
                double* adXyz = static_cast<double*>(pBlock);
                pz->GetAllPoint(n, adXyz);
                WriteArrayTitle("12110", n);
                for (uint64_t i = 0; i < n; ++i) {
                    WriteItemTitle(static_cast<int64_t>(i + 1), 1);
                    WriteCoord({adXyz[3 * i], adXyz[3 * i + 1], adXyz[3 * i + 2]});
                }
                WriteData(mox::KxmPolygonSetTextLine::ARRAY_END_LINE);
            }
            WriteData(mox::KxmPolygonSetTextLine::ELEMENT_END_LINE);
        });
    }

    void WriteCoord(const mox::KxmPolygonSetPoint& point)
    {
        char acLine[mox::KxmPolygonSetTextLine::FORMAT_SIZE];
        mox::KxmPolygonSetTextLine::FormatCoordinate(acLine, point);
        WriteData(acLine);
    }

private:
    // Count-then-fill lists.
    template <class Fill>
    static std::vector<int64_t> st_List(int64_t n, Fill fnFill)
    {
        std::vector<int64_t> v(static_cast<size_t>(n > 0 ? n : 0));
        if (n > 0)
            fnFill(n, v.data());
        return v;
    }

    KutVersionInfo m_zFileVersion;
};

// The sub file at its path; removed again unless the write completed.
class st_SubFile {
public:
    explicit st_SubFile(const std::string& strPath) : m_strPath(strPath), m_pzFile(mog_fopen(strPath.c_str(), "w")) {}
    ~st_SubFile()
    {
        if (m_pzFile != nullptr)
            std::fclose(m_pzFile);
        if (!m_bDone)
            mog_remove(m_strPath.c_str());
    }
    st_SubFile(const st_SubFile&) = delete;
    st_SubFile& operator=(const st_SubFile&) = delete;

    FILE* Get() const { return m_pzFile; }
    // A close that did not flush everything is a failed write.
    void Close()
    {
        FILE* pzFile = m_pzFile;
        m_pzFile = nullptr;
        const bool bError = std::ferror(pzFile) != 0;
        if (std::fclose(pzFile) != 0 || bError)
            throw KxuRuntimeErrorWithMsg(SUB_FILE_WRITE_FAILED, __FILE__, __LINE__);
        m_bDone = true;
    }

private:
    std::string m_strPath;
    FILE* m_pzFile;
    bool m_bDone = false;
};

// ---- The XML of the comp rep's elements ----

// Leaves "$PersistId" out of the faces and the point and polyline elements.
class KelWritePolygonRepPropertyCompatibilityRule : public KelWritePropertyCompatibilityRule {
public:
    bool HandleWriteProperty(const mox::KxmSmartPtr<mox::KxmElement>&, const std::string& strKey,
                             const mox::KxmPropertyValue&) override
    {
        return strKey == "$PersistId";
    }
    void CollectExtraProperties(const mox::KxmSmartPtr<mox::KxmElement>&, PropertyMap*) override {}
};

// An element whose only stored property is "$PersistId" is written empty.
bool st_HasPropertiesToWrite(const mox::KxmElement& zElement)
{
    return zElement.GetStoredPropertyNumberWithoutPersistId() != 0;
}

void st_WritePolygonVolume(KelQox3XmlWriter* pzWriter, const mox::KxmPolygonVolumePtr& pzVolume)
{
    KXU_GUARD("st_WritePolygonVolume", [&] {
        std::ostream& os = pzWriter->GetOutputStream();
        os << "<Volume id=\"" << pzVolume->GetElementId() << "\">\n";
        pzWriter->WriteProperties(mox::KxmElementPtr(pzVolume), nullptr);
        const std::vector<mox::KxmPolygonFacePtr> vFaces = pzVolume->CollectFaces();
        if (!vFaces.empty()) {
            const KelElementPtr<KelWritePolygonRepPropertyCompatibilityRule> pzRule(
                new KelWritePolygonRepPropertyCompatibilityRule);
            os << "<Faces>\n";
            for (const mox::KxmPolygonFacePtr& pzFace : vFaces) {
                os << "<Face id=\"" << pzFace->GetElementId() << "\" groupIndex=\""
                   << static_cast<int64_t>(pzFace->GetPolygonGroupIndex()) << "\"";
                if (!st_HasPropertiesToWrite(*pzFace)) {
                    os << "/>\n";
                    continue;
                }
                os << ">\n";
                pzWriter->WriteProperties(mox::KxmElementPtr(pzFace), pzRule.Get());
                os << "</Face>\n";
            }
            os << "</Faces>\n";
        }
        os << "</Volume>\n";
    });
}

void st_WritePolygonVolumes(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("st_WritePolygonVolumes", [&] {
        const std::vector<mox::KxmPolygonVolumePtr> vVolumes = st_VolumesOf(pzRep);
        if (vVolumes.empty())
            return;
        std::ostream& os = pzWriter->GetOutputStream();
        os << "<Volumes>\n";
        for (const mox::KxmPolygonVolumePtr& pzVolume : vVolumes)
            st_WritePolygonVolume(pzWriter, pzVolume);
        os << "</Volumes>\n";
    });
}

struct st_ElementXmlWriter {
    template <class T>
    static void WriteElements(KelQox3XmlWriter* pzWriter, const std::vector<mox::KxmSmartPtr<T>>& vElements,
                              const char* acListName, const char* acElementName)
    {
        KXU_GUARD("st_ElementXmlWriter::WriteElements", [&] {
            if (vElements.empty())
                return;
            const KelElementPtr<KelWritePolygonRepPropertyCompatibilityRule> pzRule(
                new KelWritePolygonRepPropertyCompatibilityRule);
            std::ostream& os = pzWriter->GetOutputStream();
            os << "<" << acListName << ">\n";
            for (const mox::KxmSmartPtr<T>& pz : vElements) {
                os << "<" << acElementName << " id=\"" << pz->GetElementId() << "\" ref=\""
                   << pz->GetReferenceNumberForVuqInternalUse() << "\"";
                if (!st_HasPropertiesToWrite(*pz)) {
                    os << "/>\n";
                } else {
                    os << ">\n";
                    pzWriter->WriteProperties(mox::KxmElementPtr(pz), pzRule.Get());
                    os << "</" << acElementName << ">\n";
                }
                if (pz->GetReferenceFlagForVuqInternalUse() == 0)
                    pz->SetReferenceForVuqInternalUse(0, 0);
            }
            os << "</" << acListName << ">\n";
        });
    }
};

void st_WritePolylineElements(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("st_WritePolylineElements", [&] {
        st_ElementXmlWriter::WriteElements(pzWriter, st_PolylinesOf(pzRep), "PolylineElems", "PolylineElem");
    });
}

void st_WritePointElements(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("st_WritePointElements",
              [&] { st_ElementXmlWriter::WriteElements(pzWriter, st_PointsOf(pzRep), "PointElems", "PointElem"); });
}

} // namespace

void KplWritePolygonSubFile(FILE* pzFile, const KutVersionInfo& zRequested, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KplWritePolygonSubFile", [&] {
        KXU_ASSERT(pzFile != 0);
        st_PolygonRepWriter zWriter(zRequested, pzFile);
        zWriter.WritePolygonRep(pzRep);
    });
}

// ---- Context ----

std::string KplXmlWriterPolygonRep::Context::GetElementInitial(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const
{
    return KXU_GUARD("KplXmlWriterPolygonRep::Context::GetElementInitial", [&] {
        if (st_Is<mox::KxmPolygonFace>(pElem))
            return std::string("f");
        if (st_Is<mox::KxmMultiPolyline>(pElem))
            return std::string("pl");
        if (st_Is<mox::KxmMultiPoint>(pElem))
            return std::string("pn");
        if (st_Is<mox::KxmPolygonVolume>(pElem))
            return std::string("vol");
        return KelQox3XmlWriterContext::GetElementInitial(pElem);
    });
}

// ---- Instances ----

KplXmlWriterPolygonRep::KplXmlWriterPolygonRep(bool bTemporaryFile) : m_byTemporaryFile(bTemporaryFile ? 1 : 0) {}

KplXmlWriterPolygonRep::~KplXmlWriterPolygonRep() = default;

KelElementPtr<KplXmlWriterPolygonRep> KplXmlWriterPolygonRep::GetInstance()
{
    return KXU_GUARD("KplXmlWriterPolygonRep::GetInstance", [&] {
        // Held for the rest of the process.
        static KplXmlWriterPolygonRep* const s_pzInstance = [] {
            KplXmlWriterPolygonRep* pz = new KplXmlWriterPolygonRep(false);
            pz->SetHoldFlag(true);
            return pz;
        }();
        return KelElementPtr<KplXmlWriterPolygonRep>(s_pzInstance);
    });
}

KelElementPtr<KplXmlWriterPolygonRep> KplXmlWriterPolygonRep::GetInstanceForTemporaryFile()
{
    return KXU_GUARD("KplXmlWriterPolygonRep::GetInstanceForTemporaryFile",
                     [&] { return KelElementPtr<KplXmlWriterPolygonRep>(new KplXmlWriterPolygonRep(true)); });
}

// ---- Writing one comp rep ----

void KplXmlWriterPolygonRep::WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pPolygonRep)
{
    KXU_GUARD("KplXmlWriterPolygonRep::WriteCompRep", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!pPolygonRep.IsNull());
        KXU_ASSERT(pPolygonRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE);
        const KutVersionInfo& zVersion = pzWriter->GetVersion();
        bool bCopy = false;
        bool bLoadFirst = false;
        DecidePreProcess(pPolygonRep, zVersion.GetMajor(), zVersion.GetMinor(), &bCopy, &bLoadFirst);
        std::string strName;
        std::string strPath;
        MakeSubFileName(pzWriter, pPolygonRep, POLYGON_EXTENSION, &strName, &strPath);
        if (bCopy) {
            CopyTemporaryFile(pzWriter, pPolygonRep, strName, strPath);
            return;
        }
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzHolder;
        if (bLoadFirst)
            pPolygonRep->LoadTemporaryFile(&pzHolder);
        if (zVersion < KelQox3Document::SerializedCompRepVersion()) {
            WriteCompRepImpl_Qox3_0(pzWriter, pPolygonRep, strName, strPath);
            pzWriter->AddSubFile(strName, strPath);
        } else {
            WriteCompRepImplByMoxSerialize(pzWriter, pPolygonRep, strName, strPath);
        }
        if (bLoadFirst) {
            if (pzHolder != nullptr)
                pPolygonRep->UnloadByUsingExistingDataForVuqInternalUse(pzHolder);
            else if (ax_UnloadPolygonRepToTemporaryFileImpl(pPolygonRep, zVersion) != 0)
                throw KxuRuntimeErrorWithMsg("ax_UnloadPolygonRepToTemporaryFileImpl", __FILE__, __LINE__);
        }
        // Data that did not go back to the comp rep go with the holder.
    });
}

void KplXmlWriterPolygonRep::DecidePreProcess(const KxmCompRepPtr& pzRep, int32_t iMajor, int32_t iMinor,
                                              bool* pbCopy, bool* pbLoadFirst)
{
    KXU_GUARD("KplXmlWriterPolygonRep::DecidePreProcess", [&] {
        KXU_ASSERT(pbCopy != 0 && pbLoadFirst != 0);
        *pbCopy = false;
        *pbLoadFirst = false;
        mox::KxmCompRepUnloadedData* pzData = pzRep->IsLoaded() ? nullptr : pzRep->GetUnloadedBrepDataForVuqInternalUse();
        if (pzData == nullptr)
            return;
        const KelCompRepUnloadedData* pzVuqData = dynamic_cast<const KelCompRepUnloadedData*>(pzData);
        if (pzVuqData != nullptr && pzVuqData->GetFileVersion() == KutVersionInfo(iMajor, iMinor, 0, 0) &&
            st_Qox3DataOf(pzData) != nullptr && HasRecentStatusSymbolTable(pzRep))
            *pbCopy = true;
        else
            *pbLoadFirst = true;
    });
}

void KplXmlWriterPolygonRep::CopyTemporaryFile(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                               const std::string& strName, const std::string& strPath)
{
    KXU_GUARD("KplXmlWriterPolygonRep::CopyTemporaryFile", [&] {
        KelCompRepUnloadedQox3Data* pzUnloadedData = st_Qox3DataOf(pzRep->GetUnloadedBrepDataForVuqInternalUse());
        KXU_ASSERT(pzUnloadedData != 0);
        pzWriter->AddSubFile(strName, pzUnloadedData->GetStoredSubFile());
        AddWrittenFile(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, POLYGON_TYPE_NAME, strName);
        pzWriter->WriteProperties(pzRep, nullptr);
        const uint8_t byMode = KelQox3Document::Utf8PropertyVersion() <= pzWriter->GetVersion() ? 1 : 0;
        mox::KelEmbeddingQox3CompRepSubHandler::Factory zFactory(pzWriter, byMode);
        mox::KelXmlReader zReader;
        KxuString strXmlPath = pzUnloadedData->GetFilePath();
        zReader.ReadXml(zFactory, strXmlPath.GetString());
        CloseRepTag(pzWriter);
    });
}

void KplXmlWriterPolygonRep::WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                                            const std::string& strName, const std::string& strPath)
{
    KXU_GUARD("KplXmlWriterPolygonRep::WriteCompRepImplByMoxSerialize", [&] {
        mox::KxuStreamBufFile zFile(pzWriter->OpenSubFileStreamBuf(strName));
        KelMoxCompRepSerializer::StoreCompRepByMoxSerialize(&zFile, pzRep, pzWriter->GetVersion());
        // Closing here reports bytes that could not be written.
        zFile.Close();
        AddWrittenFile(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, POLYGON_TYPE_NAME, strName);
        if (!IsTemporaryFileWriter())
            pzWriter->WriteProperties(pzRep, nullptr);
        CloseRepTag(pzWriter);
    });
}

void KplXmlWriterPolygonRep::WriteCompRepImpl_Qox3_0(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                                     const std::string& strName, const std::string& strPath)
{
    KXU_GUARD("KplXmlWriterPolygonRep::WriteCompRepImpl_Qox3_0", [&] {
        const KutVersionInfo& zVersion = pzWriter->GetVersion();
        {
            st_SubFile zFile(strPath);
            if (zFile.Get() == nullptr)
                throw KxuRuntimeErrorWithMsg("Failed to open sub file.", __FILE__, __LINE__);
            KplWritePolygonSubFile(zFile.Get(), zVersion, pzRep);
            zFile.Close();
        }
        AddWrittenFile(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, POLYGON_TYPE_NAME, strName);
        if (!IsTemporaryFileWriter())
            pzWriter->WriteProperties(pzRep, nullptr);
        st_WritePolygonVolumes(pzWriter, pzRep);
        if (!(KutVersionInfo(zVersion.GetMajor(), zVersion.GetMinor(), 0, 0) < KutVersionInfo(3, 1, 0, 0))) {
            st_WritePolylineElements(pzWriter, pzRep);
            st_WritePointElements(pzWriter, pzRep);
        }
        pzWriter->WriteAttributes(m_zContext, pzRep->GetFirstAttribute());
        pzWriter->WriteAliases(m_zContext, pzRep);
        CloseRepTag(pzWriter);
    });
}

} // namespace vuq
